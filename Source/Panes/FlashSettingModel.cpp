#include "Panes/FlashSettingModel.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/ImageImportPrompts.h"
#include "Platform/FixedField.h"
#include "Platform/Prompter.h"
#include "Platform/ResourceText.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIdleSnapshot = "__flash_Setting_IdleWallpaper.png";
constexpr std::string_view kIdleScaledSnapshot = "__flash_Setting_IdleWallpaper2.png";
constexpr std::string_view kLockSnapshot = "__flash_Setting_Lock.png";
constexpr std::string_view kLockScaledSnapshot = "__flash_Setting_Lock2.png";
constexpr std::string_view kIdlePreview = "flash_idle_image.png";
constexpr std::string_view kLockPreview = "flash_lockscreen_image.png";

struct KindRow {
    FlashSettingKind kind;
    int groupId;          // the grid group the Flash rows sit in
    int resourceFolderId; // the fixed name of the kind's resource folder
    int captionId;
    bool snapshot;
    ImageSlotRecord& (*slot)(Pallatix4ProjectRecord&);
};

constexpr KindRow kKinds[] = {
    {FlashSettingKind::IdleWallpaper, 4551, 4654, 4425, true,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& { return p.TargetInfo.IdleWallpaperInfo.IdleWallpaperFlash; }},
    {FlashSettingKind::IdleWallpaperSetting, 4423, 4655, 4426, false,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& {
         return p.TargetInfo.IdleWallpaperInfo.IdleWallpaperSettingFlash;
     }},
    {FlashSettingKind::LockScreen, 4422, 4656, 4427, true,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& { return p.TargetInfo.LockScreenInfo.LockScreenFlash; }},
    {FlashSettingKind::LockScreenSetting, 4424, 4657, 4428, false,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& { return p.TargetInfo.LockScreenInfo.LockScreenSettingFlash; }},
};

// The player's place by screen type: for the main kinds, for the setting kinds, and the help text
// of the setting kinds' file box.
struct ScreenRow {
    int screenType;
    ThemeRect mainPlayer;
    ThemeRect settingPlayer;
    int settingFileHelpId;
};

constexpr ScreenRow kScreens[] = {
    {3, {18, 30, 240, 400}, {18, 63, 240, 307}, 7065},
    {4, {18, 40, 240, 360}, {18, 80, 240, 275}, 7066},
    {5, {18, 30, 240, 400}, {18, 63, 240, 307}, 7067},
};

const KindRow* RowOf(FlashSettingKind kind)
{
    const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
    return row == std::end(kKinds) ? nullptr : &*row;
}

const ScreenRow& ScreenOf(int screenType)
{
    const auto row = std::ranges::find(kScreens, screenType, &ScreenRow::screenType);
    return row == std::end(kScreens) ? kScreens[0] : *row;
}

bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    const fs::path first = fs::weakly_canonical(a, error);
    if (error)
        return false;
    const fs::path second = fs::weakly_canonical(b, error);
    return !error && first == second;
}

// Puts the plain files of source in place of folder: they are copied into a staging folder beside
// it first, so that nothing is lost when source lies inside folder or a copy fails.
bool ReplaceFolderWithFilesOf(const fs::path& source, const fs::path& folder)
{
    std::error_code error;
    const fs::path staging = folder.parent_path() / ("." + folder.filename().string() + ".new");
    fs::remove_all(staging, error);
    if (!fs::create_directories(staging, error))
        return false;
    bool copied = fs::is_directory(source, error);
    for (auto it = fs::directory_iterator(source, error); copied && !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (it->symlink_status(error).type() == fs::file_type::regular)
            copied = fs::copy_file(it->path(), staging / it->path().filename(), error);
    }
    copied = copied && !error;
    if (copied) {
        fs::remove_all(folder, error);
        copied = !error;
    }
    if (copied) {
        fs::rename(staging, folder, error);
        copied = !error;
    }
    if (!copied)
        fs::remove_all(staging, error);
    return copied;
}

