#pragma once

// What the design view asks of the project workflow for the Open and Save of the frame: the
// workflow owns the project and theme file objects, loads a project (and then binds it to the
// view through IProjectCanvas) and writes it back. Until the workflow takes part, the view has
// none and answers that a project cannot be opened.

#include <filesystem>

class IProjectFiles {
public:
    virtual ~IProjectFiles() = default;
    // Opens the project file at path, replacing the open project; the workflow tells the user
    // when it cannot. False when no project was opened.
    virtual bool OpenProject(const std::filesystem::path& path) = 0;
    // Writes the open project; false when it was not written (the workflow told the user why).
    [[nodiscard]] virtual bool SaveProject() = 0;
    // Puts back the colour skin saved with the project (project types 1 and 2), when the author
    // discards the changes.
    virtual void RestoreSavedSkin() { }
    // Writes a colour skin into the open records (project types 1 and 2): the default skin, or the
    // one the project record names.
    virtual void ApplyDefaultSkin() { }
    virtual void ApplyProjectSkin() { }
};
