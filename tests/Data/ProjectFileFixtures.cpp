#include "ProjectFileFixtures.h"

#include "FixtureValues.h"

#include <QImage>
#include <QString>

ProjectFixture NonTouchProjectFixture(int salt, const std::string& platform)
{
    FixtureValues v(salt);
    std::string xml = v.Header() + "<ThemeProject>" + v.Element("Version");
    xml += "<ProjectInfo>" + v.Element("Name") + v.Element("FileName") + v.Element("AutoCreate") + "</ProjectInfo>";
    xml += "<TargetInfo>" + v.Element("TargetName") + "<Platform>" + platform + "</Platform>";
    xml += "<ScreenInfo width=\"" + v.Number() + "\" height=\"" + v.Number() + "\" inputtype=\"" + v.Text() + "\"/>";
    xml += v.Rect("IndicatorInfo") + v.Rect("TitleInfo") + v.Rect("SoftkeyInfo") + v.Rect("ListInfo");
    xml += "<ListNumber Num=\"" + v.Number() + "\"/>";
    xml += "<IdleInfo>" + v.Font("PlmnFont") + v.Font("DateFont") + v.Font("TimeFont") + "</IdleInfo>";
    xml += "<MainmenuInfo>" + v.Font("FocusIconFont") + v.Font("UnfocusIconFont") + "</MainmenuInfo>";
    xml += v.Font("DialingInfo") + "</TargetInfo>";
    xml += "<AnimObjectInfo>" + v.Animation("IdleBgAnimObj", 2 + salt) + v.Animation("MainMenuBgAnimObj", 1);
    xml += "<MenuIconAnimObj><MainMenuNum>3</MainMenuNum>" + v.Animation("FocusBgAnimObj", 1);
    xml += v.MenuItems("FocusMenuAnimObj", 3, 2) + v.MenuItems("UnfocusMenuAnimObj", 3, 1);
    xml += "</MenuIconAnimObj></AnimObjectInfo></ThemeProject>\n";
    return {xml, v.TakeImages()};
}

ProjectFixture PallatixProjectFixture(int salt, const std::string& platform)
{
    FixtureValues v(salt);
    std::string xml = v.Header() + "<ThemePallatix3Project>" + v.Element("Version");
    xml += "<ProjectInfo>" + v.Element("Name") + v.Element("FileName") + v.Element("AutoCreate") + "</ProjectInfo>";
    xml += "<TargetInfo>" + v.Element("TargetName") + v.Element("InputType") + "<Platform>" + platform + "</Platform>";
    xml += v.Rect("IndicatorInfo") + v.ColorStyle("BackgroundColorInfo");
    xml += "<IdleInfo>" + v.Size("RSSIIconSize") + v.Size("BatteryIconSize") + "</IdleInfo>";
    xml += "<IdleWallpaperInfo type=\"" + v.Text() + "\">" + v.Slot("IdleWallpaperFlash", true) +
           v.Slot("IdleWallpaperImage", false) + v.Slot("IdleWallpaperSettingFlash", true) + "</IdleWallpaperInfo>";
    xml += "<LockScreenInfo type=\"" + v.Text() + "\">" + v.Slot("LockScreenFlash", true) +
           v.Slot("LockWallpaperImage", false) + v.Slot("LockScreenFlashPreview", false) +
           v.Slot("LockScreenImagePreview", false) + v.Slot("LockScreenSettingFlash", true) + "</LockScreenInfo>";
    xml += "<MainmenuInfo>" + v.NumberElement("MainmenuNum") + v.Size("MenuIconSize") + v.Font("MainmenuTitleFont");
    for (int n = 1; n <= 16; ++n)
        xml += v.Position((n < 10 ? "MenuIconPos0" : "MenuIconPos") + std::to_string(n));
    xml += "</MainmenuInfo><ShortCutMenu>" + v.Font("ShortCutMenuTitleFont");
    for (int n = 1; n <= 4; ++n)
        xml += v.Position("ShortCutMenuIconPos" + std::to_string(n));
    xml += "</ShortCutMenu><ListInfo>" + v.Element("StyleSkin") + v.Font("FocusTabFontInfo") +
           v.Font("UnfocusTabFontInfo");
    xml += v.NumberElement("PageTitleHeight") + v.Font("PageTitleFontInfo") + v.Font("HeaderFontInfo");
    xml += v.NumberElement("ListItemHeight") + v.Font("FooterFontInfo") + v.Font("ListFontInfo");
    xml += v.NumberElement("MorepanelItmeHeight") + v.Font("MorepanelMenuFontInfo");
    xml += v.NumberElement("QuickpanelMenuFontSize") + v.NumberElement("QuickpanelMenuStartYPos");
    xml += v.NumberElement("QuickpanelNotiStartYPos") + v.NumberElement("QuickpanelNotiHeight");
    xml += v.Size("InputModeSoftkeySize") + v.Font("SoftkeyFontInfo");
    xml +=
        v.ColorStyle("ListBackgroundColorInfo") + v.ColorStyle("BodyBackgroundColorInfo") + "</ListInfo></TargetInfo>";
    xml += "<ORMOExportInfo>" + v.Slot("MainmenuIcon", false) + v.Slot("LaunchImage", false) + "<manifest src=\"" +
           v.Text() + "\"/></ORMOExportInfo>";
    xml += "</ThemePallatix3Project>\n";
    return {xml, v.TakeImages()};
}

void WriteFixtureImages(const ProjectFixture& fixture, int salt, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < fixture.images.size(); ++i) {
        QImage image(static_cast<int>(i) + 2, salt + 3, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image.save(QString::fromStdString((folder / fixture.images[i]).string()));
    }
}
