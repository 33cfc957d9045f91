#include "Data/ImageFile.h"
#include "Data/PaintList.h"
#include "Data/Painter.h"
#include "ImageFixtures.h"

#include <QFontDatabase>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

constexpr QRgb kRed = 0xFFFF0000u;
constexpr const char* kExistingFace = "DejaVu Sans";

// Every pixel inside rect has colour, every other pixel is transparent.
void ExpectOnly(const QImage& image, const QRect& rect, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = rect.contains(x, y) ? colour : 0u;
            ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

int MaxAlpha(const QImage& image)
{
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
    return alpha;
}

} // namespace

TEST(PainterTest, MapsDesignCoordinatesThroughZoomAndOrigin)
{
    TempFolder folder;
    WriteImage(folder, "red.png", SolidImage(30, 40, kRed));
    struct Case {
        float zoom;
        QRect covered;
    };
    const Case cases[] = {
        {2.0f, QRect(QPoint(20, 30), QPoint(79, 109))}, // (5, 5) x 2 + (10, 20), size 60 x 80
        {1.0f, QRect(15, 25, 30, 40)},
        {0.0f, QRect(15, 25, 30, 40)}, // no zoom: unscaled, the origin still added
        {-1.0f, QRect(15, 25, 30, 40)},
    };
    for (const Case& c : cases) {
        QImage target = Target(100, 120);
        CPainter painter(&target, folder.Path(), 10, 20);
        painter.SetScale(c.zoom);
        painter.DrawImage("red.png", 5, 5);
        SCOPED_TRACE(c.zoom);
        ExpectOnly(target, c.covered, kRed);
    }
}

TEST(PainterTest, StretchedAndScaledImagesTakeTheirOwnRectangles)
{
    TempFolder folder;
    const auto path = WriteImage(folder, "red.png", SolidImage(4, 4, kRed));

    QImage target = Target(40, 40);
    CPainter painter(&target, folder.Path(), 3, 3);
    painter.SetZoom(CanvasZoom(200));
    painter.DrawImageStretched("red.png", 1, 1, 5, 3);
    ExpectOnly(target, QRect(5, 5, 10, 6), kRed);

    // Scaled draws ignore zoom and origin.
    target = Target(40, 40);
    painter.DrawImageScaled(path, 2.5, 4, 6);
    ExpectOnly(target, QRect(4, 6, 10, 10), kRed);
    target = Target(40, 40);
    painter.DrawImageScaledRect(path, 0, 4, 6, 7, 3); // scale 0: the rectangle as given
    ExpectOnly(target, QRect(4, 6, 7, 3), kRed);
}

TEST(PainterTest, AnImageAtItsOwnSizeGivesThePixelsOfASmoothedDraw)
{
    // A picture with every alpha from clear to opaque and colour in every channel.
    QImage argb(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, (x * 37 + y * 53) % 256));
    QImage indexed(9, 7, QImage::Format_Indexed8);
    indexed.setColorTable({0x00000000u, 0x80FF0000u, 0xFF00FF00u});
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, static_cast<uint>((x + y) % 3));
    const QImage images[] = {argb, argb.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                             argb.convertToFormat(QImage::Format_RGB32), indexed,
                             argb.convertToFormat(QImage::Format_Grayscale8)};
    const QPoint places[] = {{0, 0}, {5, 3}, {-6, -4}, {30, 28}};
    for (const QImage::Format target : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        for (const QImage& image : images) {
            for (const QPoint place : places) {
                SCOPED_TRACE(testing::Message() << "format " << image.format() << " on " << target << " at "
                                                << place.x() << ", " << place.y());
                QImage drawn(40, 36, target);
                drawn.fill(0x80336699u);
                QImage smoothed = drawn;
                CPainter(&drawn, {}, place.x(), place.y()).DrawHeldImage("picture", image, 0, 0);
                QPainter painter(&smoothed);
                SetPaintHints(painter);
                painter.drawImage(QRectF(place, image.size()), image);
                painter.end();
                EXPECT_EQ(drawn, smoothed);
            }
        }
    }
}

