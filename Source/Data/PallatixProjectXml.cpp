// The Pallatix project file (root "ThemePallatix3Project"): CThemeProjectXml's readers and
// writers of Pallatix3ProjectRecord and Pallatix4ProjectRecord, and the default icon grid.

#include "Data/RecordXmlVisitors.h"
#include "Data/ThemeProjectXml.h"

namespace {

#define ROOT "/ThemePallatix3Project"

template <typename Visitor, typename Record>
void VisitPallatixHead(Visitor& v, Record& r)
{
    v.Text(ROOT "/Version", r.Version);
    v.Text(ROOT "/ProjectInfo/Name", r.ProjectInfo.Name);
    v.Text(ROOT "/ProjectInfo/FileName", r.ProjectInfo.FileName);
    v.Text(ROOT "/ProjectInfo/AutoCreate", r.ProjectInfo.AutoCreate);
    v.Text(ROOT "/TargetInfo/TargetName", r.TargetInfo.TargetName);
    v.Text(ROOT "/TargetInfo/InputType", r.TargetInfo.InputType);
    v.Text(ROOT "/TargetInfo/Platform", r.TargetInfo.Platform);
    v.Rect(ROOT "/TargetInfo/IndicatorInfo", r.TargetInfo.IndicatorInfo);
}

template <typename Visitor>
void VisitPallatixMenus(Visitor& v, PallatixMainmenuInfo& menu, PallatixShortCutMenu& shortcuts, int shortcutCount)
{
    v.Text(ROOT "/TargetInfo/MainmenuInfo/MainmenuNum", menu.MainmenuNum);
    v.Size(ROOT "/TargetInfo/MainmenuInfo/MenuIconSize", menu.MenuIconSize);
    v.ProjectFont(ROOT "/TargetInfo/MainmenuInfo/MainmenuTitleFont", menu.MainmenuTitleFont);
    v.PositionList(ROOT "/TargetInfo/MainmenuInfo/MenuIconPos", kMenuIconPositions, true, menu.MenuIconPos);
    v.ProjectFont(ROOT "/TargetInfo/ShortCutMenu/ShortCutMenuTitleFont", shortcuts.ShortCutMenuTitleFont);
    v.PositionList(ROOT "/TargetInfo/ShortCutMenu/ShortCutMenuIconPos", shortcutCount, false,
                   shortcuts.ShortCutMenuIconPos);
}

template <typename Visitor>
void VisitOrmoExport(Visitor& v, OrmoExportInfoRecord& ormo)
{
    v.ImageSlot(ROOT "/ORMOExportInfo/MainmenuIcon", ormo.MainmenuIcon);
    v.ImageSlot(ROOT "/ORMOExportInfo/LaunchImage", ormo.LaunchImage);
    v.Attribute(ROOT "/ORMOExportInfo/manifest", "src", ormo.manifest);
}

template <typename Visitor>
void VisitPallatix3(Visitor& v, Pallatix3ProjectRecord& r)
{
    auto& target = r.TargetInfo;
    auto& list = target.ListInfo;
    VisitPallatixHead(v, r);
    v.ColorStyle(ROOT "/TargetInfo/BackgroundColorInfo", target.BackgroundColorInfo);
    v.Size(ROOT "/TargetInfo/IdleInfo/RSSIIconSize", target.IdleInfo.RSSIIconSize);
    v.Size(ROOT "/TargetInfo/IdleInfo/BatteryIconSize", target.IdleInfo.BatteryIconSize);
    // The Pallatix 3.0 file holds three shortcut positions; the record's fourth stays unused.
    VisitPallatixMenus(v, target.MainmenuInfo, target.ShortCutMenu, 3);
    v.Text(ROOT "/TargetInfo/ListInfo/StyleSkin", list.StyleSkin);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/FocusTabFontInfo", list.FocusTabFontInfo);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/UnfocusTabFontInfo", list.UnfocusTabFontInfo);
    v.Text(ROOT "/TargetInfo/ListInfo/PageTitleHeight", list.PageTitleHeight);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/PageTitleFontInfo", list.PageTitleFontInfo);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/HeaderFontInfo", list.HeaderFontInfo);
    v.Text(ROOT "/TargetInfo/ListInfo/ListItemHeight", list.ListItemHeight);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/ListFontInfo", list.ListFontInfo);
    v.Text(ROOT "/TargetInfo/ListInfo/MorepanelItmeHeight", list.MorepanelItmeHeight);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/MorepanelMenuFontInfo", list.MorepanelMenuFontInfo);
    v.Text(ROOT "/TargetInfo/ListInfo/QuickpanelMenuFontSize", list.QuickpanelMenuFontSize);
    v.Text(ROOT "/TargetInfo/ListInfo/QuickpanelMenuStartYPos", list.QuickpanelMenuStartYPos);
    v.Text(ROOT "/TargetInfo/ListInfo/QuickpanelNotiStartYPos", list.QuickpanelNotiStartYPos);
    v.Text(ROOT "/TargetInfo/ListInfo/QuickpanelNotiHeight", list.QuickpanelNotiHeight);
    v.Size(ROOT "/TargetInfo/ListInfo/InputModeSoftkeySize", list.InputModeSoftkeySize);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/SoftkeyFontInfo", list.SoftkeyFontInfo);
    v.ColorStyle(ROOT "/TargetInfo/ListInfo/ListBackgroundColorInfo", list.ListBackgroundColorInfo);
    VisitOrmoExport(v, r.ORMOExportInfo);
}

