// Every screen of every family answers what lies under a point without choosing it: asking at
// points on the screen, on its strips and beside it leaves the records, the selection and what
// the canvas shows as they were; the choice of an answer then selects what the answer names.
#include "NonTouchProjectFixture.h"
#include "Pallatix3ProjectFixture.h"
#include "Pallatix4ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3SubmenuScreen.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4SubmenuScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The strips of the Pallatix screens stand beside the LCD, so the canvas holds two screen widths
// on either side.
constexpr int kSideWidths = 2;

struct ScreenCase {
    std::string name;
    IScreenRenderer* screen;
    PixelSize lcd;
    // Whether the records are as they were when the screen was bound.
    std::function<bool()> recordsUnchanged;
};

QImage DrawCanvas(IScreenRenderer& screen, PixelSize lcd, CanvasZoom zoom)
{
    QImage canvas = Canvas(zoom, lcd.width * (2 * kSideWidths + 1), lcd.height);
    screen.Draw(canvas, {kOrigin.x() + zoom.ToDevice(lcd.width * kSideWidths), kOrigin.y()}, zoom);
    return canvas;
}

// Points relative to the screen's origin, in device pixels: a grid over the screen, its strips and
// a margin around them.
std::vector<ThemePoint> QueryPoints(PixelSize lcd, CanvasZoom zoom)
{
    std::vector<ThemePoint> points;
    for (int y = -10; y < lcd.height + 10; y += 37)
        for (int x = -lcd.width * kSideWidths; x < lcd.width * (kSideWidths + 1); x += 41)
            points.push_back({zoom.ToDevice(x), zoom.ToDevice(y)});
    return points;
}

void ExpectQueriesChangeNothing(const ScreenCase& c)
{
    IScreenRenderer& screen = *c.screen;
    ASSERT_TRUE(screen.IsBound());
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << zoom);
        // Something chosen first, so that a query that chose would show.
        (void)DrawCanvas(screen, c.lcd, zoom);
        (void)screen.HitTest(HitMode::Press, {zoom.ToDevice(c.lcd.width / 2), zoom.ToDevice(c.lcd.height / 2)}, zoom);
        (void)DrawCanvas(screen, c.lcd, zoom);
        const QImage before = DrawCanvas(screen, c.lcd, zoom);
        const int selected = screen.GetSelectedComponent();

        int answered = 0;
        for (const ThemePoint point : QueryPoints(c.lcd, zoom)) {
            for (const HitMode mode : {HitMode::Press, HitMode::Release}) {
                const ScreenHit hit = screen.QueryPoint(mode, point, zoom);
                answered += hit.nNumber != -1;
                ASSERT_EQ(screen.GetSelectedComponent(), selected) << point.x << ", " << point.y;
            }
        }
        EXPECT_GT(answered, 0) << "the screen has something under its points";
        EXPECT_TRUE(c.recordsUnchanged()) << "a query wrote a record";
        EXPECT_EQ(DrawCanvas(screen, c.lcd, zoom), before) << "a query changed what the canvas shows";
    }
}

// A choice of an answer makes what the answer numbers the selection.
void ExpectChoicesGiveTheAnsweredNumber(const ScreenCase& c)
{
    IScreenRenderer& screen = *c.screen;
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << zoom);
        (void)DrawCanvas(screen, c.lcd, zoom);
        for (const ThemePoint point : QueryPoints(c.lcd, zoom)) {
            const ScreenHit hit = screen.QueryPoint(HitMode::Press, point, zoom);
            ASSERT_EQ(screen.Choose(hit), hit.nNumber) << point.x << ", " << point.y;
        }
    }
}

class ScreenQueryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(nonTouch.IsLoaded());
        ASSERT_TRUE(pallatix3.IsLoaded());
        ASSERT_TRUE(pallatix4.IsLoaded());
        nonTouch.Bind(idle);
        nonTouch.Bind(menu);
        menu.SetMenuKeys(&nonTouch.MenuKeys());
        menu.SetItemCount(nonTouch.MenuItems());
        menu.ResetItems();
        nonTouch.Bind(dial);
        nonTouch.Bind(list);
        pallatix3.Bind(idle3);
        pallatix3.Bind(menu3);
        pallatix3.Bind(submenu3);
        pallatix4.Bind(idle4);
        pallatix4.Bind(menu4);
        pallatix4.Bind(submenu4);
    }

    std::vector<ScreenCase> Cases()
    {
        const NonTouchThemeRecord theme0 = nonTouch.Theme();
        const NonTouchProjectRecord project0 = nonTouch.Project();
        const Pallatix3ThemeRecord theme3 = pallatix3.Theme();
        const Pallatix3ProjectRecord project3 = pallatix3.Project();
        const Pallatix4ThemeRecord theme4 = pallatix4.Theme();
        const Pallatix4ProjectRecord project4 = pallatix4.Project();
        const auto same0 = [this, theme0, project0] {
            return nonTouch.Theme() == theme0 && nonTouch.Project() == project0;
        };
        const auto same3 = [this, theme3, project3] {
            return pallatix3.Theme() == theme3 && pallatix3.Project() == project3;
        };
        const auto same4 = [this, theme4, project4] {
            return pallatix4.Theme() == theme4 && pallatix4.Project() == project4;
        };
        const PixelSize lcd0 {nonTouch.Width(), nonTouch.Height()};
        const PixelSize lcd3 {240, 400};
        const PixelSize lcd4 {Pallatix4ProjectFixture::kDefaultLcd.width, Pallatix4ProjectFixture::kDefaultLcd.height};
        return {
            {"feature-phone idle", &idle, lcd0, same0},       {"feature-phone main menu", &menu, lcd0, same0},
            {"feature-phone dial", &dial, lcd0, same0},       {"feature-phone list", &list, lcd0, same0},
            {"Pallatix 3.0 idle", &idle3, lcd3, same3},       {"Pallatix 3.0 main menu", &menu3, lcd3, same3},
            {"Pallatix 3.0 submenu", &submenu3, lcd3, same3}, {"Pallatix 4.0 idle", &idle4, lcd4, same4},
            {"Pallatix 4.0 main menu", &menu4, lcd4, same4},  {"Pallatix 4.0 submenu", &submenu4, lcd4, same4},
        };
    }

    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    NonTouchProjectFixture nonTouch;
    Pallatix3ProjectFixture pallatix3 {{240, 400}};
    Pallatix4ProjectFixture pallatix4;
    CNonTouchIdleScreen idle;
    CNonTouchMainMenuScreen menu;
    CNonTouchDialScreen dial;
    CNonTouchListScreen list;
    CPallatix3IdleScreen idle3;
    CPallatix3MainMenuScreen menu3;
    CPallatix3SubmenuScreen submenu3;
    CPallatix4IdleScreen idle4;
    CPallatix4MainMenuScreen menu4;
    CPallatix4SubmenuScreen submenu4;
};

} // namespace

TEST_F(ScreenQueryTest, QueriesLeaveRecordsSelectionAndSceneAsTheyWere)
{
    for (const ScreenCase& c : Cases())
        ExpectQueriesChangeNothing(c);
}

TEST_F(ScreenQueryTest, ChoosingAnAnswerSelectsWhatItNumbers)
{
    for (const ScreenCase& c : Cases())
        ExpectChoicesGiveTheAnsweredNumber(c);
}
