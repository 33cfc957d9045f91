#pragma once

// The project workflow in the running designer: it owns CProjectWorkflow over the design view,
// answers the view's open and save, registers the New, Open, Save and Save As commands with the
// frame, shows the workflow's dialogs on Qt and keeps the frame title, the document's copies and
// the recent files in step with the open project. UI thread only.
//
// It must be destroyed while the view still exists: the workflow unbinds the view when it goes.

#include "Project/ProjectFiles.h"
#include "Project/ProjectWorkflow.h"
#include "Project/WorkflowHost.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CKivDoc;
class CKivView;
class CMainFrame;
class IShellLog;

class CWorkflowShell : public IProjectFiles, public IWorkflowHost, public IWorkflowDialogs {
public:
    // The new-theme dialog; without one, New stays disabled.
    using NewProjectDialog = std::function<std::optional<NewProjectChoice>(const NewProjectChoice& preset)>;

    // document and log may be null.
    CWorkflowShell(CMainFrame& frame, CKivView& view, CKivDoc* document, IShellLog* log);
    ~CWorkflowShell() override;

    void SetNewProjectDialog(NewProjectDialog dialog) { m_newProjectDialog = std::move(dialog); }
    // Closes the emulator windows before another project replaces the open one.
    void SetEmulatorCloser(std::function<void()> closer) { m_closeEmulators = std::move(closer); }
    // New, the new-theme dialog preset to a family (the intro's new-project rows).
    void NewProject(ProjectType presetType);
    CProjectWorkflow& Workflow() { return *m_pWorkflow; }

    // ---- IProjectFiles
    bool OpenProject(const std::filesystem::path& path) override;
    [[nodiscard]] bool SaveProject() override;
    void RestoreSavedSkin() override;
    void ApplyDefaultSkin() override;
    void ApplyProjectSkin() override;

    // ---- IWorkflowHost
    void StartBusy() override;
    void StopBusy() override;
    void CloseEmulators() override
    {
        if (m_closeEmulators)
            m_closeEmulators();
    }
    void ProjectChanged() override;
    void AddRecentFile(const std::filesystem::path& projectFile) override;

    // ---- IWorkflowDialogs
    std::optional<std::filesystem::path> ChooseProjectFile(const std::filesystem::path& folder) override;
    std::optional<NewProjectChoice> ChooseNewProject(const NewProjectChoice& preset) override;
    std::optional<SaveAsChoice> ChooseSaveAsTarget(const std::filesystem::path& location) override;

private:
    void RegisterCommands();
    void RefreshDataBasePath();

    CMainFrame& m_frame;
    CKivView& m_view;
    int m_nModelListener = 0;
    CKivDoc* m_pDocument;
    NewProjectDialog m_newProjectDialog;
    std::function<void()> m_closeEmulators;
    std::unique_ptr<CProjectWorkflow> m_pWorkflow;
};

// The open dialog's filter from the string table's "text|pattern|...||" form: "text;;text".
QString OpenDialogFilter();
