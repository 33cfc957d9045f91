#include "Data/EmulatorSkinDB.h"
#include "Data/ThemeCommon.h"
#include "QuitWatch.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3ProjectFixture.h"
#include "Screens/Pallatix3SubmenuScreen.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4ProjectFixture.h"
#include "Screens/Pallatix4SubmenuScreen.h"
#include "Screens/Windows/TouchEmulatorWnd.h"
#include "Support/TempFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace names = DataFolderNames;

namespace {

const std::filesystem::path kData = VELUNOR_DATA_FOLDER;

// Pictures of the windows go to this folder when it is set (run under Xvfb).
void Screenshot(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("VELUNOR_EMULATOR_SCREENSHOTS")) {
        QApplication::processEvents();
        widget.grab().save(QString::fromUtf8(folder) + "/" + name);
    }
}

void Key(QWidget& window, int key, bool autoRepeat = false)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&window, &event);
    }
}

void Click(QWidget& window, ThemePoint at)
{
    const QPointF point(at.x, at.y);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, window.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
}

ThemePoint CentreOf(const CTouchEmulator& core, TouchHitSlot slot)
{
    for (const TouchHitArea& area : core.HitAreas()) {
        if (area.slot == slot)
            return {area.rect.x + area.rect.width / 2, area.rect.y + area.rect.height / 2};
    }
    return {};
}

struct BoundPallatix3 {
    BoundPallatix3()
    {
        fixture.Bind(idle);
        fixture.Bind(menu);
        fixture.Bind(submenu);
        // The emulator shows the page files and the list's hit areas that the previews write, as
        // the view writes them when it binds a project.
        (void)menu.SavePreview();
        (void)submenu.SavePreview();
    }
    Pallatix3ProjectFixture fixture {{240, 400}};
    CPallatix3IdleScreen idle;
    CPallatix3MainMenuScreen menu;
    CPallatix3SubmenuScreen submenu;
};

struct BoundPallatix4 {
    BoundPallatix4()
    {
        fixture.Bind(idle);
        fixture.Bind(menu);
        fixture.Bind(submenu);
        (void)menu.SavePreview();
    }
    Pallatix4ProjectFixture fixture;
    CPallatix4IdleScreen idle;
    CPallatix4MainMenuScreen menu;
    CPallatix4SubmenuScreen submenu;
};

EmulatorSkinProblem Start(CTouchEmulatorWnd& window, const std::filesystem::path& dataBase)
{
    CEmulatorSkinDB skins(dataBase);
    window.Core().SetEmulatorFolder(kData / names::kResources);
    const EmulatorSkinProblem problem = window.Core().InitEmulator(skins, false);
    window.ShowEmulator();
    return problem;
}

} // namespace

TEST(TouchEmulatorWndTest, Pallatix3RunsTheShowcaseKeepsEnterForThePhoneAndClosesOnItsX)
{
    BoundPallatix3 screens;
    ASSERT_TRUE(screens.fixture.IsLoaded());
    CPallatix3EmulatorWnd window(screens.idle, screens.menu, screens.submenu);
    const EmulatorSkinProblem problem = Start(window, kData / names::kDataBase);
    ASSERT_FALSE(problem.bFailed) << problem.strMessage;
    const PixelSize skin = window.Core().Skin().window;
    EXPECT_EQ(window.size(), QSize(skin.width, skin.height));
    Screenshot(window, "emulator-pallatix3-idle.png");

    Key(window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Core().State(), EmulatorState::MainMenu);
    Screenshot(window, "emulator-pallatix3-mainmenu.png");
    Key(window, Qt::Key_Return, true);
    EXPECT_EQ(window.Core().State(), EmulatorState::MainMenu) << "a held key presses once";
    Key(window, Qt::Key_Return);
    EXPECT_EQ(window.Core().State(), EmulatorState::Submenu);
    Screenshot(window, "emulator-pallatix3-list.png");

    window.Timers().StartTimer(TIMER_PANEL_SLIDE, 10000);
    window.close();
    EXPECT_FALSE(window.isVisible()) << "the X closes the window";
    EXPECT_FALSE(window.Timers().IsActive(TIMER_CLOCK));
    EXPECT_FALSE(window.Timers().IsActive(TIMER_PANEL_SLIDE));
}

// Escape closes as the X does, and the phone ends with it: the main menu is back on page 0.
// An open phone does not keep the program running once the main window has gone.
TEST(TouchEmulatorWndTest, EscapeClosesThePhoneAndNoPhoneOutlivesTheMainWindow)
{
    BoundPallatix4 screens;
    ASSERT_TRUE(screens.fixture.IsLoaded());
    CPallatix4EmulatorWnd window(screens.idle, screens.menu, screens.submenu, nullptr);
    ASSERT_FALSE(Start(window, kData / names::kDataBase).bFailed);
    Key(window, Qt::Key_Return);
    screens.menu.SetEmulatorPage(1);

    EXPECT_TRUE(QuitsWhenTheMainWindowCloses());

    Key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(screens.menu.GetEmulatorPage(), 0);
    EXPECT_FALSE(window.Timers().IsActive(TIMER_CLOCK));
}

