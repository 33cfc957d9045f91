// The showcase templates of ormo 2.x phones (family 3): Showcase/Pallatix4.0/{W}X{H}/. One showcase
// uses Flash movies with resource folders for its wallpaper and lock screen on the screens that
// allow them (not 240 wide).

#include "Chrome.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ProjectType.h"
#include "Data/ThemeCommon.h"
#include "DataWriter.h"
#include "Handsets.h"
#include "Platform/StringTable.h"
#include "ShowcaseCommon.h"
#include "SwfScreenMovies.h"

#include <QPainter>

#include <cmath>

namespace {

namespace names = DataFolderNames;

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr int kIconNameIds = 7550; // + 1 to 50: the icon elements of Pallatix 4.0 themes
constexpr int kFlashShowcase = 5;  // "Waterdrop"
constexpr int kLastIconWithImage = 47;

std::string ThemeSkeleton()
{
    std::string xml =
        std::string(kHeader) + "<ZorvaneThemePallatix3><Version/><Name/>" + Leaf("Lcd", {"width", "height"});
    for (const char* name : {"IdleWallpaper", "IdleWallpaperSetting", "LockScreen", "LockScreenSetting"})
        xml += SlotLeaf(name, true);
    xml += SlotLeaf("LockWallpaper");
    for (int icon = 1; icon <= kMainMenuIconCount; ++icon)
        xml += SlotLeaf(ResourceString(kIconNameIds + icon));
    for (const char* name : {"PreviewImage", "PreviewLock", "PreviewTabrix"})
        xml += SlotLeaf(name);
    for (const char* name : {"Style_B051", "Style_B071", "Style_B072L1", "Style_B072L1P", "Style_B073L2", "Style_B074"})
        xml += Leaf(name, {"color", "opacity"});
    return xml + SlotLeaf("ThumbnailImage") + "</ZorvaneThemePallatix3>\n";
}

std::string FontNode(std::string_view name, bool color = true)
{
    return "<" + std::string(name) + ">" + Leaf("Font", {"name", "size", "style"}) +
           (color ? Leaf("Color", {"red", "green", "blue"}) : "") + "</" + std::string(name) + ">";
}

std::string ProjectSkeleton()
{
    std::string xml = std::string(kHeader) + "<ThemePallatix3Project><Version/>";
    xml += "<ProjectInfo><Name/><FileName/><AutoCreate/></ProjectInfo>";
    xml +=
        "<TargetInfo><TargetName/><InputType/><Platform/>" + Leaf("IndicatorInfo", {"posx", "posy", "width", "height"});
    xml += "<IdleWallpaperInfo type=\"\">" + SlotLeaf("IdleWallpaperFlash", true) + SlotLeaf("IdleWallpaperImage") +
           SlotLeaf("IdleWallpaperSettingFlash", true) + "</IdleWallpaperInfo>";
    xml += "<LockScreenInfo type=\"\">" + SlotLeaf("LockScreenFlash", true) + SlotLeaf("LockWallpaperImage") +
           SlotLeaf("LockScreenFlashPreview") + SlotLeaf("LockScreenImagePreview") +
           SlotLeaf("LockScreenSettingFlash", true) + "</LockScreenInfo>";
    xml += "<MainmenuInfo><MainmenuNum/>" + Leaf("MenuIconSize", {"width", "height"}) + FontNode("MainmenuTitleFont");
    xml += MenuIconPosLeaves(kMenuIconPositions);
    xml += "</MainmenuInfo><ShortCutMenu>" + FontNode("ShortCutMenuTitleFont");
    for (int n = 1; n <= kShortCutIconPositions; ++n)
        xml += Leaf("ShortCutMenuIconPos" + std::to_string(n), {"posx", "posy"});
    xml += "</ShortCutMenu><ListInfo><ListItemHeight/>" + FontNode("HeaderFontInfo", false) +
           FontNode("FooterFontInfo", false) + FontNode("ListFontInfo");
    xml +=
        Leaf("ListBackgroundColorInfo", {"color", "opacity"}) + Leaf("BodyBackgroundColorInfo", {"color", "opacity"});
    xml += "</ListInfo></TargetInfo><ORMOExportInfo>" + SlotLeaf("MainmenuIcon") + SlotLeaf("LaunchImage") +
           Leaf("manifest", {"src"});
    return xml + "</ORMOExportInfo></ThemePallatix3Project>\n";
}

int Scaled(double value, ScreenSize lcd)
{
    return std::max(1, int(std::lround(value * lcd.width / 240.0)));
}

// The export preview sizes of the renderers: 288 x 480 (classes 3 and 5), 194 x 290 (class 4).
QSize ExportPreviewSize(ScreenSize lcd)
{
    return lcd.width == 320 ? QSize(194, 290) : QSize(288, 480);
}

// Three rows of four: a row's pitch holds the icon and its title below it, which the next row's
// icons would otherwise cover.
constexpr int kMenuColumns = 4;
constexpr int kMenuRows = 3;

QPoint IconPosition(int i, ScreenSize lcd, int icon)
{
    const int pitchX = lcd.width / kMenuColumns;
    const int top = Scaled(60, lcd);
    const int pitchY = (lcd.height - top - Scaled(110, lcd)) / kMenuRows;
    return {(i % kMenuColumns) * pitchX + (pitchX - icon) / 2, top + (i / kMenuColumns) * pitchY};
}

QImage Scaled(const QImage& image, const QSize& size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Made {
    Pallatix4ThemeRecord theme {};
    Pallatix4ProjectRecord project {};
};

void WriteFlashParts(CTemplateImages& images, const ShowcaseStyle& style, ScreenSize lcd, Made& made)
{
    struct Movie {
        const char* file;
        int folder; // index into the resource folder names
        ImageSlotRecord Pallatix4ThemeRecord::*themeSlot;
        ImageSlotRecord* projectSlot;
        FlashScreenMovie kind;
    };
    auto& idle = made.project.TargetInfo.IdleWallpaperInfo;
    auto& lock = made.project.TargetInfo.LockScreenInfo;
    const Movie movies[] = {
        {"IdleWallpaper.swf", 0, &Pallatix4ThemeRecord::IdleWallpaper, &idle.IdleWallpaperFlash,
         FlashScreenMovie::IdleWallpaper},
        {"IdleWallpaperSetting.swf", 1, &Pallatix4ThemeRecord::IdleWallpaperSetting, &idle.IdleWallpaperSettingFlash,
         FlashScreenMovie::IdleWallpaperSetting},
        {"LockScreen.swf", 2, &Pallatix4ThemeRecord::LockScreen, &lock.LockScreenFlash, FlashScreenMovie::LockScreen},
        {"LockScreenSetting.swf", 3, &Pallatix4ThemeRecord::LockScreenSetting, &lock.LockScreenSettingFlash,
         FlashScreenMovie::LockScreenSetting},
    };
    for (const Movie& movie : movies) {
        const std::string folder(names::kFlashResourceFolders[movie.folder]);
        images.WriteBytes(movie.file, FlashScreenMovieFile(movie.kind, lcd.width, lcd.height, style.palette));
        for (int k = 1; k <= 3; ++k)
            images.Write(folder + "/drop0" + std::to_string(k) + ".png",
                         AppIcon(style, Glyph::Cloud, movie.folder * 3 + k, Scaled(48, lcd), Scaled(48, lcd)));
        for (ImageSlotRecord* slot : {&(made.theme.*movie.themeSlot), movie.projectSlot}) {
            slot->src.Assign(movie.file);
            slot->width.AssignNumber(lcd.width);
            slot->height.AssignNumber(lcd.height);
            slot->subDir.Assign(folder);
        }
    }
    // The stills that the Flash setting publishes and the renderers draw: frames of the movies.
    images.Write("flash_idle_image.png",
                 FlashScreenMovieStill(FlashScreenMovie::IdleWallpaper, lcd.width, lcd.height, style.palette));
    images.Put("flash_lockscreen_image.png",
               FlashScreenMovieStill(FlashScreenMovie::LockScreen, lcd.width, lcd.height, style.palette),
               lock.LockScreenFlashPreview);
}

void WriteImages(CTemplateImages& images, const ShowcaseStyle& style, ScreenSize lcd, bool flash, Made& made,
                 std::vector<QImage>& icons)
{
    const Palette& c = style.palette;
    const HandsetMetrics m = MetricsOf(PROJECT_ORMO_2X, lcd);
    auto& t = made.theme;
    auto& idle = made.project.TargetInfo.IdleWallpaperInfo;
    auto& lock = made.project.TargetInfo.LockScreenInfo;
    const QImage wallpaper = WithDockShade(Wallpaper(style, lcd.width * 3 / 2, lcd.height));
    const QImage lockImage = WithDockShade(Wallpaper(style, lcd.width, lcd.height, 5));
    images.Put("LockWallpaper.png", lockImage, t.LockWallpaper);
    lock.LockWallpaperImage = t.LockWallpaper;
    images.Put("IdleWallpaper.png", wallpaper, idle.IdleWallpaperImage);
    if (flash) {
        WriteFlashParts(images, style, lcd, made);
    } else {
        t.IdleWallpaper = idle.IdleWallpaperImage;
        lock.LockScreenImagePreview = t.LockWallpaper;
    }
    const int screenClass = CThemeCommon::GetScreenClass(lcd.width, lcd.height);
    const MainMenuLayout* layout = MainMenuLayoutOfScreenClass(screenClass);
    for (int icon = 1; icon <= kLastIconWithImage; ++icon) {
        if (layout && (*layout)[icon - 1] == MENU_ENTRY_NONE)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "MainMenuIcon%02d.png", icon);
        const QImage image =
            AppIcon(style, PallatixAppGlyph(PROJECT_ORMO_2X, icon - 1), icon, m.menuIcon.width(), m.menuIcon.height());
        images.Put(name, image, t.MainMenuIcon[icon - 1]);
        icons.push_back(image);
    }
    // Export previews and thumbnail at the sizes the renderers write them.
    QImage page = wallpaper.copy((wallpaper.width() - lcd.width) / 2, 0, lcd.width, lcd.height);
    {
        QPainter p(&page);
        p.fillRect(QRect(0, 0, lcd.width, lcd.height), QColor(0, 0, 0, 50));
        for (int i = 0; i < kMenuColumns * kMenuRows && i < int(icons.size()); ++i)
            p.drawImage(IconPosition(i, lcd, m.menuIcon.width()), icons[static_cast<std::size_t>(i)]);
    }
    const QSize exportSize = ExportPreviewSize(lcd);
    images.Put("Preview_Image.png", Scaled(page, exportSize), t.PreviewImage);
    images.Put("Preview_Lock.png", Scaled(lockImage, exportSize), t.PreviewLock);
    images.Put("Preview_Tabrix.png", Scaled(Pallatix4HandsetImage("MessagesList.png", lcd), exportSize),
               t.PreviewTabrix);
    const int thumb = lcd.width == 480 ? 80 : 40;
    images.Put("ThumbnailImage.png",
               Scaled(page, QSize(thumb, thumb * lcd.height / lcd.width)).copy(0, 0, thumb, thumb), t.ThumbnailImage);
    // The tab, segment and button colours carry the white titles (B072L1, and B072L1P nearly white).
    SetColorStyle(t.Style_B051, UnderWhiteText(Mix(c.accent, c.dark, 0.3)), 100);
    SetColorStyle(t.Style_B071, UnderWhiteText(Mix(c.dark, c.accent, 0.35)), 100);
    SetColorStyle(t.Style_B072L1, QColor(255, 255, 255), 100);
    SetColorStyle(t.Style_B072L1P, Mix(QColor(255, 255, 255), c.accent2, 0.15), 100);
    SetColorStyle(t.Style_B073L2, UnderWhiteText(c.accent), 100);
    SetColorStyle(t.Style_B074, UnderWhiteText(Mix(c.dark, c.accent, 0.6)), 100);
}

void FillProject(Pallatix4ProjectRecord& p, const std::string& name, ScreenSize lcd, bool flash, const Palette& c)
{
    const HandsetMetrics m = MetricsOf(PROJECT_ORMO_2X, lcd);
    auto& t = p.TargetInfo;
    p.Version.Assign("1.0");
    p.ProjectInfo.Name.Assign(name);
    p.ProjectInfo.FileName.Assign(names::kThemeFile);
    t.TargetName.Assign("TBD");
    t.InputType.Assign("touch");
    t.Platform.Assign("KEL4");
    t.IndicatorInfo.posx.AssignNumber(0);
    t.IndicatorInfo.posy.AssignNumber(0);
    t.IndicatorInfo.width.AssignNumber(m.indicator.width());
    t.IndicatorInfo.height.AssignNumber(m.indicator.height());
    const char* type = flash ? "flash" : "image";
    t.IdleWallpaperInfo.type.Assign(type);
    t.LockScreenInfo.type.Assign(type);
    auto& menu = t.MainmenuInfo;
    menu.MainmenuNum.AssignNumber(kMenuColumns * kMenuRows);
    menu.MenuIconSize.width.AssignNumber(m.menuIcon.width());
    menu.MenuIconSize.height.AssignNumber(m.menuIcon.height());
    const QColor white(255, 255, 255);
    // Wide screens hold the longest titles in their column at a smaller size.
    SetProjectFont(menu.MainmenuTitleFont, Scaled(lcd.width >= 480 ? 7.5 : 11, lcd), "normal", white);
    for (int i = 0; i < kMenuIconPositions; ++i) {
        const QPoint at = IconPosition(i, lcd, m.menuIcon.width());
        menu.MenuIconPos[i].posx.AssignNumber(at.x());
        menu.MenuIconPos[i].posy.AssignNumber(at.y());
    }
    SetProjectFont(t.ShortCutMenu.ShortCutMenuTitleFont, Scaled(11, lcd), "normal", white);
    for (int i = 0; i < kShortCutIconPositions; ++i) {
        t.ShortCutMenu.ShortCutMenuIconPos[i].posx.AssignNumber(i * lcd.width / 4 +
                                                                (lcd.width / 4 - m.menuIcon.width()) / 2);
        t.ShortCutMenu.ShortCutMenuIconPos[i].posy.AssignNumber(lcd.height - m.menuIcon.height() - Scaled(22, lcd));
    }
    auto& list = t.ListInfo;
    list.ListItemHeight.AssignNumber(Scaled(44, lcd));
    SetFont(list.HeaderFontInfo.font, Scaled(14, lcd), "bold");
    // "Conversation" fits its segment.
    SetFont(list.FooterFontInfo.font, Scaled(11, lcd), "bold");
    SetProjectFont(list.ListFontInfo, Scaled(15, lcd), "normal", QColor(0x22, 0x22, 0x22));
    list.ListBackgroundColorInfo.color.Assign("0XFFFFFF");
    list.ListBackgroundColorInfo.opacity.AssignNumber(100);
    list.BodyBackgroundColorInfo.color.Assign(HexColor(Mix(c.light, QColor(255, 255, 255), 0.5)));
    list.BodyBackgroundColorInfo.opacity.AssignNumber(100);
    for (ImageSlotRecord* slot : {&p.ORMOExportInfo.MainmenuIcon, &p.ORMOExportInfo.LaunchImage}) {
        slot->width.AssignNumber(0);
        slot->height.AssignNumber(0);
    }
}

} // namespace

