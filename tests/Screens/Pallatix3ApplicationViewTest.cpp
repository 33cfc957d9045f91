#include "Data/PainterRecording.h"
#include "Pallatix3ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix3SubmenuScreen.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using AppView = CPallatix3SubmenuScreen::AppView;

TEST(Pallatix3ApplicationViewTest, TheLaunchRunsNineStepsThenShowsTheView)
{
    CPallatix3SubmenuScreen submenu;
    submenu.StartAppLaunch();
    EXPECT_EQ(submenu.GetLaunchCounter(), 1);
    for (int step = 2; step <= 9; ++step)
        EXPECT_EQ(submenu.StepAppLaunch(), step);
    EXPECT_EQ(submenu.StepAppLaunch(), 0);
}

TEST(Pallatix3ApplicationViewTest, ButtonsChooseThePreviewOnlyWhenReleasedOnThem)
{
    Pallatix3ProjectFixture f({480, 800});
    ASSERT_TRUE(f.IsLoaded());
    CPallatix3SubmenuScreen submenu;
    f.Bind(submenu);
    QImage window = NewScreenImage(240, 400);
    submenu.DrawAppEmulatorScreen(window, 0.5f, {0, 0}); // lays out the 480 x 800 view

    struct Case {
        int x, y;
        bool pressed;
    };
    // Button 0 at (354, 200), 112 wide, at scale 0.5: window x 177 to 232, y 100 to 155.
    const Case presses[] = {{200, 120, true}, {177, 100, true}, {232, 155, true}, {233, 120, false}, {240, 120, false}};
    for (const Case& c : presses) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(submenu.AppEmulatorMouseDown(0.5f, c.x, c.y), c.pressed);
        submenu.AppEmulatorMouseUp();
    }
    EXPECT_EQ(submenu.GetShownView(), AppView::Idle);

    // The menu button (354, 332): pressed, moved off, released: nothing changes.
    EXPECT_TRUE(submenu.AppEmulatorMouseDown(0.5f, 180, 170));
    EXPECT_TRUE(submenu.AppEmulatorMouseMove(0.5f, 100, 170));
    EXPECT_EQ(submenu.GetPressedButton(), CPallatix3SubmenuScreen::kNoButton);
    submenu.AppEmulatorMouseUp();
    EXPECT_EQ(submenu.GetShownView(), AppView::Idle);
    EXPECT_FALSE(submenu.AppEmulatorMouseMove(0.5f, 180, 170));

    EXPECT_TRUE(submenu.AppEmulatorMouseDown(0.5f, 180, 170));
    EXPECT_TRUE(submenu.AppEmulatorMouseMove(0.5f, 185, 175));
    submenu.AppEmulatorMouseUp();
    EXPECT_EQ(submenu.GetShownView(), AppView::MainMenu);
    submenu.DrawAppEmulatorScreen(window, 0.5f, {0, 0});
}

TEST(Pallatix3ApplicationViewTest, TheButtonsCaptionsKeepTheirLinesInsideTheirBoxes)
{
    // The two boxes of each layout, in screen pixels at scale 1.
    struct Case {
        DataFolderNames::ScreenSize lcd;
        QRectF install, howTo;
    };
    const Case cases[] = {{{240, 400}, {3, 340, 115, 45}, {121, 340, 115, 45}},
                          {{480, 800}, {6, 680, 231, 90}, {243, 680, 231, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lcd.width));
        Pallatix3ProjectFixture f(c.lcd);
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3SubmenuScreen submenu;
        f.Bind(submenu);
        QImage window = NewScreenImage(c.lcd.width, c.lcd.height);
        CPainterRecording recording;
        submenu.DrawAppEmulatorScreen(window, 1.0f, {0, 0});
        const PaintSurface* surface = recording.SurfaceOf(window);
        ASSERT_NE(surface, nullptr);
        int captions = 0;
        for (const RecordedText& text : surface->texts) {
            const QRectF box = text.text == "Install a theme"       ? c.install
                               : text.text == "How to set\na theme" ? c.howTo
                                                                    : QRectF();
            if (box.isNull())
                continue;
            ++captions;
            // No line wraps: a caption has the lines it was written with, each inside the box.
            EXPECT_EQ(text.lines.size(), 1u + std::count(text.text.begin(), text.text.end(), '\n')) << text.text;
            for (const QRectF& line : text.lines)
                EXPECT_TRUE(box.contains(line)) << text.text;
        }
        EXPECT_EQ(captions, 2);
    }
}

} // namespace
