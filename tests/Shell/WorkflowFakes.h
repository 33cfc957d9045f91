#pragma once

// Stand-ins for the canvas and the dialogs of the project workflow, and a workflow over the
// generated data folder, for the workflow's tests.

#include "Data/FrameSharedValues.h"
#include "Project/OpenProject.h"
#include "Project/ProjectWorkflow.h"
#include "Project/WorkflowHost.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FakeCanvas : public IProjectCanvas {
public:
    void BindProject(const OpenProjectRecords& project) override
    {
        bound = project;
        ++binds;
    }
    void UnbindProject() override
    {
        bound = {};
        ++unbinds;
    }
    bool IsModified() const override { return modified; }
    void SetModified(bool value) override { modified = value; }

    OpenProjectRecords bound;
    int binds = 0;
    int unbinds = 0;
    bool modified = false;
};

class ScriptedDialogs : public IWorkflowDialogs {
public:
    std::optional<std::filesystem::path> ChooseProjectFile(const std::filesystem::path&) override
    {
        return Next(files);
    }
    std::optional<NewProjectChoice> ChooseNewProject(const NewProjectChoice& preset) override
    {
        newProjectPresets.push_back(preset);
        return Next(newProjects);
    }
    std::optional<SaveAsChoice> ChooseSaveAsTarget(const std::filesystem::path&) override { return Next(saveAs); }

    std::deque<std::filesystem::path> files;
    std::deque<NewProjectChoice> newProjects;
    std::vector<NewProjectChoice> newProjectPresets; // what each new-theme dialog was preset to
    std::deque<SaveAsChoice> saveAs;

private:
    // An empty script answers Cancel.
    template <class T>
    static std::optional<T> Next(std::deque<T>& script)
    {
        if (script.empty())
            return std::nullopt;
        T next = script.front();
        script.pop_front();
        return next;
    }
};

// The generated data folder: build/Data.
inline std::filesystem::path GeneratedDataFolder()
{
    return VELUNOR_DATA_FOLDER;
}

// A handset model of the generated tables for a project type and screen size, with its showcase.
struct GeneratedModel {
    std::string displayName;
    std::filesystem::path showcaseFolder;
};
std::optional<GeneratedModel> FindGeneratedModel(ProjectType projectType, int width, int height);

// A workflow over the generated data folder with a fake canvas and scripted dialogs.
struct WorkflowBench {
    WorkflowBench();
    // Creates a project through New; false when it was not created.
    bool CreateProject(ProjectType projectType, int width, int height, const std::filesystem::path& location,
                       const std::string& name);

    FakeCanvas canvas;
    ScriptedDialogs dialogs;
    CFrameSharedValues shared;
    CProjectWorkflow workflow;
};