// A scaled picture taller than the rows the raster engine blends at once gives the pixels of one
// plain draw: whole and fractional scales and places, reaching past every edge of the target.
TEST(PainterTest, AScaledImageTallerThanABandGivesThePixelsOfOneDraw)
{
    TempFolder folder;
    QImage picture(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, (x * 37 + y * 53) % 256));
    const auto path = WriteImage(folder, "picture.png", picture);
    const auto loaded = LoadImageFile(path);
    ASSERT_TRUE(loaded);
    const QRectF rects[] = {{0, 0, 92, 68}, {-7.5, 3.25, 214, 158}, {10, -40, 120, 400}, {3, 140, 50, 65}};
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        for (const QRectF& rect : rects) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", rect " << rect.x() << ", " << rect.y() << ", "
                                            << rect.width() << " x " << rect.height());
            QImage drawn(160, 150, format);
            drawn.fill(0x80336699u);
            QImage once = drawn;
            CPainter(&drawn, {}, 0, 0).DrawImageScaledRect(path, 0, rect.x(), rect.y(), rect.width(), rect.height());
            QPainter painter(&once);
            SetPaintHints(painter);
            painter.drawImage(rect, loaded->image);
            painter.end();
            EXPECT_EQ(drawn, once);
        }
    }
}

TEST(PainterTest, MissingOrEscapingImagesDrawNothingAndMeasureNothing)
{
    TempFolder folder;
    WriteImage(folder, "inside/red.png", SolidImage(4, 4, kRed));
    folder.Write("inside/broken.png", "\x89PNG\r\n\x1a\n not really");
    const std::filesystem::path imageFolder = folder / "inside";
    QImage target = Target(10, 10);
    CPainter painter(&target, imageFolder, 0, 0);
    for (const char* name : {"missing.png", "../inside/red.png", "/etc/passwd", "broken.png", ""}) {
        painter.DrawImage(name, 0, 0);
        painter.DrawNinePatch(name, 0, 0, 8, 8);
        EXPECT_EQ(painter.GetImageSize(name), (PixelSize {0, 0})) << name;
        EXPECT_FALSE(painter.GetNinePatchSize(name)) << name;
    }
    EXPECT_TRUE(PaintedBounds(target).isEmpty());
    EXPECT_EQ(painter.GetImageSize("RED.PNG"), (PixelSize {4, 4})); // stored names ignore case
}

TEST(PainterTest, BrightnessAppliesToTheNextImageOnly)
{
    TempFolder folder;
    WriteImage(folder, "grey.png", SolidImage(2, 2, 0xFFC8C8C8u)); // 200 in each channel
    QImage target = Target(4, 2);
    CPainter painter(&target, folder.Path(), 0, 0);
    painter.SetImageBrightness(-10);
    painter.DrawImage("grey.png", 0, 0);
    painter.DrawImage("grey.png", 2, 0);
    EXPECT_EQ(target.pixel(1, 1), 0xFF646464u); // 200 x (1 - 10/20)
    EXPECT_EQ(target.pixel(2, 0), 0xFFC8C8C8u);

    painter.SetImageBrightness(20);
    painter.DrawImage("grey.png", 0, 0);
    EXPECT_EQ(target.pixel(0, 0), 0xFFFFFFFFu);
}

TEST(PainterTest, BrightnessStepsSetTheColorMatrix)
{
    struct Case {
        int step;
        float diagonal;
        float offDiagonal;
    };
    const Case cases[] = {{0, 1.0f, 0.0f}, {-10, 0.5f, 0.0f}, {-20, 0.0f, 0.0f}, {5, 1.0f, 0.05f}, {20, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        CPainter painter(nullptr, {}, 0, 0);
        painter.SetImageBrightness(c.step);
        const ColorMatrix& m = painter.GetColorMatrix();
        SCOPED_TRACE(c.step);
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                float expected = i == j ? 1.0f : 0.0f; // row 4 and the alpha column stay
                if (i < 4 && j < 3)
                    expected = i == j ? c.diagonal : c.offDiagonal;
                EXPECT_FLOAT_EQ(m[i][j], expected) << i << ", " << j;
            }
        }
    }
}

