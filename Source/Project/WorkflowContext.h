#pragma once

// What the parts of the project workflow share: the design view, the dialogs and the frame they
// work for, the handset workbooks, and the way they tell the user and the log. Every message goes
// through the prompter (Platform/Prompter.h); everything runs on the UI thread.

#include "Data/ProjectFilePair.h"
#include "Platform/Prompter.h"

#include <filesystem>
#include <source_location>
#include <string_view>

class CFrameSharedValues;
class IProjectCanvas;
class IShellLog;
class IWorkflowDialogs;
class IWorkflowHost;

class CWorkflowContext {
public:
    // host and log may be null. The frame's shared values give the data folder and receive the
    // handset's platform index and main-menu layout; dataBasePath holds the handset workbooks.
    CWorkflowContext(IProjectCanvas& canvas, IWorkflowDialogs& dialogs, CFrameSharedValues& shared,
                     std::filesystem::path dataBasePath, IWorkflowHost* host, IShellLog* log);

    IProjectCanvas& Canvas() const { return m_canvas; }
    IWorkflowDialogs& Dialogs() const { return m_dialogs; }
    CFrameSharedValues& Shared() const { return m_shared; }
    const std::filesystem::path& DataBasePath() const { return m_dataBasePath; }
    // The workbook folder, when it changes after construction (the profile is read at start-up).
    void SetDataBasePath(std::filesystem::path folder) { m_dataBasePath = std::move(folder); }

    // The frame's reactions; nothing without a host. One stop for every start.
    void StartBusy() const;
    void StopBusy() const;
    void CloseEmulators() const;
    // A project was bound: the frame's title and recent files follow it.
    void ProjectBound(const std::filesystem::path& projectFile) const;

    // The message of the string table, and its "Error: " line naming the caller.
    void ShowError(int id, PromptIcon icon = PromptIcon::None,
                   std::source_location where = std::source_location::current()) const;
    // The save-failed message with the reason after it.
    void ShowSaveFailure(const ProjectSaveFailure& failure,
                         std::source_location where = std::source_location::current()) const;
    void WriteLog(std::string_view text) const;
    // The log lines that follow a failed open.
    void WriteOpenDump(std::string_view openType, const std::filesystem::path& path) const;

private:
    IProjectCanvas& m_canvas;
    IWorkflowDialogs& m_dialogs;
    CFrameSharedValues& m_shared;
    std::filesystem::path m_dataBasePath;
    IWorkflowHost* m_pHost;
    IShellLog* m_pLog;
};
