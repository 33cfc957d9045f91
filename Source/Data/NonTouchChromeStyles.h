#pragma once

// The feature-phone chrome as CThemeCommon keeps it: the styles loaded from the theme record, the
// bar rectangles from the project record, and the item rectangles of the last draw. Positions and
// sizes are screen pixels of the unzoomed phone screen.

#include "Data/NonTouchElementKind.h"
#include "Data/ThemeValues.h"

#include <array>
#include <string>

// What the chrome draws over a feature-phone screen while the author edits a style: nothing, the
// popup sample or the list sample.
enum class StyleSample : int {
    None = 0,
    Popup = 1,
    List = 2,
};

// Items of the soft-key bar.
inline constexpr int kSoftkeyLeft = 0;
inline constexpr int kSoftkeyCentre = 1;
inline constexpr int kSoftkeyRight = 2;

struct NonTouchSoftkey {
    std::string text; // the soft-key text; for the centre item the file name of its image
    ThemeRect rect;   // as last drawn; zero before the first draw
};

struct NonTouchSoftkeyBar {
    ThemeRect bar; // the project's TargetInfo/SoftkeyInfo
    ThemeColor background;
    ThemeColor backgroundEffect;
    ThemeColor icon; // tint of the centre image
    ThemeFont font;
    std::array<NonTouchSoftkey, 3> items;
};

struct NonTouchIndicatorBar {
    ThemeRect bar;        // the project's TargetInfo/IndicatorInfo
    ThemeRect signalIcon; // as last drawn; zero before the first draw
    ThemeColor background;
    ThemeColor backgroundEffect;
    ThemeColor icon;       // tint of the signal image
    int outlineChoice = 1; // 0 white outline, 1 black outline
};

// The styles of the popup and list samples, each from the theme field of the same name.
struct NonTouchPopupStyle {
    ThemeColor background;              // PopupBackground
    ThemeColor focus;                   // PopupFocus
    ThemeFont titleFont;                // PopupTitleFont
    ThemeFont listFont;                 // PopupListFont
    ThemeFont focusListFont;            // PopupFocusListFont
    ThemeColor listIcon;                // PopupListIcon
    ThemeColor focusListIcon;           // PopupFocusListIcon
    ThemeColor animation;               // PopupAnimation
    ThemeFont softkeyFont;              // PopupSoftkeyFont
    ThemeColor listLine;                // PopupListLine
    ThemeColor scrollBar;               // PopupScrollBar
    ThemeColor softkeyIcon;             // PopupSoftkeyIcon
    ThemeColor titleBackground;         // PopupTitleBackground
    ThemeColor titleBackgroundEffect;   // PopupTitleBackgroundEffect
    ThemeColor softkeyBackground;       // PopupSoftkeyBackground
    ThemeColor softkeyBackgroundEffect; // PopupSoftkeyBackgroundEffect
};