TEST(PainterTest, ColorMatrixMapsEveryChannelValueAsItsSums)
{
    // Opaque pixels of every channel value, the alpha column kept, so the drawing copies the
    // result as it is.
    QImage source(256, 3, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x) {
        source.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) & 0xFF));
        source.setPixel(x, 1, qRgb((x * 13) & 0xFF, x, 255 - x));
        source.setPixel(x, 2, qRgb(255 - x, (x * 31) & 0xFF, x));
    }
    TempFolder folder;
    WriteImage(folder, "all.png", source);
    auto matrixOf = [](std::initializer_list<std::array<float, 3>> rows) {
        ColorMatrix m {};
        int i = 0;
        for (const auto& row : rows) {
            for (int j = 0; j < 3; ++j)
                m[i][j] = row[j];
            ++i;
        }
        m[3][3] = 1.0f;
        m[4][4] = 1.0f;
        return m;
    };
    struct Case {
        const char* name;
        ColorMatrix m;
    };
    const Case cases[] = {
        {"tint", matrixOf({{0.8f, 0, 0}, {0, 0.25f, 0}, {0, 0, 0.5f}, {0, 0, 0}, {0, 0, 0}})},
        {"channels swapped, with offsets",
         matrixOf({{0, 0, 1.2f}, {0, 0.9f, 0}, {0.7f, 0, 0}, {0, 0, 0}, {0.1f, -0.2f, 0}})},
        {"one channel dropped", matrixOf({{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0.3f, 0}})},
        {"mixed", matrixOf({{1, 0.05f, 0.05f}, {0.05f, 1, 0.05f}, {0.05f, 0.05f, 1}, {0, 0, 0}, {0, 0, 0}})},
    };
    for (const Case& c : cases) {
        QImage target = Target(256, 3);
        CPainter painter(&target, folder.Path(), 0, 0);
        painter.SetColorMatrix(c.m);
        painter.DrawImage("all.png", 0, 0);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 256; ++x) {
                const QRgb in = source.pixel(x, y);
                const double channels[5] = {qRed(in) / 255.0, qGreen(in) / 255.0, qBlue(in) / 255.0, 1.0, 1.0};
                int out[3];
                for (int j = 0; j < 3; ++j) {
                    double sum = 0;
                    for (int i = 0; i < 5; ++i)
                        sum += channels[i] * c.m[i][j];
                    out[j] = static_cast<int>(std::lround(std::clamp(sum, 0.0, 1.0) * 255.0));
                }
                ASSERT_EQ(target.pixel(x, y), qRgb(out[0], out[1], out[2])) << c.name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(PainterTest, TintRecoloursEveryPixelButEmptyOnesAndScalesTheirAlpha)
{
    TempFolder folder;
    QImage source = SolidImage(3, 1, 0);
    source.setPixel(0, 0, 0xFF0000FFu);
    source.setPixel(1, 0, 0x8000FF00u);
    WriteImage(folder, "icon.png", source);
    QImage target = Target(3, 1);
    CPainter painter(&target, folder.Path(), 0, 0);
    painter.DrawImageTinted("icon.png", 0x00FF0000u, 50, 0, 0);
    EXPECT_EQ(qAlpha(target.pixel(0, 0)), 127); // trunc(0.5 x 255)
    EXPECT_EQ(qAlpha(target.pixel(1, 0)), 64);  // trunc(0.5 x 128)
    EXPECT_EQ(qRgb(qRed(target.pixel(0, 0)), qGreen(target.pixel(0, 0)), qBlue(target.pixel(0, 0))), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(2, 0), 0u);
}

TEST(PainterTest, ColorKeyMakesOpaqueBlackTransparentAndSkipsTheMatrix)
{
    TempFolder folder;
    QImage source = SolidImage(2, 1, 0xFF000000u);
    source.setPixel(1, 0, 0xFF808080u);
    WriteImage(folder, "keyed.png", source);
    QImage target = Target(2, 1);
    CPainter painter(&target, folder.Path(), 0, 0);
    painter.SetImageBrightness(-20);
    painter.DrawImageColorKeyed("keyed.png", 0, 0);
    EXPECT_EQ(target.pixel(0, 0), 0u);
    EXPECT_EQ(target.pixel(1, 0), 0xFF808080u);
    EXPECT_EQ(painter.GetColorMatrix()[0][0], 1.0f); // reset all the same
}

TEST(PainterTest, OpacityMasksAndBrightnessAdjustments)
{
    const std::pair<int, ArgbColor> masks[] = {{0, 0x00FFFFFFu},   {1, 0x02FFFFFFu},  {50, 0x7FFFFFFFu},
                                               {100, 0xFFFFFFFFu}, {-5, 0x00FFFFFFu}, {250, 0xFFFFFFFFu}};
    for (const auto& [percent, mask] : masks)
        EXPECT_EQ(OpacityToAlphaMask(percent), mask) << percent;

    struct Case {
        ArgbColor colour;
        int step;
        ArgbColor expected;
    };
    const Case cases[] = {
        {0xFF808080u, 10, 0xFFBCBCBCu},  // 128 + 6 x 10 = 188
        {0xFF808080u, -10, 0xFF444444u}, // 128 - 6 x 10 = 68
        {0x80808080u, 0, 0x80808080u},   {0x80123456u, 20, 0x80FFFFFFu},
        {0x80123456u, -20, 0x80000000u}, {0xFF0A1400u, 19, 0xFFEEE5E4u}, // 10 + 12 x 19, 20 + 11 x 19, 0 + 12 x 19
        {0xFF0A1400u, 99, 0xFFFFFFFFu},                                  // beyond the range: the end of the range
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustColorBrightness(c.colour, c.step), c.expected)
            << std::hex << c.colour << " " << std::dec << c.step;
}

TEST(PainterTest, PenColourAndMaskAreOneShot)
{
    QImage target = Target(4, 1);
    CPainter painter(&target, {}, 0, 0);
    painter.SetPen(0xFF00FF00u, 1.0f);
    painter.m_clrPenMask = OpacityToAlphaMask(50);
    painter.FillRect(0, 0, 2, 1);
    painter.FillRect(2, 0, 2, 1);
    EXPECT_EQ(qAlpha(target.pixel(0, 0)), 127);
    EXPECT_EQ(target.pixel(3, 0), 0xFF00FF00u);
    EXPECT_EQ(painter.m_clrPenMask, 0xFFFFFFFFu);
    EXPECT_EQ(painter.m_clrCurrentPen, 0xFF00FF00u);
}

TEST(PainterTest, OutlinesAndLinesFallOnWholePixels)
{
    const QRgb kGreen = 0xFF00FF00u;
    QImage target = Target(20, 20);
    CPainter painter(&target, {}, 1, 1);
    painter.SetPen(kGreen, 1.0f);
    painter.SetZoom(CanvasZoom(200));
    painter.DrawThinRect(1, 1, 3, 2); // (3, 3) to (9, 7), one pixel wide at any zoom
    for (int x = 3; x <= 9; ++x) {
        EXPECT_EQ(target.pixel(x, 3), kGreen) << x;
        EXPECT_EQ(target.pixel(x, 7), kGreen) << x;
    }
    for (int y = 3; y <= 7; ++y) {
        EXPECT_EQ(target.pixel(3, y), kGreen) << y;
        EXPECT_EQ(target.pixel(9, y), kGreen) << y;
    }
    EXPECT_EQ(target.pixel(5, 5), 0u);
    EXPECT_EQ(target.pixel(2, 3), 0u);
    EXPECT_EQ(target.pixel(10, 7), 0u);

    target = Target(20, 20);
    painter.SetZoom(kUnitZoom);
    painter.DrawLine(2, 10, 12, 10);
    EXPECT_EQ(PaintedBounds(target), QRect(QPoint(3, 11), QPoint(13, 11)));
    EXPECT_EQ(target.pixel(8, 11), kGreen);
}

TEST(PainterTest, SetFontKeepsWhatIsNotGivenAndPicksTheOutlineColour)
{
    CPainter painter(nullptr, {}, 0, 0);
    EXPECT_EQ(painter.FontName(), "Helvesegoe-normal");
    EXPECT_EQ(painter.FontSize(), 18);
    painter.SetFont("", 0, 0xFF102030u, 5);
    EXPECT_EQ(painter.FontName(), "Helvesegoe-normal");
    EXPECT_EQ(painter.FontSize(), 18);
    EXPECT_EQ(painter.FontStyle(), 0);
    EXPECT_EQ(painter.OutlineColor(), 0xFFFFFFFFu); // a dark colour gets a white outline
    EXPECT_EQ(painter.m_clrText, 0xFF102030u);

    painter.SetFont(kExistingFace, 12, 0xFFC0C0C0u, -1);
    EXPECT_EQ(painter.OutlineColor(), 0xFF000000u);
    painter.SetFont("", 0, 0, 2);
    EXPECT_EQ(painter.FontColor(), 0xFFC0C0C0u);
    EXPECT_EQ(painter.FontStyle(), 2);
}

TEST(PainterTest, MeasuringGrowsWithTheTextAndTheSize)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(kExistingFace));
    CPainter painter(nullptr, {}, 0, 0);
    painter.SetFont(kExistingFace, 16, 0xFF000000u, 0);
    const PixelSize one = painter.MeasureText("W");
    const PixelSize four = painter.MeasureText("WWWW");
    const PixelSize twoLines = painter.MeasureText("W\nW");
    EXPECT_GT(one.width, 0);
    EXPECT_GT(four.width, 3 * one.width);
    EXPECT_EQ(four.height, one.height);
    EXPECT_EQ(twoLines.width, one.width);
    EXPECT_GT(twoLines.height, one.height);
    EXPECT_EQ(painter.MeasureText(""), (PixelSize {0, 0}));

    painter.SetFont("", 32, 0, 0);
    const PixelSize larger = painter.MeasureText("W");
    EXPECT_GT(larger.height, one.height);
    painter.SetZoom(CanvasZoom(300)); // measuring is never zoomed
    EXPECT_EQ(painter.MeasureText("W"), larger);
}

