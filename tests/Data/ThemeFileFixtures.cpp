/*
 * Builds complete theme files as XML text for the phone theme families, together with the list of
 * images they name. One FixtureValues object, made from the salt, supplies the values of a whole
 * file; small helpers turn them into elements, and the fixture functions join these in a fixed
 * order. That order is part of the fixture, since saved files are compared with it as text. The
 * images are taken from the value object last, after the text that refers to them is finished.
 */
#include "ThemeFileFixtures.h"

#include "Data/NonTouchStyleItems.h"
#include "Data/ProjectType.h"
#include "FixtureValues.h"
#include "Platform/XmlDocument.h"

#include <cstdio>

namespace {

// The style elements of a feature-phone theme; true for the font items.

constexpr const char* kStyleTypeTexts[] = {
    "FontType",
    "ListMenuIconType",
    "ListFocusType",
    "AnimationType",
    "MusicPlayerLayoutType",
    "IndicatorBackgroundType",
    "TitleBackgroundType",
    "SoftkeyBackgroundType",
    "PopupTitleBackgroundType",
    "PopupSoftkeyBackgroundType",
};

// Indexed by icon number minus one: the 33 names belong to icons 1 to 33 in this order, so a name
// inserted in the middle would shift the numbers of those after it.
constexpr const char* kIconNames[] = {
    "Keypad",      "Phonebook",   "Message",       "Calllog",        "MusicPlayer",   "Browser",
    "VideoPlayer", "Mx",          "Calendar",      "Camera",         "PhotoBrowser",  "Setting",
    "Fmradio",     "Gamenmore",   "VoiceRecorder", "Memo",           "Task",          "Calculator",
    "Navigation",  "SmartSearch", "Email",         "AccountManager", "Clock",         "Gathernet",
    "Youtube",     "Facebook",    "Twitter",       "Minidiary",      "Dailybriefing", "IM",
    "ZorvaneApps", "Dmb",         "Tessorin",
};
// Icons 34 to 47 of Pallatix 4.0 themes.
constexpr const char* kPallatix4IconNames[] = {
    "Java", "Tunecrate",     "Natterly", "Omnidrop4", "VoiceCommander", "Caster", "Gtalk",
    "NFC",  "PolarisOffice", "SevenIM",  "SimAT",     "Home",           "Menu",   "DeskClock",
};

constexpr const char* kPallatix3Images[] = {
    "Edit_List_Contact",
    "Edit_Qwerty_Softkey_Left_Fix",
    "Edit_Qwerty_Softkey_Left_Fix_Qwertyfix",
    "Edit_Qwerty_Softkey_Left_Press_Fix_Fix",
    "Edit_Qwerty_Softkey_Left_Press_Fix_Fix_Qwertyfix",
    "Edit_Qwerty_Softkey_More_Fix_Qwertyfix",
    "Edit_Qwerty_Softkey_More_Icon",
    "Edit_Qwerty_Softkey_More_Icon_Pressed",
    "Edit_Qwerty_Softkey_More_Press_Fix_Fix_Qwertyfix",
    "Edit_Qwerty_Softkey_Right_Fix",
    "Edit_Qwerty_Softkey_Right_Fix_Qwertyfix",
    "Edit_Qwerty_Softkey_Right_Press_Fix_Fix",
    "Edit_Qwerty_Softkey_Right_Press_Fix_Fix_Qwertyfix",
    "Edit_Softkey_More_Fix_Fix",
    "Edit_Softkey_More_Press_Fix_Fix",
    "IdleWallpaper",
    "MorePanelBG",
    "MorePanelBGClosed",
    "MorePanelBGPressed",
    "PreviewImage",
    "RssiIcon1",
    "RssiIcon2",
    "RssiIcon3",
    "RssiIcon4",
    "RssiIcon5",
    "RssiIcon6_AirplaneMode",
    "RssiIcon7_NetworkSearch",
    "RssiIcon8_NosimMode",
    "RssiIcon9_Noservice",
    "SoftKeyLeftIcon",
    "SoftKeyLeftText",
    "SoftKeyRightIcon",
    "SoftKeyRightText",
    "StatusBarBGHeader",
    "StatusBarBGTitlePage",
    "StatusBarHorizontal",
    "StatusBarVertical",
    "TabBG",
    "TabEditBG",
    "TabEditImage",
    "TabFocusBG",
    "TabWcAppTab",
    "TabWcHeader",
    "TabWcAppTab_W",
    "TabWcAppTab_WF",
    "TabWcHeader_W",
    "ThumbnailImage",
};
constexpr const char* kFeatureTouchImages[] = {
    "MainMenuIndiHorizontal",   "MainMenuIndiVertical", "MainMenuIndiIdleHorizontal",
    "MainMenuIndiIdleVertical", "MainMenuPageBarBtn",   "MainMenuPageBarBtnPressed",
};
constexpr const char* kPallatix3Styles[] = {
    "Style_B043L5P", "Style_B043L6P", "Style_B095L1", "Style_B095L4", "Style_B021",    "Style_B031L1",
    "Style_B043L1",  "Style_B043L2",  "Style_B095L2", "Style_B095L3", "Style_B043L1P", "Style_B043L2P",
    "Style_B043L3P", "Style_B043L4P", "Style_B082L1", "Style_B083L1", "Style_B084L1",  "Style_B097L1",
    "Style_W283L1",  "Style_W284L1",  "Style_W284L2",
};
constexpr const char* kFeatureTouchStyles[] = {
    "Style_B111",   "Style_B112L1", "Style_B112L2", "Style_B113L1", "Style_B113L2",
    "Style_B114L1", "Style_B115L1", "Style_B116L1", "Style_B117L1", "Style_B118L1",
};
constexpr const char* kRingtones[] = {"EmailRingtone", "MessageRingtone", "VideocallRingtone", "VoicecallRingtone"};

// The attributes are joined straight to the name, so a non-empty string has to begin with its own
// space.
std::string Open(const std::string& name, const std::string& attributes = {})
{
    return "<" + name + attributes + ">";
}
std::string Close(const std::string& name)
{
    return "</" + name + ">";
}

// Both kinds of item get the same children, except that font items have a font child as well.
// OutlineColor depends on the name alone: whichever table holds "IndicatorIcon", that item gets
// one.
std::string StyleItem(FixtureValues& v, const std::string& name, bool font)
{
    std::string xml = Open(name) + v.ColorChild() + "<Brightness value=\"" + v.Brightness() + "\"/><Opacity value=\"" +
                      v.Number() + "\"/>";
    if (font)
        xml += v.FontChild();
    if (name == "IndicatorIcon")
        xml += "<OutlineColor value=\"" + v.Text() + "\"/>";
    return xml + Close(name);
}

// Gives the opening tag only; the caller adds the content and the closing tag, as
// NonTouchThemeFixture does with "</IdleComponent>".
std::string Component(FixtureValues& v, const std::string& name)
{
    return Open(name, " gtype=\"" + v.Text() + "\" src=\"" + v.Image() + "\"");
}

// The element closes itself. The text in extra follows the image's own attributes and must bring
// its leading space, as in " posx=...".
std::string ImageElement(FixtureValues& v, const std::string& name, const std::string& extra = {})
{
    return "<" + name + v.ImageAttributes() + extra + "/>";
}

std::string TextObjectAttributes(FixtureValues& v)
{
    return " posx=\"" + v.Number() + "\" posy=\"" + v.Number() + "\" width=\"" + v.Number() + "\" height=\"" +
           v.Number() + "\" size=\"" + v.Number() + "\"";
}

std::string TimeObject(FixtureValues& v)
{
    std::string xml = Open("TimeObject", TextObjectAttributes(v)) + v.ColorChild() + v.Element("TimeInfoType") +
                      v.Element("InteractionType") + "<TimePos>";
    for (const char* name : {"Hour1", "Hour2", "Minute1", "Minute2", "Delimiter"})
        xml += v.Position(name);
    xml += "</TimePos>";
    // Eleven images: 0 to 9 carry their digit as num, and the last one, i = 10, carries "#".
    for (int i = 0; i < 11; ++i) {
        const std::string num = i < 10 ? std::to_string(i) : "#";
        xml += "<TimeImage num=\"" + num + "\"" + v.ImageAttributes() + "/>";
    }
    return xml + Close("TimeObject");
}

// Writes the list in three runs, not as one group per menu: the icon positions, then the text
// positions, then the focus backgrounds. A count of 3 gives nine elements, with menupos running 1,
// 2, 3 in each run. A count of 0 leaves an empty MenuPositionObj.
std::string MenuPositions(FixtureValues& v, int count)
{
    std::string xml = "<MenuPositionObj>";
    for (int n = 1; n <= count; ++n)
        xml += "<MenuPosIconPos menupos=\"" + std::to_string(n) + "\" posx=\"" + v.Number() + "\" posy=\"" +
               v.Number() + "\"/>";
    for (int n = 1; n <= count; ++n) {
        xml += "<MenuTextPos menupos=\"" + std::to_string(n) + "\" posx=\"" + v.Number() + "\" posy=\"" + v.Number() +
               "\" width=\"" + v.Number() + "\" height=\"" + v.Number() + "\" align_h=\"" + v.Text() + "\" align_v=\"" +
               v.Text() + "\"/>";
    }
    for (int n = 1; n <= count; ++n)
        xml += "<MenuFocusBgPos menupos=\"" + std::to_string(n) + "\" posx=\"" + v.Number() + "\" posy=\"" +
               v.Number() + "\"/>";
    return xml + "</MenuPositionObj>";
}

} // namespace

