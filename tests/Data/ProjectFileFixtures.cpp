#include "ProjectFileFixtures.h"

#include <QImage>
#include <QString>

namespace {

class Values {
public:
    explicit Values(int salt) : m_salt(salt) {}

    std::string Text() { return "t" + std::to_string(++m_counter) + "s" + std::to_string(m_salt); }
    // Within every limit of the readers (frames from 1, sizes to 100, colours to 255).
    std::string Number() { return std::to_string(++m_counter % 90 + 1 + m_salt); }
    std::string Image()
    {
        m_images.push_back("img" + std::to_string(++m_counter) + "s" + std::to_string(m_salt) + ".png");
        return m_images.back();
    }
    std::vector<std::string> TakeImages() { return std::move(m_images); }

    std::string Rect(const std::string& name)
    {
        return "<" + name + " posx=\"" + Number() + "\" posy=\"" + Number() + "\" width=\"" + Number() +
               "\" height=\"" + Number() + "\"/>";
    }
    std::string Size(const std::string& name)
    {
        return "<" + name + " width=\"" + Number() + "\" height=\"" + Number() + "\"/>";
    }
    std::string Position(const std::string& name)
    {
        return "<" + name + " posx=\"" + Number() + "\" posy=\"" + Number() + "\"/>";
    }
    std::string FontChild()
    {
        return "<Font name=\"" + Text() + "\" size=\"" + Number() + "\" style=\"" + Text() + "\"/>";
    }
    std::string ColorChild()
    {
        return "<Color red=\"" + Number() + "\" green=\"" + Number() + "\" blue=\"" + Number() + "\"/>";
    }
    std::string Font(const std::string& name) { return "<" + name + ">" + FontChild() + ColorChild() + "</" + name + ">"; }
    std::string ColorStyle(const std::string& name)
    {
        return "<" + name + " color=\"0x" + std::to_string(100000 + m_salt) + "\" opacity=\"" + Number() + "\"/>";
    }
    std::string Slot(const std::string& name, bool subDir)
    {
        return "<" + name + " src=\"" + Text() + "\" width=\"" + Number() + "\" height=\"" + Number() + "\"" +
               (subDir ? " subDir=\"" + Text() + "\"" : std::string()) + "/>";
    }
    std::string Element(const std::string& name) { return "<" + name + ">" + Text() + "</" + name + ">"; }
    std::string NumberElement(const std::string& name) { return "<" + name + ">" + Number() + "</" + name + ">"; }

    std::string Frames(int count)
    {
        std::string xml;
        for (int i = 1; i <= count; ++i) {
            xml += "<AnimImage index=\"" + std::to_string(i) + "\" src=\"" + Image() + "\" type=\"\" width=\"\" height=\"\" posx=\"" +
                   Number() + "\" posy=\"" + Number() + "\"/>";
        }
        return xml;
    }
    std::string Animation(const std::string& name, int frames)
    {
        return "<" + name + " frame=\"" + std::to_string(frames) + "\" duration=\"" + Number() + "\" repeat=\"" + Number() +
               "\">" + Frames(frames) + "</" + name + ">";
    }
    std::string MenuItems(const std::string& name, int items, int frames)
    {
        std::string xml;
        for (int n = 1; n <= items; ++n) {
            xml += "<" + name + " menupos=\"" + std::to_string(n) + "\" menuid=\"" + Text() + "\" frame=\"" +
                   std::to_string(frames) + "\" duration=\"" + Number() + "\" repeat=\"" + Number() + "\">" + Frames(frames) +
                   "</" + name + ">";
        }
        return xml;
    }
    std::string Header() const { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }

private:
    int m_salt;
    int m_counter = 0;
    std::vector<std::string> m_images;
};

} // namespace

ProjectFixture NonTouchProjectFixture(int salt, const std::string& platform)
{
    Values v(salt);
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
    Values v(salt);
    std::string xml = v.Header() + "<ThemePallatix3Project>" + v.Element("Version");
    xml += "<ProjectInfo>" + v.Element("Name") + v.Element("FileName") + v.Element("AutoCreate") + "</ProjectInfo>";
    xml += "<TargetInfo>" + v.Element("TargetName") + v.Element("InputType") + "<Platform>" + platform + "</Platform>";
    xml += v.Rect("IndicatorInfo") + v.ColorStyle("BackgroundColorInfo");
    xml += "<IdleInfo>" + v.Size("RSSIIconSize") + v.Size("BatteryIconSize") + "</IdleInfo>";
    xml += "<IdleWallpaperInfo type=\"" + v.Text() + "\">" + v.Slot("IdleWallpaperFlash", true) +
           v.Slot("IdleWallpaperImage", false) + v.Slot("IdleWallpaperSettingFlash", true) + "</IdleWallpaperInfo>";
    xml += "<LockScreenInfo type=\"" + v.Text() + "\">" + v.Slot("LockScreenFlash", true) + v.Slot("LockWallpaperImage", false) +
           v.Slot("LockScreenFlashPreview", false) + v.Slot("LockScreenImagePreview", false) +
           v.Slot("LockScreenSettingFlash", true) + "</LockScreenInfo>";
    xml += "<MainmenuInfo>" + v.NumberElement("MainmenuNum") + v.Size("MenuIconSize") + v.Font("MainmenuTitleFont");
    for (int n = 1; n <= 16; ++n)
        xml += v.Position((n < 10 ? "MenuIconPos0" : "MenuIconPos") + std::to_string(n));
    xml += "</MainmenuInfo><ShortCutMenu>" + v.Font("ShortCutMenuTitleFont");
    for (int n = 1; n <= 4; ++n)
        xml += v.Position("ShortCutMenuIconPos" + std::to_string(n));
    xml += "</ShortCutMenu><ListInfo>" + v.Element("StyleSkin") + v.Font("FocusTabFontInfo") + v.Font("UnfocusTabFontInfo");
    xml += v.NumberElement("PageTitleHeight") + v.Font("PageTitleFontInfo") + v.Font("HeaderFontInfo");
    xml += v.NumberElement("ListItemHeight") + v.Font("FooterFontInfo") + v.Font("ListFontInfo");
    xml += v.NumberElement("MorepanelItmeHeight") + v.Font("MorepanelMenuFontInfo");
    xml += v.NumberElement("QuickpanelMenuFontSize") + v.NumberElement("QuickpanelMenuStartYPos");
    xml += v.NumberElement("QuickpanelNotiStartYPos") + v.NumberElement("QuickpanelNotiHeight");
    xml += v.Size("InputModeSoftkeySize") + v.Font("SoftkeyFontInfo");
    xml += v.ColorStyle("ListBackgroundColorInfo") + v.ColorStyle("BodyBackgroundColorInfo") + "</ListInfo></TargetInfo>";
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
