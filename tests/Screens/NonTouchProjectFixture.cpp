#include "NonTouchProjectFixture.h"

#include "Platform/StringTable.h"

#include "Data/ImageFixtures.h"

namespace {

using F = NonTouchProjectFixture;

constexpr QRgb kOtherStyle = 0xFF808080u;

struct StyleRow {
    const char* name;
    QRgb colour;
    int opacity;
    int fontSize; // 0: a colour style without a font
    const char* fontStyle = "normal";
};

// Every style element of the theme, with the values the screens are checked against. Effects
// and the background overlay are transparent, so the images under them stay as they are.
const StyleRow kStyles[] = {
    {"BackgroundOverlay", 0xFF000000u, 0, 0},
    {"ListFocus", F::kListFocus, 100, 0},
    {"ListEffect", kOtherStyle, 0, 0},
    {"PatternBackground", kOtherStyle, 100, 0},
    {"PatternColor", kOtherStyle, 100, 0},
    {"IndicatorBackground", F::kIndicatorBackground, 100, 0},
    {"IndicatorBackgroundEffect", kOtherStyle, 0, 0},
    {"TitleBackground", F::kTitleBackground, 100, 0},
    {"TitleBackgroundEffect", kOtherStyle, 0, 0},
    {"SoftkeyBackground", F::kSoftkeyBackground, 100, 0},
    {"SoftkeyBackgroundEffect", kOtherStyle, 0, 0},
    {"TitleSoftkeyLine", 0xFFFF8080u, 100, 0},
    {"PopupBackground", 0xFF303030u, 100, 0},
    {"UnfocusMainMenuIcon", F::kUnfocusedTitle, 100, 0},
    {"FocusMainMenuIcon", F::kFocusedTitle, 100, 0},
    {"IndicatorIcon", 0xFF00FF00u, 100, 0},
    {"TitleFont", 0xFFFFFFFFu, 100, 16},
    {"ListIcon", kOtherStyle, 100, 0},
    {"FocusListIcon", kOtherStyle, 100, 0},
    {"ListFont", 0xFFE0E0E0u, 100, 14},
    {"FocusListFont", 0xFFFFFFFFu, 100, 14, "bold"},
    {"SoftkeyIcon", 0xFFFFFFFFu, 100, 0},
    {"SoftkeyFont", 0xFFFFFFFFu, 100, 14},
    {"Animation", F::kAnimationStyleTint, 100, 0},
    {"AnimationEffect", kOtherStyle, 100, 0},
    {"AnimationShadow", kOtherStyle, 100, 0},
    {"PopupFocus", 0xFF404040u, 100, 0},
    {"PopupTitleFont", 0xFFE0E0E0u, 100, 16},
    {"PopupListFont", 0xFFD0D0D0u, 100, 12},
    {"PopupFocusListFont", 0xFFF0F0F0u, 100, 13},
    {"PopupListIcon", kOtherStyle, 100, 0},
    {"PopupFocusListIcon", kOtherStyle, 100, 0},
    {"PopupAnimation", 0xFF2060A0u, 100, 0},
    {"PopupAnimationEffect", kOtherStyle, 100, 0},
    {"PopupAnimationShadow", kOtherStyle, 100, 0},
    {"PopupSoftkeyFont", 0xFFFFFFFFu, 100, 14},
    {"PopupListLine", 0xFF00FFFFu, 100, 0},
    {"PopupTitleBackground", 0xFF500000u, 100, 0},
    {"PopupTitleBackgroundEffect", kOtherStyle, 0, 0},
    {"PopupSoftkeyBackground", 0xFF000050u, 100, 0},
    {"PopupSoftkeyBackgroundEffect", kOtherStyle, 0, 0},
    {"DialingFont", F::kDialText, 100, 0},
    {"DialingFontBG", kOtherStyle, 100, 0},
    {"ScrollBar", F::kScrollBar, 100, 0},
    {"PopupScrollBar", kOtherStyle, 100, 0},
    {"PopupSoftkeyIcon", kOtherStyle, 100, 0},
    {"ListLine", 0xFF808080u, 100, 0},
};

std::string Number(int value)
{
    return std::to_string(value);
}

std::string Attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string ColorChild(QRgb colour)
{
    return "<Color" + Attribute("red", Number(qRed(colour))) + Attribute("green", Number(qGreen(colour))) +
           Attribute("blue", Number(qBlue(colour))) + "/>";
}

std::string FontChild(int size, const char* style)
{
    return "<Font" + Attribute("name", F::kFace) + Attribute("size", Number(size)) + Attribute("style", style) + "/>";
}

std::string ProjectFont(const char* name, int size, const char* style, QRgb colour)
{
    return std::string("<") + name + ">" + FontChild(size, style) + ColorChild(colour) + "</" + name + ">";
}

std::string Rect(const char* name, int x, int y, int width, int height)
{
    return std::string("<") + name + Attribute("posx", Number(x)) + Attribute("posy", Number(y)) +
           Attribute("width", Number(width)) + Attribute("height", Number(height)) + "/>";
}

std::string Frames(const std::vector<std::string>& images)
{
    std::string xml;
    for (std::size_t i = 0; i < images.size(); ++i) {
        xml += "<AnimImage" + Attribute("index", Number(static_cast<int>(i) + 1)) + Attribute("src", images[i]) +
               Attribute("type", "PNG") + Attribute("width", "") + Attribute("height", "") + Attribute("posx", "0") +
               Attribute("posy", "0") + "/>";
    }
    return xml;
}

std::string Animation(const char* name, const std::vector<std::string>& images, int duration, int repeat,
                      const std::string& extra = {})
{
    return std::string("<") + name + extra + Attribute("frame", Number(static_cast<int>(images.size()))) +
           Attribute("duration", Number(duration)) + Attribute("repeat", Number(repeat)) + ">" + Frames(images) +
           "</" + name + ">";
}

std::string TwoDigits(int n)
{
    return (n < 10 ? "0" : "") + Number(n);
}

std::string FocusedImage(int slot, int frame)
{
    return "Focus" + TwoDigits(slot + 1) + "_" + Number(frame + 1) + ".png";
}

std::string UnfocusedImage(int slot)
{
    return "Unfocus" + TwoDigits(slot + 1) + ".png";
}

std::string MenuAnimations(const char* name, bool focused)
{
    std::string xml;
    for (int slot = 0; slot < F::kMenuItems; ++slot) {
        const std::string extra = Attribute("menupos", Number(slot + 1)) + Attribute("menuid", F::MenuKey(slot));
        if (focused)
            xml += Animation(name, {FocusedImage(slot, 0), FocusedImage(slot, 1)}, F::kFocusedFrameDuration, 1, extra);
        else
            xml += Animation(name, {UnfocusedImage(slot)}, 200, 0, extra);
    }
    return xml;
}

std::string ProjectXml()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ThemeProject><Version>1.4.5</Version>";
    xml += "<ProjectInfo><Name>Fixture</Name><FileName>Fixture.kvproj</FileName><AutoCreate/></ProjectInfo>";
    xml += "<TargetInfo><TargetName>TBD</TargetName><Platform>TOV1</Platform>";
    xml += "<ScreenInfo" + Attribute("width", Number(F::kWidth)) + Attribute("height", Number(F::kHeight)) +
           Attribute("inputtype", "keypad") + "/>";
    xml += Rect("IndicatorInfo", 0, 0, F::kWidth, F::kIndicatorHeight);
    xml += Rect("TitleInfo", 0, F::kTitleY, F::kWidth, F::kTitleHeight);
    xml += Rect("SoftkeyInfo", 0, F::kSoftkeyY, F::kWidth, F::kSoftkeyHeight);
    xml += Rect("ListInfo", 0, F::kListY, F::kWidth, F::kListHeight);
    xml += "<ListNumber" + Attribute("Num", Number(F::kListNumber)) + "/>";
    xml += "<IdleInfo>" + ProjectFont("PlmnFont", F::kPlmnSize, "normal", F::kPlmnColour) +
           ProjectFont("DateFont", F::kDateSize, "normal", F::kDateColour) +
           ProjectFont("TimeFont", F::kTimeSize, "bold", F::kTimeColour) + "</IdleInfo>";
    xml += "<MainmenuInfo>" + ProjectFont("FocusIconFont", F::kFocusedTitleSize, "bold", F::kFocusedTitle) +
           ProjectFont("UnfocusIconFont", F::kUnfocusedTitleSize, "normal", F::kUnfocusedTitle) + "</MainmenuInfo>";
    xml += ProjectFont("DialingInfo", 18, "normal", F::kDialText) + "</TargetInfo>";
    xml += "<AnimObjectInfo>" + Animation("IdleBgAnimObj", {"IdleFrame1.png", "IdleFrame2.png"}, F::kIdleFrameDuration, 1);
    xml += Animation("MainMenuBgAnimObj", {"MenuBg.png"}, 100, 1);
    xml += "<MenuIconAnimObj><MainMenuNum>" + Number(F::kMenuItems) + "</MainMenuNum>";
    xml += Animation("FocusBgAnimObj", {"FocusBg.png"}, 100, 1);
    xml += MenuAnimations("FocusMenuAnimObj", true) + MenuAnimations("UnfocusMenuAnimObj", false);
    xml += "</MenuIconAnimObj></AnimObjectInfo></ThemeProject>\n";
    return xml;
}

