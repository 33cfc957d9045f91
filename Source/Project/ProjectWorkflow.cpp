#include "Project/ProjectWorkflow.h"

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Data/HandsetFiles.h"
#include "Data/HandsetModelDB.h"
#include "Data/Painter.h"
#include "Data/ProjectFilePair.h"
#include "Data/ThemeCommon.h"
#include "Platform/AtomicFile.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/LoadedProject.h"
#include "Project/ProjectFolders.h"
#include "Project/ShellLog.h"

#include <QImage>

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

constexpr std::string_view kOpenTypeFileSelect = "Open Type : File Select\n";
constexpr std::string_view kOpenTypeRecent = "Open Type: Intro Recent\n";
constexpr std::string_view kEmptyProjectPrefix = "EmptyProject";
constexpr std::string_view kFlashType = "flash";
constexpr int kFlashRefusedWidth = 240;

int Number(std::string_view text)
{
    return static_cast<int>(LeadingDecimal(text));
}

bool IsTemplateFile(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    return dot != std::string_view::npos && file.substr(dot) == names::kTemplateExtension;
}

// A bare file name: not empty, no folder step in either separator, not "." or "..".
ProjectLocation SplitProjectPath(const fs::path& path)
{
    const fs::path absolute = fs::absolute(path);
    return {WithTrailingSeparator(absolute.parent_path()), absolute.filename().string()};
}

// The screen class of a Pallatix 4.0 handset from its indicator bar's width.
int ScreenClassFromIndicatorWidth(int width)
{
    switch (width) {
    case 240:
        return 3;
    case 320:
        return 4;
    case 480:
        return 5;
    default:
        return 2;
    }
}

void ClearIconSlot(ImageSlotRecord& slot)
{
    slot.src.Clear();
    slot.width.Clear();
    slot.height.Clear();
}

} // namespace

fs::path ProjectLocation::ThemeDataFolder() const
{
    return folder / names::kThemeData / "";
}

OpenProjectRecords CProjectWorkflow::LoadedProject::Records() const
{
    OpenProjectRecords records;
    records.type = type;
    records.projectFile = location.ProjectPath();
    records.imageFolder = location.ThemeDataFolder();
    records.themeFile = themeFile;
    records.pNonTouchProject = projectXml->NonTouchRecord();
    records.pNonTouchTheme = themeXml->NonTouchRecord();
    records.pPallatix3Project = projectXml->Pallatix3Record();
    records.pPallatix3Theme = themeXml->Pallatix3Record();
    records.pPallatix4Project = projectXml->Pallatix4Record();
    records.pPallatix4Theme = themeXml->Pallatix4Record();
    records.pMenuTextSlots = &textSlots.Slots();
    return records;
}

names::ScreenSize CProjectWorkflow::LoadedProject::Lcd() const
{
    if (const auto* project = projectXml->NonTouchRecord())
        return {Number(project->TargetInfo.ScreenInfo.width.Text()),
                Number(project->TargetInfo.ScreenInfo.height.Text())};
    if (const auto* theme = themeXml->Pallatix3Record())
        return {Number(theme->Lcd.width.Text()), Number(theme->Lcd.height.Text())};
    if (const auto* theme = themeXml->Pallatix4Record())
        return {Number(theme->Lcd.width.Text()), Number(theme->Lcd.height.Text())};
    return {0, 0};
}

CProjectWorkflow::CProjectWorkflow(IProjectCanvas& canvas, IWorkflowDialogs& dialogs, CFrameSharedValues& shared,
                                   fs::path dataBasePath, IWorkflowHost* host, IShellLog* log)
    : m_canvas(canvas), m_dialogs(dialogs), m_shared(shared), m_dataBasePath(std::move(dataBasePath)), m_pHost(host),
      m_pLog(log)
{
}

CProjectWorkflow::~CProjectWorkflow()
{
    if (IsProjectOpen())
        m_canvas.UnbindProject();
}

OpenProjectRecords CProjectWorkflow::Records() const
{
    if (!IsProjectOpen())
        return {};
    OpenProjectRecords records;
    records.type = m_nProjectType;
    records.projectFile = m_location.ProjectPath();
    records.imageFolder = m_location.ThemeDataFolder();
    records.themeFile = m_strThemeFile;
    records.pNonTouchProject = m_pProjectXml->NonTouchRecord();
    records.pNonTouchTheme = m_pThemeXml->NonTouchRecord();
    records.pPallatix3Project = m_pProjectXml->Pallatix3Record();
    records.pPallatix3Theme = m_pThemeXml->Pallatix3Record();
    records.pPallatix4Project = m_pProjectXml->Pallatix4Record();
    records.pPallatix4Theme = m_pThemeXml->Pallatix4Record();
    records.pMenuTextSlots = &m_slots.Slots();
    return records;
}