// A skin key pressed with a trembling hand: the first move ends the press, and the button
// coming up does not press the key a second time.
TEST(TouchEmulatorWndTest, ASkinKeyPressedWithJitterActsOnce)
{
    BoundPallatix3 screens;
    ASSERT_TRUE(screens.fixture.IsLoaded());
    CPallatix3EmulatorWnd window(screens.idle, screens.menu, screens.submenu);
    ASSERT_FALSE(Start(window, kData / names::kDataBase).bFailed);
    const ThemePoint back = CentreOf(window.Core(), TouchHitSlot::Back);
    CTouchEmulator& core = window.Core();
    core.Press(back);
    core.Move({back.x + 3, back.y});
    core.Release({back.x + 3, back.y});
    EXPECT_EQ(core.State(), EmulatorState::MainMenu) << "Back once: idle to main menu, not back again";
    window.close();
}

// On "KEL3" only a press on an icon cell or a shortcut item holds the page: a drag that starts
// beside them neither moves nor flips it.
TEST(TouchEmulatorWndTest, Kel3DragBesideEveryIconLeavesThePage)
{
    Pallatix3ProjectFixture fixture({240, 400}, "Default_KEL3");
    ASSERT_TRUE(fixture.IsLoaded());
    CPallatix3IdleScreen idle;
    CPallatix3MainMenuScreen menu;
    CPallatix3SubmenuScreen submenu;
    fixture.Bind(idle);
    fixture.Bind(menu);
    fixture.Bind(submenu);
    ASSERT_TRUE(menu.SavePreview());
    ASSERT_GT(menu.GetPageCount(), 1);
    CPallatix3EmulatorWnd window(idle, menu, submenu);
    ASSERT_FALSE(Start(window, kData / names::kDataBase).bFailed);
    CTouchEmulator& core = window.Core();
    Key(window, Qt::Key_Return);
    ASSERT_EQ(core.State(), EmulatorState::MainMenu);

    // The first point of the screen's middle row that no cell or item holds.
    const ThemeRect screen = core.ScreenRect();
    ThemePoint beside = {-1, -1};
    for (int x = screen.x + 1; x < screen.x + screen.width && beside.x < 0; ++x) {
        const ThemePoint at = {x, screen.y + screen.height / 2};
        if (!menu.EmulatorMouseDown(core.Scale(), at.x - screen.x, at.y - screen.y))
            beside = at;
    }
    ASSERT_GE(beside.x, 0) << "the middle row is all icon cells";
    menu.m_bDragging = false;
    menu.m_ptPress = menu.m_ptCurrent = {0, 0};

    // Farther than half the screen, and on it.
    const int reach = screen.width / 2 + 5;
    const bool leftHalf = beside.x < screen.x + screen.width / 2;
    const ThemePoint to = {leftHalf ? beside.x + reach : beside.x - reach, beside.y};
    core.Press(beside);
    core.Move(to);
    EXPECT_FALSE(menu.m_bDragging) << "the page does not follow";
    core.Release(to);
    EXPECT_EQ(menu.GetEmulatorPage(), 0) << "nor does it flip";
    EXPECT_EQ(menu.GetSwipeFramesLeft(), 0);

    // A press on an icon cell still drags the page.
    const ThemePoint cell = CThemeCommon::ParsePosition(fixture.Project().TargetInfo.MainmenuInfo.MenuIconPos[0]);
    const ThemePoint on = {screen.x + cell.x + 2, screen.y + cell.y + 5};
    core.Press(on);
    core.Move({on.x + reach, on.y});
    EXPECT_TRUE(menu.m_bDragging);
    core.Release({on.x + reach, on.y});
    EXPECT_NE(menu.GetEmulatorPage(), 0);
    window.close();
}

TEST(TouchEmulatorWndTest, Pallatix4LocksWithTheSkinsKeys)
{
    BoundPallatix4 screens;
    ASSERT_TRUE(screens.fixture.IsLoaded());
    CPallatix4EmulatorWnd window(screens.idle, screens.menu, screens.submenu, nullptr);
    const EmulatorSkinProblem problem = Start(window, kData / names::kDataBase);
    ASSERT_FALSE(problem.bFailed) << problem.strMessage;
    EXPECT_EQ(window.Core().Scale(), 0.75f);
    Screenshot(window, "emulator-pallatix4-idle.png");
    Click(window, CentreOf(window.Core(), TouchHitSlot::HomeMenu));
    EXPECT_EQ(window.Core().State(), EmulatorState::MainMenu);
    Screenshot(window, "emulator-pallatix4-mainmenu.png");
    Click(window, CentreOf(window.Core(), TouchHitSlot::Lock));
    EXPECT_EQ(window.Core().State(), EmulatorState::LockScreen);
    Screenshot(window, "emulator-pallatix4-lock.png");
    Click(window, CentreOf(window.Core(), TouchHitSlot::UnLock));
    EXPECT_EQ(window.Core().State(), EmulatorState::MainMenu);
    window.close();
}

// Without the skin workbook the window still opens, with the screen alone, and says why.
TEST(TouchEmulatorWndTest, AMissingSkinTableIsToldAndTheWindowHoldsTheScreen)
{
    BoundPallatix3 screens;
    ASSERT_TRUE(screens.fixture.IsLoaded());
    TempFolder empty;
    CPallatix3EmulatorWnd window(screens.idle, screens.menu, screens.submenu);
    const EmulatorSkinProblem problem = Start(window, empty.Path());
    EXPECT_TRUE(problem.bFailed);
    EXPECT_FALSE(problem.strMessage.empty());
    EXPECT_GE(window.width(), 240);
    EXPECT_GE(window.height(), 400);
    window.close();
}