TEST(PainterTest, TextIsDrawnWhereItsMeasureSays)
{
    QImage target = Target(200, 60);
    CPainter painter(&target, {}, 10, 5);
    painter.SetFont(kExistingFace, 20, 0xFF000000u, 0);
    const PixelSize size = painter.MeasureText("Hello");
    painter.DrawText("Hello", 20, 10);
    const QRect drawn = PaintedBounds(target);
    ASSERT_FALSE(drawn.isEmpty());
    // Ink lies inside the measured box at the mapped point (glyph bearings may leave a margin).
    EXPECT_TRUE(QRect(30 - 1, 15 - 1, size.width + 2, size.height + 2).contains(drawn))
        << drawn.x() << "," << drawn.y();
    EXPECT_GT(drawn.width(), size.width / 2);
}

TEST(PainterTest, AlignedTextIsPlacedInItsBox)
{
    CPainter measuring(nullptr, {}, 0, 0);
    for (int style : {0, -1}) {
        measuring.SetFont(kExistingFace, 20, 0xFF202020u, style);
        const PixelSize size = measuring.MeasureText("Mid");
        for (int alignment : {0, 1, 2}) {
            QImage target = Target(200, 40);
            CPainter painter(&target, {}, 0, 0);
            painter.SetFont(kExistingFace, 20, 0xFF202020u, style);
            painter.DrawTextAligned("Mid", static_cast<TextAlign>(alignment), 10, 5, 180, 30);
            const QRect drawn = PaintedBounds(target);
            ASSERT_FALSE(drawn.isEmpty()) << style << " " << alignment;
            const double expectedLeft = 10 + (180 - size.width) * alignment / 2.0;
            SCOPED_TRACE(testing::Message() << "style " << style << " alignment " << alignment);
            EXPECT_NEAR(drawn.left(), expectedLeft, 3.0);
            EXPECT_NEAR(drawn.right() + 1, expectedLeft + size.width, 3.0);
        }
    }
}