// The element name is the two-digit icon number plus, where the type has one, a name. Icon 1 gives
// "MainMenuIcon01_Keypad" for any type. Icon 34 gives "MainMenuIcon34_Java" for PROJECT_ORMO_2X,
// "MainMenuIcon34_Dictionary" for PROJECT_FEATURE_TOUCH and plain "MainMenuIcon34" otherwise. The
// number must be at least 1, because the first table is read at icon - 1.
std::string MainMenuIconElement(ProjectType projectType, int icon)
{
    char number[8];
    std::snprintf(number, sizeof number, "%02d", icon);
    const std::string element = std::string("MainMenuIcon") + number;
    if (icon <= 33)
        return element + "_" + kIconNames[icon - 1];
    // The second table starts at icon 34, so 34 reads entry 0 and 47 reads the last one, entry 13;
    // icons 48 to 50 have a number only.
    if (projectType == PROJECT_ORMO_2X)
        return icon <= 47 ? element + "_" + kPallatix4IconNames[icon - 34] : element;
    if (icon == 34 && projectType == PROJECT_FEATURE_TOUCH)
        return element + "_Dictionary";
    return element;
}

// The nesting is kept by hand: a tag opened in one statement is often closed several statements
// later, so moving a line can break the XML. menuCount goes into MainMenuNum and also sets the
// number of focus, unfocus and position items, which have to agree with it.
ProjectFixture NonTouchThemeFixture(int salt, int menuCount)
{
    FixtureValues v(salt);
    std::string xml = v.Header() + "<ZorvaneTheme>" + v.Element("Version") + v.Element("Name");
    xml += "<GraphicComponent><Style>";
    // Both style tables come from Data/NonTouchStyleItems.h, so an item added there enters the
    // fixture without a change here.
    for (const auto& style : kNonTouchStyleItems)
        xml += StyleItem(v, style.name, false);
    for (const auto& font : kNonTouchFontItems)
        xml += StyleItem(v, font.name, true);
    for (const char* name : kStyleTypeTexts)
        xml += v.Element(name);
    xml += "<MainMenuIconType>" + v.Element("FocusIconType") + v.Element("UnfocusIconType") + "</MainMenuIconType>";
    xml += "</Style>" + ImageElement(v, "BaseImage");
    xml += Component(v, "IdleComponent") + "<IdleLayout>" + Open("IdleBg", " bgtype=\"" + v.Text() + "\"");
    xml += ImageElement(v, "IdleBgImage", " posx=\"" + v.Number() + "\" posy=\"" + v.Number() + "\"");
    xml += v.Animation("IdleBgAnimObj", 1) + "</IdleBg><IdleInfo>";
    xml += Open("PlmnObject", " posx=\"" + v.Number() + "\" posy=\"" + v.Number() + "\" size=\"" + v.Number() + "\"") +
           v.ColorChild() + Close("PlmnObject");
    xml += TimeObject(v);
    xml += Open("DateObject", TextObjectAttributes(v)) + v.ColorChild() + Close("DateObject");
    xml += v.Element("DelimiterAction") + "</IdleInfo></IdleLayout></IdleComponent>";

    xml += Component(v, "MainMenuComponent") + "<MainMenuLayout>" + v.Element("MainMenuType");
    xml += "<MainMenuNum>" + std::to_string(menuCount) + "</MainMenuNum>";
    xml += "<MainMenuOrderingType>position</MainMenuOrderingType>";
    xml += Open("MainMenuBG", " bgtype=\"" + v.Text() + "\"") + ImageElement(v, "MainMenuBgImage") +
           v.Animation("MainMenuBgAnimObj", 1) + Close("MainMenuBG");
    xml += "<MenuObject>" + v.Animation("FocusBgAnimObj", 1) + v.MenuItems("FocusMenuAnimObj", menuCount, 1) +
           v.MenuItems("UnfocusMenuAnimObj", menuCount, 1) + "</MenuObject>";
    xml += MenuPositions(v, menuCount) + "</MainMenuLayout></MainMenuComponent>";
    xml += ImageElement(v, "DialingImage") + ImageElement(v, "PopupImage") + ImageElement(v, "PreviewImage");
    xml += "<FontData src=\"" + v.Text() + "\"/></GraphicComponent>";
    xml += "<SoundComponent><Ringtone src=\"" + v.Text() + "\" stype=\"" + v.Text() + "\"/></SoundComponent>";
    xml += "</ZorvaneTheme>\n";
    return {xml, v.TakeImages()};
}

