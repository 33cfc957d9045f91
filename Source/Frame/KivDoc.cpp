#include "Frame/KivDoc.h"

#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/FrameSharedValues.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Frame/FrameView.h"
#include "Frame/KivThread.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/Prompter.h"
#include "Platform/ShellOpener.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/ShellLog.h"

#include <fstream>
#include <system_error>

namespace {

constexpr const char* kSourceName = "KivDoc";

constexpr int kPlatformKel3 = 2;

// The text after the last "." of a path; empty without one.
std::string_view Extension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

// Writes into the two documents what SaveBoth saves; false when a record is missing.
template <class ThemeRecord, class ProjectRecord>
bool WriteBoth(CDeviceThemeXml& themeXml, const ThemeRecord* theme, const std::string& themeFile,
               CThemeProjectXml& projectXml, const ProjectRecord* project, const std::string& projectFile)
{
    return theme && project && themeXml.Save(*theme, themeFile) && projectXml.Save(*project, projectFile);
}

int ScreenClassOf(const SizeRecord& lcd)
{
    return CThemeCommon::GetScreenClass(LeadingInt(lcd.width.Text()), LeadingInt(lcd.height.Text()));
}

// The message that refuses path as a project to open; 0 for a project file that can be read. Only
// a regular file is opened: a pipe or a device would block the read or never end.
int OpenRefusal(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return kStringProjectNotFound;
    const bool readable = std::filesystem::is_regular_file(status) &&
                          Extension(path) == ResourceString(kStringProjectExtension) && std::ifstream(path).is_open();
    return readable ? 0 : kStringCannotOpenProject;
}

} // namespace

CKivDoc::CKivDoc(CMainFrame& frame, IShellLog* log, DocumentParts parts)
    : m_frame(frame), m_log(log), m_parts(std::move(parts)), m_shippedDataFolder(ShippedDataFolder())
{
    RegisterCommands();
}

CKivDoc::~CKivDoc() = default;

void CKivDoc::RegisterCommands()
{
    struct Row {
        int id;
        void (CKivDoc::*run)();
        bool (CKivDoc::*enabled)() const; // null: always enabled
        bool (CKivDoc::*checked)() const; // null: no check mark
    };
    static constexpr Row kCommands[] = {
        {ID_THEME_EXPORT, &CKivDoc::OnThemeExport, &CKivDoc::CanExport, nullptr},
        {ID_HELP_CONTENTS, &CKivDoc::OnHelpContents, nullptr, nullptr},
        {ID_HELP_SEARCH, &CKivDoc::OnHelpContents, nullptr, nullptr},
        {ID_HELP_CONTENTS_INDEX, &CKivDoc::OnHelpContents, nullptr, nullptr},
        {ID_HELP_USER_GUIDE, &CKivDoc::OnHelpUserGuide, nullptr, nullptr},
        {ID_HELP_TUTORIAL, &CKivDoc::OnHelpTutorial, &CKivDoc::HasTutorial, nullptr},
        {ID_CHECK_UPDATE, &CKivDoc::OnCheckUpdate, &CKivDoc::HasUpdateCheck, nullptr},
        {ID_CONNECT_HOME, &CKivDoc::OnConnectHome, nullptr, nullptr},
        {ID_UPDATE_AUTO_CHECK, &CKivDoc::OnUpdateAutoCheck, nullptr, &CKivDoc::IsAutoCheckUpdate},
        {ID_UPDATE_MANUAL_CHECK, &CKivDoc::OnUpdateManualCheck, nullptr, &CKivDoc::IsManualCheckUpdate},
    };
    for (const Row& row : kCommands) {
        CCommandRegistry::Predicate enabled;
        CCommandRegistry::Predicate checked;
        if (row.enabled)
            enabled = [this, test = row.enabled] { return (this->*test)(); };
        if (row.checked)
            checked = [this, test = row.checked] { return (this->*test)(); };
        m_frame.Commands().Add(
            row.id, [this, run = row.run] { (this->*run)(); }, std::move(enabled), std::move(checked));
    }
}

// ---- Start-up and the shell's files

