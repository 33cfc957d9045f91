#include "Data/DataFolderNames.h"
#include "Data/EmulatorSkinDB.h"
#include "Screens/EmulatorFlashScreen.h"
#include "Screens/EmulatorTimers.h"
#include "Screens/TouchEmulator.h"
#include "Screens/VirtualKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace names = DataFolderNames;

namespace {

// Timers that fire only when the test says so.
struct FakeTimers final : IEmulatorTimers {
    void StartTimer(int id, int milliseconds) override { running[id] = milliseconds; }
    void StopTimer(int id) override { running.erase(id); }
    bool IsRunning(int id) const { return running.contains(id); }
    std::map<int, int> running;
};

// The family's renderers as the core sees them, recording what it asks.
struct FakeScreens final : ITouchEmulatorScreens {
    TouchFamily family = TouchFamily::Pallatix3;
    PixelSize lcd = {240, 400};
    bool flashLock = false;
    bool myApplication = false;
    int pageCount = 3;
    int menuPage = 0;
    int idleFlips = 0, menuFlips = 0, swipes = 0, appUps = 0, launch = 0, panelState = 0;
    int idleSwipeFrames = 0;

    TouchFamily Family() const override { return family; }
    bool IsBound() const override { return true; }
    PixelSize Lcd() const override { return lcd; }
    std::string ModelName() const override { return "TBD"; }
    ThemeRect IndicatorRect() const override { return {0, 0, 240, 20}; }
    ThemeRect MorePanelRect() const override
    {
        return family == TouchFamily::Pallatix3 ? ThemeRect {200, 160, 40, 80} : ThemeRect {};
    }
    ThemeRect SoftKeyRect() const override
    {
        return family == TouchFamily::Pallatix3 ? ThemeRect {160, 360, 80, 40} : ThemeRect {};
    }
    bool HasFlashLockScreen() const override { return flashLock; }
    std::string LockScreenFlashName() const override { return "Lock.swf"; }
    void DrawBackground(QImage&) override { }
    void DrawIdle(QImage&, float, ThemePoint) override { }
    void DrawMainMenu(QImage&, float, ThemePoint) override { }
    void DrawList(QImage&, float, ThemePoint, int) override { }
    void DrawAppView(QImage&, float, ThemePoint) override { }
    void DrawLockScreen(QImage&, float, ThemePoint) override { }
    void PressIdle(ThemePoint) override { }
    void MoveIdle(ThemePoint) override { }
    int IdleSwipeFramesLeft() const override { return idleSwipeFrames; }
    void StepIdleIcons() override { }
    bool PressMainMenu(float, ThemePoint, ThemePoint) override { return false; }
    void MoveMainMenu(ThemePoint) override { }
    int MainMenuSwipeFramesLeft() const override { return 0; }
    int MainMenuPageCount() override { return pageCount; }
    int MainMenuPage() const override { return menuPage; }
    void SetMainMenuPage(int page) override { menuPage = page; }
    bool HitsMyApplication(ThemePoint) override { return myApplication; }
    void StopSwipes() override { }
    void FlipIdlePage(int) override { ++idleFlips; }
    void FlipMainMenuPage(int) override { ++menuFlips; }
    void StartSwipes(ThemePoint) override { ++swipes; }
    void SetPanelState(int state) override { panelState = state; }
    void ResetAppView() override { }
    void StartAppLaunch() override { launch = (launch + 1) % 10; }
    int StepAppLaunch() override { return launch = (launch + 1) % 10; }
    void CloseAppView() override { launch = 0; }
    bool AppMouseDown(float, ThemePoint) override { return false; }
    bool AppMouseMove(float, ThemePoint) override { return false; }
    void AppMouseUp() override { ++appUps; }
};

struct FakeFlash final : IEmulatorFlashScreen {
    void Load(const std::filesystem::path&, ThemeRect r) override
    {
        calls.push_back("load");
        area = r;
        loaded = true;
    }
    bool IsLoaded() const override { return loaded; }
    void ShowAndPlay() override { calls.push_back(loaded ? "show" : "show without a player"); }
    void Close() override
    {
        calls.push_back("close");
        loaded = false;
    }
    std::vector<std::string> calls;
    ThemeRect area;
    bool loaded = false;
};

class TouchEmulatorTest : public testing::Test {
protected:
    void Start(TouchFamily family, PixelSize lcd = {240, 400}, bool applicationMode = false)
    {
        screens.family = family;
        screens.lcd = lcd;
        const std::filesystem::path data = VELUNOR_DATA_FOLDER;
        CEmulatorSkinDB skins(data / names::kDataBase);
        core.SetEmulatorFolder(data / names::kResources);
        problem = core.InitEmulator(skins, applicationMode);
    }

