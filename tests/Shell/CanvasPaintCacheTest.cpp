// The canvas with its kept screen draws the pixels it draws without it: for every scene of every
// family, cold and kept, while scrolling, in a part of the client, and during a drag; and it
// draws from what it kept where it can.

#include "Shell/FamilyCanvasFixture.h"

#include <QRect>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kClientWidth = 1100;
constexpr int kClientHeight = 800;

// The canvas drawn straight, the screen's paints put on it as they come.
QImage DirectCanvas(CKivView& view, const QRect& exposed)
{
    view.SetPaintCacheEnabled(false);
    QImage canvas = view.RenderCanvas(exposed);
    view.SetPaintCacheEnabled(true);
    return canvas;
}

// The number of pixels of rect that differ, with the first one named in where.
int DifferentPixels(const QImage& a, const QImage& b, const QRect& rect, std::string& where)
{
    if (a.size() != b.size() || a.format() != b.format() || !a.rect().contains(rect)) {
        where = "sizes";
        return -1;
    }
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (lineA[x] != lineB[x] && count++ == 0)
                where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count;
}

// The kept and the straight canvas alike within exposed.
void ExpectAlike(CKivView& view, const QRect& exposed, const std::string& what)
{
    const QImage kept = view.RenderCanvas(exposed);
    const QImage direct = DirectCanvas(view, exposed);
    std::string where;
    EXPECT_EQ(DifferentPixels(kept, direct, exposed, where), 0) << what << ", first at " << where;
}

// The viewport: the client less the scroll bars.
QRect Client(CKivView& view)
{
    return QRect(QPoint(0, 0), view.viewport()->size());
}

std::string Named(int family, int scene, float zoom)
{
    return "family " + std::to_string(family) + " scene " + std::to_string(scene) + " zoom " + std::to_string(zoom);
}

TEST(CanvasPaintCacheTest, EveryScreenOfEveryFamilyDrawsAlikeColdAndKept)
{
    for (const float zoom : {1.0f, 4.0f}) {
        for (int family = 0; family < kFamilies; ++family) {
            FamilyCanvas canvas(kScreens[family], kClientWidth, kClientHeight, zoom);
            ASSERT_TRUE(canvas.IsLoaded()) << "family " << family;
            CKivView& view = canvas.View();
            for (int scene = 0; scene < kSceneCount; ++scene) {
                view.OnShowScreen(scene);
                if (view.Scene() != scene)
                    continue;
                const std::string what = Named(family, scene, zoom);
                view.PaintCache().Invalidate();
                ExpectAlike(view, Client(view), what + ", cold");
                ExpectAlike(view, Client(view), what + ", kept");
                (void)view.RenderCanvas();
                EXPECT_EQ(view.PaintCache().DrawnPaints(), 0u) << what << ": an unchanged screen is copied";
            }
        }
    }
}

TEST(CanvasPaintCacheTest, ScrollingDrawsAlike)
{
    struct Step {
        Qt::Orientation orientation;
        ScrollRequest request;
        int thumb;
    };
    constexpr Step kSteps[] = {
        {Qt::Vertical, ScrollRequest::LineForward, 0},   {Qt::Vertical, ScrollRequest::PageForward, 0},
        {Qt::Horizontal, ScrollRequest::LineForward, 0}, {Qt::Vertical, ScrollRequest::Thumb, 2000},
        {Qt::Vertical, ScrollRequest::PageBack, 0},      {Qt::Horizontal, ScrollRequest::LineBack, 0},
    };
    for (int family = 0; family < kFamilies; ++family) {
        FamilyCanvas canvas(kScreens[family], kClientWidth, kClientHeight, 4.0f);
        ASSERT_TRUE(canvas.IsLoaded()) << "family " << family;
        CKivView& view = canvas.View();
        for (std::size_t step = 0; step < std::size(kSteps); ++step) {
            view.ScrollBy(kSteps[step].orientation, kSteps[step].request, kSteps[step].thumb);
            ExpectAlike(view, Client(view), "family " + std::to_string(family) + " step " + std::to_string(step));
        }
    }
}

TEST(CanvasPaintCacheTest, PartsOfTheClientDrawAlike)
{
    for (int family = 0; family < kFamilies; ++family) {
        FamilyCanvas canvas(kScreens[family], kClientWidth, kClientHeight, 4.0f);
        ASSERT_TRUE(canvas.IsLoaded()) << "family " << family;
        const QSize client = canvas.View().viewport()->size();
        // The lower corners hold the background's own pictures under the screen.
        const QRect parts[] = {
            {0, 0, 300, 200},
            {client.width() / 2 - 60, client.height() / 2 - 40, 120, 80},
            {0, client.height() - 200, 300, 200},
            {client.width() - 250, client.height() - 170, 250, 170},
        };
        for (const QRect& part : parts) {
            canvas.View().PaintCache().Invalidate();
            ExpectAlike(canvas.View(), part, "family " + std::to_string(family));
        }
    }
}

TEST(CanvasPaintCacheTest, DragDrawsTheMovedElementOverTheKeptRest)
{
    for (const float zoom : {1.0f, 4.0f}) {
        FamilyCanvas canvas(kScreens[0], kClientWidth, kClientHeight, zoom);
        ASSERT_TRUE(canvas.IsLoaded());
        CKivView& view = canvas.View();
        view.PaintCache().Invalidate();
        (void)view.RenderCanvas();
        const std::size_t whole = view.PaintCache().DrawnPaints();

        const NonTouchPlmnObject& plmn = canvas.NonTouch().Theme().PlmnObject;
        const CanvasZoom canvasZoom = CanvasZoomOf(zoom);
        ThemePoint point {canvasZoom.ToDevice(FieldNumber(plmn.posx) + 2),
                          canvasZoom.ToDevice(FieldNumber(plmn.posy) + 2)};
        CNonTouchIdleScreen& idle = canvas.Renderers().m_NonTouchIdle;
        const ScreenHit grabbed = idle.QueryPoint(HitMode::Press, point, canvasZoom);
        (void)idle.Choose(grabbed);
        for (int step = 0; step < 6; ++step) {
            ASSERT_TRUE(idle.MoveElement(grabbed, 5, step % 2 == 0 ? 3 : -2));
            const std::string what = "zoom " + std::to_string(zoom) + " step " + std::to_string(step);
            (void)view.RenderCanvas();
            // At 400 % the moved name lies over the rest of the screen in the client.
            if (step > 0 && zoom > 1.0f) {
                EXPECT_LT(view.PaintCache().DrawnPaints(), whole) << what << ": the rest is kept";
            }
            ExpectAlike(view, Client(view), what);
        }
    }
}

} // namespace
