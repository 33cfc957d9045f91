#include "Export/ExportItems.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>

namespace {

constexpr int kPixelTypeAlpha = 3;
constexpr int kPixelTypeRgb565 = 0;
constexpr int kPallatixPixelType = 7;

constexpr int kPallatix3PlatformKel3 = 2;

std::string Label(int id)
{
    return LoadResourceString(id) + " : " + LoadResourceString(kStringCompressing);
}

std::string FixedLabel(const char* text)
{
    return text + LoadResourceString(kStringCompressing);
}

std::string Numbered(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

int Clamped(std::string_view count, int high)
{
    return int(std::clamp<long>(LeadingDecimal(count), 0, high));
}

Conversion Animation(AnimObjectHeader& target, const AnimObjectHeader& source, std::string name, int pixelType)
{
    Conversion c;
    c.kind = ConversionKind::Animation;
    c.packagedName = std::move(name);
    c.pixelType = pixelType;
    c.target = &target;
    c.source = &source;
    return c;
}

Conversion Still(NonTouchImageRecord& image, std::string name, int pixelType)
{
    Conversion c;
    c.kind = ConversionKind::StillImage;
    c.packagedName = std::move(name);
    c.pixelType = pixelType;
    c.image = &image;
    return c;
}

Conversion Slot(ImageSlotRecord& slot, std::string name)
{
    Conversion c;
    c.kind = ConversionKind::ImageSlot;
    c.packagedName = std::move(name);
    c.pixelType = kPallatixPixelType;
    c.slot = &slot;
    return c;
}

Conversion Flash(ImageSlotRecord& slot, int nameId, int folderId)
{
    Conversion c;
    c.kind = ConversionKind::FlashFile;
    c.packagedName = LoadResourceString(nameId);
    c.slot = &slot;
    c.resourceFolder = LoadResourceString(folderId);
    return c;
}

Conversion Copy(std::string_view name)
{
    Conversion c;
    c.kind = ConversionKind::PlainCopy;
    c.packagedName = std::string(name);
    return c;
}

// ---- Families 1 and 2

using Pallatix3Slot = ImageSlotRecord Pallatix3ThemeRecord::*;

struct Pallatix3Member {
    Pallatix3Slot field;
    int nameId;
};

enum class Pallatix3Group { Fields, BatteryIcons, MainMenuIcons };

struct Pallatix3Item {
    int labelId; // 0: fixedLabel
    const char* fixedLabel;
    bool kel3Only;
    Pallatix3Group group;
    std::span<const Pallatix3Member> members;
};

using R3 = Pallatix3ThemeRecord;
// clang-format off
constexpr Pallatix3Member kEditListContact[] = {{&R3::Edit_List_Contact, 5108}};
constexpr Pallatix3Member kIdleWallpaper3[] = {{&R3::IdleWallpaper, 5000}};
// The two indicator pairs are packaged under each other's names; each slot names its own file.
constexpr Pallatix3Member kIndicator[] = {{&R3::MainMenuIndiHorizontal, 5071}, {&R3::MainMenuIndiVertical, 5072}};
constexpr Pallatix3Member kIndicatorIdle[] = {{&R3::MainMenuIndiIdleHorizontal, 5073},
                                              {&R3::MainMenuIndiIdleVertical, 5074}};
constexpr Pallatix3Member kPageBar[] = {{&R3::MainMenuPageBarBtn, 5075}, {&R3::MainMenuPageBarBtnPressed, 5076}};
constexpr Pallatix3Member kMorePanel[] = {{&R3::MorePanelBG, 5077}, {&R3::MorePanelBGClosed, 5078},
                                          {&R3::MorePanelBGPressed, 5079}};
constexpr Pallatix3Member kPreview3[] = {{&R3::PreviewImage, 5080}};
constexpr Pallatix3Member kRssi[] = {
    {&R3::RssiIcon1, 5081}, {&R3::RssiIcon2, 5082}, {&R3::RssiIcon3, 5083}, {&R3::RssiIcon4, 5084},
    {&R3::RssiIcon5, 5085}, {&R3::RssiIcon6_AirplaneMode, 5086}, {&R3::RssiIcon7_NetworkSearch, 5087},
    {&R3::RssiIcon8_NosimMode, 5088}, {&R3::RssiIcon9_Noservice, 5089}};
constexpr Pallatix3Member kSoftkey[] = {{&R3::SoftKeyLeftIcon, 5090}, {&R3::SoftKeyLeftText, 5091},
                                        {&R3::SoftKeyRightIcon, 5092}, {&R3::SoftKeyRightText, 5093}};
constexpr Pallatix3Member kStatusBar[] = {{&R3::StatusBarBGHeader, 5094}, {&R3::StatusBarBGTitlePage, 5095},
                                          {&R3::StatusBarHorizontal, 5096}, {&R3::StatusBarVertical, 5097}};
constexpr Pallatix3Member kTab[] = {
    {&R3::TabBG, 5098}, {&R3::TabEditBG, 5099}, {&R3::TabEditImage, 5100}, {&R3::TabFocusBG, 5101},
    {&R3::TabWcAppTab, 5102}, {&R3::TabWcHeader, 5103}, {&R3::TabWcAppTab_W, 5104},
    {&R3::TabWcAppTab_WF, 5105}, {&R3::TabWcHeader_W, 5106}};
constexpr Pallatix3Member kTextInputSoftkey[] = {
    {&R3::Edit_Qwerty_Softkey_Left_Fix, 5001},
    {&R3::Edit_Qwerty_Softkey_Left_Fix_Qwertyfix, 5002},
    {&R3::Edit_Qwerty_Softkey_Left_Press_Fix_Fix, 5003},
    {&R3::Edit_Qwerty_Softkey_Left_Press_Fix_Fix_Qwertyfix, 5004},
    {&R3::Edit_Qwerty_Softkey_More_Fix_Qwertyfix, 5005},
    {&R3::Edit_Qwerty_Softkey_More_Icon, 5006},
    {&R3::Edit_Qwerty_Softkey_More_Icon_Pressed, 5007},
    {&R3::Edit_Qwerty_Softkey_More_Press_Fix_Fix_Qwertyfix, 5008},
    {&R3::Edit_Qwerty_Softkey_Right_Fix, 5009},
    {&R3::Edit_Qwerty_Softkey_Right_Fix_Qwertyfix, 5010},
    {&R3::Edit_Qwerty_Softkey_Right_Press_Fix_Fix, 5011},
    {&R3::Edit_Qwerty_Softkey_Right_Press_Fix_Fix_Qwertyfix, 5012},
    {&R3::Edit_Softkey_More_Fix_Fix, 5013},
    {&R3::Edit_Softkey_More_Press_Fix_Fix, 5014}};
constexpr Pallatix3Member kThumbnail3[] = {{&R3::ThumbnailImage, 5107}};

constexpr Pallatix3Item kPallatix3Items[] = {
    {4503, nullptr,                       false, Pallatix3Group::BatteryIcons,  {}},
    {7017, nullptr,                       false, Pallatix3Group::Fields,        kEditListContact},
    {4551, nullptr,                       false, Pallatix3Group::Fields,        kIdleWallpaper3},
    {4262, nullptr,                       false, Pallatix3Group::MainMenuIcons, {}},
    {0,    "Mainmenu Indicator : ",       true,  Pallatix3Group::Fields,        kIndicator},
    {0,    "Mainmenu Indicator Idle: ",   true,  Pallatix3Group::Fields,        kIndicatorIdle},
    {7020, nullptr,                       true,  Pallatix3Group::Fields,        kPageBar},
    {4552, nullptr,                       false, Pallatix3Group::Fields,        kMorePanel},
    {4055, nullptr,                       false, Pallatix3Group::Fields,        kPreview3},
    {4510, nullptr,                       false, Pallatix3Group::Fields,        kRssi},
    {4107, nullptr,                       false, Pallatix3Group::Fields,        kSoftkey},
    {4557, nullptr,                       false, Pallatix3Group::Fields,        kStatusBar},
    {4570, nullptr,                       false, Pallatix3Group::Fields,        kTab},
    {4575, nullptr,                       false, Pallatix3Group::Fields,        kTextInputSoftkey},
    {4600, nullptr,                       false, Pallatix3Group::Fields,        kThumbnail3},
};
// clang-format on

// ---- Family 3

using R4 = Pallatix4ThemeRecord;
using Pallatix4Slot = ImageSlotRecord Pallatix4ThemeRecord::*;

struct Pallatix4Still {
    int labelId;
    Pallatix4Slot field;
    int nameId;
};

// clang-format off
constexpr Pallatix4Still kPallatix4Tail[] = {
    {4055, &R4::PreviewImage,   5271},
    {4335, &R4::PreviewLock,    5272},
    {4336, &R4::PreviewTabrix,  5273},
    {4600, &R4::ThumbnailImage, 5274},
};
// clang-format on

constexpr int kPallatix4IconsConverted = 49;

int Pallatix4IconFirstName(int screenClass)
{
    switch (screenClass) {
    case 3:
        return 5411;
    case 4:
        return 5211;
    case 5:
        return 5311;
    default:
        return 0;
    }
}

} // namespace

namespace {

// Calls visit(name, width, height) for each image a conversion encodes, in order, with the
// record's fields of that image; the names point into the records.
template <typename Visit>
void VisitSourceImages(const Conversion& c, Visit visit)
{
    const auto visitImage = [&visit](const auto& image) {
        if (!image.src.Empty())
            visit(image.src.Text(), image.width.Text(), image.height.Text());
    };
    switch (c.kind) {
    case ConversionKind::Animation: {
        const std::size_t frames =
            std::min<std::size_t>(std::max<long>(LeadingDecimal(c.source->frame.Text()), 1), c.source->frames.size());
        for (std::size_t i = 0; i < frames; ++i)
            visitImage(c.source->frames[i].image);
        break;
    }
    case ConversionKind::StillImage:
        visitImage(*c.image);
        break;
    case ConversionKind::ImageSlot:
        visitImage(*c.slot);
        break;
    case ConversionKind::FlashFile:
    case ConversionKind::PlainCopy:
        break;
    }
}

} // namespace

std::vector<std::string_view> SourceImageNames(const Conversion& c)
{
    std::vector<std::string_view> names;
    VisitSourceImages(c,
                      [&names](std::string_view name, std::string_view, std::string_view) { names.push_back(name); });
    return names;
}

std::optional<std::uint64_t> RecordedPixels(const Conversion& c)
{
    std::uint64_t pixels = 0;
    bool known = true;
    VisitSourceImages(c, [&pixels, &known](std::string_view, std::string_view width, std::string_view height) {
        const long w = LeadingDecimal(width);
        const long h = LeadingDecimal(height);
        known = known && w > 0 && h > 0;
        if (known)
            pixels += std::uint64_t(w) * std::uint64_t(h);
    });
    return known ? std::optional<std::uint64_t>(pixels) : std::nullopt;
}

int NonTouchPlatformPixelType(const NonTouchProjectRecord& project)
{
    const int index = CThemeCommon::GetNonTouchPlatformIndex(project.TargetInfo.Platform.Text());
    return index == 1 || index == 2 ? kPixelTypeRgb565 : kPixelTypeAlpha;
}

std::vector<ExportStep> PlanNonTouchExport(NonTouchThemeRecord& record, const NonTouchProjectRecord& project)
{
    const int platform = NonTouchPlatformPixelType(project);
    const NonTouchAnimObjectInfo& anims = project.AnimObjectInfo;
    const NonTouchMenuIconAnimObj& menu = anims.MenuIconAnimObj;
    std::vector<ExportStep> steps;

    if (record.IdleBgType.Text() == ResourceString(kStringWordAnimated))
        steps.push_back(
            {Label(4064), {Animation(record.IdleBgAnimObj, anims.IdleBgAnimObj, "IdleBgAnimObj.qmg", platform)}});
    else
        steps.push_back({Label(4063), {Still(record.IdleBgImage, "IdleBgImage.qmg", platform)}});

    if (record.MainMenuBgType.Text() == ResourceString(kStringWordAnimated))
        steps.push_back(
            {FixedLabel("MainMenuBgAnimObj : "),
             {Animation(record.MainMenuBgAnimObj, anims.MainMenuBgAnimObj, "MainMenuBgAnimObj.qmg", platform)}});
    else
        steps.push_back({Label(4011), {Still(record.MainMenuBgImage, "MainMenuBgImage.qmg", platform)}});

    steps.push_back(
        {Label(4013), {Animation(record.FocusBgAnimObj, menu.FocusBgAnimObj, "FocusBgAnimObj.qmg", kPixelTypeAlpha)}});

    if (record.MainMenuOrderingType.Text() == ResourceString(kStringWordPosition)) {
        const int count = Clamped(menu.MainMenuNum.Text(), kMenuAnimListSize);
        ExportStep focus {LoadResourceString(kStringFocusIconAnimObject) + " : " +
                              LoadResourceString(kStringCompressing),
                          {}};
        ExportStep unfocus {LoadResourceString(kStringUnfocusIconAnimObject) + " : " +
                                LoadResourceString(kStringCompressing),
                            {}};
        for (int i = 0; i < count; ++i) {
            focus.conversions.push_back(Animation(record.FocusMenuAnimObj[i].anim, menu.FocusMenuAnimObj[i].anim,
                                                  Numbered("Menu%02d_FocusIconAnimObj.qmg", i + 1), kPixelTypeAlpha));
            unfocus.conversions.push_back(Animation(record.UnfocusMenuAnimObj[i].anim, menu.UnfocusMenuAnimObj[i].anim,
                                                    Numbered("Menu%02d_UnfocusIconAnimObj.qmg", i + 1),
                                                    kPixelTypeAlpha));
        }
        steps.push_back(std::move(focus));
        steps.push_back(std::move(unfocus));
    } else {
        // Ordered by application: every entry, under its application's name, silently.
        ExportStep silent;
        for (int i = 0; i < kMenuAnimListSize; ++i) {
            const MenuAnimRecord* entries[2] = {&menu.FocusMenuAnimObj[i], &menu.UnfocusMenuAnimObj[i]};
            AnimObjectHeader* targets[2] = {&record.FocusMenuAnimObj[i].anim, &record.UnfocusMenuAnimObj[i].anim};
            const char* prefixes[2] = {"Focus", "Unfocus"};
            for (int k = 0; k < 2; ++k) {
                const std::string app = CThemeCommon::GetMainMenuAppName(entries[k]->menuid.Text());
                Conversion c = Animation(*targets[k], entries[k]->anim, prefixes[k] + app + ".qmg", kPixelTypeAlpha);
                c.clearWhenEmpty = false;
                silent.conversions.push_back(std::move(c));
            }
        }
        steps.push_back(std::move(silent));
    }

    if (record.TimeInfoType.Text() == ResourceString(kStringWordImage)) {
        ExportStep time {Label(4169), {}};
        for (int i = 0; i < kTimeImageCount; ++i)
            time.conversions.push_back(
                Still(record.TimeImage[i].image, Numbered("TimeNum%02d.qmg", i), kPixelTypeAlpha));
        steps.push_back(std::move(time));
    }

    steps.push_back({Label(4051), {Still(record.BaseImage, "BaseImage.qmg", platform)}});
    steps.push_back({Label(4053), {Still(record.DialingImage, "DialingImage.qmg", platform)}});
    steps.push_back({Label(4054), {Still(record.PopupImage, "PopupImage.qmg", kPixelTypeAlpha)}});
    steps.push_back({Label(4055), {Still(record.PreviewImage, "PreviewImage.qmg", kPixelTypeAlpha)}});
    steps.push_back({Label(4276), {Copy(record.FontData.Text()), Copy(record.Ringtone.Text())}, true});
    return steps;
}

std::vector<ExportStep> PlanPallatix3Export(Pallatix3ThemeRecord& record, const Pallatix3ProjectRecord& project,
                                            int lastMainMenuItem)
{
    const bool kel3 =
        CThemeCommon::GetPallatixPlatformIndex(project.TargetInfo.Platform.Text()) == kPallatix3PlatformKel3;
    std::vector<ExportStep> steps;
    for (const Pallatix3Item& item : kPallatix3Items) {
        if (item.kel3Only && !kel3)
            continue;
        ExportStep step {item.labelId ? Label(item.labelId) : FixedLabel(item.fixedLabel), {}};
        switch (item.group) {
        case Pallatix3Group::BatteryIcons:
            for (int i = 0; i < kBatteryIconCount; ++i)
                step.conversions.push_back(
                    Slot(record.BatteryIcon[i], LoadResourceString(kStringBatteryIconFiles + i)));
            break;
        case Pallatix3Group::MainMenuIcons:
            for (int i = 0; i < std::clamp(lastMainMenuItem, 0, kMainMenuIconCount); ++i)
                step.conversions.push_back(
                    Slot(record.MainMenuIcon[i], LoadResourceString(kStringPallatix3IconFiles + i)));
            break;
        case Pallatix3Group::Fields:
            for (const Pallatix3Member& member : item.members)
                step.conversions.push_back(Slot(record.*member.field, LoadResourceString(member.nameId)));
            break;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::string Pallatix4IconName(int screenClass, int index)
{
    const int first = Pallatix4IconFirstName(screenClass);
    return first ? LoadResourceString(first + index) : std::string();
}

std::vector<ExportStep> PlanPallatix4Export(Pallatix4ThemeRecord& record, const Pallatix4ProjectRecord& project,
                                            int screenClass)
{
    const Pallatix4TargetInfo& target = project.TargetInfo;
    std::vector<ExportStep> steps;

    ExportStep idle {Label(4551), {}};
    if (EqualsNoCase(target.IdleWallpaperInfo.type.Text(), ResourceString(kStringWordImage))) {
        idle.conversions.push_back(Slot(record.IdleWallpaper, LoadResourceString(kStringIdleWallpaperFile)));
    } else {
        idle.conversions.push_back(Flash(record.IdleWallpaper, 5201, 4654));
        idle.conversions.push_back(Flash(record.IdleWallpaperSetting, 5202, 4655));
    }
    steps.push_back(std::move(idle));

    ExportStep lock {Label(4422), {}};
    if (EqualsNoCase(target.LockScreenInfo.type.Text(), ResourceString(kStringWordFlash))) {
        lock.conversions.push_back(Flash(record.LockScreen, 5203, 4656));
        lock.conversions.push_back(Flash(record.LockScreenSetting, 5204, 4657));
    }
    lock.conversions.push_back(Slot(record.LockWallpaper, LoadResourceString(kStringLockWallpaperFile)));
    steps.push_back(std::move(lock));

    ExportStep icons {Label(4262), {}};
    if (Pallatix4IconFirstName(screenClass) != 0) {
        for (int i = 0; i < kPallatix4IconsConverted; ++i)
            icons.conversions.push_back(Slot(record.MainMenuIcon[i], Pallatix4IconName(screenClass, i)));
    }
    steps.push_back(std::move(icons));

    for (const Pallatix4Still& still : kPallatix4Tail)
        steps.push_back({Label(still.labelId), {Slot(record.*still.field, LoadResourceString(still.nameId))}});
    return steps;
}
