#pragma once

// New: the new-theme dialog chooses a family, a handset model, a showcase, a name and a location;
// the project folder is made, the showcase template copied into it, its records filled from the
// model's row, written, and opened. A name or folder that is refused brings the dialog back with
// the user's entries; a project that cannot be completed leaves no folder behind.

#include "Data/ProjectType.h"
#include "Project/ProjectLocation.h"
#include "Project/ProjectRoad.h"

#include <filesystem>

class CHandsetModelDB;
struct LoadedProject;
struct NewProjectChoice;

class CProjectCreator : private CProjectRoad {
public:
    using CProjectRoad::CProjectRoad;

    // The dialog preset to presetType. True when a project was created and opened.
    bool OnThemeNew(ProjectType presetType);

private:
    // Made: both folders exist; Declined: the user would not have the location made; Failed:
    // the user was told that a folder could not be made.
    enum class FolderOutcome { Made, Declined, Failed };
    FolderOutcome MakeProjectFolders(const std::filesystem::path& location, const ProjectLocation& project);
    // Into the folders that MakeProjectFolders made.
    bool CreateProject(const NewProjectChoice& choice, const ProjectLocation& target);
    bool CopyShowcase(const NewProjectChoice& choice, const ProjectLocation& project);
    void FillNewProject(LoadedProject& project, const NewProjectChoice& choice, const CHandsetModelDB& model);
};
