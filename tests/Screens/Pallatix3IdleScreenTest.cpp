#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Pallatix3ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix3IdleScreen.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using DataFolderNames::ScreenSize;

void SetWallpaper(Pallatix3ThemeRecord& theme, int width, int height)
{
    theme.IdleWallpaper.width.AssignNumber(width);
    theme.IdleWallpaper.height.AssignNumber(height);
}

struct IdleCase {
    ScreenSize lcd;
    const char* showcase;
};

constexpr IdleCase kShowcases[] = {
    {{240, 400}, "Default"},
    {{480, 800}, "Default"},
    {{240, 400}, "Default_KEL3"},
    {{240, 320}, "Default_KEL3"},
};

TEST(Pallatix3IdleScreenTest, LayoutCentresTheWallpaperAndPlacesPageZeroAndTheWidgets)
{
    struct Case {
        int ww;
        int wh;
        ThemePoint centre;
        ThemePoint first;
        int offset;
        std::array<int, kPallatix3IdlePages> pages;
    };
    // 240 x 400: the wallpaper exactly the screen, then 720 wide (five pages across it).
    const Case cases[] = {
        {240, 400, {0, 0}, {0, 0}, 0, {0, 0, 0, 0, 0}},
        {720, 400, {-240, 0}, {-80, 0}, -160, {-80, -160, -240, -320, -400}},
        {200, 500, {20, -50}, {20, -50}, 0, {20, 20, 20, 20, 20}},
    };
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ww);
        CPallatix3IdleScreen idle;
        f.Bind(idle);
        SetWallpaper(f.Theme(), c.ww, c.wh);
        idle.Layout();
        EXPECT_EQ(idle.GetLayout().centre, c.centre);
        EXPECT_EQ(idle.GetLayout().first, c.first);
        EXPECT_EQ(idle.ChromeOffset(), c.offset);
        for (int page = 0; page < kPallatix3IdlePages; ++page)
            EXPECT_EQ(idle.PageWallpaperX(page), c.pages[page]);
        EXPECT_EQ(idle.GetLayout().widgets[0], (ThemePoint {110, 75}));
        EXPECT_EQ(idle.GetLayout().widgets[4], (ThemePoint {4, 50}));
    }
    Pallatix3ProjectFixture large({480, 800});
    ASSERT_TRUE(large.IsLoaded());
    CPallatix3IdleScreen idle;
    large.Bind(idle);
    idle.Layout();
    EXPECT_EQ(idle.GetLayout().widgets[3], (ThemePoint {27, 100}));
}

TEST(Pallatix3IdleScreenTest, PagesFlipWithinTheFiveWithoutWrapping)
{
    CPallatix3IdleScreen idle;
    const std::pair<int, int> steps[] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 4}, {2, 3}, {-1, 2}};
    for (const auto& [direction, page] : steps) {
        idle.FlipPage(direction);
        EXPECT_EQ(idle.GetEmulatorPage(), page);
    }
}

TEST(Pallatix3IdleScreenTest, SwipeFramesOvershootAndReboundByTheStep)
{
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    struct Case {
        int ww;
        int flip; // 0 none, 1 forward, 2 back
        int drag; // release x minus press x
        std::array<int, kPallatix3SwipeFrames> wallpaper;
        std::array<int, kPallatix3SwipeFrames> widget;
        SwipeDirection direction;
    };
    const Case cases[] = {
        // S = -80 + trunc(-45 / 240 x 80) = -95, T = -80: step 3, so overshoot 3 and rebound 2.
        {720, 0, -45, {-92, -89, -86, -83, -77, -82}, {9, 18, 27, 36, 51, 41}, SwipeDirection::Back},
        // Page 1 after a drag of -100: S = -80 - 33 = -113, T = -160, step -9.
        {720,
         1,
         -100,
         {-122, -131, -140, -149, -166, -156},
         {-28, -56, -84, -112, -146, -136},
         SwipeDirection::Forward},
        // A wallpaper of the screen's width does not move.
        {240, 0, 30, {0, 0, 0, 0, 0, 0}, {-6, -12, -18, -24, -36, -26}, SwipeDirection::Back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ww) + " " + std::to_string(c.drag));
        CPallatix3IdleScreen idle;
        f.Bind(idle);
        SetWallpaper(f.Theme(), c.ww, 400);
        idle.m_ptPress = {200, 100};
        if (c.flip != 0)
            idle.FlipPage(c.flip);
        idle.StartSwipe(200 + c.drag, 100);
        EXPECT_EQ(idle.GetSwipeFrames(), c.wallpaper);
        EXPECT_EQ(idle.GetWidgetSwipeFrames(), c.widget);
        EXPECT_EQ(idle.GetSwipeDirection(), c.direction);
        EXPECT_EQ(idle.GetSwipeFramesLeft(), kPallatix3SwipeFrames);
        // Each emulator draw shows one frame, then the page rests.
        QImage window = NewScreenImage(240, 400);
        for (int k = 0; k < kPallatix3SwipeFrames + 1; ++k)
            idle.DrawEmulatorScreen(window, 1.0f, {0, 0});
        EXPECT_EQ(idle.GetSwipeFramesLeft(), 0);
    }
}

