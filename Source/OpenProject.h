#pragma once

// The seam between the project workflow (new, open, save, save as, migration) and the design
// view. The workflow owns the file objects and so the records; after every load, creation or
// migration it binds them to the view, which hands them to its renderers and panes and takes the
// base undo step. Record pointers stay valid until the next BindProject or UnbindProject.

#include "Data/ProjectType.h"

#include <filesystem>
#include <string>
#include <vector>

struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

struct OpenProjectRecords {
    ProjectType type = PROJECT_NONTOUCH;
    std::filesystem::path projectFile; // the ".kvproj" file, a full path
    std::filesystem::path imageFolder; // the project's "ThemeData" folder
    // Only the pair of the project's family is set.
    NonTouchProjectRecord* pNonTouchProject = nullptr;
    NonTouchThemeRecord* pNonTouchTheme = nullptr;
    Pallatix3ProjectRecord* pPallatix3Project = nullptr; // families 1 and 2
    Pallatix3ThemeRecord* pPallatix3Theme = nullptr;
    Pallatix4ProjectRecord* pPallatix4Project = nullptr; // family 3
    Pallatix4ThemeRecord* pPallatix4Theme = nullptr;
    // The main-menu key (family 0) or application name (families 1 to 3) of each position, for
    // the main-menu renderers; owned by the workflow, valid as long as the records.
    const std::vector<std::string>* pMenuTextSlots = nullptr;
};

// What the workflow asks of the view.
class IProjectCanvas {
public:
    virtual ~IProjectCanvas() = default;

    // A project was loaded, created or migrated: bind the records to the renderers and panes,
    // take the base undo step, set the initial zoom, write every preview and repaint.
    virtual void BindProject(const OpenProjectRecords& project) = 0;
    // The records are about to be freed (a failed open after the old project was closed).
    virtual void UnbindProject() = 0;
    // Whether the author changed the open project since it was loaded or saved.
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
};
