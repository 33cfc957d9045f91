#pragma once

// What the project workflow asks of the shell around it: the dialogs that choose a file, a new
// project or a Save As target, and the frame's reactions to a changed project (title, recent
// files, busy indicator, emulators). The shell implements them on Qt; tests script them.

#include "Data/ProjectType.h"

#include <filesystem>
#include <optional>
#include <string>

// What the new-theme dialog chose.
struct NewProjectChoice {
    ProjectType type = PROJECT_NONTOUCH;
    std::filesystem::path location;       // the folder the project folder is made in
    std::string name;                     // the project's name, also its folder's and file's
    std::string model;                    // the handset model's display name
    std::filesystem::path showcaseFolder; // Showcase/{family}/{W}X{H}/{showcase}/
};

// What the Save As dialog chose.
struct SaveAsChoice {
    std::filesystem::path location;
    std::string name;
};

class IWorkflowDialogs {
public:
    virtual ~IWorkflowDialogs() = default;
    // The open dialog for project and showcase files, starting in folder; nullopt on Cancel.
    virtual std::optional<std::filesystem::path> ChooseProjectFile(const std::filesystem::path& folder) = 0;
    // The new-theme dialog preset to preset's type and location and, when it names a model (the
    // choice that was refused a moment ago), to its model, showcase and name; nullopt on Cancel.
    virtual std::optional<NewProjectChoice> ChooseNewProject(const NewProjectChoice& preset) = 0;
    // The Save As dialog preset to the location; nullopt on Cancel.
    virtual std::optional<SaveAsChoice> ChooseSaveAsTarget(const std::filesystem::path& location) = 0;
};

class IWorkflowHost {
public:
    virtual ~IWorkflowHost() = default;
    // Around the long steps of New, Open and Save As; one stop for every start.
    virtual void StartBusy() { }
    virtual void StopBusy() { }
    // Before another project replaces the open one.
    virtual void CloseEmulators() { }
    // The open project changed (opened, created, saved under a new name) or was closed: the
    // frame title, the document's copies of names and file objects.
    virtual void ProjectChanged() { }
    virtual void AddRecentFile(const std::filesystem::path& /*projectFile*/) { }
};
