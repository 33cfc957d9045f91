// The canvas zoom as the screens and the rulers use it: at every zoom the slider gives (and the
// ruler's band edges, which the zoom dialog reaches), drawing, hit tests, drags and ruler ticks
// land on the same device pixel.
#include "Data/CanvasZoom.h"
#include "Data/ImageFixtures.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/CanvasRuler.h"
#include "Screens/NonTouchIdleScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QRgb kRed = 0xFFFF0000u;
constexpr int kLcdPositions[] = {0, 1, 3, 7, 10, 13, 20, 33, 50, 99, 100};

// 30 to 400 % in steps of 10 (the slider's), and 32 and 65 %.
std::vector<CanvasZoom> EveryCanvasZoom()
{
    std::vector<CanvasZoom> zooms {CanvasZoom(32), CanvasZoom(65)};
    for (int percent = 30; percent <= 400; percent += 10)
        zooms.emplace_back(percent);
    return zooms;
}

// The leftmost column that holds any paint; -1 for none.
int FirstPaintedColumn(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return x;
        }
    }
    return -1;
}

// Where a draw at LCD x lands on a canvas whose LCD origin is its left edge.
template <class Draw>
int ColumnDrawnAt(CanvasZoom zoom, const std::filesystem::path& folder, Draw draw)
{
    QImage target(zoom.ToDevice(300), 8, QImage::Format_ARGB32);
    target.fill(0u);
    CPainter painter(&target, folder, 0, 0, zoom);
    draw(painter);
    return FirstPaintedColumn(target);
}

} // namespace

TEST(CanvasZoomTest, DrawingHitTestAndRulerAgreeAtEveryZoom)
{
    TempFolder folder;
    WriteImage(folder, "red.png", SolidImage(4, 4, kRed));
    for (const CanvasZoom zoom : EveryCanvasZoom()) {
        SCOPED_TRACE(zoom);
        const auto frameAt = [&](int x) {
            return ColumnDrawnAt(zoom, {}, [x](CPainter& p) {
                p.SetPen(kRed, 1.0f);
                p.DrawThinRect(x, 0, 4, 4);
            });
        };
        for (const int x : kLcdPositions) {
            SCOPED_TRACE(testing::Message() << "LCD x " << x);
            const int column = frameAt(x);
            EXPECT_EQ(ColumnDrawnAt(zoom, folder.Path(), [x](CPainter& p) { p.DrawImage("red.png", x, 0); }), column)
                << "an image and a selection frame start on the same column";
            EXPECT_TRUE(CThemeCommon::HitTestRect(zoom, column, 0, x, 0, 4, 4)) << "hit where it is drawn";
            EXPECT_FALSE(CThemeCommon::HitTestRect(zoom, column - 1, 0, x, 0, 4, 4)) << "and not left of it";
        }

        const auto band = CCanvasRuler::BandFor(zoom);
        ASSERT_TRUE(band);
        const std::vector<CCanvasRuler::Tick> ticks = CCanvasRuler::Ticks(zoom, zoom.ToDevice(300), 0);
        for (std::size_t i = 0; i < ticks.size() && i * band->step <= 200; ++i) {
            const int lcd = static_cast<int>(i) * band->step;
            EXPECT_EQ(ticks[i].position, frameAt(lcd)) << "the tick of LCD pixel " << lcd;
        }
    }
}

TEST(CanvasZoomTest, HitTestAndRulerLandWhereTheCanvasDraws)
{
    // The zooms where a single-precision factor fell a pixel short: 0.7 x 10 gave 6.
    struct Case {
        int percent;
        int lcd;
        int device;
    };
    const Case cases[] = {{32, 100, 32}, {65, 20, 13}, {65, 40, 26}, {70, 10, 7}, {90, 10, 9}, {90, 20, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " %, LCD " << c.lcd);
        const CanvasZoom zoom(c.percent);
        EXPECT_TRUE(CThemeCommon::HitTestRect(zoom, c.device, 0, c.lcd, 0, 10, 10));
        EXPECT_FALSE(CThemeCommon::HitTestRect(zoom, c.device - 1, 0, c.lcd, 0, 10, 10));
        const auto band = CCanvasRuler::BandFor(zoom);
        ASSERT_TRUE(band);
        ASSERT_EQ(c.lcd % band->step, 0);
        const std::vector<CCanvasRuler::Tick> ticks = CCanvasRuler::Ticks(zoom, 600, 0);
        EXPECT_EQ(ticks[static_cast<std::size_t>(c.lcd / band->step)].position, c.device);
    }
}

TEST(CanvasZoomTest, ADragMovesByTheLcdPixelsItSpansOnTheCanvas)
{
    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    NonTouchProjectFixture fixture;
    ASSERT_TRUE(fixture.IsLoaded());
    CNonTouchIdleScreen idle;
    fixture.Bind(idle);
    NumberField& posx = fixture.Theme().DateObject.posx;
    const int startX = FieldNumber(posx);
    const QPoint grip(startX + 2, FieldNumber(fixture.Theme().DateObject.posy) + 2);

    struct Case {
        int percent;
        int drag;  // device pixels
        int moved; // LCD pixels
    };
    std::vector<Case> cases {{110, 11, 10}}; // 11 / 1.1f came to 9.99 and moved 9
    for (const CanvasZoom zoom : EveryCanvasZoom()) {
        // The device length of 100 LCD pixels, and of 10 where the zoom draws it whole.
        cases.push_back({zoom.Percent(), zoom.Percent(), 100});
        if (zoom.Percent() % 10 == 0)
            cases.push_back({zoom.Percent(), zoom.Percent() / 10, 10});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " % by " << c.drag);
        const CanvasZoom zoom(c.percent);
        posx.AssignNumber(startX);
        QImage canvas = Canvas(zoom, fixture.Width(), fixture.Height());
        idle.Draw(canvas, At(kOrigin), zoom);
        const QPoint press = Hit(grip, zoom);
        const ScreenHit pressed = idle.QueryPoint(HitMode::Press, At(press), zoom);
        ASSERT_EQ(KindOf(idle.Choose(pressed)), NonTouchKind::IdleDate);
        // The canvas moves the element by the drag's device distance taken back to LCD pixels.
        ASSERT_TRUE(idle.MoveElement(pressed, zoom.ToLcd(c.drag), 0));
        EXPECT_EQ(FieldNumber(posx), startX + c.moved);

        idle.Draw(canvas, At(kOrigin), zoom);
        EXPECT_EQ(KindOf(idle.HitTest(HitMode::Release, At(Hit(grip + QPoint(c.moved, 0), zoom)), zoom)),
                  NonTouchKind::IdleDate)
            << "the moved date is hit where it is now drawn";
    }
}