void CKivDoc::SetUpDataFolder()
{
    const std::string stored = m_profile.ProgramPath();
    const std::filesystem::path folder = EffectiveProgramPath(stored);
    m_frame.SharedValues().SetProgramPath(folder);
    // A folder that an installation names is its own; the per-user folder gets what a newer
    // program brought once per run, and never loses a file the user has.
    if (!stored.empty() || m_bDataFolderFilled)
        return;
    m_bDataFolderFilled = true;
    if (m_shippedDataFolder) {
        DataFolderFill fill;
        std::string error;
        if (!FillDataFolder(*m_shippedDataFolder, folder, fill, error)) {
            TellDataFolderProblem(error);
            return;
        }
    }
    // Without its data the program would start with empty lists and no help: say so once.
    std::error_code error;
    if (!std::filesystem::is_directory(folder / DataFolderNames::kResources, error))
        TellDataFolderProblem(std::string(ResourceString(kStringNoData)) + "\n" + folder.string());
}

void CKivDoc::TellDataFolderProblem(const std::string& text) const
{
    Prompt(text, PromptButtons::Ok, PromptIcon::Warning);
    LogWithSource("Error: " + text, __LINE__);
}

bool CKivDoc::OnNewDocument()
{
    SetUpDataFolder();
    // The folder itself, without the separator that the path ends with.
    const std::filesystem::path myProjects = m_frame.SharedValues().GetMyProjectsPath().parent_path();
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(myProjects, error)))
        std::filesystem::create_directories(myProjects, error);
    return true;
}

bool CKivDoc::OnOpenDocument(const std::string& path)
{
    if (const int refusal = OpenRefusal(path)) {
        const std::string message = LoadResourceString(refusal);
        Prompt(message + "\n\n" + path, PromptButtons::Ok, PromptIcon::Warning);
        LogWithSource("Error: " + message + " " + path, __LINE__);
        return false;
    }
    IFrameView* view = m_frame.ActiveView();
    if (!view)
        return false;
    m_bOpenedByShell = true;
    SetUpDataFolder();
    view->Repaint();
    const bool opened = view->OpenProject(path);
    m_bOpenedByShell = false;
    return opened;
}

// ---- The open project

void CKivDoc::SetProjectFiles(CDeviceThemeXml* themeXml, CThemeProjectXml* projectXml)
{
    m_pThemeXml = themeXml;
    m_pProjectXml = projectXml;
}

NonTouchThemeRecord* CKivDoc::NonTouchTheme() const
{
    return m_pThemeXml ? m_pThemeXml->NonTouchRecord() : nullptr;
}

NonTouchProjectRecord* CKivDoc::NonTouchProject() const
{
    return m_pProjectXml ? m_pProjectXml->NonTouchRecord() : nullptr;
}

Pallatix3ThemeRecord* CKivDoc::Pallatix3Theme() const
{
    return m_pThemeXml ? m_pThemeXml->Pallatix3Record() : nullptr;
}

Pallatix3ProjectRecord* CKivDoc::Pallatix3Project() const
{
    return m_pProjectXml ? m_pProjectXml->Pallatix3Record() : nullptr;
}

Pallatix4ThemeRecord* CKivDoc::Pallatix4Theme() const
{
    return m_pThemeXml ? m_pThemeXml->Pallatix4Record() : nullptr;
}

Pallatix4ProjectRecord* CKivDoc::Pallatix4Project() const
{
    return m_pProjectXml ? m_pProjectXml->Pallatix4Record() : nullptr;
}

void CKivDoc::SetPlatformIndex(std::string_view platformCode)
{
    // The frame's values hold the one table of platform codes.
    CFrameSharedValues values;
    values.SetPlatformIndex(platformCode);
    m_nPlatformIndex = values.GetPlatformIndex();
}

// ---- Busy indicator

void CKivDoc::StartBusyThread()
{
    if (m_bBusy)
        return;
    m_bBusy = true;
    m_pBusyThread = std::make_unique<CKivThread>(&m_frame);
    m_pBusyThread->m_nKind = 0;
    m_pBusyThread->m_bRunning = 1;
    m_pBusyThread->Resume();
}