template <typename Visitor>
void VisitPallatix4(Visitor& v, Pallatix4ProjectRecord& r)
{
    auto& target = r.TargetInfo;
    auto& idle = target.IdleWallpaperInfo;
    auto& lock = target.LockScreenInfo;
    auto& list = target.ListInfo;
    VisitPallatixHead(v, r);
    v.Attribute(ROOT "/TargetInfo/IdleWallpaperInfo", "type", idle.type);
    v.ImageSlotWithSubDir(ROOT "/TargetInfo/IdleWallpaperInfo/IdleWallpaperFlash", idle.IdleWallpaperFlash);
    v.ImageSlot(ROOT "/TargetInfo/IdleWallpaperInfo/IdleWallpaperImage", idle.IdleWallpaperImage);
    v.ImageSlotWithSubDir(ROOT "/TargetInfo/IdleWallpaperInfo/IdleWallpaperSettingFlash",
                          idle.IdleWallpaperSettingFlash);
    v.Attribute(ROOT "/TargetInfo/LockScreenInfo", "type", lock.type);
    v.ImageSlotWithSubDir(ROOT "/TargetInfo/LockScreenInfo/LockScreenFlash", lock.LockScreenFlash);
    v.ImageSlot(ROOT "/TargetInfo/LockScreenInfo/LockWallpaperImage", lock.LockWallpaperImage);
    v.ImageSlot(ROOT "/TargetInfo/LockScreenInfo/LockScreenFlashPreview", lock.LockScreenFlashPreview);
    v.ImageSlot(ROOT "/TargetInfo/LockScreenInfo/LockScreenImagePreview", lock.LockScreenImagePreview);
    v.ImageSlotWithSubDir(ROOT "/TargetInfo/LockScreenInfo/LockScreenSettingFlash", lock.LockScreenSettingFlash);
    VisitPallatixMenus(v, target.MainmenuInfo, target.ShortCutMenu, kShortCutIconPositions);
    v.Text(ROOT "/TargetInfo/ListInfo/ListItemHeight", list.ListItemHeight);
    // The Pallatix 4.0 header and footer keep a font only; their colour fields stay unused.
    v.Font(ROOT "/TargetInfo/ListInfo/HeaderFontInfo", list.HeaderFontInfo.font);
    v.Font(ROOT "/TargetInfo/ListInfo/FooterFontInfo", list.FooterFontInfo.font);
    v.ProjectFont(ROOT "/TargetInfo/ListInfo/ListFontInfo", list.ListFontInfo);
    v.ColorStyle(ROOT "/TargetInfo/ListInfo/ListBackgroundColorInfo", list.ListBackgroundColorInfo);
    v.ColorStyle(ROOT "/TargetInfo/ListInfo/BodyBackgroundColorInfo", list.BodyBackgroundColorInfo);
    VisitOrmoExport(v, r.ORMOExportInfo);
}

#undef ROOT

} // namespace

void CThemeProjectXml::ReadPallatix3Project(Pallatix3ProjectRecord& record)
{
    CRecordReader reader(m_context);
    VisitPallatix3(reader, record);
}

void CThemeProjectXml::WritePallatix3Project(Pallatix3ProjectRecord& record)
{
    CRecordWriter writer(m_context);
    VisitPallatix3(writer, record);
}

void CThemeProjectXml::ReadPallatix4Project(Pallatix4ProjectRecord& record)
{
    CRecordReader reader(m_context);
    VisitPallatix4(reader, record);
}

void CThemeProjectXml::WritePallatix4Project(Pallatix4ProjectRecord& record)
{
    CRecordWriter writer(m_context);
    VisitPallatix4(writer, record);
}

void SetDefaultMenuIconPositions(Pallatix3ProjectRecord& record)
{
    static constexpr const char* kColumns[] = {"15", "95", "175"};
    static constexpr const char* kRows[] = {"63", "138", "213", "288"};
    PositionRecord* position = record.TargetInfo.MainmenuInfo.MenuIconPos;
    for (const char* posy : kRows) {
        for (const char* posx : kColumns) {
            position->posx.Assign(posx);
            position->posy.Assign(posy);
            ++position;
        }
    }
}
