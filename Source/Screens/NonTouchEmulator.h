#pragma once

// The feature-phone emulator without its window: which screen the handset shows, the main-menu
// focus, the dialled digits, the two animation timers, and the keys of the skin and the keyboard.
// It draws the view's four feature-phone screens through their emulator operations into a
// window-sized image and the skin over them. The window (Screens/Windows/NonTouchEmulatorWnd.h)
// turns its events into these calls and serves the timers.

#include "Screens/EmulatorSkin.h"
#include "Screens/EmulatorState.h"

#include <filesystem>
#include <vector>

class CEmulatorSkinDB;
class CNonTouchDialScreen;
class CNonTouchIdleScreen;
class CNonTouchListScreen;
class CNonTouchMainMenuScreen;
class IEmulatorTimers;
class QImage;
struct NonTouchProjectRecord;

enum NonTouchEmulatorTimer : int {
    TIMER_IDLE_ANIMATION = 0,
    TIMER_MENU_ANIMATION = 1,
};

// The main-menu focus moves of one item: the item that each arrow leads to.
struct NavigationEntry {
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const NavigationEntry&, const NavigationEntry&) = default;
};

// The main-menu grid's moves for itemCount items: grid type 1 three columns, 2 four columns, any
// other type no moves (every entry item 0). Down from the bottom row goes to the top of the next
// column, up from the top row to the bottom of the previous one; the last and first items are
// joined. A move that would leave the items (fewer items than columns) stays on the item.
std::vector<NavigationEntry> BuildNavigationTable(int itemCount, int gridType);

class CNonTouchEmulator {
public:
    struct Screens {
        CNonTouchIdleScreen* pIdle = nullptr;
        CNonTouchMainMenuScreen* pMainMenu = nullptr;
        CNonTouchDialScreen* pDial = nullptr;
        CNonTouchListScreen* pList = nullptr;
    };

    // The screens are the view's, bound to the open project; none is owned.
    CNonTouchEmulator(Screens screens, IEmulatorTimers& timers);

    // The data folder's "Resources" folder; the skins are in its "Emulator" folder.
    void SetEmulatorFolder(const std::filesystem::path& resourceFolder);
    // Reads the LCD size and the main menu's item count, builds the navigation table and loads the
    // handset's skin. The window then has the layout's size; a problem is for the user to read.
    EmulatorSkinProblem InitEmulator(CEmulatorSkinDB& skinTable, const NonTouchProjectRecord& project,
                                     int menuGridType);

    // The window opened: the idle screen, focus on item 4, every animation and the digits cleared.
    void Open();
    // The window closed: animations, digits and timers stopped.
    void Close();
    // The window lost or got the focus: losing it stops the animations.
    void Deactivate();

    // Draws the current screen and the skin into a window-sized image.
    void Paint(QImage& target);
    // A click in the window: the skin key under the point, if any, is pressed. True when a key was
    // hit (the window repaints).
    bool Click(ThemePoint point);
    // A key of the skin, by SkinKey.
    void PressSkinKey(int key);
    // A key of the keyboard (virtual-key numbers, Screens/VirtualKeys.h).
    void HandleKey(int key);
    // Timer id fired. True when the screen changed (the window repaints).
    bool OnTimer(int id);

    bool IsOpen() const { return m_bOpen; }
    EmulatorState State() const { return m_nScreenState; }
    int FocusItem() const { return m_nFocusItem; }
    const EmulatorSkinLayout& Skin() const { return m_Skin; }
    const std::vector<NavigationEntry>& NavigationTable() const { return m_aNavTable; }

private:
    void StopIdleAnimation();
    void StopMenuAnimation();
    void ApplyLeavingEffects();
    void MoveFocus(int key);
    void TypeDigit(bool fromSkin, int key);
    void StartTimer(int id, int milliseconds);

    Screens m_Screens;
    IEmulatorTimers& m_Timers;
    std::filesystem::path m_strEmulatorFolder;
    EmulatorSkinLayout m_Skin;
    std::vector<NavigationEntry> m_aNavTable;
    EmulatorState m_nScreenState = EmulatorState::Idle;
    int m_nFocusItem = 4;
    bool m_bOpen = false;
};