void CKivDoc::StopBusyThread()
{
    if (!m_bBusy)
        return;
    m_pBusyThread->Stop();
    m_pBusyThread.reset();
    m_bBusy = false;
}

// ---- Log

void CKivDoc::Log(std::string_view text) const
{
    if (m_log)
        m_log->WriteLog(text);
}

void CKivDoc::LogWithSource(std::string_view text, int line) const
{
    if (m_log)
        m_log->WriteLogWithSource(text, kSourceName, line);
}

void CKivDoc::LogError(int id, int line)
{
    LogWithSource("Error: " + LoadResourceString(id), line);
}

void CKivDoc::LogExportPaths()
{
    if (m_parts.packaging) {
        m_parts.packaging->SetProjectFolder(m_strProjectFolder);
        m_parts.packaging->SetThemeFileName(m_strCurrentProjectName);
    }
    const std::string lines[] = {
        "Packaging Path Name : " + m_strProjectFolder.string() + "\n",
        "\nData Value ::\n",
        "m_strMyProjectFolderName : " + m_frame.SharedValues().GetMyProjectsPath().string() + "\n",
        "m_strProjectPathName : " + m_strProjectPathName.string() + "\n",
        "m_strProjectFileName : " + m_strProjectFileName + "\n",
        "m_strXmlFileName : " + m_strXmlFileName + "\n",
        "m_strCurrentProjectName : " + m_strCurrentProjectName + "\n\n",
    };
    for (const std::string& line : lines)
        Log(line);
}

// ---- Export Theme

bool CKivDoc::CanExport() const
{
    return m_bProjectOpen && m_parts.packaging && m_parts.themeCheck;
}

std::string CKivDoc::SaveFailureReason() const
{
    return FileWriteFailureLine(m_lastSaveFailure.error, m_lastSaveFailure.file);
}

template <class ThemeRecord, class ProjectRecord>
bool CKivDoc::SaveBoth(const ThemeRecord* theme, const ProjectRecord* project)
{
    return SaveProjectFilePair(
        *m_pProjectXml, *m_pThemeXml, m_strProjectFolder, m_strProjectFileName,
        [&] { return WriteBoth(*m_pThemeXml, theme, m_strXmlFileName, *m_pProjectXml, project, m_strProjectFileName); },
        &m_lastSaveFailure);
}

void CKivDoc::RefuseExport(int messageId, int line, const std::string& reason)
{
    Prompt(reason.empty() ? std::string(ResourceString(messageId))
                          : std::string(ResourceString(messageId)) + "\n\n" + reason);
    LogError(messageId, line);
    LogExportPaths();
}

void CKivDoc::OnThemeExport()
{
    if (!m_parts.packaging || !m_parts.themeCheck)
        return;
    IThemeDataCheck& check = *m_parts.themeCheck;
    if (m_nProjectType == PROJECT_NONTOUCH && NonTouchTheme())
        check.SetExportBrightness(*NonTouchTheme());

    // The head line, then one line per failing item.
    std::string report = "  " + LoadResourceString(kStringCheckThemeData) + std::string(23, ' ') + "\n";
    const bool problems = m_bProjectOpen && check.CheckThemeData(*this, report);
    Log("process: Export Theme Start.");
    if (problems) {
        Prompt(report);
        LogWithSource("Error: " + report, __LINE__);
        LogExportPaths();
        return;
    }
    if (!m_bProjectOpen) {
        RefuseExport(kStringNoProject, __LINE__);
        return;
    }
    if (m_bTemplateOpen) {
        RefuseExport(kStringShowcaseProject, __LINE__);
        return;
    }
    // The export reads the project back from its files: it must not go on with older ones.
    if (!SaveForExport(*m_parts.packaging)) {
        RefuseExport(kStringPackagingFailed, __LINE__, SaveFailureReason());
        return;
    }
    m_parts.packaging->SetProjectFolder(m_strProjectFolder);
    m_parts.packaging->SetThemeFileName(m_strCurrentProjectName);
    m_parts.packaging->DoModal();
    Log("process: Export Theme End.");
}

