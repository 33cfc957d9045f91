#include "Panes/Pallatix3Pages.h"

#include "Data/PallatixChrome.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Panes/Ormo1ExportPages.h"
#include "Panes/Pallatix3MainmenuPage.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/SkinProperty.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <array>

namespace {

constexpr int kDefaultSkinCount = 3;

// The four text colours of the style page are the first Style entries, Style_B043L5P first.
constexpr int kTextColourCount = 4;

void SetCaption(CPropertyPane& pane, int titleId)
{
    pane.SetCaption(QString::fromUtf8(ResourceString(titleId)));
}

// ---- Root page

void BuildThemePage(CPropertyPane& pane)
{
    const Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    if (!theme)
        return;
    SetCaption(pane, kStringThemeCaption);
    CPropertyRows& rows = pane.Rows();
    rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringThemeName),
                                               ToQString(theme->Name.Text()),
                                               ResourceText(kStringImageFileDescription)));
    const PixelSize lcd = CThemeCommon::ParseSize(theme->Lcd);
    CPropertyRow* lcdRow = rows.AddRow(
        std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringLcd) + QStringLiteral("(width, height)"),
                                       SlotSizeText(lcd.width, lcd.height), ResourceText(kStringLcdDescription)));
    lcdRow->AllowEdit(false);
    rows.Enable(*lcdRow, false);
}

void ApplyThemePage(CPropertyPane& pane, CPropertyRow& row)
{
    if (!pane.Pallatix3Theme() || !pane.Pallatix3Project() || row.Name() != ResourceText(kStringThemeName))
        return;
    // The project keeps the theme's name.
    const std::string name = row.Value().toStdString();
    pane.Pallatix3Theme()->Name.Assign(name);
    pane.Pallatix3Project()->ProjectInfo.Name.Assign(name);
}

// ---- Image lists: the idle wallpaper and the level icons

ImageSlotRecord& IdleWallpaperSlot(Pallatix3ThemeRecord& theme, int)
{
    return theme.IdleWallpaper;
}

ImageSlotRecord& RssiSlot(Pallatix3ThemeRecord& theme, int level)
{
    return theme.*kPallatix3RssiIcons[static_cast<std::size_t>(level)];
}

ImageSlotRecord& BatterySlot(Pallatix3ThemeRecord& theme, int level)
{
    return theme.BatteryIcon[level];
}

const SizeRecord* NoIconSize(const Pallatix3ProjectRecord&)
{
    return nullptr;
}

const SizeRecord* RssiIconSize(const Pallatix3ProjectRecord& project)
{
    return &project.TargetInfo.IdleInfo.RSSIIconSize;
}

const SizeRecord* BatteryIconSize(const Pallatix3ProjectRecord& project)
{
    return &project.TargetInfo.IdleInfo.BatteryIconSize;
}

struct SImageList {
    int title; // the page's title; with more than one group also the first group's name - 1
    int count;
    ImageSlotRecord& (*slot)(Pallatix3ThemeRecord& theme, int index);
    // The exact size of a level icon; nullptr: the slot's own fit check.
    const SizeRecord* (*iconSize)(const Pallatix3ProjectRecord& project);
};

constexpr SImageList kIdleWallpaper = {kStringIdleWallpaper, 1, IdleWallpaperSlot, NoIconSize};
constexpr SImageList kRssiIcons = {kStringRssiIcon, static_cast<int>(kPallatix3RssiIcons.size()), RssiSlot,
                                   RssiIconSize};
constexpr SImageList kBatteryIcons = {kStringBatteryIcon, kBatteryIconCount, BatterySlot, BatteryIconSize};

QString GroupName(const SImageList& list, int index)
{
    return ResourceText(list.count == 1 ? list.title : list.title + 1 + index);
}

template <const SImageList& list>
void BuildImageListPage(CPropertyPane& pane)
{
    Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    if (!theme)
        return;
    SetCaption(pane, list.title);
    pane.SetSlotBase(&list.slot(*theme, 0));
    for (int i = 0; i < list.count; ++i)
        AddImageSlotGroup(pane.Rows(), GroupName(list, i), list.slot(*theme, i));
    OpenGroups(pane.Rows(), {pane.PageSelection() < list.count ? pane.PageSelection() : 0});
}

template <const SImageList& list>
void ApplyImageListPage(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    const Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    const CPropertyRow* group = row.Parent();
    if (!theme || !project || !group || row.Name() != ResourceText(kStringImageFileRow))
        return;
    for (int i = 0; i < list.count; ++i) {
        if (group->Name() != GroupName(list, i))
            continue;
        if (const SizeRecord* iconSize = list.iconSize(*project))
            ApplyImageSlot(pane, row, list.slot(*theme, i), SlotFit::IconSize, CThemeCommon::ParseSize(*iconSize));
        else
            ApplyImageSlot(pane, row, list.slot(*theme, i), SlotFit::Pallatix3);
        return;
    }
}

// ---- Style page: the colour skin and the four text colours