TEST(PainterTest, OutlinedTextNeedsItsFaceWhileOtherStylesFallBack)
{
    struct Case {
        const char* face;
        int style;
        bool draws;
    };
    const Case cases[] = {
        {kExistingFace, 0, true},       {kExistingFace, -1, true},        {"Helvesegoe-normal", 0, true},
        {"Helvesegoe-normal", 1, true}, {"Helvesegoe-normal", -1, false},
    };
    for (const Case& c : cases) {
        QImage target = Target(120, 40);
        CPainter painter(&target, {}, 0, 0);
        painter.SetFont(c.face, 20, 0xFFFF0000u, c.style);
        painter.DrawText("Text", 2, 2);
        EXPECT_EQ(!PaintedBounds(target).isEmpty(), c.draws) << c.face << " " << c.style;
    }
}

TEST(PainterTest, TextMaskIsOneShot)
{
    QImage target = Target(120, 40);
    CPainter painter(&target, {}, 0, 0);
    painter.SetFont(kExistingFace, 24, 0xFF0000FFu, 1);
    painter.m_clrTextMask = OpacityToAlphaMask(50);
    painter.DrawText("I", 0, 0);
    EXPECT_LE(MaxAlpha(target), 127);
    EXPECT_GT(MaxAlpha(target), 0);
    target = Target(120, 40);
    painter.DrawText("I", 0, 0);
    EXPECT_EQ(MaxAlpha(target), 255);
    EXPECT_EQ(painter.m_clrText, 0xFF0000FFu);
}

