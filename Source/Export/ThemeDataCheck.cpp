#include "Export/ThemeDataCheck.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Export/ExportFolders.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace {

constexpr int kIconFlag = 4;

struct FlagLabel {
    int flag;
    int labelId; // 0: the main-menu icon line
};

// clang-format off
constexpr FlagLabel kNonTouchLabels[] = {
    {0, 4051}, {1, 7041}, {2, 7042}, {3, 7043}, {4, 7044}, {5, 7045}, {7, 7046}, {8, 7046}, {9, 7047}, {10, 7047},
};
constexpr FlagLabel kPallatix3Labels[] = {
    {0, 7033}, {3, 7034}, {4, 0}, {9, 7036}, {11, 7037}, {12, 7038}, {13, 7039}, {16, 4600},
};
constexpr FlagLabel kPallatix4Labels[] = {
    {0, 4551}, {1, 4425}, {2, 4422}, {3, 4429}, {4, 0}, {5, 4055}, {6, 4335}, {7, 4336},
    {8, 7053}, {9, 7054}, {10, 7056}, {11, 4600},
};
// clang-format on

int Number(std::string_view text)
{
    return int(std::clamp<long>(LeadingDecimal(text), -1000000, 1000000));
}

bool FlashFails(const std::filesystem::path& folder, std::string_view name)
{
    return name.empty() || !ThemeDataFile(folder, name);
}

bool ImageFails(const std::filesystem::path& folder, std::string_view name, std::string_view width,
                std::string_view height)
{
    if (FlashFails(folder, name))
        return true;
    const PixelSize size = CThemeCommon::GetImageSize(*ThemeDataFile(folder, name));
    return size.width != Number(width) || size.height != Number(height);
}

bool SlotFails(const std::filesystem::path& folder, const ImageSlotRecord& slot)
{
    return ImageFails(folder, slot.src.Text(), slot.width.Text(), slot.height.Text());
}

bool ImageRecordFails(const std::filesystem::path& folder, const NonTouchImageRecord& image)
{
    return ImageFails(folder, image.src.Text(), image.width.Text(), image.height.Text());
}

// Every frame the header counts that the frame array holds.
bool AnimationFails(const std::filesystem::path& folder, const AnimObjectHeader& anim)
{
    const int count = std::min<int>(Number(anim.frame.Text()), int(anim.frames.size()));
    bool failed = false;
    for (int i = 0; i < count; ++i)
        failed = ImageRecordFails(folder, anim.frames[std::size_t(i)].image) || failed;
    return failed;
}

// Families 1 and 2 stop a group at its first failing slot.
template <std::size_t N>
bool AnySlotFails(const std::filesystem::path& folder, const Pallatix3ThemeRecord& theme,
                  ImageSlotRecord const Pallatix3ThemeRecord::*const (&fields)[N])
{
    return std::any_of(std::begin(fields), std::end(fields),
                       [&](auto field) { return SlotFails(folder, theme.*field); });
}

void EmptySlot(ImageSlotRecord& slot)
{
    slot = ImageSlotRecord {};
}

} // namespace

void CThemeDataCheck::CheckThemeData(const ThemeCheckInput& input)
{
    m_nCheckFlags.fill(0);
    switch (input.family) {
    case PROJECT_NONTOUCH:
        CheckNonTouchThemeData(input);
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        CheckPallatix3ThemeData(input);
        break;
    case PROJECT_ORMO_2X:
        CheckPallatix4ThemeData(input);
        break;
    }
}

