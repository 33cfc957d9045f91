#include "BoundNonTouchScreens.h"
#include "Data/EmulatorSkinDB.h"
#include "QuitWatch.h"
#include "Screens/Windows/NonTouchEmulatorWnd.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace names = DataFolderNames;

namespace {

class NonTouchEmulatorWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screens.fixture.IsLoaded());
        const std::filesystem::path data = VELUNOR_DATA_FOLDER;
        CEmulatorSkinDB skins(data / names::kDataBase);
        window.Core().SetEmulatorFolder(data / names::kResources);
        ASSERT_FALSE(window.Core().InitEmulator(skins, screens.fixture.Project(), 1).bFailed);
        window.ShowEmulator();
    }

    void Key(int key, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&window, &press);
    }

    BoundNonTouchScreens screens;
    CNonTouchEmulatorWnd window {screens.Screens()};
};

} // namespace

TEST_F(NonTouchEmulatorWndTest, TakesTheSkinsSizeKeepsEnterForThePhoneAndClosesOnEscape)
{
    const PixelSize skin = window.Core().Skin().window;
    EXPECT_EQ(window.size(), QSize(skin.width, skin.height));
    Key(Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << "Enter is the phone's key";
    EXPECT_EQ(window.Core().State(), EmulatorState::MainMenu);
    Key(Qt::Key_5);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes the emulator as its X does";
    EXPECT_FALSE(window.Core().IsOpen());
}

TEST_F(NonTouchEmulatorWndTest, AHeldKeyPressesThePhonesKeyOnce)
{
    Key(Qt::Key_5);
    Key(Qt::Key_5, true);
    Key(Qt::Key_5, true);
    EXPECT_EQ(window.Core().State(), EmulatorState::Dial);
    EXPECT_EQ(screens.dial.GetDigitCount(), 1);
}

TEST_F(NonTouchEmulatorWndTest, ClosingStopsTheTimers)
{
    CEmulatorTimerSet& timers = window.Timers();
    timers.StartTimer(TIMER_IDLE_ANIMATION, 10000);
    timers.StartTimer(TIMER_MENU_ANIMATION, 10000);
    window.close();
    EXPECT_FALSE(window.isVisible()) << "the X closes the window";
    EXPECT_FALSE(window.Timers().IsActive(TIMER_IDLE_ANIMATION));
    EXPECT_FALSE(window.Timers().IsActive(TIMER_MENU_ANIMATION));
    EXPECT_FALSE(window.Core().IsOpen());
}

// Quitting the designer with the phone open: the phone does not keep the program running.
TEST_F(NonTouchEmulatorWndTest, AnOpenEmulatorDoesNotOutliveTheMainWindow)
{
    EXPECT_TRUE(QuitsWhenTheMainWindowCloses());
}