// The two 3.0 types share nearly all elements. The type shows in icon 34, which is named
// "Dictionary" for PROJECT_FEATURE_TOUCH, and in the images and styles which that type gets at the
// end.
ProjectFixture Pallatix3ThemeFixture(int salt, ProjectType projectType)
{
    const bool featureTouch = projectType == PROJECT_FEATURE_TOUCH;
    FixtureValues v(salt);
    std::string xml = v.Header() + "<ZorvaneThemePallatix3>" + v.Element("Version") + v.Element("Name") + v.Size("Lcd");
    for (int n = 1; n <= 6; ++n)
        xml += v.Slot("BatteryIcon" + std::to_string(n), false);
    for (const char* name : kPallatix3Images)
        xml += v.Slot(name, false);
    for (int icon = 1; icon <= 50; ++icon)
        xml += v.Slot(MainMenuIconElement(projectType, icon), false);
    for (const char* name : kRingtones)
        xml += "<" + std::string(name) + " src=\"" + v.Text() + "\"/>";
    for (const char* name : kPallatix3Styles)
        xml += v.ColorStyle(name);
    if (featureTouch) {
        for (const char* name : kFeatureTouchImages)
            xml += v.Slot(name, false);
        for (const char* name : kFeatureTouchStyles)
            xml += v.ColorStyle(name);
    }
    xml += "</ZorvaneThemePallatix3>\n";
    return {xml, v.TakeImages()};
}