void CThemeDataCheck::CheckNonTouchThemeData(const ThemeCheckInput& input)
{
    if (!input.nonTouchTheme || !input.nonTouchProject)
        return;
    const NonTouchThemeRecord& theme = *input.nonTouchTheme;
    const NonTouchAnimObjectInfo& anims = input.nonTouchProject->AnimObjectInfo;
    const NonTouchMenuIconAnimObj& menu = anims.MenuIconAnimObj;
    const std::filesystem::path& folder = input.themeData;

    m_nCheckFlags[0] = ImageRecordFails(folder, theme.BaseImage);
    if (EqualsNoCase(theme.IdleBgType.Text(), ResourceString(kStringWordAnimated)))
        m_nCheckFlags[1] = AnimationFails(folder, anims.IdleBgAnimObj);
    else
        m_nCheckFlags[2] = ImageRecordFails(folder, theme.IdleBgImage);
    if (EqualsNoCase(theme.TimeInfoType.Text(), ResourceString(kStringWordImage))) {
        for (const NonTouchTimeImage& time : theme.TimeImage)
            m_nCheckFlags[3] = ImageRecordFails(folder, time.image) || m_nCheckFlags[3];
    }
    if (EqualsNoCase(theme.MainMenuBgType.Text(), ResourceString(kStringWordAnimated)))
        m_nCheckFlags[4] = AnimationFails(folder, anims.MainMenuBgAnimObj);
    else
        m_nCheckFlags[5] = ImageRecordFails(folder, theme.MainMenuBgImage);

    const bool byPosition = EqualsNoCase(theme.MainMenuOrderingType.Text(), ResourceString(kStringWordPosition));
    const int entries =
        byPosition ? std::clamp(Number(menu.MainMenuNum.Text()), 0, kMenuAnimListSize) : kMenuAnimListSize;
    const int focusFlag = byPosition ? 7 : 8;
    const int unfocusFlag = byPosition ? 9 : 10;
    for (int i = 0; i < entries; ++i) {
        m_nCheckFlags[focusFlag] = AnimationFails(folder, menu.FocusMenuAnimObj[i].anim) || m_nCheckFlags[focusFlag];
        m_nCheckFlags[unfocusFlag] =
            AnimationFails(folder, menu.UnfocusMenuAnimObj[i].anim) || m_nCheckFlags[unfocusFlag];
    }
}

void CThemeDataCheck::CheckPallatix3ThemeData(const ThemeCheckInput& input)
{
    if (!input.pallatix3Theme)
        return;
    using R = Pallatix3ThemeRecord;
    const R& theme = *input.pallatix3Theme;
    const std::filesystem::path& folder = input.themeData;
    static constexpr ImageSlotRecord const R::*kMorePanel[] = {&R::MorePanelBG, &R::MorePanelBGClosed,
                                                               &R::MorePanelBGPressed};
    static constexpr ImageSlotRecord const R::*kRssi[] = {&R::RssiIcon1,
                                                          &R::RssiIcon2,
                                                          &R::RssiIcon3,
                                                          &R::RssiIcon4,
                                                          &R::RssiIcon5,
                                                          &R::RssiIcon6_AirplaneMode,
                                                          &R::RssiIcon7_NetworkSearch,
                                                          &R::RssiIcon8_NosimMode,
                                                          &R::RssiIcon9_Noservice};
    static constexpr ImageSlotRecord const R::*kSoftkey[] = {&R::SoftKeyLeftIcon, &R::SoftKeyLeftText,
                                                             &R::SoftKeyRightIcon, &R::SoftKeyRightText};
    static constexpr ImageSlotRecord const R::*kStatusBar[] = {&R::StatusBarBGHeader, &R::StatusBarBGTitlePage,
                                                               &R::StatusBarHorizontal, &R::StatusBarVertical};

    m_nCheckFlags[0] = std::any_of(std::begin(theme.BatteryIcon), std::end(theme.BatteryIcon),
                                   [&](const ImageSlotRecord& slot) { return SlotFails(folder, slot); });
    m_nCheckFlags[3] = SlotFails(folder, theme.IdleWallpaper);
    const int icons = std::clamp(input.lastMainMenuItem, 0, kMainMenuIconCount);
    for (int i = 0; i < icons; ++i) {
        if (SlotFails(folder, theme.MainMenuIcon[i])) {
            m_nCheckFlags[kIconFlag] = 1;
            m_nFailedMenuIcon = i + 1;
            break;
        }
    }
    m_nCheckFlags[9] = AnySlotFails(folder, theme, kMorePanel);
    m_nCheckFlags[11] = AnySlotFails(folder, theme, kRssi);
    m_nCheckFlags[12] = AnySlotFails(folder, theme, kSoftkey);
    m_nCheckFlags[13] = AnySlotFails(folder, theme, kStatusBar);
    m_nCheckFlags[16] = SlotFails(folder, theme.ThumbnailImage);
}

