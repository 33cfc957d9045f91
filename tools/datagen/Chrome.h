#pragma once

// The phone's own chrome: the handset files that every project load copies into ThemeData, the
// colour skins' images and the theme images of the status bar, soft keys, tabs and panels that the
// showcase templates hold. Sizes follow the screen width (k = width / 240).

#include "Data/DataFolderNames.h"

#include <QColor>
#include <QImage>

#include <string>
#include <string_view>

struct Palette;
using DataFolderNames::ScreenSize;

// The colours of a colour skin.
struct SkinColors {
    QColor base;  // headers, tabs, soft keys
    QColor light; // list rows and highlights
    QColor text;  // text on base
};
// Skin i (0 to 49) in the order of the skin names (strings 5501 to 5550).
SkinColors SkinColorsOf(int skin);
// The index of a skin name, -1 for none.
int SkinIndexOf(std::string_view name);

// The images a colour skin replaces in ThemeData (the theme's slots of the same names).
inline constexpr std::string_view kSkinImageFiles[] = {
    "TabBG.9.png",          "TabFocusBG.9.png",      "StatusBarBGHeader.9.png", "StatusBarBGTitlePage.9.png",
    "MorePanelBG.9.png",    "MorePanelBGClosed.png", "MorePanelBGPressed.png",  "SoftKeyLeftText.png",
    "SoftKeyRightText.png", "SoftKeyLeftIcon.png",   "SoftKeyRightIcon.png",
};
QImage SkinImage(std::string_view file, const SkinColors& colors, ScreenSize lcd);

// The handset files of each family (names from DataFolderNames); a null image for an unknown name.
QImage NonTouchHandsetImage(std::string_view file);
QImage Pallatix3HandsetImage(std::string_view file, ScreenSize lcd);
QImage Pallatix4HandsetImage(std::string_view file, ScreenSize lcd);

// Theme images in a showcase's colours.
QImage BatteryIcon(int level, int width, int height, const Palette& palette); // level 1 to 6
QImage SignalIcon(int kind, int width, int height, const Palette& palette);   // kind 1 to 9
QImage StatusBar(int width, int height, const QColor& color);
QImage ButtonImage(int width, int height, const QColor& color, bool pressed);
QImage PageDot(int size, const QColor& color, bool focused);
