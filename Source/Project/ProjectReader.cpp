#include "Project/ProjectReader.h"

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Data/HandsetModelDB.h"
#include "Data/NonTouchTextArea.h"
#include "Data/ThemeCommon.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/LoadedProject.h"
#include "Project/ProjectFolders.h"
#include "Project/WorkflowContext.h"

#include <algorithm>

namespace names = DataFolderNames;

namespace {

constexpr std::string_view kFlashType = "flash";
constexpr int kFlashRefusedWidth = 240;

bool IsTemplateFile(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    return dot != std::string_view::npos && file.substr(dot) == names::kTemplateExtension;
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

} // namespace

std::optional<ProjectType> CProjectReader::PreRead(const ProjectLocation& location)
{
    CThemeProjectXml probe;
    probe.SetBaseFolder(location.folder);
    ProjectType type = PROJECT_NONTOUCH;
    if (!probe.DetectProjectType(location.projectFile, type) || !probe.Create(type) ||
        !probe.Load(location.projectFile))
        return std::nullopt;
    if (const Pallatix4ProjectRecord* record = probe.Pallatix4Record()) {
        if (LeadingInt(record->TargetInfo.IndicatorInfo.width.Text()) == kFlashRefusedWidth &&
            EqualsNoCase(record->TargetInfo.IdleWallpaperInfo.type.Text(), kFlashType))
            return std::nullopt;
    }
    return type;
}

std::unique_ptr<LoadedProject> CProjectReader::Load(const ProjectLocation& location, ProjectType type, LoadKind kind,
                                                    const CHandsetModelDB* model)
{
    m_bFailureShown = false;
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

bool CProjectReader::LoadThemeFile(LoadedProject& project, LoadKind kind, const CHandsetModelDB* model)
{
    CFrameSharedValues& shared = m_context.Shared();
    const ProjectType type = project.type;
    std::string themeFile(names::kThemeFile);
    if (kind == LoadKind::Open) {
        // The reader drops a name that leaves the folder; the file's own text says whether it did.
        const std::string stored = project.projectXml->Document().SelectNode("/*/ProjectInfo/FileName").Text();
        if (!stored.empty()) {
            // The theme file is read and later written under this name: it must not leave ThemeData.
            if (!IsBareName(stored) || !IsSafeStoredName(stored)) {
                m_context.ShowError(kStringNameOutsideProject, PromptIcon::Warning);
                m_bFailureShown = true;
                return false;
            }
            const auto resolved = ResolveStoredName(project.location.ThemeDataFolder(), stored);
            themeFile = resolved ? resolved->filename().string() : stored;
        }
        if (const auto* record = project.projectXml->Pallatix3Record())
            shared.SetPlatformIndex(record->TargetInfo.Platform.Text());
    }
    project.themeFile = themeFile;

    if (type == PROJECT_ORMO_2X) {
        const int screenClass =
            model ? CThemeCommon::GetScreenClass(model->ScreenWidth, model->ScreenHeight)
                  : ScreenClassFromIndicatorWidth(
                        LeadingInt(project.projectXml->Pallatix4Record()->TargetInfo.IndicatorInfo.width.Text()));
        shared.SetMainMenuLayout(screenClass);
    } else if (type == PROJECT_ORMO_1X) {
        shared.SetLastMainMenuItem(33);
    } else if (type == PROJECT_FEATURE_TOUCH) {
        const bool tamblo = CThemeCommon::IsTargetModel(
            project.projectXml->Pallatix3Record()->TargetInfo.TargetName.Text(), names::kTambloModel);
        shared.SetLastMainMenuItem(tamblo ? 33 : 34);
    }

    project.themeXml->SetBaseFolder(project.location.ThemeDataFolder());
    const MainMenuLayout* layout = type == PROJECT_ORMO_2X ? shared.GetMainMenuLayout() : nullptr;
    return project.themeXml->Create(type) && project.themeXml->Load(themeFile, layout) &&
           (project.themeXml->NonTouchRecord() || project.themeXml->Pallatix3Record() ||
            project.themeXml->Pallatix4Record());
}

void CProjectReader::NormalizeNonTouchTheme(LoadedProject& project)
{
    NonTouchThemeRecord& theme = *project.themeXml->NonTouchRecord();
    const NonTouchProjectRecord& record = *project.projectXml->NonTouchRecord();
    SettleNonTouchTextArea(theme, record, NonTouchTextArea::IdleDate);
    SettleNonTouchTextArea(theme, record, NonTouchTextArea::IdleTime);
    // The file's count may exceed the slots; positions beyond them have no key to measure.
    const int positions = std::clamp(LeadingInt(theme.MainMenuNum.Text()), 0, project.textSlots.Count());
    for (int i = 0; i < positions; ++i) {
        SettleNonTouchTextArea(theme, record, NonTouchTextArea::MainMenuTitle, i, project.textSlots.Slot(i));
        NonTouchMenuTextPosition& text = theme.MenuTextPos[i];
        if (text.align_h.Empty())
            text.align_h.Assign(ResourceString(kStringAlignCenter));
        if (text.align_v.Empty())
            text.align_v.Assign(ResourceString(kStringAlignTop));
    }
}