void CThemeDataCheck::CheckPallatix4ThemeData(const ThemeCheckInput& input)
{
    if (!input.pallatix4Theme || !input.pallatix4Project)
        return;
    Pallatix4ThemeRecord& theme = *input.pallatix4Theme;
    const Pallatix4TargetInfo& target = input.pallatix4Project->TargetInfo;
    const std::filesystem::path& folder = input.themeData;
    const std::string_view image = ResourceString(kStringWordImage);

    if (EqualsNoCase(target.IdleWallpaperInfo.type.Text(), image)) {
        m_nCheckFlags[0] = SlotFails(folder, theme.IdleWallpaper);
        EmptySlot(theme.IdleWallpaperSetting);
    } else {
        m_nCheckFlags[1] = FlashFails(folder, theme.IdleWallpaper.src.Text());
    }
    if (EqualsNoCase(target.LockScreenInfo.type.Text(), image)) {
        m_nCheckFlags[3] = SlotFails(folder, theme.LockWallpaper);
        EmptySlot(theme.LockScreenSetting);
    } else {
        m_nCheckFlags[2] = FlashFails(folder, theme.LockScreen.src.Text());
    }
    // A handset without a layout shows no icons, and none are exported.
    if (input.mainMenuLayout) {
        for (const int kind : {int(MENU_ENTRY_DOCK), int(MENU_ENTRY_PAGE)}) {
            for (int i = 0; i < kMainMenuIconCount - 1; ++i) {
                if ((*input.mainMenuLayout)[std::size_t(i)] == kind && SlotFails(folder, theme.MainMenuIcon[i])) {
                    m_nCheckFlags[kIconFlag] = 1;
                    m_nFailedMenuIcon = i + 1;
                    break;
                }
            }
        }
    }
    m_nCheckFlags[5] = SlotFails(folder, theme.PreviewImage);
    m_nCheckFlags[6] = SlotFails(folder, theme.PreviewLock);
    m_nCheckFlags[7] = SlotFails(folder, theme.PreviewTabrix);
    m_nCheckFlags[8] = EqualsNoCase(theme.Style_B072L1.color.Text(), "0x000000");
    m_nCheckFlags[9] = EqualsNoCase(theme.Style_B072L1P.color.Text(), "0x000000");
    m_nCheckFlags[10] = EqualsNoCase(theme.Style_B074.color.Text(), "0xFFFFFF");
    m_nCheckFlags[11] = SlotFails(folder, theme.ThumbnailImage);
}

bool CThemeDataCheck::ReportThemeErrors(ProjectType family, std::string& report) const
{
    std::span<const FlagLabel> labels;
    switch (family) {
    case PROJECT_NONTOUCH:
        labels = kNonTouchLabels;
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        labels = kPallatix3Labels;
        break;
    case PROJECT_ORMO_2X:
        labels = kPallatix4Labels;
        break;
    }
    bool appended = false;
    for (const FlagLabel& row : labels) {
        if (!m_nCheckFlags[std::size_t(row.flag)])
            continue;
        std::string label;
        if (row.labelId != 0) {
            label = LoadResourceString(row.labelId);
        } else {
            char text[48];
            std::snprintf(text, sizeof text,
                          m_nFailedMenuIcon < 10 ? "Mainmenu 0%d Icon Image" : "Mainmenu %d Icon Image",
                          m_nFailedMenuIcon);
            label = text;
        }
        report += " -> " + label + "\n";
        appended = true;
    }
    return appended;
}
