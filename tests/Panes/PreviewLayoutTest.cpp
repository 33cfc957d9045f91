#include "Panes/PreviewLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Lefts(const SPreviewLayout& layout)
{
    std::vector<int> lefts;
    for (const SPreviewRect& rect : layout.rects)
        lefts.push_back(rect.x);
    return lefts;
}

std::vector<int> Tops(const SPreviewLayout& layout)
{
    std::vector<int> tops;
    for (const SPreviewRect& rect : layout.rects)
        tops.push_back(rect.y);
    return tops;
}

} // namespace

TEST(PreviewLayoutTest, PicturesLieInARowOrAColumnByThePanesShape)
{
    struct Case {
        const char* what;
        int count;
        PixelSize screen;
        PixelSize pane;
        int hPos;
        int vPos;
        bool horizontal;
        PixelSize picture;
        std::vector<int> lefts;
        std::vector<int> tops;
        int hRange;
        int vRange;
    };
    const Case cases[] = {
        {"a row one gap too narrow scrolls by it",
         4,
         {240, 400},
         {1000, 450},
         0,
         0,
         true,
         {240, 400},
         {10, 260, 510, 760},
         {25, 25, 25, 25},
         10,
         0},
        {"the same row scrolled to its end",
         4,
         {240, 400},
         {1000, 450},
         10,
         0,
         true,
         {240, 400},
         {0, 250, 500, 750},
         {25, 25, 25, 25},
         10,
         0},
        {"a wide row spreads its gaps and never scrolls",
         3,
         {240, 320},
         {1003, 400},
         0,
         0,
         true,
         {240, 320},
         {70, 380, 690},
         {40, 40, 40},
         -3,
         0},
        {"a low row scales to the pane's height",
         4,
         {240, 400},
         {1000, 220},
         0,
         0,
         true,
         {120, 200},
         {104, 328, 552, 776},
         {10, 10, 10, 10},
         0,
         0},
        {"a narrow pane stacks a column and scrolls",
         4,
         {240, 400},
         {300, 700},
         0,
         0,
         false,
         {240, 400},
         {21, 21, 21, 21},
         {10, 420, 830, 1240},
         0,
         950},
        {"the column scrolled",
         4,
         {240, 400},
         {300, 700},
         0,
         300,
         false,
         {240, 400},
         {21, 21, 21, 21},
         {-290, 120, 530, 940},
         0,
         950},
        {"a thin column scales to the pane's width",
         3,
         {240, 320},
         {157, 2000},
         0,
         0,
         false,
         {120, 160},
         {18, 18, 18},
         {380, 920, 1460},
         0,
         0},
        {"a thin column that still scrolls keeps the bar's room",
         4,
         {128, 160},
         {101, 300},
         0,
         0,
         false,
         {64, 80},
         {10, 10, 10, 10},
         {10, 100, 190, 280},
         0,
         70},
    };
    for (const Case& c : cases) {
        const SPreviewLayout layout = LayoutPreviews(c.count, c.screen, c.pane, c.hPos, c.vPos);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layout.bHorizontal, c.horizontal);
        ASSERT_EQ(layout.rects.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(layout.rects[0].width, c.picture.width);
        EXPECT_EQ(layout.rects[0].height, c.picture.height);
        EXPECT_EQ(Lefts(layout), c.lefts);
        EXPECT_EQ(Tops(layout), c.tops);
        EXPECT_EQ(layout.nHScrollRange, c.hRange);
        EXPECT_EQ(layout.nVScrollRange, c.vRange);
    }
}

TEST(PreviewLayoutTest, AScreenWithoutSizeOrAPaneWithoutRoomLaysOutNoPicture)
{
    EXPECT_TRUE(LayoutPreviews(4, {0, 400}, {1000, 450}, 0, 0).rects.empty());
    EXPECT_TRUE(LayoutPreviews(4, {240, -1}, {1000, 450}, 0, 0).rects.empty());
    EXPECT_TRUE(LayoutPreviews(0, {240, 400}, {1000, 450}, 0, 0).rects.empty());
    // Too low for any picture: the scale is not positive, the pictures have no area.
    const SPreviewLayout low = LayoutPreviews(4, {240, 400}, {1000, 15}, 0, 0);
    ASSERT_EQ(low.rects.size(), 4u);
    for (const SPreviewRect& rect : low.rects)
        EXPECT_LE(rect.width, 0);
    EXPECT_FALSE(PreviewSceneAt(PROJECT_ORMO_2X, low, 500, 7));
}

