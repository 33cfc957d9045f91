#include "App/WorkflowShell.h"

#include "App/KivApp.h"
#include "Canvas/KivView.h"
#include "Data/DataFolder.h"
#include "Frame/KivDoc.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Project/SaveAsProj.h"

#include <QFileDialog>
#include <QStringList>

namespace fs = std::filesystem;

QString OpenDialogFilter()
{
    const QStringList parts = ResourceText(kStringOpenFilter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            filters.push_back(parts[i]);
    }
    return filters.join(QStringLiteral(";;"));
}

CWorkflowShell::CWorkflowShell(CMainFrame& frame, CKivView& view, CKivDoc* document, IShellLog* log)
    : m_frame(frame), m_view(view), m_pDocument(document),
      m_pWorkflow(std::make_unique<CProjectWorkflow>(view, *this, frame.SharedValues(), fs::path(), this, log))
{
    view.SetProjectFiles(this);
    RegisterCommands();
    // The title's mark ("*") follows the modified flag whatever changed it.
    m_nModelListener = view.Model().Listen([this](const ModelChange& change) {
        if (change.modified)
            m_frame.setWindowModified(m_view.Model().IsModified());
    });
}

CWorkflowShell::~CWorkflowShell()
{
    m_view.Model().Unlisten(m_nModelListener);
    m_view.SetProjectFiles(nullptr);
    m_pWorkflow.reset();
    if (m_pDocument)
        m_pDocument->SetProjectFiles(nullptr, nullptr);
}

void CWorkflowShell::RegisterCommands()
{
    CCommandRegistry& commands = m_frame.Commands();
    commands.Add(
        ID_THEME_NEW, [this] { NewProject(m_pWorkflow->Type()); },
        [this] { return static_cast<bool>(m_newProjectDialog); });
    commands.Add(ID_THEME_OPEN, [this] {
        RefreshDataBasePath();
        (void)m_pWorkflow->OnThemeOpen();
    });
    commands.Add(ID_THEME_SAVE, [this] { (void)m_pWorkflow->OnThemeSave(); });
    commands.Add(ID_THEME_SAVE_AS, [this] { (void)m_pWorkflow->OnThemeSaveAs(); });
}

// The data folder is set up after the frame exists, so the workbook folder is read per command.
void CWorkflowShell::RefreshDataBasePath()
{
    const CProfile profile;
    m_pWorkflow->SetDataBasePath(
        EffectiveDataBasePath(profile.DataBasePath(), m_frame.SharedValues().GetProgramPath()));
}

void CWorkflowShell::NewProject(ProjectType presetType)
{
    RefreshDataBasePath();
    (void)m_pWorkflow->OnThemeNew(presetType);
}

bool CWorkflowShell::OpenProject(const fs::path& path)
{
    RefreshDataBasePath();
    return m_pWorkflow->OpenProject(path);
}

bool CWorkflowShell::SaveProject()
{
    return m_pWorkflow->OnThemeSave();
}

void CWorkflowShell::ApplyDefaultSkin()
{
    (void)m_pWorkflow->ApplyDefaultSkin();
}

void CWorkflowShell::ApplyProjectSkin()
{
    (void)m_pWorkflow->ApplyProjectSkin();
}

void CWorkflowShell::RestoreSavedSkin()
{
    if (IsPallatix3Family(m_pWorkflow->Type()))
        (void)m_pWorkflow->RestoreSavedSkin();
}

void CWorkflowShell::StartBusy()
{
    if (m_pDocument)
        m_pDocument->StartBusyThread();
}

void CWorkflowShell::StopBusy()
{
    if (m_pDocument)
        m_pDocument->StopBusyThread();
}

void CWorkflowShell::ProjectChanged()
{
    const CProjectWorkflow& workflow = *m_pWorkflow;
    const ProjectLocation& location = workflow.Location();
    m_frame.setWindowTitle(QString::fromStdString(location.projectFile) + QStringLiteral("[*] - ") +
                           ResourceText(kStringProgramName));
    m_frame.setWindowModified(m_view.Model().IsModified());
    m_frame.SetWorkingWindowMenu(workflow.Type());
    if (!m_pDocument)
        return;
    m_pDocument->SetProjectFiles(workflow.ThemeXml(), workflow.ProjectXml());
    m_pDocument->SetProjectType(workflow.Type());
    m_pDocument->SetProjectOpen(workflow.IsProjectOpen());
    m_pDocument->SetTemplateOpen(workflow.IsTemplateOpen());
    m_pDocument->SetProjectFolder(location.folder);
    m_pDocument->SetProjectFileName(location.projectFile);
    m_pDocument->SetCurrentProjectName(location.projectFile);
    m_pDocument->SetProjectPathName(location.ThemeDataFolder());
    m_pDocument->SetXmlFileName(workflow.ThemeFile());
}

void CWorkflowShell::AddRecentFile(const fs::path& projectFile)
{
    if (CKivApp* app = CKivApp::Instance())
        app->AddToRecentFileList(projectFile.string());
}

std::optional<fs::path> CWorkflowShell::ChooseProjectFile(const fs::path& folder)
{
    const QString file =
        QFileDialog::getOpenFileName(&m_frame, QString(), QString::fromStdString(folder.string()), OpenDialogFilter());
    if (file.isEmpty())
        return std::nullopt;
    return fs::path(file.toStdString());
}

std::optional<NewProjectChoice> CWorkflowShell::ChooseNewProject(const NewProjectChoice& preset)
{
    if (!m_newProjectDialog)
        return std::nullopt;
    return m_newProjectDialog(preset);
}

std::optional<SaveAsChoice> CWorkflowShell::ChooseSaveAsTarget(const fs::path& location)
{
    CSaveAsProj dialog(&m_frame);
    dialog.SetLocation(location.string());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SaveAsChoice {dialog.GetLocation(), dialog.GetName()};
}
