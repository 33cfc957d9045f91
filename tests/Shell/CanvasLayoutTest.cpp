#include "Canvas/CanvasLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> ZoomPercentsUntilLimit(float (*step)(float))
{
    std::vector<int> percents;
    float zoom = 1.0f;
    for (int guard = 0; guard < 100; ++guard) {
        const float next = step(zoom);
        if (next == zoom)
            break;
        zoom = next;
        percents.push_back(ZoomPercent(zoom));
    }
    return percents;
}

} // namespace

TEST(CanvasLayoutTest, ZoomStepsInSinglePrecisionShowTheTruncatedPercents)
{
    EXPECT_EQ(ZoomPercentsUntilLimit(ZoomOutStep), (std::vector<int> {89, 79, 69, 59, 49, 39, 30}));

    std::vector<int> zoomIn {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220};
    for (int percent = 229; percent <= 399; percent += 10)
        zoomIn.push_back(percent);
    zoomIn.push_back(400);
    EXPECT_EQ(ZoomPercentsUntilLimit(ZoomInStep), zoomIn);

    EXPECT_EQ(ZoomInStep(3.95f), kMaxZoom);
    EXPECT_EQ(ZoomOutStep(0.35f), kMinZoom);
    // The percent the controls show is the one the canvas maps with.
    EXPECT_EQ(CanvasZoomOf(1.3f).Percent(), 129);
}

TEST(CanvasLayoutTest, InitialZoomFollowsTheFamilyAndTheScreen)
{
    struct Case {
        ProjectType type;
        PixelSize lcd;
        float expected;
    };
    const Case cases[] = {
        {PROJECT_NONTOUCH, {128, 160}, 2.0f},      {PROJECT_NONTOUCH, {176, 220}, 1.3f},
        {PROJECT_NONTOUCH, {240, 320}, 1.0f},      {PROJECT_NONTOUCH, {240, 400}, 1.0f},
        {PROJECT_NONTOUCH, {480, 800}, 0.5f},      {PROJECT_NONTOUCH, {320, 240}, 0.7f},
        {PROJECT_FEATURE_TOUCH, {480, 800}, 0.5f}, {PROJECT_ORMO_1X, {240, 400}, 1.0f},
        {PROJECT_ORMO_1X, {480, 320}, 0.5f},       {PROJECT_ORMO_2X, {320, 480}, 0.75f},
        {PROJECT_ORMO_2X, {240, 400}, 1.0f},       {PROJECT_ORMO_2X, {480, 800}, 0.5f},
        {PROJECT_ORMO_2X, {240, 320}, 0.7f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitialZoom(c.type, c.lcd, 0.7f), c.expected)
            << ToInt(c.type) << " " << c.lcd.width << "x" << c.lcd.height;
}

TEST(CanvasLayoutTest, AScreenThatFitsIsCentredWithoutScrolling)
{
    CanvasLayoutInput input {800, 600, {240, 320}, {0, 0, 240, 320}, 1.0f, 1.0f, true};
    const CanvasLayoutResult result = LayoutCanvas(input, {}, {});
    EXPECT_EQ(result.origin, (ThemePoint {280, 140}));
    EXPECT_EQ(result.horizontal.position, kNoScroll);
    EXPECT_EQ(result.vertical.position, kNoScroll);
    EXPECT_EQ(result.horizontal.extent, 800);
    EXPECT_EQ(result.vertical.extent, 600);
    EXPECT_EQ(PlanScrollBars(result.horizontal, result.vertical, 800, 600), (ScrollBarPlan {false, false}));
}

TEST(CanvasLayoutTest, ALargerScreenScrollsOverItsWidenedContentFromTheMiddle)
{
    // 240 x 400 at 200 % in a 300 x 500 client: 480 x 800 plus 30 on each side.
    CanvasLayoutInput input {300, 500, {240, 400}, {0, 0, 240, 400}, 2.0f, 1.0f, true};
    const CanvasLayoutResult result = LayoutCanvas(input, {}, {});
    EXPECT_EQ(result.horizontal.extent, 540);
    EXPECT_EQ(result.vertical.extent, 860);
    EXPECT_EQ(result.horizontal.position, 120);
    EXPECT_EQ(result.vertical.position, 180);
    // Scrolled to the middle, the widened content's left edge lies 120 pixels left of the window.
    EXPECT_EQ(result.origin, (ThemePoint {30 - 120, 30 - 180}));
    EXPECT_EQ(PlanScrollBars(result.horizontal, result.vertical, 300, 500), (ScrollBarPlan {true, true}));
}

TEST(CanvasLayoutTest, ZoomingKeepsTheMiddleOfTheVisiblePart)
{
    CanvasLayoutInput input {300, 500, {240, 400}, {0, 0, 240, 400}, 2.0f, 1.0f, true};
    const CanvasLayoutResult at200 = LayoutCanvas(input, {}, {});
    input.zoom = 2.5f;
    input.previousZoom = 2.0f;
    const CanvasLayoutResult at250 = LayoutCanvas(input, at200.horizontal, at200.vertical);
    EXPECT_EQ(at250.vertical.extent, 1060);
    EXPECT_EQ(at250.vertical.position, 180 + (1060 - 860) / 2);
    // Zooming back gives the old position again, never below 0.
    input.zoom = 2.0f;
    input.previousZoom = 2.5f;
    const CanvasLayoutResult back = LayoutCanvas(input, at250.horizontal, at250.vertical);
    EXPECT_EQ(back.vertical.position, 180);
    // A clean layout (nothing changed) keeps a position the user scrolled to.
    input.layoutDirty = false;
    ScrollAxis scrolled = back.vertical;
    scrolled.position = 7;
    EXPECT_EQ(LayoutCanvas(input, back.horizontal, scrolled).vertical.position, 7);
}

TEST(CanvasLayoutTest, ScrollStepsAndTheWheelStayInsideTheExtent)
{
    struct Case {
        ScrollRequest request;
        int position;
        int expected;
    };
    // Extent 700 in a client of 500: positions 0 to 200.
    const Case cases[] = {
        {ScrollRequest::LineBack, 30, 0},       {ScrollRequest::LineBack, 120, 70},
        {ScrollRequest::LineForward, 120, 170}, {ScrollRequest::LineForward, 170, 200},
        {ScrollRequest::PageBack, 90, 0},       {ScrollRequest::PageBack, 150, 50},
        {ScrollRequest::PageForward, 50, 150},  {ScrollRequest::PageForward, 150, 200},
        {ScrollRequest::Thumb, 10, 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollStep(c.request, c.position, 77, 700, 500), c.expected) << static_cast<int>(c.request);

    EXPECT_EQ(WheelScroll(0, -120, 700, 500), 120);
    EXPECT_EQ(WheelScroll(120, -120, 700, 500), 200);
    EXPECT_EQ(WheelScroll(200, -120, 700, 500), 200);
    EXPECT_EQ(WheelScroll(100, 120, 700, 500), 0);
    EXPECT_EQ(WheelScroll(0, -120, 400, 500), 0);
}