void CProjectWorkflow::ShowError(int id, PromptIcon icon, std::source_location where) const
{
    Prompt(ResourceString(id), PromptButtons::Ok, icon);
    if (m_pLog)
        m_pLog->WriteLogWithSource("Error: " + std::string(ResourceString(id)), where.file_name(),
                                   static_cast<int>(where.line()));
}

void CProjectWorkflow::WriteLog(std::string_view text) const
{
    if (m_pLog)
        m_pLog->WriteLog(text);
}

// ---- Open

void CProjectWorkflow::WriteOpenDump(std::string_view openType, const fs::path& path) const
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

std::optional<ProjectType> CProjectWorkflow::PreReadProject(const ProjectLocation& location)
{
    CThemeProjectXml probe;
    probe.SetBaseFolder(location.folder);
    ProjectType type = PROJECT_NONTOUCH;
    if (!probe.DetectProjectType(location.projectFile, type) || !probe.Create(type) ||
        !probe.Load(location.projectFile))
        return std::nullopt;
    if (const Pallatix4ProjectRecord* record = probe.Pallatix4Record()) {
        if (Number(record->TargetInfo.IndicatorInfo.width.Text()) == kFlashRefusedWidth &&
            EqualsNoCase(record->TargetInfo.IdleWallpaperInfo.type.Text(), kFlashType))
            return std::nullopt;
    }
    return type;
}

std::unique_ptr<CProjectWorkflow::LoadedProject> CProjectWorkflow::LoadProjectFiles(const ProjectLocation& location,
                                                                                    ProjectType type, LoadKind kind,
                                                                                    const CHandsetModelDB* model)
{
    m_bLoadFailureShown = false;
    auto project = std::make_unique<LoadedProject>();
    project->type = type;
    project->location = location;
    project->templateOpen = IsTemplateFile(location.projectFile);
    project->projectXml->SetBaseFolder(location.folder);
    if (!project->projectXml->Create(type) || !project->projectXml->Load(location.projectFile))
        return nullptr;
    if (!LoadThemeFile(*project, kind, model))
        return nullptr;

    project->textSlots.Alloc(CMenuTextSlots::CountForType(type));
    if (type == PROJECT_NONTOUCH) {
        project->textSlots.FillNonTouch(*project->projectXml->NonTouchRecord(), *project->themeXml->NonTouchRecord());
        project->themeXml->NonTouchRecord()->Version.Assign(ResourceString(kStringNonTouchThemeVersion));
        NormalizeNonTouchTheme(*project);
    } else {
        project->textSlots.FillPallatix(type);
    }
    return project;
}

bool CProjectWorkflow::LoadThemeFile(LoadedProject& project, LoadKind kind, const CHandsetModelDB* model)
{
    const ProjectType type = project.type;
    std::string themeFile(names::kThemeFile);
    if (kind == LoadKind::Open) {
        // The reader drops a name that leaves the folder; the file's own text says whether it did.
        const std::string stored = project.projectXml->Document().SelectNode("/*/ProjectInfo/FileName").Text();
        if (!stored.empty()) {
            // The theme file is read and later written under this name: it must not leave ThemeData.
            if (!IsBareName(stored) || !IsSafeStoredName(stored)) {
                ShowError(kStringNameOutsideProject, PromptIcon::Warning);
                m_bLoadFailureShown = true;
                return false;
            }
            const auto resolved = ResolveStoredName(project.location.ThemeDataFolder(), stored);
            themeFile = resolved ? resolved->filename().string() : stored;
        }
        if (const auto* record = project.projectXml->Pallatix3Record())
            m_shared.SetPlatformIndex(record->TargetInfo.Platform.Text());
    }
    project.themeFile = themeFile;

    if (type == PROJECT_ORMO_2X) {
        const int screenClass =
            model ? CThemeCommon::GetScreenClass(model->ScreenWidth, model->ScreenHeight)
                  : ScreenClassFromIndicatorWidth(
                        Number(project.projectXml->Pallatix4Record()->TargetInfo.IndicatorInfo.width.Text()));
        m_shared.SetMainMenuLayout(screenClass);
    } else if (type == PROJECT_ORMO_1X) {
        m_shared.SetLastMainMenuItem(33);
    } else if (type == PROJECT_FEATURE_TOUCH) {
        const bool tamblo = CThemeCommon::IsTargetModel(
            project.projectXml->Pallatix3Record()->TargetInfo.TargetName.Text(), names::kTambloModel);
        m_shared.SetLastMainMenuItem(tamblo ? 33 : 34);
    }

    project.themeXml->SetBaseFolder(project.location.ThemeDataFolder());
    const MainMenuLayout* layout = type == PROJECT_ORMO_2X ? m_shared.GetMainMenuLayout() : nullptr;
    return project.themeXml->Create(type) && project.themeXml->Load(themeFile, layout) &&
           (project.themeXml->NonTouchRecord() || project.themeXml->Pallatix3Record() ||
            project.themeXml->Pallatix4Record());
}