std::string StyleXml()
{
    std::string xml = "<Style>";
    for (const StyleRow& row : kStyles) {
        xml += std::string("<") + row.name + ">" + ColorChild(row.colour) + "<Brightness value=\"0\"/><Opacity" +
               Attribute("value", Number(row.opacity)) + "/>";
        if (row.fontSize > 0)
            xml += FontChild(row.fontSize, row.fontStyle);
        if (std::string_view(row.name) == "IndicatorIcon")
            xml += "<OutlineColor value=\"white\"/>";
        xml += std::string("</") + row.name + ">";
    }
    return xml + "</Style>";
}

std::string IdleXml()
{
    std::string xml = "<IdleComponent gtype=\"\" src=\"\"><IdleLayout><IdleBg bgtype=\"fixed\">";
    xml += "<IdleBgImage src=\"IdleBg.png\" posx=\"0\" posy=\"0\"/>";
    xml += Animation("IdleBgAnimObj", {"IdleFrame1.png"}, F::kIdleFrameDuration, 1) + "</IdleBg><IdleInfo>";
    xml += "<PlmnObject" + Attribute("posx", Number(F::kPlmnX)) + Attribute("posy", Number(F::kPlmnY)) +
           Attribute("size", Number(F::kPlmnSize)) + ">" + ColorChild(F::kPlmnColour) + "</PlmnObject>";
    xml += "<DateObject" + Attribute("posx", Number(F::kDateX)) + Attribute("posy", Number(F::kDateY)) +
           Attribute("width", Number(F::kDateWidth)) + Attribute("height", Number(F::kDateHeight)) +
           Attribute("size", Number(F::kDateSize)) + ">" + ColorChild(F::kDateColour) + "</DateObject>";
    xml += "<DelimiterAction>none</DelimiterAction>";
    xml += "<TimeObject" + Attribute("posx", Number(F::kTimeX)) + Attribute("posy", Number(F::kTimeY)) +
           Attribute("width", Number(F::kTimeWidth)) + Attribute("height", Number(F::kTimeHeight)) +
           Attribute("size", Number(F::kTimeSize)) + ">" + ColorChild(F::kTimeColour);
    xml += "<TimeInfoType>font</TimeInfoType><InteractionType>none</InteractionType><TimePos>";
    const char* digits[] = {"Hour1", "Hour2", "Minute1", "Minute2", "Delimiter"};
    for (int j = 0; j < 5; ++j) {
        xml += std::string("<") + digits[j] + Attribute("posx", Number(F::kDigitX[j])) +
               Attribute("posy", Number(F::kDigitY)) + "/>";
    }
    xml += "</TimePos>";
    for (int n = 0; n < 10; ++n)
        xml += "<TimeImage" + Attribute("num", Number(n)) + Attribute("src", "Digit" + Number(n) + ".png") + "/>";
    xml += "<TimeImage num=\"#\" src=\"Colon.png\"/>";
    return xml + "</TimeObject></IdleInfo></IdleLayout></IdleComponent>";
}