void BuildSubmenuPage(CPropertyPane& pane)
{
    const Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    const Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    if (!theme || !project)
        return;
    SetCaption(pane, kStringStylePage);
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* style =
        rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringStylePage)));
    CPropertyRow* skinRow =
        rows.AddSubRow(*style, MakeSkinPropertyRow(rows, ToQString(project->TargetInfo.ListInfo.StyleSkin.Text()),
                                                   SkinDialogPickerOf(pane)));

    for (int i = 0; i < kTextColourCount; ++i) {
        CPropertyRow* group = rows.AddRow(
            std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringPallatix3TextColours + i)));
        AddColorStyleItemsPallatix3(rows, theme->Style[i], *group);
    }
    rows.SetCurrent(skinRow);
}

bool IsDefaultSkin(const QString& name)
{
    for (int i = 0; i < kDefaultSkinCount; ++i) {
        if (name == ResourceText(kStringDefaultSkin + i))
            return true;
    }
    return false;
}

void ApplySubmenuPage(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    const CPropertyRow* group = row.Parent();
    if (!theme || !project || !group)
        return;
    if (row.Name() == ResourceText(kStringSkin)) {
        project->TargetInfo.ListInfo.StyleSkin.Assign(row.Value().toStdString());
        // A feature phone's own skins replace the whole colour set; any other skin is laid over
        // the default one, so that no colour of the previous skin stays behind.
        const bool featureTouch =
            CThemeCommon::GetPallatixPlatformIndex(project->TargetInfo.Platform.Text()) == kPallatixKel3;
        if (featureTouch && !IsDefaultSkin(row.Value()))
            pane.Host().ApplyDefaultSkin();
        pane.Host().ApplyProjectSkin();
        return;
    }
    for (int i = 0; i < kTextColourCount; ++i) {
        if (group->Name() == ResourceText(kStringPallatix3TextColours + i)) {
            ApplyColorStylePallatix3(pane.Rows(), row, theme->Style[i]);
            return;
        }
    }
}

// ---- "Etc." page: the exported thumbnail and preview, shown only

void AddShownImageGroup(CPropertyRows& rows, int nameId, const ImageSlotRecord& slot)
{
    CPropertyRow* group = rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(nameId)));
    auto file = std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringImageFileRow),
                                               ToQString(slot.src.Text()), ResourceText(kStringImageFileDescription));
    file->AllowEdit(false);
    rows.AddSubRow(*group, std::move(file));
    AddSlotSizeRow(rows, *group, slot);
}

void BuildEtcPage(CPropertyPane& pane)
{
    const Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    if (!theme)
        return;
    SetCaption(pane, kStringEtc);
    AddShownImageGroup(pane.Rows(), kStringThumbnailImage, theme->ThumbnailImage);
    AddShownImageGroup(pane.Rows(), kStringPreviewImage, theme->PreviewImage);
    OpenGroups(pane.Rows(), {0});
}

// ---- The table

struct SPageRange {
    int firstCode;
    int lastCode;
    SPropertyPage page;
};

constexpr SPropertyPage kThemePage = {BuildThemePage, ApplyThemePage};

constexpr SPropertyPage kIdleWallpaperPage = {BuildImageListPage<kIdleWallpaper>, ApplyImageListPage<kIdleWallpaper>};
constexpr SPropertyPage kRssiIconsPage = {BuildImageListPage<kRssiIcons>, ApplyImageListPage<kRssiIcons>};
constexpr SPropertyPage kBatteryIconsPage = {BuildImageListPage<kBatteryIcons>, ApplyImageListPage<kBatteryIcons>};
constexpr SPropertyPage kMainmenuPage = {BuildPallatix3MainmenuPage, ApplyPallatix3MainmenuPage};

// clang-format off
constexpr SPageRange kPages[] = {
    {Pallatix3Code::Name, Pallatix3Code::Name, kThemePage},
    {Pallatix3Code::Idle, Pallatix3Code::IdleWallpaper, kIdleWallpaperPage},
    {Pallatix3Code::RssiIcon, Pallatix3Code::RssiIcon, kRssiIconsPage},
    {Pallatix3Code::BatteryIcon, Pallatix3Code::BatteryIcon, kBatteryIconsPage},
    {Pallatix3Code::MainmenuFirst, Pallatix3Code::MainmenuLast, kMainmenuPage},
    {Pallatix3Code::Submenu, Pallatix3Code::Input, {BuildSubmenuPage, ApplySubmenuPage}},
    {Pallatix3Code::Etc, Pallatix3Code::Etc, {BuildEtcPage, nullptr}},
    {Pallatix3Code::Etc + 1, Pallatix3Code::OrmoExport - 1, kThemePage},
    {Pallatix3Code::OrmoExport, Pallatix3Code::Manifest, {BuildOrmoManifestPage, ApplyOrmo1Export}},
    {Pallatix3Code::Images, Pallatix3Code::Images, {BuildOrmoExportImagesPage, ApplyOrmo1Export}},
};
// clang-format on

} // namespace

std::optional<SPropertyPage> Pallatix3Page(int code)
{
    for (const SPageRange& range : kPages) {
        if (code >= range.firstCode && code <= range.lastCode)
            return range.page;
    }
    return std::nullopt;
}