void CProjectWorkflow::NormalizeNonTouchTheme(LoadedProject& project) const
{
    NonTouchThemeRecord& theme = *project.themeXml->NonTouchRecord();
    const NonTouchProjectRecord& record = *project.projectXml->NonTouchRecord();
    QImage surface(1, 1, QImage::Format_ARGB32_Premultiplied);
    const CPainter painter(&surface, project.location.ThemeDataFolder(), 0, 0);
    const auto& idle = record.TargetInfo.IdleInfo;
    if (Number(theme.DateObject.width.Text()) == 0 || Number(theme.DateObject.height.Text()) == 0)
        CThemeCommon::UpdateIdleDateTextSize(&idle.DateFont.font, theme.DateObject.width, theme.DateObject.height,
                                             painter);
    if (CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text())) {
        theme.TimeObject.width.Assign("0");
        theme.TimeObject.height.Assign("0");
    } else if (Number(theme.TimeObject.width.Text()) == 0 || Number(theme.TimeObject.height.Text()) == 0) {
        CThemeCommon::UpdateIdleTimeTextSize(&idle.TimeFont.font, theme.TimeInfoType.Text(), theme.TimeObject.width,
                                             theme.TimeObject.height, painter);
    }
    // The file's count may exceed the slots; positions beyond them have no key to measure.
    const int positions = std::clamp(Number(theme.MainMenuNum.Text()), 0, project.textSlots.Count());
    for (int i = 0; i < positions; ++i) {
        NonTouchMenuTextPosition& text = theme.MenuTextPos[i];
        if (Number(text.width.Text()) == 0 || Number(text.height.Text()) == 0)
            CThemeCommon::UpdateMainMenuTitleSize(&record.TargetInfo.MainmenuInfo.FocusIconFont.font,
                                                  project.textSlots.Slot(i), text.width, text.height, painter);
        if (text.align_h.Empty())
            text.align_h.Assign(ResourceString(kStringAlignCenter));
        if (text.align_v.Empty())
            text.align_v.Assign(ResourceString(kStringAlignTop));
    }
}

void CProjectWorkflow::BindProject(std::unique_ptr<LoadedProject> project, bool copyHandsetFiles)
{
    if (copyHandsetFiles) {
        std::string error;
        // Missing chrome only shows as missing pictures; the project opens all the same.
        if (!CopyHandsetFiles(m_shared.GetResourcesPath(), project->type, project->Lcd(),
                              project->location.ThemeDataFolder(), error))
            WriteLog(error);
    }
    if (Pallatix3ThemeRecord* theme = project->themeXml->Pallatix3Record()) {
        for (int i = std::max(m_shared.GetLastMainMenuItem() + 1, 1); i <= kMainMenuIconCount; ++i)
            ClearIconSlot(theme->MainMenuIcon[i - 1]);
    }
    if (Pallatix4ThemeRecord* theme = project->themeXml->Pallatix4Record()) {
        for (int i = kMainMenuIconCount - 3; i < kMainMenuIconCount; ++i)
            ClearIconSlot(theme->MainMenuIcon[i]);
    }
    if (const Pallatix3ProjectRecord* record = project->projectXml->Pallatix3Record())
        m_strSkinName = record->TargetInfo.ListInfo.StyleSkin.Str();

    // The previous objects stay alive until the canvas holds the new records.
    std::unique_ptr<CThemeProjectXml> oldProject = std::move(m_pProjectXml);
    std::unique_ptr<CDeviceThemeXml> oldTheme = std::move(m_pThemeXml);
    m_pProjectXml = std::move(project->projectXml);
    m_pThemeXml = std::move(project->themeXml);
    m_slots = std::move(project->textSlots);
    m_nProjectType = project->type;
    m_location = project->location;
    m_strThemeFile = project->themeFile;
    m_bTemplateOpen = project->templateOpen;
    m_canvas.BindProject(Records());
    m_canvas.SetModified(false);
    if (m_pHost) {
        m_pHost->AddRecentFile(m_location.ProjectPath());
        m_pHost->ProjectChanged();
    }
}

