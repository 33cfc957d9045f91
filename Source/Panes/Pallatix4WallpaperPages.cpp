#include "Panes/Pallatix4WallpaperPages.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/FlashSettingProperty.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/FixedField.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

// The idle wallpaper of a 240 x 400 handset is always a still image.
constexpr int kImageOnlyIdleScreenClass = 3;

// The Flash rows' group names the wall they show: the project's and the theme's.
struct FlashGroupRow {
    int groupId;
    ImageSlotRecord& (*projectSlot)(Pallatix4ProjectRecord&);
    ImageSlotRecord Pallatix4ThemeRecord::*themeSlot;
};

constexpr FlashGroupRow kFlashGroups[] = {
    {kStringLockScreen,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& { return p.TargetInfo.LockScreenInfo.LockScreenFlash; },
     &Pallatix4ThemeRecord::LockScreen},
    {kStringLockScreenSetting,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& { return p.TargetInfo.LockScreenInfo.LockScreenSettingFlash; },
     &Pallatix4ThemeRecord::LockScreenSetting},
    {kStringIdleWallpaper,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& { return p.TargetInfo.IdleWallpaperInfo.IdleWallpaperFlash; },
     &Pallatix4ThemeRecord::IdleWallpaper},
    {kStringIdleWallpaperSetting,
     [](Pallatix4ProjectRecord& p) -> ImageSlotRecord& {
         return p.TargetInfo.IdleWallpaperInfo.IdleWallpaperSettingFlash;
     },
     &Pallatix4ThemeRecord::IdleWallpaperSetting},
};

enum class Wallpaper { LockScreen, IdleWallpaper };

// What one wallpaper page works on.
struct SWallpaperSlots {
    ShortField& type;                // "image" or "flash"
    ImageSlotRecord& projectFlash;   // the movie and its resource folder
    ImageSlotRecord& projectImage;   // the still image
    ImageSlotRecord& projectSetting; // the setting screen's movie
    ImageSlotRecord& themeSetting;   // the theme's setting-screen slot
    int titleId;
    int settingTitleId;
};

SWallpaperSlots SlotsOf(Wallpaper wallpaper, Pallatix4ProjectRecord& project, Pallatix4ThemeRecord& theme)
{
    if (wallpaper == Wallpaper::LockScreen) {
        Pallatix4LockScreenInfo& lock = project.TargetInfo.LockScreenInfo;
        return {lock.type,
                lock.LockScreenFlash,
                lock.LockWallpaperImage,
                lock.LockScreenSettingFlash,
                theme.LockScreenSetting,
                kStringLockScreen,
                kStringLockScreenSetting};
    }
    Pallatix4IdleWallpaperInfo& idle = project.TargetInfo.IdleWallpaperInfo;
    return {idle.type,
            idle.IdleWallpaperFlash,
            idle.IdleWallpaperImage,
            idle.IdleWallpaperSettingFlash,
            theme.IdleWallpaperSetting,
            kStringIdleWallpaper,
            kStringIdleWallpaperSetting};
}

bool IsImageType(std::string_view type)
{
    return EqualsNoCase(type, ResourceString(kStringGraphicImage));
}

void CopyFileAndSize(const ImageSlotRecord& from, ImageSlotRecord& to)
{
    to.src = from.src;
    to.width = from.width;
    to.height = from.height;
}

void CopyFlashNames(const ImageSlotRecord& from, ImageSlotRecord& to)
{
    to.src = from.src;
    to.subDir = from.subDir;
}

CPropertyRow* AddGroup(CPropertyRows& rows, const QString& name)
{
    return rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, name));
}

void AddFlashRows(CPropertyPane& pane, CPropertyRow& group, std::string_view movie, std::string_view folder)
{
    pane.Rows().AddSubRow(group, MakeFlashSettingRow(pane, ResourceText(kStringFlashFile), ToQString(movie),
                                                     ResourceText(kStringFlashFileDescription)));
    pane.Rows().AddSubRow(group, MakeFlashSettingRow(pane, ResourceText(kStringResourceDirectory), ToQString(folder),
                                                     ResourceText(kStringResourceDirectoryDescription)));
    pane.Rows().Expand(group, true);
}

void BuildWallpaperPage(CPropertyPane& pane, Wallpaper wallpaper)
{
    Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    if (project == nullptr || theme == nullptr)
        return;
    const SWallpaperSlots wall = SlotsOf(wallpaper, *project, *theme);
    const bool image = IsImageType(wall.type.Text());
    ImageSlotRecord& themeSlot =
        wallpaper == Wallpaper::LockScreen ? (image ? theme->LockWallpaper : theme->LockScreen) : theme->IdleWallpaper;
    pane.SetWallpaperSlots(&wall.projectFlash, &themeSlot);
    // Opening the page brings the theme's setting movie into line with the project's.
    CopyFileAndSize(wall.projectSetting, wall.themeSetting);
    wall.themeSetting.subDir = wall.projectSetting.subDir;

    pane.SetCaption(QString::fromUtf8(ResourceString(wall.titleId)));
    CPropertyRows& rows = pane.Rows();
    auto type = std::make_unique<CPropertyRow>(PropertyKind::Choice, ResourceText(kStringGraphicType),
                                               ResourceText(image ? kStringGraphicImage : kStringWordFlash),
                                               ResourceText(kStringGraphicTypeDescription));
    type->AddOption(ResourceText(kStringWordFlash));
    type->AddOption(ResourceText(kStringGraphicImage));
    type->AllowEdit(false);
    CPropertyRow* typeRow = rows.AddRow(std::move(type));
    if (wallpaper == Wallpaper::IdleWallpaper &&
        CThemeCommon::GetScreenClass(LeadingInt(theme->Lcd.width.Text()), LeadingInt(theme->Lcd.height.Text())) ==
            kImageOnlyIdleScreenClass)
        rows.Enable(*typeRow, false);

    if (image) {
        CPropertyRow* group = AddImageSlotGroup(rows, ResourceText(wall.titleId), wall.projectImage);
        rows.Expand(*group, true);
    } else {
        // The lock screen's resource folder is the one the theme plays; the idle wallpaper's is
        // the project's.
        const PathField& folder =
            wallpaper == Wallpaper::LockScreen ? theme->LockScreen.subDir : wall.projectFlash.subDir;
        AddFlashRows(pane, *AddGroup(rows, ResourceText(wall.titleId)), wall.projectFlash.src.Text(), folder.Text());
        AddFlashRows(pane, *AddGroup(rows, ResourceText(wall.settingTitleId)), wall.projectSetting.src.Text(),
                     wall.projectSetting.subDir.Text());
    }
    rows.SetCurrent(typeRow);
}

