#pragma once

// The touch emulator's view of the three Pallatix 3.0 renderers (project types 1 and 2).

#include "Screens/TouchEmulatorScreens.h"

class CPallatix3IdleScreen;
class CPallatix3MainMenuScreen;
class CPallatix3SubmenuScreen;

class CPallatix3EmulatorScreens final : public ITouchEmulatorScreens {
public:
    // The renderers are the view's, bound to the open project; none is owned.
    CPallatix3EmulatorScreens(CPallatix3IdleScreen& idle, CPallatix3MainMenuScreen& mainMenu,
                              CPallatix3SubmenuScreen& submenu);

    TouchFamily Family() const override { return TouchFamily::Pallatix3; }
    bool IsBound() const override;
    PixelSize Lcd() const override;
    std::string ModelName() const override;
    ThemeRect IndicatorRect() const override;
    ThemeRect MorePanelRect() const override;
    ThemeRect SoftKeyRect() const override;
    bool HasFlashLockScreen() const override { return false; }
    std::string LockScreenFlashName() const override { return {}; }

    void DrawBackground(QImage& target) override;
    void DrawIdle(QImage& target, float scale, ThemePoint origin) override;
    void DrawMainMenu(QImage& target, float scale, ThemePoint origin) override;
    void DrawList(QImage& target, float scale, ThemePoint origin, int panelOffset) override;
    void DrawAppView(QImage& target, float scale, ThemePoint origin) override;
    void DrawLockScreen(QImage&, float, ThemePoint) override { }

    void PressIdle(ThemePoint window) override;
    void MoveIdle(ThemePoint window) override;
    int IdleSwipeFramesLeft() const override;
    void StepIdleIcons() override;

    bool PressMainMenu(float scale, ThemePoint window, ThemePoint relative) override;
    void MoveMainMenu(ThemePoint window) override;
    int MainMenuSwipeFramesLeft() const override;
    int MainMenuPageCount() override;
    int MainMenuPage() const override;
    void SetMainMenuPage(int page) override;
    bool HitsMyApplication(ThemePoint relative) override;

    void StopSwipes() override;
    void FlipIdlePage(int direction) override;
    void FlipMainMenuPage(int direction) override;
    void StartSwipes(ThemePoint window) override;
    void SetPanelState(int state) override;

    void ResetAppView() override;
    void StartAppLaunch() override;
    int StepAppLaunch() override;
    void CloseAppView() override;
    bool AppMouseDown(float scale, ThemePoint relative) override;
    bool AppMouseMove(float scale, ThemePoint relative) override;
    void AppMouseUp() override;

private:
    CPallatix3IdleScreen& m_Idle;
    CPallatix3MainMenuScreen& m_MainMenu;
    CPallatix3SubmenuScreen& m_Submenu;
    // Whether the last press on the main menu holds the page: on "KEL3" only a press on an icon
    // cell or a shortcut item does.
    bool m_bMenuHeld = true;
};