// The root is the same as for 3.0, so the root name does not tell the two families apart; the
// elements below it do. The icon names are those of PROJECT_ORMO_2X, which also names icons 34 to
// 47.
ProjectFixture Pallatix4ThemeFixture(int salt)
{
    FixtureValues v(salt);
    std::string xml = v.Header() + "<ZorvaneThemePallatix3>" + v.Element("Version") + v.Element("Name") + v.Size("Lcd");
    // These four slots pass true to Slot, where the other slots in both Pallatix fixtures pass
    // false.
    for (const char* name : {"IdleWallpaper", "IdleWallpaperSetting", "LockScreen", "LockScreenSetting"})
        xml += v.Slot(name, true);
    for (const char* name : {"LockWallpaper", "PreviewImage", "PreviewLock", "PreviewTabrix", "ThumbnailImage"})
        xml += v.Slot(name, false);
    for (int icon = 1; icon <= 50; ++icon)
        xml += v.Slot(MainMenuIconElement(PROJECT_ORMO_2X, icon), false);
    for (const char* name : {"Style_B051", "Style_B071", "Style_B072L1", "Style_B072L1P", "Style_B073L2", "Style_B074"})
        xml += v.ColorStyle(name);
    xml += "</ZorvaneThemePallatix3>\n";
    return {xml, v.TakeImages()};
}

// Loads the text and writes it out again, so that hand-built fixture text can be compared with
// text the XML layer has saved, without differences that come from the serialiser itself. Text
// that does not load gives an empty string.
std::string NormalisedXml(const std::string& xml)
{
    XmlDocument document;
    return document.LoadText(xml) ? document.ToText() : std::string();
}