    // The centre of a hit slot's rectangle, or a point on the screen that no slot holds.
    ThemePoint At(TouchHitSlot slot) const
    {
        for (const TouchHitArea& area : core.HitAreas()) {
            if (area.slot == slot)
                return {area.rect.x + area.rect.width / 2, area.rect.y + area.rect.height / 2};
        }
        const ThemeRect s = core.ScreenRect();
        return {s.x + s.width / 3, s.y + s.height / 2};
    }

    void Tap(TouchHitSlot slot)
    {
        core.Press(At(slot));
        core.Release(At(slot));
    }

    // A drag across the screen by dx pixels, released after the tap window or not.
    void Drag(int dx, bool afterTapWindow)
    {
        const ThemeRect s = core.ScreenRect();
        // From the edge the drag moves away from, so that it stays on the screen.
        const ThemePoint from = {dx < 0 ? s.x + s.width - 5 : s.x + 5, s.y + s.height / 2};
        const ThemePoint to = {from.x + dx, from.y};
        core.Press(from);
        core.Move(to);
        if (afterTapWindow)
            core.OnTimer(TIMER_TAP);
        core.Release(to);
    }

    FakeScreens screens;
    FakeTimers timers;
    FakeFlash flash;
    CTouchEmulator core {screens, timers, &flash};
    EmulatorSkinProblem problem;
};

} // namespace

TEST(TouchEmulatorTables, ScalesSkinsSlidesAndFlashSizes)
{
    EXPECT_EQ(TouchEmulatorScale(TouchFamily::Pallatix3, 5), 0.5f);
    EXPECT_EQ(TouchEmulatorScale(TouchFamily::Pallatix3, 4), 1.0f);
    EXPECT_EQ(TouchEmulatorScale(TouchFamily::Pallatix3, 3), 1.0f);
    EXPECT_EQ(TouchEmulatorScale(TouchFamily::Pallatix4, 4), 0.75f);
    EXPECT_EQ(TouchEmulatorScale(TouchFamily::Pallatix4, 5), 0.5f);
    EXPECT_EQ(TouchEmulatorScale(TouchFamily::Pallatix4, 3), 1.0f);
    EXPECT_EQ(TouchFallbackModel(TouchFamily::Pallatix4, 3), "240X400(Pallatix4.0)");
    EXPECT_EQ(TouchFallbackModel(TouchFamily::Pallatix4, 4), "320X480(Pallatix4.0)");
    EXPECT_EQ(TouchFallbackModel(TouchFamily::Pallatix4, 5), "480X800(Pallatix4.0)");
    EXPECT_EQ(TouchFallbackModel(TouchFamily::Pallatix3, 3), "");
    EXPECT_EQ(FlashLockScreenSize(4), (PixelSize {240, 360}));
    EXPECT_EQ(FlashLockScreenSize(5), (PixelSize {240, 400}));

    const struct {
        SlideDirection direction;
        bool open;
        std::array<int, 4> offsets;
        bool openAfter;
    } slides[] = {
        {SlideDirection::None, false, {0, 0, 0, 0}, false},
        {SlideDirection::None, true, {0, 0, 0, 0}, true},
        {SlideDirection::Positive, false, {380, 160, 69, 0}, true},
        {SlideDirection::Positive, true, {0, 42, 168, 380}, false},
        {SlideDirection::Negative, false, {-450, -190, -82, 0}, true},
        {SlideDirection::Negative, true, {0, -50, -200, -450}, false},
    };
    for (const auto& s : slides) {
        const PanelSlide slide = PanelSlideOf(s.direction, s.open);
        EXPECT_EQ(slide.offsets, s.offsets);
        EXPECT_EQ(slide.bOpenAfter, s.openAfter);
    }
}

TEST_F(TouchEmulatorTest, AnUnknownModelGetsTheFamilysSkinAndTheScreenAtItsScale)
{
    Start(TouchFamily::Pallatix4, {320, 480});
    ASSERT_FALSE(problem.bFailed) << problem.strMessage;
    EXPECT_EQ(core.Scale(), 0.75f);
    EXPECT_EQ(core.ScreenRect().width, 240);
    EXPECT_EQ(core.ScreenRect().height, 360);
    EXPECT_GT(core.Skin().window.width, core.ScreenRect().width);
    EXPECT_EQ(flash.calls, std::vector<std::string> {}) << "an image lock screen needs no player";
    EXPECT_TRUE(timers.IsRunning(TIMER_CLOCK));
    EXPECT_EQ(timers.running[TIMER_CLOCK], 1000);
}

