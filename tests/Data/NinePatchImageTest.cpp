#include "Data/NinePatchImage.h"
#include "Data/Painter.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kMark = 0xFF000000u;

// A 12 x 12 nine-patch (10 x 10 inside the border) with marks at 4 to 7 of the top row and the
// left column. Its nine regions have colours of their own: region (row, column) from 0 to 2.
QRgb RegionColour(int row, int column)
{
    return qRgba(40 + 80 * column, 40 + 80 * row, 200, 255);
}

int RegionOf(int position) // 1 to 10 inside the border
{
    return position <= 3 ? 0 : position <= 7 ? 1 : 2;
}

QImage WorkedExample()
{
    QImage image = SolidImage(12, 12, 0);
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x)
            image.setPixel(x, y, RegionColour(RegionOf(y), RegionOf(x)));
    for (int i = 4; i <= 7; ++i) {
        image.setPixel(i, 0, kMark);
        image.setPixel(0, i, kMark);
    }
    return image;
}

QImage Render(CNinePatchImage& image, int width, int height)
{
    QImage target = SolidImage(width, height, 0xFF123456u);
    image.RenderToSize(target, width, height);
    return target;
}

} // namespace

TEST(NinePatchImageTest, StretchesOnlyTheMarkedColumnsAndRows)
{
    CNinePatchImage image("button.9.png", WorkedExample());
    // 40 x 20: room 34 x 14 for the middle column and row, the corners keep 3 x 3.
    const QImage rendered = Render(image, 40, 20);
    const auto band = [](int v, int size) { return v < 3 ? 0 : v < size - 3 ? 1 : 2; };
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(rendered.pixel(x, y), RegionColour(band(y, 20), band(x, 40))) << x << ", " << y;
}

TEST(NinePatchImageTest, AtItsInnerSizeEveryPatchKeepsItsSize)
{
    const QImage source = WorkedExample();
    CNinePatchImage image("button.9.png", source);
    EXPECT_EQ(Render(image, 10, 10), source.copy(1, 1, 10, 10));
}

TEST(NinePatchImageTest, NothingIsDrawnIntoTooSmallTargets)
{
    CNinePatchImage image("button.9.png", WorkedExample());
    for (const QSize size : {QSize(9, 10), QSize(10, 9), QSize(40, 1)})
        EXPECT_EQ(Render(image, size.width(), size.height()), SolidImage(size.width(), size.height(), 0xFF123456u))
            << size.width() << " x " << size.height();

    CNinePatchImage tiny("dot.9.png", SolidImage(3, 3, 0));
    EXPECT_EQ(Render(tiny, 1, 1), SolidImage(1, 1, 0xFF123456u));

    // Through the painter the target stays transparent.
    TempFolder folder;
    WriteImage(folder, "button.9.png", WorkedExample());
    QImage target = Target(20, 20);
    CPainter(&target, folder.Path(), 0, 0).DrawNinePatch("button.9.png", 0, 0, 9, 20);
    EXPECT_TRUE(PaintedBounds(target).isEmpty());
}

TEST(NinePatchImageTest, GuideLinesWithoutFixedAndStretchableRunsStretchAsAWhole)
{
    // Every column marked, the rows fixed at both ends: the image stretches whole, marks too.
    QImage source = SolidImage(6, 6, 0xFF00FF00u);
    for (int x = 0; x < 6; ++x)
        source.setPixel(x, 0, kMark);
    source.setPixel(0, 2, kMark);
    source.setPixel(0, 3, kMark);
    for (int y : {1, 4})
        source.setPixel(0, y, 0);
    source.setPixel(0, 5, 0);
    CNinePatchImage image("bar.9.png", source);
    const QImage rendered = Render(image, 24, 24);
    EXPECT_EQ(qGreen(rendered.pixel(12, 0)), 0); // the top row of marks, stretched along
    EXPECT_EQ(qAlpha(rendered.pixel(12, 0)), 255);
    EXPECT_EQ(rendered.pixel(12, 12), 0xFF00FF00u);
}

TEST(NinePatchImageTest, BorderPixelsOtherThanMarksAreCleared)
{
    QImage source = WorkedExample();
    source.setPixel(2, 11, kMark);
    source.setPixel(3, 11, kMark);
    source.setPixel(4, 11, 0x80000000u); // half-transparent black: no mark
    source.setPixel(11, 5, kMark);
    source.setPixel(5, 0, 0x80000000u); // breaks the stretchable run of the top row
    CNinePatchImage image("panel.9.png", source);
    EXPECT_EQ(image.GetContentWidth(), 2);
    EXPECT_EQ(image.GetContentHeight(), 1);
    // Column 5 became a fixed run of its own: two stretchable columns share the room.
    const QImage rendered = Render(image, 40, 20);
    EXPECT_EQ(rendered.pixel(20, 10), RegionColour(1, 1));
    EXPECT_EQ(rendered.pixel(1, 1), RegionColour(0, 0));
}

TEST(NinePatchImageTest, LoadsBySuffixInAnyCaseAndFramesOtherImages)
{
    TempFolder folder;
    QImage guided = WorkedExample();
    guided.setPixel(5, 11, kMark);
    for (const char* name : {"a.9.png", "b.9.PNG", "c.9.Png"}) {
        const auto image = LoadNinePatchImage(WriteImage(folder, name, guided));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->GetContentWidth(), 1) << name;
    }

    // A plain 20 x 10 image: its framed copy (22 x 12, transparent frame) stretched to 40 x 20.
    const auto plain = LoadNinePatchImage(WriteImage(folder, "plain.png", SolidImage(20, 10, 0xFFFF0000u)));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetContentWidth(), 0);
    const QImage rendered = Render(*plain, 40, 20);
    EXPECT_EQ(rendered.pixel(20, 10), 0xFFFF0000u);
    EXPECT_LT(qAlpha(rendered.pixel(0, 0)), 255);
    EXPECT_LT(qAlpha(rendered.pixel(39, 19)), 255);

    EXPECT_FALSE(LoadNinePatchImage(folder / "missing.9.png"));
    const std::string bytes = EncodedImage(guided, "png");
    EXPECT_FALSE(LoadNinePatchImage(folder.Write("cut.9.png", bytes.substr(0, bytes.size() / 2))));
}

TEST(NinePatchImageTest, ThePainterRendersAtDesignSizeThenZooms)
{
    TempFolder folder;
    WriteImage(folder, "button.9.png", WorkedExample());
    QImage target = Target(100, 50);
    CPainter painter(&target, folder.Path(), 10, 5);
    painter.DrawNinePatch("button.9.png", 0, 0, 40, 20);
    EXPECT_EQ(target.copy(10, 5, 40, 20), [&] {
        CNinePatchImage image("button.9.png", WorkedExample());
        return Render(image, 40, 20);
    }());
    EXPECT_EQ(painter.GetNinePatchSize("button.9.png"), (PixelSize {0, 0}));
    EXPECT_EQ(target.pixel(9, 5), 0u);

    // Zoomed, the corners are 6 x 6 and the whole 80 x 40.
    target = Target(100, 50);
    painter.SetZoom(CanvasZoom(200));
    painter.DrawNinePatch("button.9.png", 0, 0, 40, 20);
    EXPECT_EQ(PaintedBounds(target), QRect(10, 5, 80, 40));
    EXPECT_EQ(target.pixel(10 + 4, 5 + 4), RegionColour(0, 0));
    EXPECT_EQ(target.pixel(10 + 40, 5 + 20), RegionColour(1, 1));
    EXPECT_EQ(target.pixel(10 + 77, 5 + 37), RegionColour(2, 2));
}