bool CKivDoc::SaveForExport(IThemePackaging& packaging)
{
    if (!m_pThemeXml || !m_pProjectXml)
        return false;
    switch (m_nProjectType) {
    case PROJECT_NONTOUCH: {
        NonTouchThemeRecord* theme = NonTouchTheme();
        if (theme)
            m_pProjectXml->SetMenuOrderingType(theme->MainMenuOrderingType.Text());
        if (!SaveBoth(theme, NonTouchProject()))
            return false;
        packaging.SetProjectFamily(PROJECT_NONTOUCH);
        return true;
    }
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X: {
        Pallatix3ThemeRecord* theme = Pallatix3Theme();
        Pallatix3ProjectRecord* project = Pallatix3Project();
        if (!SaveBoth(theme, project))
            return false;
        const OrmoExportInfoRecord& ormo = project->ORMOExportInfo;
        packaging.SetProjectFamily(m_nProjectType);
        packaging.SetScreenClass(ScreenClassOf(theme->Lcd));
        packaging.SetOrmoApplicationOffered(
            CThemeCommon::GetPallatixPlatformIndex(project->TargetInfo.Platform.Text()) != kPlatformKel3 &&
            CThemeCommon::IsOrmoExportInfoSet(ormo.MainmenuIcon, ormo.LaunchImage, ormo.manifest.Text()));
        return true;
    }
    case PROJECT_ORMO_2X: {
        Pallatix4ThemeRecord* theme = Pallatix4Theme();
        Pallatix4ProjectRecord* project = Pallatix4Project();
        if (!SaveBoth(theme, project))
            return false;
        packaging.SetProjectFamily(PROJECT_ORMO_2X);
        packaging.SetScreenClass(ScreenClassOf(theme->Lcd));
        packaging.SetOrmoApplicationOffered(!project->ORMOExportInfo.manifest.Text().empty());
        return true;
    }
    }
    return false;
}

// ---- Help, tutorial, update check, developer site

void CKivDoc::OpenDataFolderFile(std::string_view name, int missingId, int failedId) const
{
    const std::filesystem::path file = m_frame.SharedValues().GetProgramPath() / name;
    std::error_code error;
    // The message names the file, so that the user can look for it or open it by hand.
    if (!std::filesystem::is_regular_file(file, error)) {
        Prompt(std::string(ResourceString(missingId)) + "\n" + file.string());
        return;
    }
    const std::string failed = std::string(ResourceString(failedId)) + "\n" + file.string();
    // The opener starts even where the desktop has no program for the file; it tells so later.
    if (!CurrentShellOpener().Open(file.string(), [failed] { Prompt(failed); }))
        Prompt(failed);
}

void CKivDoc::OnHelpContents()
{
    OpenDataFolderFile(DataFolderNames::kHelpFile, kStringHelpMissing, kStringNoBrowser);
}

void CKivDoc::OnHelpUserGuide()
{
    OpenDataFolderFile(DataFolderNames::kQuickStartGuide, kStringGuideMissing, kStringNoPdfReader);
}

void CKivDoc::OnHelpTutorial()
{
    ITutorialPlayer* player = m_parts.tutorial.get();
    if (!player || player->HasWindow())
        return;
    player->SetTutorialFolders(m_frame.SharedValues().GetProgramPath());
    if (!player->CreateWindow(&m_frame)) {
        Prompt(ResourceString(kStringNoFlashPlayer));
        return;
    }
    player->ShowWindow();
}

void CKivDoc::OnCheckUpdate()
{
    if (m_parts.updateCheck)
        m_parts.updateCheck->CheckNewVersion(false);
}

void CKivDoc::OnConnectHome()
{
    if (!CThemeCommon::OpenWithShell(ResourceString(kStringHomePage)))
        Prompt(ResourceString(kStringHomePageFailed));
}

void CKivDoc::OnUpdateAutoCheck()
{
    m_profile.SetAutoCheckUpdate(1);
}

void CKivDoc::OnUpdateManualCheck()
{
    m_profile.SetAutoCheckUpdate(0);
}

bool CKivDoc::IsAutoCheckUpdate() const
{
    return m_profile.AutoCheckUpdate() != 0;
}

bool CKivDoc::IsManualCheckUpdate() const
{
    return m_profile.AutoCheckUpdate() == 0;
}
