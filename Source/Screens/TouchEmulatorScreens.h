#pragma once

// What a touch emulator asks of its family's three renderers (idle, main menu, submenu with the
// application view) and of the project record, so that one emulator core serves Pallatix 3.0 and
// Pallatix 4.0. Window points are pixels of the emulator window; a relative point is measured
// from the phone screen's top-left corner in the window.

#include "Data/ThemeValues.h"

#include <string>

class QImage;

enum class TouchFamily { Pallatix3, Pallatix4 };

class ITouchEmulatorScreens {
public:
    virtual ~ITouchEmulatorScreens() = default;

    virtual TouchFamily Family() const = 0;
    // Whether the theme and project records are bound (nothing is drawn or read otherwise).
    virtual bool IsBound() const = 0;
    // The theme's LCD size, the handset model and the indicator bar (LCD pixels).
    virtual PixelSize Lcd() const = 0;
    virtual std::string ModelName() const = 0;
    virtual ThemeRect IndicatorRect() const = 0;
    // Pallatix 3.0: the closed more panel's handle and the right soft key (LCD pixels), as the
    // last list preview placed them; empty for Pallatix 4.0.
    virtual ThemeRect MorePanelRect() const = 0;
    virtual ThemeRect SoftKeyRect() const = 0;
    // Pallatix 4.0: the lock screen is a Flash movie, and its file in the project's "ThemeData".
    virtual bool HasFlashLockScreen() const = 0;
    virtual std::string LockScreenFlashName() const = 0;

    // Drawing at the emulator's scale with the screen's corner at origin.
    virtual void DrawBackground(QImage& target) = 0;
    virtual void DrawIdle(QImage& target, float scale, ThemePoint origin) = 0;
    virtual void DrawMainMenu(QImage& target, float scale, ThemePoint origin) = 0;
    virtual void DrawList(QImage& target, float scale, ThemePoint origin, int panelOffset) = 0;
    virtual void DrawAppView(QImage& target, float scale, ThemePoint origin) = 0;
    virtual void DrawLockScreen(QImage& target, float scale, ThemePoint origin) = 0;

    // The idle screen under the held button.
    virtual void PressIdle(ThemePoint window) = 0;
    virtual void MoveIdle(ThemePoint window) = 0;
    virtual int IdleSwipeFramesLeft() const = 0;
    // Pallatix 3.0: the clock's step of the signal and battery images.
    virtual void StepIdleIcons() = 0;

    // The main menu under the held button; true when the press changed what is drawn.
    virtual bool PressMainMenu(float scale, ThemePoint window, ThemePoint relative) = 0;
    virtual void MoveMainMenu(ThemePoint window) = 0;
    virtual int MainMenuSwipeFramesLeft() const = 0;
    virtual int MainMenuPageCount() = 0;
    virtual int MainMenuPage() const = 0;
    virtual void SetMainMenuPage(int page) = 0;
    virtual bool HitsMyApplication(ThemePoint relative) = 0;

    // Both paging screens: every swipe stopped (and no main-menu item pressed), a page flipped
    // (1 the next page, else the previous one), the swipe from the release point started.
    virtual void StopSwipes() = 0;
    virtual void FlipIdlePage(int direction) = 0;
    virtual void FlipMainMenuPage(int direction) = 0;
    virtual void StartSwipes(ThemePoint window) = 0;

    // Pallatix 3.0: which panel the list screen shows (0 list, 1 more panel, 2 quick panel).
    virtual void SetPanelState(int state) = 0;

    // The application view of the exported theme application.
    virtual void ResetAppView() = 0;   // shown view 0, no button pressed
    virtual void StartAppLaunch() = 0; // the launch counter + 1, 0 after 9
    virtual int StepAppLaunch() = 0;   // the fade timer's step; 0 ends the fade
    virtual void CloseAppView() = 0;   // counter 0, shown view 0, no button pressed
    virtual bool AppMouseDown(float scale, ThemePoint relative) = 0;
    virtual bool AppMouseMove(float scale, ThemePoint relative) = 0;
    virtual void AppMouseUp() = 0;
};
