#include "Project/WorkflowContext.h"

#include "Platform/AtomicFile.h"
#include "Platform/Profile.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/ShellLog.h"
#include "Project/WorkflowHost.h"

#include <string>

CWorkflowContext::CWorkflowContext(IProjectCanvas& canvas, IWorkflowDialogs& dialogs, CFrameSharedValues& shared,
                                   std::filesystem::path dataBasePath, IWorkflowHost* host, IShellLog* log)
    : m_canvas(canvas), m_dialogs(dialogs), m_shared(shared), m_dataBasePath(std::move(dataBasePath)), m_pHost(host),
      m_pLog(log)
{
}

void CWorkflowContext::StartBusy() const
{
    if (m_pHost)
        m_pHost->StartBusy();
}

void CWorkflowContext::StopBusy() const
{
    if (m_pHost)
        m_pHost->StopBusy();
}

void CWorkflowContext::CloseEmulators() const
{
    if (m_pHost)
        m_pHost->CloseEmulators();
}

void CWorkflowContext::ProjectBound(const std::filesystem::path& projectFile) const
{
    if (m_pHost) {
        m_pHost->AddRecentFile(projectFile);
        m_pHost->ProjectChanged();
    }
}

void CWorkflowContext::ShowError(int id, PromptIcon icon, std::source_location where) const
{
    Prompt(ResourceString(id), PromptButtons::Ok, icon);
    if (m_pLog)
        m_pLog->WriteLogWithSource("Error: " + std::string(ResourceString(id)), where.file_name(),
                                   static_cast<int>(where.line()));
}

void CWorkflowContext::ShowSaveFailure(const ProjectSaveFailure& failure, std::source_location where) const
{
    // The reason comes after the message, so the message reads as the user knows it.
    const std::string text = MessageWithWriteFailure(ResourceString(kStringSaveFailed), failure.error, failure.file);
    Prompt(text, PromptButtons::Ok, PromptIcon::None);
    if (m_pLog)
        m_pLog->WriteLogWithSource("Error: " + text, where.file_name(), static_cast<int>(where.line()));
}

void CWorkflowContext::WriteLog(std::string_view text) const
{
    if (m_pLog)
        m_pLog->WriteLog(text);
}

void CWorkflowContext::WriteOpenDump(std::string_view openType, const std::filesystem::path& path) const
{
    if (!m_pLog)
        return;
    // What support asks for when a project does not open: the path and the settings in force.
    const CProfile profile;
    m_pLog->WriteLog(openType);
    m_pLog->WriteLog("Data Value ::\n");
    m_pLog->WriteLog("strFileFullPath : " + path.string() + "\n\n");
    m_pLog->WriteLog("Register Value ::\n");
    m_pLog->WriteLog("Intro->CreateIntro : " + std::to_string(profile.CreateIntro()) + "\n");
    m_pLog->WriteLog("Intro->Show : " + std::to_string(profile.ShowIntro()) + "\n");
    m_pLog->WriteLog("Settings->ProgramPath : " + profile.ProgramPath() + "\n");
}