TEST(PreviewLayoutTest, AClickShowsTheSceneOfThePictureUnderIt)
{
    const SPreviewLayout row4 = LayoutPreviews(4, {240, 400}, {1000, 450}, 0, 0);
    const SPreviewLayout row3 = LayoutPreviews(3, {240, 320}, {1000, 400}, 0, 0);
    struct Case {
        ProjectType family;
        const SPreviewLayout& layout;
        int x;
        int y;
        std::optional<Scene> scene;
    };
    const Case cases[] = {
        {PROJECT_ORMO_2X, row4, 10, 25, Scene::Lock}, // the first picture's corner is inside
        {PROJECT_ORMO_2X, row4, 249, 424, Scene::Lock},
        {PROJECT_ORMO_2X, row4, 250, 100, std::nullopt}, // its right edge is not, nor the gap
        {PROJECT_ORMO_2X, row4, 300, 100, Scene::Idle},
        {PROJECT_ORMO_2X, row4, 999, 100, Scene::Submenu},
        {PROJECT_ORMO_2X, row4, 300, 24, std::nullopt},
        {PROJECT_NONTOUCH, row4, 300, 100, Scene::MainMenu},
        {PROJECT_NONTOUCH, row4, 800, 100, Scene::Submenu},
        {PROJECT_NONTOUCH, row4, 600, 100, Scene::Dial},
        {PROJECT_FEATURE_TOUCH, row3, 700, 100, Scene::Submenu}, // three pictures: the third is the lists, not dialling
        {PROJECT_ORMO_1X, row3, 400, 100, Scene::MainMenu},
        {ProjectType {5}, row4, 300, 100, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewSceneAt(c.family, c.layout, c.x, c.y), c.scene)
            << ToInt(c.family) << " at " << c.x << "," << c.y;
}

TEST(PreviewLayoutTest, ScrollRequestsAndTheWheelStayWithinTheRange)
{
    using enum PreviewScrollRequest;
    struct Case {
        PreviewAxis axis;
        PreviewScrollRequest request;
        int position;
        int track;
        int moved;
    };
    const Case cases[] = {
        {PreviewAxis::Vertical, LineForward, 100, 0, 130}, {PreviewAxis::Horizontal, LineBack, 100, 0, 70},
        {PreviewAxis::Vertical, PageForward, 100, 0, 250}, {PreviewAxis::Horizontal, PageForward, 100, 0, 160},
        {PreviewAxis::Vertical, PageBack, 100, 0, 0},      {PreviewAxis::Horizontal, PageBack, 100, 0, 40},
        {PreviewAxis::Vertical, PageForward, 900, 0, 950}, {PreviewAxis::Vertical, Track, 100, 420, 420},
        {PreviewAxis::Horizontal, Track, 100, 2000, 950},  {PreviewAxis::Vertical, Other, 100, 420, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewScrollPosition(c.axis, c.request, c.position, 950, c.track), c.moved);

    // Towards the user scrolls forward.
    EXPECT_EQ(PreviewWheelPosition(-120, 100, 950), 250);
    EXPECT_EQ(PreviewWheelPosition(-120, 900, 950), 950);
    EXPECT_EQ(PreviewWheelPosition(-120, 950, 950), 950);
    EXPECT_EQ(PreviewWheelPosition(120, 100, 950), 0);
    EXPECT_EQ(PreviewWheelPosition(120, 400, 950), 250);

    EXPECT_EQ(PreviewWheelAxis(LayoutPreviews(4, {240, 400}, {300, 700}, 0, 0)), PreviewAxis::Vertical);
    EXPECT_EQ(PreviewWheelAxis(LayoutPreviews(4, {240, 400}, {1000, 450}, 0, 0)), PreviewAxis::Horizontal);
    EXPECT_EQ(PreviewWheelAxis(LayoutPreviews(3, {240, 320}, {1000, 400}, 0, 0)), std::nullopt);
}