MigrationResult CProjectWorkflow::Migrate(LoadedProject& project)
{
    MigrationTarget target {*project.projectXml,
                            project.type,
                            project.location.folder,
                            project.location.projectFile,
                            project.themeXml->NonTouchRecord(),
                            project.themeXml->Pallatix3Record(),
                            project.textSlots};
    return MigrateProject(target, m_shared.GetProgramPath(), m_dataBasePath);
}

bool CProjectWorkflow::OpenLocation(const ProjectLocation& location)
{
    if (IsLinkedFolder(location.ThemeDataFolder())) {
        ShowError(kStringLinkedThemeData, PromptIcon::Warning);
        WriteOpenDump(kOpenTypeFileSelect, location.ProjectPath());
        return false;
    }
    TidyProjectFolder(location.folder, location.projectFile);
    const std::optional<ProjectType> type = PreReadProject(location);
    if (!type) {
        ShowError(kStringNotSupportedFile, PromptIcon::Warning);
        WriteOpenDump(kOpenTypeFileSelect, location.ProjectPath());
        return false;
    }
    const std::string_view file = location.projectFile;
    const std::size_t underscore = file.find('_');
    if (underscore != std::string_view::npos && file.substr(0, underscore) == kEmptyProjectPrefix) {
        ShowError(kStringCannotOpenProject);
        WriteOpenDump(kOpenTypeFileSelect, location.ProjectPath());
        return false;
    }
    if (m_pHost) {
        m_pHost->StartBusy();
        m_pHost->CloseEmulators();
    }
    std::unique_ptr<LoadedProject> project = LoadProjectFiles(location, *type, LoadKind::Open, nullptr);
    const bool loaded = project != nullptr;
    const MigrationResult migration = loaded ? Migrate(*project) : MigrationResult::Refused;
    if (loaded && migration != MigrationResult::Refused) {
        BindProject(std::move(project), *type != PROJECT_ORMO_2X);
        // The migration rewrote the project file only; the theme file on disk still holds the old
        // values (a feature phone's item count among them) until the next save writes both.
        if (migration == MigrationResult::Migrated)
            m_canvas.SetModified(true);
    }
    if (m_pHost)
        m_pHost->StopBusy();
    if (!loaded || migration == MigrationResult::Refused) {
        if (!loaded && !m_bLoadFailureShown)
            ShowError(kStringNotSupportedFile);
        else if (loaded)
            ShowError(kStringProjectTooOld, PromptIcon::Warning);
        WriteOpenDump(kOpenTypeFileSelect, location.ProjectPath());
        return false;
    }
    return true;
}

bool CProjectWorkflow::OpenProject(const fs::path& path)
{
    if (IsProjectOpen() && m_canvas.IsModified() && !AskSaveModified())
        return false;
    return OpenLocation(SplitProjectPath(path));
}

bool CProjectWorkflow::OpenRecentProject(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        ShowError(kStringProjectNotFound);
        WriteOpenDump(kOpenTypeRecent, path);
        return false;
    }
    return OpenProject(path);
}

bool CProjectWorkflow::OnThemeOpen()
{
    WriteLog("process: Theme Open start.");
    const fs::path folder = IsProjectOpen() ? m_location.folder : m_shared.GetMyProjectsPath();
    const std::optional<fs::path> chosen = m_dialogs.ChooseProjectFile(folder);
    if (!chosen)
        return false;
    const ProjectLocation location = SplitProjectPath(*chosen);
    if (IsProjectOpen() && location.ProjectPath() == m_location.ProjectPath()) {
        ShowError(kStringSameProjectOpen, PromptIcon::Warning);
        WriteOpenDump(kOpenTypeFileSelect, location.ProjectPath());
        return false;
    }
    if (IsProjectOpen() && m_canvas.IsModified() && !AskSaveModified())
        return false;
    const bool opened = OpenLocation(location);
    if (opened)
        WriteLog("process: Theme Open End.");
    return opened;
}

