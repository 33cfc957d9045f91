#pragma once

// The theme record of a feature phone without touch (project type 0), read from the theme file
// "theme.xml" with the root "ZorvaneTheme": the theme's styles, fonts, images, idle clock, main-
// menu layout and ringtone. Fields are named after the elements and attributes of the file. The
// full frame sequences of the animations live in the project file; here each animation keeps its
// header and its first frame.

#include "Data/RecordParts.h"

// A colour with its brightness step and opacity: a style element's "Color" child (attributes
// "red", "green", "blue"), its "Brightness" and its "Opacity" child (attribute "value" each).
struct NonTouchStyleItem {
    NumberField red;
    NumberField green;
    NumberField blue;
    NumberField Brightness; // -20 to 20
    NumberField Opacity;    // percent, 0 to 100
    friend bool operator==(const NonTouchStyleItem&, const NonTouchStyleItem&) = default;
};

// A text colour and its font: a style element with the further child "Font".
struct NonTouchFontItem {
    NonTouchStyleItem style;
    FontRecord font;
    friend bool operator==(const NonTouchFontItem&, const NonTouchFontItem&) = default;
};

struct NonTouchComponent {
    ShortField gtype; // component kind
    PathField src;    // file name in the "ThemeData" folder
    friend bool operator==(const NonTouchComponent&, const NonTouchComponent&) = default;
};

struct NonTouchPlmnObject {
    NumberField posx;
    NumberField posy;
    NumberField size; // font size
    RgbRecord color;  // the "Color" child
    friend bool operator==(const NonTouchPlmnObject&, const NonTouchPlmnObject&) = default;
};

struct NonTouchTextObject {
    NumberField posx;
    NumberField posy;
    NumberField width;
    NumberField height;
    NumberField size;
    RgbRecord color; // the "Color" child
    friend bool operator==(const NonTouchTextObject&, const NonTouchTextObject&) = default;
};

// One "TimeImage" element.
struct NonTouchTimeImage {
    NumberField num; // "0" to "9", or "#" for the delimiter
    NonTouchImageRecord image;
    friend bool operator==(const NonTouchTimeImage&, const NonTouchTimeImage&) = default;
};

struct NonTouchMenuPosition {
    ShortField menupos; // position number from 1
    NumberField posx;
    NumberField posy;
    friend bool operator==(const NonTouchMenuPosition&, const NonTouchMenuPosition&) = default;
};

struct NonTouchMenuTextPosition {
    ShortField menupos;
    NumberField posx;
    NumberField posy;
    NumberField width;
    NumberField height;
    ShortField align_h;
    ShortField align_v;
    friend bool operator==(const NonTouchMenuTextPosition&, const NonTouchMenuTextPosition&) = default;
};

// Entries 0 to 9 of TimeImage are the digits, entry 10 the delimiter.
inline constexpr int kTimeImageCount = 11;

