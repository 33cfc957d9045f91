#pragma once

// The touch emulator's view of the three Pallatix 4.0 renderers (project type 3).

#include "Screens/TouchEmulatorScreens.h"

class CPallatix4IdleScreen;
class CPallatix4MainMenuScreen;
class CPallatix4SubmenuScreen;

class CPallatix4EmulatorScreens final : public ITouchEmulatorScreens {
public:
    // The renderers are the view's, bound to the open project; none is owned.
    CPallatix4EmulatorScreens(CPallatix4IdleScreen& idle, CPallatix4MainMenuScreen& mainMenu,
                              CPallatix4SubmenuScreen& submenu);

    TouchFamily Family() const override { return TouchFamily::Pallatix4; }
    bool IsBound() const override;
    PixelSize Lcd() const override;
    std::string ModelName() const override;
    ThemeRect IndicatorRect() const override;
    // The Pallatix 4.0 list has no panels.
    ThemeRect MorePanelRect() const override { return {}; }
    ThemeRect SoftKeyRect() const override { return {}; }
    bool HasFlashLockScreen() const override;
    std::string LockScreenFlashName() const override;

    // The window is not filled behind the skin.
    void DrawBackground(QImage&) override { }
    void DrawIdle(QImage& target, float scale, ThemePoint origin) override;
    void DrawMainMenu(QImage& target, float scale, ThemePoint origin) override;
    void DrawList(QImage& target, float scale, ThemePoint origin, int panelOffset) override;
    void DrawAppView(QImage& target, float scale, ThemePoint origin) override;
    void DrawLockScreen(QImage& target, float scale, ThemePoint origin) override;

    void PressIdle(ThemePoint window) override;
    void MoveIdle(ThemePoint window) override;
    int IdleSwipeFramesLeft() const override;
    void StepIdleIcons() override { }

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
    void SetPanelState(int) override { }

    void ResetAppView() override;
    void StartAppLaunch() override;
    int StepAppLaunch() override;
    void CloseAppView() override;
    bool AppMouseDown(float scale, ThemePoint relative) override;
    bool AppMouseMove(float scale, ThemePoint relative) override;
    void AppMouseUp() override;

private:
    CPallatix4IdleScreen& m_Idle;
    CPallatix4MainMenuScreen& m_MainMenu;
    CPallatix4SubmenuScreen& m_Submenu;
};