// A new "Graphic Type": the theme's wallpaper takes the source of that kind and the page is built
// again for it.
void ApplyGraphicType(CPropertyPane& pane, const QString& value, Wallpaper wallpaper)
{
    Pallatix4ProjectRecord& project = *pane.Pallatix4Project();
    Pallatix4ThemeRecord& theme = *pane.Pallatix4Theme();
    const SWallpaperSlots wall = SlotsOf(wallpaper, project, theme);
    const bool image = IsImageType(value.toStdString());
    // The rows go with the page; value was taken from the edited row before.
    pane.Rows().RemoveAll();
    wall.type.Assign(value.toStdString());

    ImageSlotRecord* target = &theme.IdleWallpaper;
    if (wallpaper == Wallpaper::LockScreen) {
        if (image) {
            theme.LockScreen.src.Clear();
            theme.LockScreen.subDir.Clear();
            target = &theme.LockWallpaper;
        } else {
            theme.LockWallpaper.src.Clear();
            theme.LockWallpaper.width.Clear();
            theme.LockWallpaper.height.Clear();
            target = &theme.LockScreen;
        }
    } else {
        theme.IdleWallpaper.subDir.Clear();
    }
    CopyFileAndSize(image ? wall.projectImage : wall.projectFlash, *target);
    if (!image)
        target->subDir = wall.projectFlash.subDir;
    BuildWallpaperPage(pane, wallpaper);
}

void ApplyWallpaperImageFile(CPropertyPane& pane, CPropertyRow& row, Wallpaper wallpaper)
{
    const SWallpaperSlots wall = SlotsOf(wallpaper, *pane.Pallatix4Project(), *pane.Pallatix4Theme());
    ApplyImageSlot(pane, row, wall.projectImage, SlotFit::Pallatix4);
    if (ImageSlotRecord* themeSlot = pane.ThemeSlot())
        CopyFileAndSize(wall.projectImage, *themeSlot);
}

// The Flash setting dialog stored the author's choice in the project; the group's rows and the
// theme's slot follow it.
void ApplyFlashItems(CPropertyPane& pane, CPropertyRow& row)
{
    CPropertyRow* group = row.Parent();
    if (group == nullptr)
        return;
    const auto flashGroup = std::ranges::find_if(
        kFlashGroups, [group](const FlashGroupRow& r) { return group->Name() == ResourceText(r.groupId); });
    if (flashGroup == std::end(kFlashGroups))
        return;
    ImageSlotRecord& projectSlot = flashGroup->projectSlot(*pane.Pallatix4Project());
    ImageSlotRecord& themeSlot = pane.Pallatix4Theme()->*(flashGroup->themeSlot);
    pane.SetWallpaperSlots(&projectSlot, &themeSlot);
    if (row.Name() != ResourceText(kStringFlashFile) && row.Name() != ResourceText(kStringResourceDirectory))
        return;
    CPropertyRows& rows = pane.Rows();
    if (CPropertyRow* movie = group->SubRow(0))
        rows.SetValue(*movie, ToQString(projectSlot.src.Text()));
    if (CPropertyRow* folder = group->SubRow(1))
        rows.SetValue(*folder, ToQString(projectSlot.subDir.Text()));
    CopyFlashNames(projectSlot, themeSlot);
}

void ApplyWallpaper(CPropertyPane& pane, CPropertyRow& row, Wallpaper wallpaper)
{
    if (pane.Pallatix4Project() == nullptr || pane.Pallatix4Theme() == nullptr)
        return;
    if (row.Name() == ResourceText(kStringGraphicType))
        ApplyGraphicType(pane, row.Value(), wallpaper);
    else if (row.Name() == ResourceText(kStringImageFileRow))
        ApplyWallpaperImageFile(pane, row, wallpaper);
    else
        ApplyFlashItems(pane, row);
}

} // namespace

void BuildPallatix4LockScreenPage(CPropertyPane& pane)
{
    BuildWallpaperPage(pane, Wallpaper::LockScreen);
}

void BuildPallatix4IdleWallpaperPage(CPropertyPane& pane)
{
    BuildWallpaperPage(pane, Wallpaper::IdleWallpaper);
}

void ApplyPallatix4LockScreen(CPropertyPane& pane, CPropertyRow& row)
{
    ApplyWallpaper(pane, row, Wallpaper::LockScreen);
}

void ApplyPallatix4IdleWallpaper(CPropertyPane& pane, CPropertyRow& row)
{
    ApplyWallpaper(pane, row, Wallpaper::IdleWallpaper);
    // The idle wallpaper shows behind the main menu and on every screen's preview.
    pane.Host().SaveMainMenuPageImages();
    pane.Host().SaveAllPreviews();
}
