#pragma once

// Save, Save As and the save question of the open project. A save writes the theme file and the
// project file as one step, so a failed save keeps the modified flag and the old files; Save As
// writes a copy under a new name and location and opens it, keeping the author's values and
// pictures as they are.

#include "Data/ProjectFilePair.h"
#include "Project/ProjectLocation.h"

#include <filesystem>
#include <string>

class CBoundProject;
class CDeviceThemeXml;
class CProjectReader;
class CThemeProjectXml;
class CWorkflowContext;
struct OpenProjectRecords;

class CProjectSaver {
public:
    CProjectSaver(CWorkflowContext& context, CBoundProject& bound, CProjectReader& reader)
        : m_context(context), m_bound(bound), m_reader(reader)
    {
    }

    // Writes the theme file and the project file in place (a showcase template asks for a new
    // name). False when nothing was written; then the modified flag and the old files stay.
    bool OnThemeSave();
    // Copies the project under a new name and location and opens the copy. False when nothing
    // was saved; the open project and its edits are kept.
    bool OnThemeSaveAs();
    // 6000 with Yes, No, Cancel: Yes saves (a failed save counts as Cancel), No puts back the
    // saved colour skin. False when the user cancelled.
    bool AskSaveModified();
    // Before another project replaces the open one: true when none is open, it is unmodified,
    // or the author saved or discarded its edits.
    bool SaveOrDiscardEdits();

private:
    bool SaveAsInto(const std::filesystem::path& location, const std::string& name);
    bool WriteCopy(const ProjectLocation& target, const std::string& name, ProjectSaveFailure& failure);

    CWorkflowContext& m_context;
    CBoundProject& m_bound;
    CProjectReader& m_reader;
};

// Writes theme file and project file of the family's records as one step (Data/ProjectFilePair.h):
// both stay as they were or both are new. A ThemeData folder that is a link is refused.
[[nodiscard]] bool WriteProjectFiles(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml,
                                     const OpenProjectRecords& records, const ProjectLocation& location,
                                     const std::string& themeFile, ProjectSaveFailure* failure = nullptr);