void WritePallatix4Showcase(CDataWriter& out, int showcase, ScreenSize lcd)
{
    const std::string name(ResourceString(names::kPallatixShowcaseFirstId + showcase));
    const std::filesystem::path folder = ShowcaseFolder(PROJECT_ORMO_2X, lcd, name);
    const ShowcaseStyle& style = PallatixShowcaseStyle(showcase);
    const bool flash = showcase == kFlashShowcase && lcd.width != 240;
    CTemplateImages images(out, folder / names::kThemeData);
    Made made;
    std::vector<QImage> icons;
    WriteImages(images, style, lcd, flash, made, icons);
    if (lcd == ScreenSize {320, 480}) {
        out.AddToSheet("Wallpapers", "2 Pallatix4.0 " + name, Wallpaper(style, lcd.width, lcd.height, 5));
        for (std::size_t i = 0; i < icons.size(); ++i)
            out.AddToSheet("Icons", "2 Pallatix4.0 " + name + " " + std::to_string(100 + i), icons[i]);
    }
    const MainMenuLayout* layout = MainMenuLayoutOfScreenClass(CThemeCommon::GetScreenClass(lcd.width, lcd.height));
    SavePallatix4Theme(out, images.Folder(), std::string(names::kThemeFile), ThemeSkeleton(), layout,
                       [&](Pallatix4ThemeRecord& r) {
                           r = made.theme;
                           r.Version.Assign("1.0");
                           r.Name.Assign(name);
                           r.Lcd.width.AssignNumber(lcd.width);
                           r.Lcd.height.AssignNumber(lcd.height);
                       });
    SavePallatixProject(out, folder, name + std::string(names::kTemplateExtension), ProjectSkeleton(), PROJECT_ORMO_2X,
                        [&](Pallatix3ProjectRecord*, Pallatix4ProjectRecord* p) {
                            // The slots the images set, then the rest of the project.
                            p->TargetInfo.IdleWallpaperInfo = made.project.TargetInfo.IdleWallpaperInfo;
                            p->TargetInfo.LockScreenInfo = made.project.TargetInfo.LockScreenInfo;
                            FillProject(*p, name, lcd, flash, style.palette);
                        });
}
