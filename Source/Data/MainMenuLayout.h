#pragma once

// The main-menu layout of a screen class (Pallatix 4.0 handsets): one entry per main-menu icon
// slot MainMenuIcon01 to MainMenuIcon50, telling whether and where the application shows.

#include "Data/PallatixThemeRecords.h"

#include <array>

enum MainMenuEntry : int {
    MENU_ENTRY_NONE = 0, // the application does not exist on this resolution
    MENU_ENTRY_DOCK = 1, // a fixed entry of the dock below the pages
    MENU_ENTRY_PAGE = 2, // an icon on the main-menu pages
};

using MainMenuLayout = std::array<int, kMainMenuIconCount>;

// The layout table of screen classes 3 (240 wide, not 320 high), 4 (320 wide) and 5 (480 wide);
// nullptr for any other class. The tables live as long as the program.
const MainMenuLayout* MainMenuLayoutOfScreenClass(int screenClass);
