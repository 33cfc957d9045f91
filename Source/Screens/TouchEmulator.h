#pragma once

// The touch emulator without its window, for both Pallatix families: which screen the phone
// shows (idle, main menu, list or application view, and the Pallatix 4.0 lock screen), presses,
// drags and releases of the left button on the screen and the skin's keys, the Backspace and
// Enter keys, the panel slide, page flips and the six timers. It draws through the family's
// renderers (Screens/TouchEmulatorScreens.h) into a window-sized image with the skin around it.
// The windows (Screens/Windows/Pallatix3EmulatorWnd.h, Pallatix4EmulatorWnd.h) turn their events
// into these calls and serve the timers.

#include "Screens/EmulatorSkin.h"
#include "Screens/EmulatorState.h"
#include "Screens/TouchEmulatorScreens.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class CEmulatorSkinDB;
class IEmulatorFlashScreen;
class IEmulatorTimers;
class QImage;

enum TouchEmulatorTimer : int {
    TIMER_CLOCK = 2,
    TIMER_PANEL_SLIDE = 3,
    TIMER_DRAG = 4,
    TIMER_TAP = 5,
    TIMER_MENU_SCROLL = 6,
    TIMER_APP_FADE = 7,
};

enum class SlideDirection { None, Positive, Negative };

// What a tap can hit, in the order the window tests them.
enum class TouchHitSlot { None, Back, End, Send, HomeMenu, Indicator, MorePanel, SoftKey, Lock, UnLock };

struct TouchHitArea {
    TouchHitSlot slot;
    ThemeRect rect; // window pixels
};

// The keyframe offsets of a panel slide and whether the panel is open afterwards.
struct PanelSlide {
    std::array<int, 4> offsets {};
    bool bOpenAfter = false;
};
PanelSlide PanelSlideOf(SlideDirection direction, bool panelOpen);

// The screen's scale in the skin by family and screen-size class.
float TouchEmulatorScale(TouchFamily family, int screenClass);

// The skin row a model without a row of its own takes: Pallatix 4.0 has one per screen class
// (3, 4, 5), Pallatix 3.0 takes the first row of its LCD size.
std::string TouchFallbackModel(TouchFamily family, int screenClass);

// The Flash lock screen's size: 240 x 400 for screen classes 3 and 5, 240 x 360 for class 4.
PixelSize FlashLockScreenSize(int screenClass);

class CTouchEmulator {
public:
    // The renderers are the view's; the flash screen only for Pallatix 4.0 (may be null).
    CTouchEmulator(ITouchEmulatorScreens& screens, IEmulatorTimers& timers, IEmulatorFlashScreen* flash = nullptr);

    // The data folder's "Resources" folder, where the skins are in "Emulator", and the project's.
    void SetEmulatorFolder(const std::filesystem::path& resourceFolder);
    void SetProjectFolder(const std::filesystem::path& projectFolder) { m_strProjectFolder = projectFolder; }
    // Loads the skin and starts: the idle screen with the clock running, or in application mode
    // the application view's launch on the last main-menu page. A skin problem is for the user.
    EmulatorSkinProblem InitEmulator(CEmulatorSkinDB& skinTable, bool applicationMode);

    void Press(ThemePoint point);
    void Move(ThemePoint point);
    void Release(ThemePoint point);
    // Backspace or Enter (virtual-key numbers); every other key only repaints.
    void KeyUp(int key);
    void Activate(bool active);
    // Timer id fired.
    void OnTimer(int id);
    // The window closes: timers stopped, panel closed, main menu back on page 0.
    void Close();

    // Background, screen and skin into a window-sized image.
    void Paint(QImage& target);

    EmulatorState State() const { return m_nScreenState; }
    bool IsAppView() const { return m_bAppView; }
    bool IsPanelOpen() const { return m_bPanelOpen; }
    SlideDirection Slide() const { return m_nSlideDirection; }
    int SlideStep() const { return m_nSlideStep; }
    int SlideOffset() const { return m_anSlideOffset[static_cast<std::size_t>(m_nSlideStep)]; }
    int ClockInterval() const { return m_nClockInterval; }
    float Scale() const { return m_fScale; }
    EmulatorState StateBeforeLock() const { return m_nStateBeforeLock; }
    const EmulatorSkinLayout& Skin() const { return m_Skin; }
    const std::vector<TouchHitArea>& HitAreas() const { return m_arcHit; }
    ThemeRect ScreenRect() const { return m_rcScreen; }
    TouchHitSlot HitSlotAt(ThemePoint point) const;

private:
    bool IsPallatix4() const;
    bool OnScreen(ThemePoint point) const;
    ThemePoint Relative(ThemePoint point) const;
    ThemeRect Scaled(ThemeRect lcd) const;
    void BuildHitAreas();
    void Tap(TouchHitSlot slot, ThemePoint point);
    void TapSubmenu(TouchHitSlot slot);
    void Lock();
    void SetSlide(SlideDirection direction);
    void StartSlide();
    void OpenSubmenu(ThemePoint point);
    void LaunchAppView();
    void CloseAppView();
    void AfterRelease();
    void LoadFlashLockScreen();
    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

    ITouchEmulatorScreens& m_Screens;
    IEmulatorTimers& m_Timers;
    IEmulatorFlashScreen* m_pFlash;
    std::filesystem::path m_strEmulatorFolder;
    std::filesystem::path m_strProjectFolder;
    EmulatorSkinLayout m_Skin;
    std::vector<TouchHitArea> m_arcHit;
    PixelSize m_Lcd;
    int m_nScreenClass = 0;
    float m_fScale = 1.0f;
    ThemeRect m_rcScreen;
    EmulatorState m_nScreenState = EmulatorState::Idle;
    EmulatorState m_nStateBeforeLock = EmulatorState::Idle;
    bool m_bUnlockedSinceLock = false;
    bool m_bButtonDown = false;
    bool m_bTapWindow = false;
    std::array<int, 4> m_anSlideOffset {};
    int m_nSlideStep = 0;
    SlideDirection m_nSlideDirection = SlideDirection::None;
    bool m_bPanelOpen = false;
    bool m_bAppView = false;
    int m_nDragDirection = 0;
    ThemePoint m_ptPress = {-1, -1};
    int m_nClockInterval = 1000;
};