// Half the screen width (at the scale) after the tap window keeps the page, one pixel more flips
// it; within the tap window any drag of 2 px flips; a 1 px move is a tap.
TEST_F(TouchEmulatorTest, DragThresholdsDecideThePageFlip)
{
    Start(TouchFamily::Pallatix3);
    ASSERT_EQ(core.Scale(), 1.0f);
    const struct {
        int dx;
        bool afterTapWindow;
        int flips;
        int swipes;
    } drags[] = {
        {-120, true, 0, 1}, {-121, true, 1, 1}, {120, true, 0, 1}, {121, true, 1, 1},
        {-2, false, 1, 1},  {3, false, 1, 1},   {-1, true, 0, 0},  {1, false, 0, 0},
    };
    for (const auto& d : drags) {
        screens.idleFlips = screens.swipes = 0;
        Drag(d.dx, d.afterTapWindow);
        EXPECT_EQ(screens.idleFlips, d.flips) << d.dx << " " << d.afterTapWindow;
        EXPECT_EQ(screens.swipes, d.swipes) << d.dx << " " << d.afterTapWindow;
        EXPECT_EQ(core.State(), EmulatorState::Idle);
    }
}

TEST_F(TouchEmulatorTest, TapsMoveThePhoneBetweenItsScreens)
{
    using S = TouchHitSlot;
    using E = EmulatorState;
    const struct {
        TouchFamily family;
        std::vector<S> taps;
        E state;
    } cases[] = {
        {TouchFamily::Pallatix3, {S::Back}, E::MainMenu},
        {TouchFamily::Pallatix3, {S::Send}, E::Idle},
        {TouchFamily::Pallatix3, {S::Back, S::End}, E::Idle},
        {TouchFamily::Pallatix3, {S::Back, S::None}, E::Submenu},
        {TouchFamily::Pallatix3, {S::Back, S::None, S::SoftKey}, E::MainMenu},
        {TouchFamily::Pallatix3, {S::Back, S::None, S::Back}, E::MainMenu},
        {TouchFamily::Pallatix3, {S::Back, S::None, S::End}, E::Idle},
        {TouchFamily::Pallatix4, {S::HomeMenu}, E::MainMenu},
        {TouchFamily::Pallatix4, {S::HomeMenu, S::HomeMenu}, E::Idle},
        {TouchFamily::Pallatix4, {S::HomeMenu, S::UnLock}, E::MainMenu},
        {TouchFamily::Pallatix4, {S::UnLock}, E::Idle},
        {TouchFamily::Pallatix4, {S::Lock}, E::LockScreen},
        {TouchFamily::Pallatix4, {S::Lock, S::Back, S::HomeMenu}, E::LockScreen},
        {TouchFamily::Pallatix4, {S::Lock, S::UnLock}, E::Idle},
        {TouchFamily::Pallatix4, {S::HomeMenu, S::None, S::Lock, S::UnLock}, E::Submenu},
        {TouchFamily::Pallatix4, {S::HomeMenu, S::None, S::HomeMenu}, E::Submenu},
    };
    for (const auto& c : cases) {
        FakeScreens fresh;
        FakeTimers freshTimers;
        screens = fresh;
        timers = freshTimers;
        Start(c.family);
        for (const S slot : c.taps)
            Tap(slot);
        EXPECT_EQ(core.State(), c.state) << "case " << (&c - cases);
    }
}

// The quick panel opens from the list's indicator; the next tap anywhere closes it, and only
// Back and End then also change the screen.
TEST_F(TouchEmulatorTest, TheQuickPanelSlidesInAndTheNextTapClosesIt)
{
    Start(TouchFamily::Pallatix3);
    Tap(TouchHitSlot::Back);
    Tap(TouchHitSlot::None);
    ASSERT_EQ(core.State(), EmulatorState::Submenu);
    Tap(TouchHitSlot::Indicator);
    EXPECT_EQ(core.Slide(), SlideDirection::Negative);
    EXPECT_EQ(screens.panelState, 2);
    EXPECT_TRUE(core.IsPanelOpen());
    EXPECT_EQ(core.SlideStep(), 1);
    EXPECT_EQ(core.SlideOffset(), -190);
    for (int i = 0; i < 3; ++i)
        core.OnTimer(TIMER_PANEL_SLIDE);
    EXPECT_EQ(core.SlideOffset(), 0);
    EXPECT_FALSE(timers.IsRunning(TIMER_PANEL_SLIDE));

    Tap(TouchHitSlot::Send);
    EXPECT_FALSE(core.IsPanelOpen());
    EXPECT_EQ(core.State(), EmulatorState::Submenu);
    for (int i = 0; i < 3; ++i)
        core.OnTimer(TIMER_PANEL_SLIDE);
    EXPECT_EQ(core.Slide(), SlideDirection::None) << "a closed panel's slide ends the direction";
    EXPECT_EQ(screens.panelState, 0);

    Tap(TouchHitSlot::MorePanel);
    EXPECT_EQ(screens.panelState, 1);
    Tap(TouchHitSlot::Back);
    EXPECT_EQ(core.State(), EmulatorState::MainMenu);
    EXPECT_EQ(core.Slide(), SlideDirection::None);
}