std::string MenuPositionsXml()
{
    std::string xml = "<MenuPositionObj>";
    for (int slot = 0; slot < F::kMenuItems; ++slot) {
        const QPoint p = F::IconPosition(slot);
        xml += "<MenuPosIconPos" + Attribute("menupos", Number(slot + 1)) + Attribute("posx", Number(p.x())) +
               Attribute("posy", Number(p.y())) + "/>";
    }
    for (int slot = 0; slot < F::kMenuItems; ++slot) {
        const QPoint p = F::TitlePosition(slot);
        xml += "<MenuTextPos" + Attribute("menupos", Number(slot + 1)) + Attribute("posx", Number(p.x())) +
               Attribute("posy", Number(p.y())) + Attribute("width", Number(F::kTitleBoxWidth)) +
               Attribute("height", Number(F::kTitleBoxHeight)) + Attribute("align_h", "center") +
               Attribute("align_v", "top") + "/>";
    }
    for (int slot = 0; slot < F::kMenuItems; ++slot) {
        const QPoint p = F::FocusBackgroundPosition(slot);
        xml += "<MenuFocusBgPos" + Attribute("menupos", Number(slot + 1)) + Attribute("posx", Number(p.x())) +
               Attribute("posy", Number(p.y())) + "/>";
    }
    return xml + "</MenuPositionObj>";
}