TEST(Pallatix3IdleScreenTest, HitTestPicksIconsOrTheWallpaperAndLeavesOutsideAlone)
{
    for (const IdleCase& s : kShowcases) {
        for (const CanvasZoom zoom : kZooms) {
            SCOPED_TRACE(std::string(s.showcase) + " " + std::to_string(s.lcd.width) + " " +
                         std::to_string(zoom.Percent()));
            Pallatix3ProjectFixture f(s.lcd, s.showcase);
            ASSERT_TRUE(f.IsLoaded());
            CPallatix3IdleScreen idle;
            f.Bind(idle);
            QImage canvas = Canvas(zoom, s.lcd.width * 3, s.lcd.height);
            idle.Draw(canvas, {kOrigin.x(), kOrigin.y()}, zoom);
            const ThemeRect signal = CThemeCommon::ParseRect(f.Project().TargetInfo.IndicatorInfo);
            const auto at = [&](int x, int y) {
                const QPoint p = Hit(QPoint(x + idle.ChromeOffset(), y), zoom);
                return idle.HitTest(HitMode::Press, {p.x(), p.y()}, zoom);
            };
            EXPECT_EQ(at(signal.x + 12, signal.y + signal.height / 2), Pallatix3Code::RssiIcon);
            EXPECT_EQ(idle.GetSelectedComponent(), Pallatix3Code::RssiIcon);
            EXPECT_EQ(at(s.lcd.width / 2, s.lcd.height / 2), Pallatix3Code::Idle);
            const QPoint outside = Hit(QPoint(-5000, 10), zoom);
            EXPECT_EQ(idle.HitTest(HitMode::Press, {outside.x(), outside.y()}, zoom), Pallatix3Code::Idle);
            EXPECT_EQ(idle.SelectComponent({Pallatix3Code::BatteryIcon, 2, {}, -1}), Pallatix3Code::BatteryIcon);
            EXPECT_EQ(idle.SelectComponent({Pallatix3Code::BatteryIcon, 6, {}, -1}),
                      kPallatixSelectNone); // no such image
            EXPECT_EQ(idle.SelectComponent({-1, 0, {}, -1}), kPallatixSelectNone);
        }
    }
}

TEST(Pallatix3IdleScreenTest, PreviewIsTheSameAtEveryZoomAndSelectionAndIsWrittenWithItsThumbnail)
{
    struct Case {
        IdleCase showcase;
        QSize thumbnail;
    };
    const Case cases[] = {
        {kShowcases[0], {156, 260}},
        {kShowcases[1], {312, 520}},
        {kShowcases[2], {156, 260}},
        {kShowcases[3], {156, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.showcase.showcase) + " " + std::to_string(c.showcase.lcd.width));
        Pallatix3ProjectFixture f(c.showcase.lcd, c.showcase.showcase);
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3IdleScreen plain;
        f.Bind(plain);
        const QImage reference = plain.RenderPreview();
        ASSERT_EQ(reference.size(), QSize(c.showcase.lcd.width, c.showcase.lcd.height));

        CPallatix3IdleScreen selected;
        f.Bind(selected);
        for (const CanvasZoom zoom : kZooms) {
            QImage canvas = Canvas(zoom, c.showcase.lcd.width * 3, c.showcase.lcd.height);
            selected.SelectComponent({Pallatix3Code::RssiIcon, 0, {}, -1});
            selected.Draw(canvas, {kOrigin.x(), kOrigin.y()}, zoom);
            EXPECT_EQ(selected.RenderPreview(), reference);
        }
        ASSERT_TRUE(selected.SavePreview());
        EXPECT_EQ(QImage(QString::fromStdString((f.Resources() / "Preview" / "IdlePreview.png").string())), reference);
        EXPECT_EQ(QImage(QString::fromStdString((f.ThemeData() / "IdlePreview.jpg").string())).size(), c.thumbnail);
    }
}

TEST(Pallatix3IdleScreenTest, EmptyOrZeroSizedScreensDrawNothingAndNeverDivideByZero)
{
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    const std::pair<int, int> sizes[] = {{0, 400}, {240, 0}, {0, 0}, {-5, 400}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        f.Theme().Lcd.width.AssignNumber(width);
        f.Theme().Lcd.height.AssignNumber(height);
        CPallatix3IdleScreen idle;
        f.Bind(idle);
        EXPECT_TRUE(idle.RenderPreview().isNull());
        EXPECT_FALSE(idle.SavePreview());
        idle.m_bDragging = true;
        idle.m_ptCurrent = {50, 0};
        QImage window = NewScreenImage(240, 400);
        idle.DrawEmulatorScreen(window, 1.0f, {0, 0});
        idle.StartSwipe(-40, 0);
        idle.DrawEmulatorScreen(window, 1.0f, {0, 0});
    }
    CPallatix3IdleScreen unbound;
    EXPECT_TRUE(unbound.RenderPreview().isNull());
    EXPECT_EQ(unbound.HitTest(HitMode::Press, {10, 10}, kUnitZoom), kPallatixSelectNone);
}

} // namespace