// List entry i of the main-menu lists belongs to main-menu position i + 1; entries beyond the
// file's items stay empty.
struct NonTouchThemeRecord {
    ShortField Version;
    PathField Name;
    NonTouchStyleItem BackgroundOverlay;
    NonTouchStyleItem ListFocus;
    NonTouchStyleItem ListEffect;
    NonTouchStyleItem PatternBackground;
    NonTouchStyleItem PatternColor;
    NonTouchStyleItem IndicatorBackground;
    NonTouchStyleItem IndicatorBackgroundEffect;
    NonTouchStyleItem TitleBackground;
    NonTouchStyleItem TitleBackgroundEffect;
    NonTouchStyleItem SoftkeyBackground;
    NonTouchStyleItem SoftkeyBackgroundEffect;
    NonTouchStyleItem TitleSoftkeyLine;
    NonTouchStyleItem PopupBackground;
    NonTouchStyleItem UnfocusMainMenuIcon;
    NonTouchStyleItem FocusMainMenuIcon;
    NonTouchStyleItem IndicatorIcon;
    ShortField IndicatorIconOutlineColor;
    NonTouchFontItem TitleFont;
    NonTouchStyleItem ListIcon;
    NonTouchStyleItem FocusListIcon;
    NonTouchFontItem ListFont;
    NonTouchFontItem FocusListFont;
    NonTouchStyleItem SoftkeyIcon;
    NonTouchFontItem SoftkeyFont;
    NonTouchStyleItem Animation;
    NonTouchStyleItem AnimationEffect;
    NonTouchStyleItem AnimationShadow;
    NonTouchStyleItem PopupFocus;
    NonTouchFontItem PopupTitleFont;
    NonTouchFontItem PopupListFont;
    NonTouchFontItem PopupFocusListFont;
    NonTouchStyleItem PopupListIcon;
    NonTouchStyleItem PopupFocusListIcon;
    NonTouchStyleItem PopupAnimation;
    NonTouchStyleItem PopupAnimationEffect;
    NonTouchStyleItem PopupAnimationShadow;
    NonTouchFontItem PopupSoftkeyFont;
    NonTouchStyleItem PopupListLine;
    NonTouchStyleItem PopupTitleBackground;
    NonTouchStyleItem PopupTitleBackgroundEffect;
    NonTouchStyleItem PopupSoftkeyBackground;
    NonTouchStyleItem PopupSoftkeyBackgroundEffect;
    NonTouchStyleItem DialingFont;
    NonTouchStyleItem DialingFontBG;
    NonTouchStyleItem ScrollBar;
    NonTouchStyleItem PopupScrollBar;
    NonTouchStyleItem PopupSoftkeyIcon;
    ShortField FontType;
    ShortField FocusIconType;
    ShortField UnfocusIconType;
    ShortField ListMenuIconType;
    ShortField ListFocusType;
    ShortField AnimationType;
    ShortField MusicPlayerLayoutType;
    ShortField IndicatorBackgroundType;
    ShortField TitleBackgroundType;
    ShortField SoftkeyBackgroundType;
    ShortField PopupTitleBackgroundType;
    ShortField PopupSoftkeyBackgroundType;
    NonTouchStyleItem ListLine;
    NonTouchImageRecord BaseImage;
    NonTouchImageRecord IdleBgImage;
    PositionRecord IdleBgImagePos; // "posx", "posy" of the IdleBgImage element
    AnimObjectHeader IdleBgAnimObj;
    ShortField IdleBgType;
    NonTouchPlmnObject PlmnObject;
    ShortField TimeInfoType;
    NonTouchTimeImage TimeImage[kTimeImageCount];
    ShortField InteractionType;
    NonTouchTextObject TimeObject;
    PositionRecord TimePosHour1;
    PositionRecord TimePosHour2;
    PositionRecord TimePosMinute1;
    PositionRecord TimePosMinute2;
    PositionRecord TimePosDelimiter;
    NonTouchTextObject DateObject;
    ShortField DelimiterAction;
    NonTouchComponent IdleComponent;
    ShortField MainMenuType;
    NumberField MainMenuNum;
    ShortField MainMenuOrderingType; // "application" or "position"
    NonTouchImageRecord MainMenuBgImage;
    AnimObjectHeader MainMenuBgAnimObj;
    ShortField MainMenuBgType;
    AnimObjectHeader FocusBgAnimObj;
    MenuAnimRecord FocusMenuAnimObj[kMenuAnimListSize];
    MenuAnimRecord UnfocusMenuAnimObj[kMenuAnimListSize];
    NonTouchMenuPosition MenuPosIconPos[kMenuAnimListSize];
    NonTouchMenuTextPosition MenuTextPos[kMenuAnimListSize];
    NonTouchMenuPosition MenuFocusBgPos[kMenuAnimListSize];
    NonTouchComponent MainMenuComponent;
    NonTouchImageRecord DialingImage;
    NonTouchImageRecord PopupImage;
    NonTouchImageRecord PreviewImage;
    PathField FontData;
    PathField Ringtone;
    ShortField RingtoneType;
    friend bool operator==(const NonTouchThemeRecord&, const NonTouchThemeRecord&) = default;
};