std::string MainMenuXml()
{
    std::string xml = "<MainMenuComponent gtype=\"\" src=\"\"><MainMenuLayout><MainMenuType>grid</MainMenuType>";
    xml += "<MainMenuNum>" + Number(F::kMenuItems) + "</MainMenuNum>";
    xml += "<MainMenuOrderingType>position</MainMenuOrderingType><MainMenuBG bgtype=\"fixed\">";
    xml += "<MainMenuBgImage src=\"MenuBg.png\"/>" + Animation("MainMenuBgAnimObj", {"MenuBg.png"}, 100, 1);
    xml += "</MainMenuBG><MenuObject>" + Animation("FocusBgAnimObj", {"FocusBg.png"}, 100, 1);
    xml += MenuAnimations("FocusMenuAnimObj", true) + MenuAnimations("UnfocusMenuAnimObj", false) + "</MenuObject>";
    return xml + MenuPositionsXml() + "</MainMenuLayout></MainMenuComponent>";
}

std::string ThemeXml()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZorvaneTheme><Version>1.4.5</Version>";
    xml += "<Name>Fixture</Name><GraphicComponent>" + StyleXml();
    xml += "<BaseImage src=\"Base.png\"/><DialingImage src=\"DialBg.png\"/><PopupImage src=\"\"/>";
    xml += "<PreviewImage src=\"\" type=\"\" width=\"\" height=\"\"/><FontData src=\"\"/>";
    xml += IdleXml() + MainMenuXml() + "</GraphicComponent>";
    xml += "<SoundComponent><Ringtone src=\"\" stype=\"\"/></SoundComponent></ZorvaneTheme>\n";
    return xml;
}

} // namespace

std::string NonTouchProjectFixture::MenuKey(int slot)
{
    return std::string(ResourceString(3000 + slot));
}

void NonTouchProjectFixture::AddImage(const std::string& name, const QImage& image) const
{
    image.save(QString::fromStdString((ThemeData() / name).string()), "PNG");
}

void NonTouchProjectFixture::WriteImages() const
{
    std::filesystem::create_directories(ThemeData());
    const auto solid = [&](const std::string& name, int width, int height, QRgb colour) {
        AddImage(name, SolidImage(width, height, colour));
    };
    solid("IdleBg.png", kWidth, kHeight, kIdleBackground);
    for (int i = 0; i < kIdleFrames; ++i)
        solid("IdleFrame" + std::to_string(i + 1) + ".png", kWidth, kHeight, kIdleFrame[i]);
    for (int n = 0; n < 10; ++n)
        solid("Digit" + std::to_string(n) + ".png", kDigitWidth, kDigitHeight, DigitColour(n));
    solid("Colon.png", kDelimiterWidth, kDigitHeight, kDelimiter);
    solid("MenuBg.png", kWidth, kHeight, kMenuBackground);
    solid("FocusBg.png", kFocusBackgroundSize, kFocusBackgroundSize, kFocusBackground);
    for (int slot = 0; slot < kMenuItems; ++slot) {
        for (int frame = 0; frame < kFocusedFrames; ++frame)
            solid(FocusedImage(slot, frame), kIconSize, kIconSize, FocusedIconColour(slot, frame));
        solid(UnfocusedImage(slot), kIconSize, kIconSize, UnfocusedIconColour(slot));
    }
    solid("DialBg.png", kWidth, kHeight, kDialBackground);
    solid("Base.png", kWidth, kHeight, kBaseImage);
    // The chrome pictures: white where a style tints them, transparent outlines.
    solid("RSSIImage.png", 24, 16, 0xFFFFFFFFu);
    solid("RSSIWhiteOutline.png", 24, 16, 0);
    solid("RSSIBlackOutline.png", 24, 16, 0);
    solid("TimeAndBatteryImage.png", 60, 16, 0xFFFF8000u);
    solid("CenterCheck.png", 24, 24, 0xFFFFFFFFu);
    solid("AnimationStyle.png", 100, 60, 0xFFFFFFFFu);

    std::filesystem::create_directories(Resources() / "Ruler");
    SolidImage(15, 15, 0xFF404040u).save(QString::fromStdString((Resources() / "Ruler" / "DatumRulerImage.png").string()));
}

NonTouchProjectFixture::NonTouchProjectFixture()
{
    WriteImages();
    const std::filesystem::path project = m_folder.Path() / "Project";
    m_folder.Write("Project/Fixture.kvproj", ProjectXml());
    m_folder.Write("Project/ThemeData/theme.xml", ThemeXml());
    m_project.SetBaseFolder(project);
    m_theme.SetBaseFolder(ThemeData());
    m_bLoaded = m_project.Create(PROJECT_NONTOUCH) && m_project.Load("Fixture.kvproj") &&
                m_theme.Create(PROJECT_NONTOUCH) && m_theme.Load("theme.xml");
    for (int slot = 0; slot < kMenuItems; ++slot)
        m_keys.push_back(MenuKey(slot));
}
