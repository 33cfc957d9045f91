#pragma once

// The designer's ribbon: what it holds and where, as tables of command ids.

#include <map>

class CCommandActions;
class QIcon;
class CRibbonBar;
class QMenu;
class QToolButton;

// Menus of the ribbon, by the program's menu ids.
inline constexpr int kMenuHelp = 118;
inline constexpr int kMenuStyle = 200;
inline constexpr int kMenuZoom = 308;
inline constexpr int kMenuScenesNonTouch = 317;
inline constexpr int kMenuIntro = 354;
inline constexpr int kMenuScenesPallatix3 = 386;
inline constexpr int kMenuScenesPallatix4 = 387;
inline constexpr int kMenuUpdate = 421;
inline constexpr int kMenuEmulator = 1; // the sub-items of Run Emulator; no menu of its own

// The parts of the ribbon that the frame changes later.
struct RibbonButtons {
    QToolButton* workingWindow = nullptr;   // its menu lists the scenes of the project type
    QToolButton* animationWindow = nullptr; // relabelled per project type
    std::map<int, QMenu*> menus;            // by menu id
};

// Fills an empty ribbon: the application button and its menu (without the recent files), the
// quick-access toolbar, the tab-row buttons and the categories Home, View and Help.
RibbonButtons BuildRibbon(CRibbonBar& ribbon, CCommandActions& actions);

// Makes the icon theme that the set-up installs the one searched for the names that the
// desktop's theme lacks (or the theme, without a desktop theme); before the first icon.
void UseIconThemes();
// The program's icon: the installed one of the icon theme, else the one built in.
QIcon ProgramIcon();