// ---- Save

bool CProjectWorkflow::WriteFiles(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml,
                                  const OpenProjectRecords& records, const ProjectLocation& location,
                                  const std::string& themeFile, SaveFailure* failure)
{
    return SaveProjectFilePair(
        projectXml, themeXml, location.folder, location.projectFile,
        [&] {
            if (records.pNonTouchTheme && records.pNonTouchProject) {
                projectXml.SetMenuOrderingType(records.pNonTouchTheme->MainMenuOrderingType.Text());
                return themeXml.Save(*records.pNonTouchTheme, themeFile) &&
                       projectXml.Save(*records.pNonTouchProject, location.projectFile);
            }
            if (records.pPallatix3Theme && records.pPallatix3Project)
                return themeXml.Save(*records.pPallatix3Theme, themeFile) &&
                       projectXml.Save(*records.pPallatix3Project, location.projectFile);
            return records.pPallatix4Theme && records.pPallatix4Project &&
                   themeXml.Save(*records.pPallatix4Theme, themeFile) &&
                   projectXml.Save(*records.pPallatix4Project, location.projectFile);
        },
        failure);
}

void CProjectWorkflow::ShowSaveFailure(const SaveFailure& failure, std::source_location where) const
{
    // The reason comes after the message, so the message reads as the user knows it.
    const std::string text = MessageWithWriteFailure(ResourceString(kStringSaveFailed), failure.error, failure.file);
    Prompt(text, PromptButtons::Ok, PromptIcon::None);
    if (m_pLog)
        m_pLog->WriteLogWithSource("Error: " + text, where.file_name(), static_cast<int>(where.line()));
}

bool CProjectWorkflow::OnThemeSave()
{
    if (!IsProjectOpen()) {
        ShowError(kStringNoProject);
        return false;
    }
    if (m_bTemplateOpen)
        return OnThemeSaveAs();
    const OpenProjectRecords records = Records();
    if (!(records.pNonTouchTheme && records.pNonTouchProject) &&
        !(records.pPallatix3Theme && records.pPallatix3Project) &&
        !(records.pPallatix4Theme && records.pPallatix4Project)) {
        ShowError(kStringDataNotExist);
        return false;
    }

    if (IsLinkedFolder(m_location.ThemeDataFolder())) {
        ShowError(kStringLinkedThemeData, PromptIcon::Warning);
        return false;
    }
    TidyProjectFolder(m_location.folder, m_location.projectFile);
    SaveFailure failure;
    if (!WriteFiles(*m_pProjectXml, *m_pThemeXml, records, m_location, m_strThemeFile, &failure)) {
        ShowSaveFailure(failure);
        return false;
    }
    if (records.pPallatix3Project)
        m_strSkinName = records.pPallatix3Project->TargetInfo.ListInfo.StyleSkin.Str();
    m_canvas.SetModified(false);
    return true;
}

bool CProjectWorkflow::AskSaveModified()
{
    switch (Prompt(ResourceString(kStringSaveProject), PromptButtons::YesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::Yes:
        return OnThemeSave();
    case PromptAnswer::No:
        if (IsPallatix3Family(m_nProjectType))
            (void)RestoreSavedSkin();
        return true;
    default:
        return false;
    }
}

// ---- Colour skins

SkinResult CProjectWorkflow::ApplySkinByName(std::string_view name)
{
    const OpenProjectRecords records = Records();
    if (!records.pPallatix3Theme || !records.pPallatix3Project)
        return SkinResult::NotReadable;
    const SkinResult result = ApplySkin(m_shared.GetResourcesPath(), m_location.ThemeDataFolder(), m_nProjectType,
                                        *records.pPallatix3Theme, *records.pPallatix3Project, name);
    // An unreadable skin file was reported by the theme reader already.
    if (result == SkinResult::NotListed)
        ShowError(kStringNotSupportedFormat);
    return result;
}

SkinResult CProjectWorkflow::ApplyProjectSkin()
{
    const OpenProjectRecords records = Records();
    if (!records.pPallatix3Project)
        return SkinResult::NotReadable;
    return ApplySkinByName(records.pPallatix3Project->TargetInfo.ListInfo.StyleSkin.Str());
}