// Lock, unlock and lock again: the second lock makes the player again and plays it.
TEST_F(TouchEmulatorTest, AFlashLockScreenIsMadeShownAndTornDownWithEveryLock)
{
    screens.flashLock = true;
    Start(TouchFamily::Pallatix4, {320, 480});
    EXPECT_EQ(flash.calls, std::vector<std::string> {"load"});
    EXPECT_EQ(flash.area.width, 240);
    EXPECT_EQ(flash.area.height, 360);
    Tap(TouchHitSlot::HomeMenu);
    Tap(TouchHitSlot::Lock);
    EXPECT_EQ(core.StateBeforeLock(), EmulatorState::MainMenu);
    EXPECT_FALSE(timers.IsRunning(TIMER_CLOCK)) << "the clock stands still while locked";
    Tap(TouchHitSlot::UnLock);
    EXPECT_EQ(core.State(), EmulatorState::MainMenu);
    Tap(TouchHitSlot::Lock);
    EXPECT_EQ(flash.calls, (std::vector<std::string> {"load", "show", "close", "load", "show"}));
    core.Close();
    EXPECT_FALSE(flash.IsLoaded()) << "the player goes with the window";
}

TEST_F(TouchEmulatorTest, ApplicationModeStartsTheLaunchOnTheLastMainMenuPage)
{
    Start(TouchFamily::Pallatix3, {240, 400}, true);
    EXPECT_EQ(core.State(), EmulatorState::Submenu);
    EXPECT_TRUE(core.IsAppView());
    EXPECT_EQ(screens.menuPage, 2);
    EXPECT_FALSE(timers.IsRunning(TIMER_CLOCK));
    int steps = 0;
    while (timers.IsRunning(TIMER_APP_FADE) && steps < 20) {
        core.OnTimer(TIMER_APP_FADE);
        ++steps;
    }
    EXPECT_EQ(steps, 9) << "the counter runs 1 to 9 and wraps to 0, which ends the fade";
    Tap(TouchHitSlot::Send);
    EXPECT_EQ(screens.appUps, 1) << "taps go to the application view's buttons";
    Tap(TouchHitSlot::Back);
    EXPECT_EQ(core.State(), EmulatorState::MainMenu);
    EXPECT_FALSE(core.IsAppView());

    // The application icon opens the view only from the last page.
    screens.myApplication = true;
    screens.menuPage = 0;
    Tap(TouchHitSlot::None);
    EXPECT_FALSE(core.IsAppView());
    Tap(TouchHitSlot::Back);
    screens.menuPage = 2;
    Tap(TouchHitSlot::None);
    EXPECT_TRUE(core.IsAppView());
}

TEST_F(TouchEmulatorTest, KeysActivationAndClosing)
{
    Start(TouchFamily::Pallatix4);
    core.KeyUp(kKeyBackspace);
    EXPECT_EQ(core.State(), EmulatorState::Idle);
    core.KeyUp(kKeyEnter);
    EXPECT_EQ(core.State(), EmulatorState::MainMenu);
    EXPECT_FALSE(timers.IsRunning(TIMER_CLOCK));
    core.Activate(true);
    EXPECT_FALSE(timers.IsRunning(TIMER_CLOCK)) << "the clock runs on the idle screen only";
    core.KeyUp(kKeyBackspace);
    EXPECT_TRUE(timers.IsRunning(TIMER_CLOCK));
    core.Activate(false);
    EXPECT_FALSE(timers.IsRunning(TIMER_CLOCK));
    Tap(TouchHitSlot::Lock);
    core.KeyUp(kKeyEnter);
    EXPECT_EQ(core.State(), EmulatorState::LockScreen) << "no key acts on the lock screen";

    screens.menuPage = 2;
    core.Close();
    EXPECT_EQ(screens.menuPage, 0);
    EXPECT_TRUE(timers.running.empty());
}