TEST(PainterTest, TextInARectangleWrapsAndIsClipped)
{
    QImage target = Target(200, 200);
    CPainter painter(&target, {}, 0, 0);
    painter.SetFont(kExistingFace, 16, 0xFF000000u, 0);
    const PixelSize word = painter.MeasureText("word");
    painter.DrawTextInRect("word word word", 0, 0, word.width + 4, 150);
    const QRect drawn = PaintedBounds(target);
    EXPECT_LE(drawn.right(), word.width + 4);
    EXPECT_GT(drawn.height(), 2 * word.height); // three lines

    target = Target(200, 200);
    painter.DrawTextInRect("word word word", 0, 0, word.width + 4, word.height / 2);
    EXPECT_LE(PaintedBounds(target).bottom(), word.height / 2);
}

TEST(PainterTest, LabelsIgnoreTheCurrentFontButFollowTheZoom)
{
    QImage small = Target(200, 60);
    QImage large = Target(200, 60);
    CPainter painter(&small, {}, 0, 0);
    painter.SetFont(kExistingFace, 40, 0xFF00FF00u, -1);
    painter.m_clrTextMask = 0;
    painter.DrawLabel("Label", 0, 0);
    CPainter zoomed(&large, {}, 0, 0);
    zoomed.SetZoom(CanvasZoom(200));
    zoomed.DrawLabel("Label", 0, 0);
    const QRect a = PaintedBounds(small);
    const QRect b = PaintedBounds(large);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_LT(a.height(), 14); // 10 pixels, not 40
    EXPECT_EQ(MaxAlpha(small), 255);
    EXPECT_GT(b.width(), a.width() * 3 / 2);
}
