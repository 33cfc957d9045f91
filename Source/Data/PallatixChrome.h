#pragma once

// The Pallatix chrome as CThemeCommon keeps it: the status-bar, signal and battery image slots,
// the main-menu chrome component ids and the kinds of screen the status bars are set up for.
// Positions and sizes are screen pixels of the unzoomed phone screen.

#include "Data/ThemeValues.h"

#include <array>
#include <string>

// An image of the chrome: its file name and its size as the record stores it (or as measured).
struct ThemeImageSlot {
    std::string name;
    int width = 0;
    int height = 0;
    friend bool operator==(const ThemeImageSlot&, const ThemeImageSlot&) = default;
};

inline constexpr int kPallatixSignalSlots = 9;  // RSSI levels 1 to 5, airplane, search, no SIM, no service
inline constexpr int kPallatixBatterySlots = 6; // battery levels 1 to 6
inline constexpr int kDefaultSignalShown = 4;
inline constexpr int kDefaultBatteryShown = 5;

struct Pallatix3ImageSlots {
    std::array<ThemeImageSlot, 2> statusBar; // 0 vertical, 1 horizontal
    int signalShown = kDefaultSignalShown;   // 0 to 8
    std::array<ThemeImageSlot, kPallatixSignalSlots> signal;
    int batteryShown = kDefaultBatteryShown; // 0 to 5
    std::array<ThemeImageSlot, kPallatixBatterySlots> battery;
};

// The screen a status bar is set up for.
enum class PallatixStatusScreen {
    Idle = 0,
    MainMenu = 1,
    Keep = 2,    // the Pallatix 4.0 slots stay as they are
    Submenu = 3, // submenus and application views
    Application = 4,
};

// Selection types of the Pallatix chrome (the renderers' component types).
inline constexpr int kPallatixSelectNone = -1;
inline constexpr int kPallatixSelectSignal = 3;
inline constexpr int kPallatixSelectBattery = 4;
inline constexpr int kPallatixSelectItemFirst = 5; // 5 to 11: shortcut items, page-bar elements, dock icons
inline constexpr int kPallatixSelectItemLast = 11;

// Main-menu chrome component ids of Pallatix 3.0; m_rcPageBarElements is indexed by id - 22.
inline constexpr int kPageBarFirstId = 22;
inline constexpr int kPageBarBackground = 22;
inline constexpr int kPageBarShortcutBar = 27;
inline constexpr int kPageBarShortcutPressed = 28;
inline constexpr int kPageBarMenuElement = 29;
inline constexpr int kPageBarFirstLabel = 30;
inline constexpr int kPageBarButtonAndPages = 31;
inline constexpr int kPageBarElementCount = 10;
// The page-bar element index of the pressed shortcut bar.
inline constexpr int kPageBarPressedIndex = kPageBarShortcutPressed - kPageBarFirstId;

inline constexpr int kPallatix3ShortcutItems = 3;
inline constexpr int kPallatix4DockIcons = 4;    // at most five fixed entries, one of them not drawn
inline constexpr int kPallatixMaxPageImages = 8; // "Page_Focus_01.png" to "Page_Focus_08.png"
inline constexpr int kPallatix4MaxIndicatorDots = 8;

// Platform indices of a Pallatix 3.0 project (CThemeCommon::GetPallatixPlatformIndex).
inline constexpr int kPallatixKel1 = 0;
inline constexpr int kPallatixKel2 = 1;
inline constexpr int kPallatixKel3 = 2;

// Entries of Pallatix3ThemeRecord::Style that colour the chrome.
inline constexpr int kStyleShortcutBar = 27;     // Style_B114L1
inline constexpr int kStyleShortcutPressed = 28; // Style_B115L1
inline constexpr int kStyleShortcutLabel = 30;   // Style_B117L1
inline constexpr int kStylePageBar = 31;         // Style_B118L1