void AssignSlotSize(ImageSlotRecord& slot, PixelSize size)
{
    slot.width.AssignNumber(size.width);
    slot.height.AssignNumber(size.height);
}

} // namespace

FlashSettingKind FlashSettingKindOfGroup(const QString& groupName)
{
    for (const KindRow& row : kKinds) {
        if (groupName == ResourceText(row.groupId))
            return row.kind;
    }
    return FlashSettingKind::None;
}

ImageSlotRecord* FlashSettingSlot(Pallatix4ProjectRecord& project, FlashSettingKind kind)
{
    const KindRow* row = RowOf(kind);
    return row ? &row->slot(project) : nullptr;
}

CFlashSettingModel::CFlashSettingModel(FlashSettingKind kind, int screenType, Pallatix4ProjectRecord& project,
                                       const Pallatix4ThemeRecord& theme, fs::path themeDataFolder)
    : m_kind(kind), m_nScreenType(screenType), m_project(project), m_theme(theme),
      m_strThemeDataFolder(std::move(themeDataFolder))
{
    if (const ImageSlotRecord* slot = FlashSettingSlot(m_project, m_kind)) {
        m_strMovieName = slot->src.Str();
        m_strResourceFolder = slot->subDir.Str();
    }
    ShowNames();
}

ThemeRect CFlashSettingModel::PlayerRect() const
{
    const ScreenRow& screen = ScreenOf(m_nScreenType);
    return TakesSnapshot() ? screen.mainPlayer : screen.settingPlayer;
}

int CFlashSettingModel::FileHelpTextId() const
{
    return TakesSnapshot() ? kStringFlashMainFileHelp : ScreenOf(m_nScreenType).settingFileHelpId;
}

QString CFlashSettingModel::InformationCaption() const
{
    const KindRow* row = RowOf(m_kind);
    return (row ? ResourceText(row->captionId) : QString()) + QStringLiteral(" ") + ResourceText(kStringInformation);
}

QString CFlashSettingModel::WindowTitle() const
{
    return ResourceText(kStringFlashSetting) + QStringLiteral(" - ") + ToQString(m_strMovieName);
}

bool CFlashSettingModel::TakesSnapshot() const
{
    const KindRow* row = RowOf(m_kind);
    return row && row->snapshot;
}

fs::path CFlashSettingModel::MoviePath() const
{
    if (m_strMovieName.empty())
        return {};
    return ResolveStoredName(m_strThemeDataFolder, m_strMovieName).value_or(fs::path());
}

bool CFlashSettingModel::ChooseMovie(const fs::path& chosen)
{
    NonTouchImageRecord imported;
    const ImageImportResult result = CThemeCommon::ImportImageFile(chosen.filename().string(), chosen, imported,
                                                                   m_strThemeDataFolder, AskImageImportClash);
    if (result != ImageImportResult::Imported) {
        TellImageImportResult(result, chosen);
        return false;
    }
    m_strMovieName = imported.src.Str();
    m_bChanged = true;
    ShowNames();
    return true;
}

bool CFlashSettingModel::ChooseResourceFolder(const fs::path& chosen)
{
    const KindRow* row = RowOf(m_kind);
    if (row == nullptr)
        return false;
    const std::string fixedName = LoadResourceString(row->resourceFolderId);
    if (!SameFolder(chosen, m_strThemeDataFolder / fixedName)) {
        if (Prompt(ResourceString(kStringReplaceResourceFolder), PromptButtons::YesNo, PromptIcon::Question) !=
            PromptAnswer::Yes)
            return false;
        m_pendingResourceSource = chosen;
    } else {
        m_pendingResourceSource.reset();
    }
    m_strResourceFolder = fixedName;
    m_bChanged = true;
    ShowNames();
    return true;
}

bool CFlashSettingModel::Clear()
{
    if (m_strMovieName.empty() && m_strResourceFolder.empty())
        return false;
    m_strMovieName.clear();
    m_strResourceFolder.clear();
    m_pendingResourceSource.reset();
    m_bChanged = true;
    ShowNames();
    return true;
}

bool CFlashSettingModel::Apply(const QImage& snapshot)
{
    if (m_pendingResourceSource) {
        if (!ReplaceFolderWithFilesOf(*m_pendingResourceSource, m_strThemeDataFolder / m_strResourceFolder)) {
            Prompt(ResourceString(kStringCopyFailed), PromptButtons::Ok, PromptIcon::Error);
            return false;
        }
        m_pendingResourceSource.reset();
    }
    if (TakesSnapshot()) {
        SaveSnapshot(snapshot);
        WriteNamesToProject();
        PublishSnapshot();
    } else if (m_bChanged) {
        WriteNamesToProject();
    }
    return true;
}

FlashSettingEnd CFlashSettingModel::Cancel(const std::function<QImage()>& snapshot)
{
    if (!m_bChanged)
        return FlashSettingEnd::Discarded;
    switch (Prompt(ResourceString(kStringApplyChanges), PromptButtons::YesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::Yes:
        return Apply(snapshot ? snapshot() : QImage()) ? FlashSettingEnd::Applied : FlashSettingEnd::StayOpen;
    case PromptAnswer::No:
        return FlashSettingEnd::Discarded;
    default:
        return FlashSettingEnd::StayOpen;
    }
}

void CFlashSettingModel::SaveSnapshot(const QImage& snapshot) const
{
    const bool idle = m_kind == FlashSettingKind::IdleWallpaper;
    const std::string_view shot = idle ? kIdleSnapshot : kLockSnapshot;
    const std::string_view scaled = idle ? kIdleScaledSnapshot : kLockScaledSnapshot;
    const fs::path shotPath = m_strThemeDataFolder / shot;
    const QImage image = snapshot.convertToFormat(QImage::Format_ARGB32);
    if (!CThemeCommon::SaveBitmapAsPng(image, shotPath))
        return;
    const int width = LeadingInt(m_theme.Lcd.width.Text());
    const int height = LeadingInt(m_theme.Lcd.height.Text());
    // A snapshot that cannot be scaled to the LCD is published at player size.
    if (CThemeCommon::SaveThumbnail(m_strThemeDataFolder, shot, m_strThemeDataFolder, scaled, width, height)) {
        std::error_code error;
        fs::rename(m_strThemeDataFolder / scaled, shotPath, error);
    }
}

void CFlashSettingModel::WriteNamesToProject()
{
    if (ImageSlotRecord* slot = FlashSettingSlot(m_project, m_kind)) {
        slot->src.Assign(m_strMovieName);
        slot->subDir.Assign(m_strResourceFolder);
    }
}

void CFlashSettingModel::PublishSnapshot()
{
    const bool idle = m_kind == FlashSettingKind::IdleWallpaper || m_kind == FlashSettingKind::IdleWallpaperSetting;
    const fs::path shot = m_strThemeDataFolder / (idle ? kIdleSnapshot : kLockSnapshot);
    const std::string_view preview = idle ? kIdlePreview : kLockPreview;
    std::error_code error;
    if (fs::is_regular_file(shot, error))
        fs::rename(shot, m_strThemeDataFolder / preview, error);
    if (m_kind != FlashSettingKind::LockScreen)
        return;
    ImageSlotRecord& flashPreview = m_project.TargetInfo.LockScreenInfo.LockScreenFlashPreview;
    if (m_strMovieName.empty()) {
        flashPreview.src.Clear();
        AssignSlotSize(flashPreview, {});
        return;
    }
    flashPreview.src.Assign(preview);
    AssignSlotSize(flashPreview, CThemeCommon::GetImageSize(m_strThemeDataFolder / preview));
}

void CFlashSettingModel::ShowNames()
{
    const auto boxText = [this](const std::string& name) {
        return name.empty() ? QString() : ToQString((m_strThemeDataFolder / name).string());
    };
    m_strFileBox = boxText(m_strMovieName);
    m_strSubDirBox = boxText(m_strResourceFolder);
}
