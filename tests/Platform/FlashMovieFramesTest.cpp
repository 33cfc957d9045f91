#include "Platform/FlashMovie.h"
#include "datagen/Swf.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

// Small movies of each kind of content, drawn at one pixel per stage pixel and compared with the
// pixels they must show. Probes sit away from edges, where antialiasing mixes colours.

namespace {

constexpr int kSide = 40;    // stage pixels
constexpr double kPx = 20.0; // twips to a pixel
const QColor kBackground(250, 250, 250);

QRectF Px(double x, double y, double w, double h)
{
    return QRectF(x * kPx, y * kPx, w * kPx, h * kPx);
}

CFlashMovie Loaded(const std::string& tags, int frames = 1)
{
    const std::string bytes =
        SwfMovieFile(SwfCompression::None, kSide, kSide, 12, frames, SwfBackground(kBackground) + tags);
    CFlashMovie movie;
    EXPECT_EQ(movie.LoadBytes({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
              FlashLoadError::None);
    return movie;
}

QImage Frame(CFlashMovie& movie, int frame)
{
    movie.GotoFrame(frame);
    return movie.FrameImage(QSize(kSide, kSide));
}

bool Near(QRgb pixel, const QColor& expected, int tolerance)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

std::string Hex(QRgb pixel)
{
    return QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString();
}

CSwfShape Square(const QRectF& rect, const QColor& colour)
{
    CSwfShape shape;
    shape.Rect(rect, shape.AddFill(SwfFill::Solid(colour)));
    return shape;
}

std::string Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes.toStdString();
}

QImage Filled(int w, int h, const QColor& colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A JPEG split as the first bitmap tag stores it: the quantisation and Huffman tables in the
// movie's shared tables, the rest in the bitmap.
std::pair<std::string, std::string> SplitJpeg(const std::string& jpeg)
{
    std::string tables = "\xFF\xD8", picture = "\xFF\xD8";
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
        const std::size_t length =
            (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        if (marker == 0xDA) { // the scan runs to the end
            picture += jpeg.substr(at);
            break;
        }
        (marker == 0xDB || marker == 0xC4 ? tables : picture) += jpeg.substr(at, 2 + length);
        at += 2 + length;
    }
    return {tables + "\xFF\xD9", picture};
}

struct Probe {
    int x, y;
    QColor colour;
    int tolerance = 0;
};

struct ContentCase {
    const char* name;
    std::string tags;
    std::vector<Probe> probes;
};

std::vector<ContentCase> ContentCases()
{
    std::vector<ContentCase> cases;
    const QRectF middle = Px(10, 10, 20, 20);
    for (int version = 1; version <= 4; ++version) {
        const QColor colour = version >= 3 ? QColor(0, 0, 255, 128) : QColor(200, 0, 0);
        const QColor shown = version >= 3 ? QColor(125, 125, 252) : colour;
        cases.push_back({"shape tag",
                         SwfDefineShape(1, Square(middle, colour), version) + SwfPlace(1, 1, QTransform()),
                         {{20, 20, shown, 2}, {5, 5, kBackground}, {35, 20, kBackground}}});
    }
    {
        CSwfShape ring; // a square with a square hole: the hole's edges have the fill on their left
        const int fill = ring.AddFill(SwfFill::Solid(Qt::black));
        ring.Rect(Px(5, 5, 30, 30), fill);
        ring.Use(fill, 0, 0);
        ring.MoveTo(15 * kPx, 15 * kPx);
        ring.LineTo(25 * kPx, 15 * kPx);
        ring.LineTo(25 * kPx, 25 * kPx);
        ring.LineTo(15 * kPx, 25 * kPx);
        ring.LineTo(15 * kPx, 15 * kPx);
        cases.push_back({"hole",
                         SwfDefineShape(1, ring, 2) + SwfPlace(1, 1, QTransform()),
                         {{10, 10, Qt::black}, {20, 20, kBackground}, {2, 2, kBackground}}});
    }
    {
        CSwfShape disc;
        disc.Ellipse(Px(0, 0, 40, 40), disc.AddFill(SwfFill::Solid(Qt::darkGreen)));
        cases.push_back(
            {"curved edges",
             SwfDefineShape(1, disc, 3) + SwfPlace(1, 1, QTransform()),
             {{20, 20, Qt::darkGreen}, {3, 20, Qt::darkGreen}, {2, 2, kBackground}, {37, 37, kBackground}}});
    }
    {
        CSwfShape lines;
        const int line = lines.AddLine({6 * 20, Qt::red});
        lines.Use(0, 0, line);
        lines.MoveTo(0, 20 * kPx);
        lines.LineTo(40 * kPx, 20 * kPx);
        cases.push_back({"line style",
                         SwfDefineShape(1, lines, 4) + SwfPlace(1, 1, QTransform()),
                         {{20, 20, Qt::red}, {5, 19, Qt::red}, {20, 10, kBackground}, {20, 28, kBackground}}});
    }
    {
        CSwfShape shape;
        shape.Rect(Px(0, 0, 40, 40), shape.AddFill(SwfFill::Gradient(SwfFill::Kind::Linear, Px(0, 0, 40, 40),
                                                                     {{0, Qt::black}, {255, Qt::white}})));
        cases.push_back({"linear gradient",
                         SwfDefineShape(1, shape, 3) + SwfPlace(1, 1, QTransform()),
                         {{0, 20, Qt::black, 8}, {20, 5, QColor(128, 128, 128), 8}, {39, 30, Qt::white, 8}}});
    }
    {
        CSwfShape shape;
        shape.Rect(Px(0, 0, 40, 40), shape.AddFill(SwfFill::Gradient(SwfFill::Kind::Radial, Px(0, 0, 40, 40),
                                                                     {{0, Qt::red}, {255, Qt::blue}})));
        cases.push_back({"radial gradient",
                         SwfDefineShape(1, shape, 3) + SwfPlace(1, 1, QTransform()),
                         {{20, 20, Qt::red, 12}, {0, 20, Qt::blue, 8}, {1, 1, Qt::blue}}});
    }
    {
        QImage checker(2, 2, QImage::Format_ARGB32);
        checker.setPixel(0, 0, qRgb(255, 0, 0));
        checker.setPixel(1, 0, qRgb(0, 0, 255));
        checker.setPixel(0, 1, qRgb(0, 0, 255));
        checker.setPixel(1, 1, qRgb(255, 0, 0));
        CSwfShape tiled;
        SwfFill fill;
        fill.kind = SwfFill::Kind::Bitmap;
        fill.bitmap = 1;
        fill.smoothed = false;
        fill.matrix = QTransform::fromScale(10 * kPx, 10 * kPx); // a bitmap pixel is ten stage pixels
        tiled.Rect(Px(0, 0, 40, 40), tiled.AddFill(fill));
        cases.push_back(
            {"tiled bitmap fill",
             SwfDefineLossless(1, checker, false) + SwfDefineShape(2, tiled, 3) + SwfPlace(2, 1, QTransform()),
             {{5, 5, Qt::red}, {15, 5, Qt::blue}, {25, 5, Qt::red}, {35, 35, Qt::red}}});
        fill.clipped = true;
        CSwfShape clipped;
        clipped.Rect(Px(0, 0, 40, 40), clipped.AddFill(fill));
        cases.push_back(
            {"clipped bitmap fill",
             SwfDefineLossless(1, checker, true, true) + SwfDefineShape(2, clipped, 3) + SwfPlace(2, 1, QTransform()),
             {{5, 5, Qt::red}, {15, 15, Qt::red}, {5, 15, Qt::blue}}});
    }
    {
        const std::string jpeg = Encoded(Filled(8, 8, QColor(20, 200, 20)), "JPEG");
        cases.push_back({"jpeg bitmap",
                         SwfDefineJpeg2(1, jpeg) + SwfPlace(1, 1, QTransform::fromTranslate(100, 100)),
                         {{8, 8, QColor(20, 200, 20), 6}, {2, 2, kBackground}, {14, 14, kBackground}}});
        const auto [tables, picture] = SplitJpeg(jpeg);
        cases.push_back({"jpeg with shared tables",
                         SwfJpegTables(tables) + SwfDefineBits(1, picture) + SwfPlace(1, 1, QTransform()),
                         {{4, 4, QColor(20, 200, 20), 6}, {12, 12, kBackground}}});
        std::vector<unsigned char> alpha(64, 255);
        for (int i = 0; i < 32; ++i)
            alpha[std::size_t(i)] = 0; // the top half clear
        cases.push_back({"jpeg with alpha",
                         SwfDefineJpeg3(1, jpeg, alpha) + SwfPlace(1, 1, QTransform()),
                         {{4, 2, kBackground}, {4, 6, QColor(20, 200, 20), 6}}});
    }
    {
        QImage half = Filled(4, 4, QColor(0, 0, 0, 0));
        for (int x = 0; x < 4; ++x)
            half.setPixelColor(x, 3, QColor(255, 0, 255));
        cases.push_back({"lossless bitmaps",
                         SwfDefineLossless(1, Filled(4, 4, QColor(255, 128, 0)), false) +
                             SwfDefineLossless(2, half, true) + SwfPlace(1, 1, QTransform::fromScale(5, 5)) +
                             SwfPlace(2, 2, QTransform(5, 0, 0, 5, 20 * kPx, 0)),
                         {{10, 10, QColor(255, 128, 0)}, {30, 5, kBackground}, {30, 17, QColor(255, 0, 255)}}});
    }
    {
        SwfPlacement red;
        red.character = 1;
        red.matrix = QTransform(0.5, 0, 0, 0.5, 20 * kPx, 20 * kPx); // the 20 px square at half size from (20, 20)
        red.colour = SwfColourTransform {{0, 256, 256, 256}, {0, 0, 255, 0}}; // red gone, blue added
        cases.push_back({"matrix and colour transform",
                         SwfDefineShape(1, Square(Px(0, 0, 20, 20), Qt::red), 3) + SwfPlace2(red),
                         {{25, 25, Qt::blue}, {35, 35, kBackground}, {15, 15, kBackground}}});
        SwfPlacement faded = red;
        faded.matrix = QTransform();
        faded.colour = SwfColourTransform {{256, 256, 256, 0}, {0, 0, 0, 0}};
        cases.push_back({"place tag 3 with alpha 0",
                         SwfDefineShape(1, Square(Px(0, 0, 20, 20), Qt::red), 3) + SwfPlace3(faded),
                         {{10, 10, kBackground}}});
    }
    {
        SwfPlacement mask;
        mask.character = 1;
        mask.depth = 1;
        mask.clipDepth = 3;
        SwfPlacement under;
        under.character = 2;
        under.depth = 2;
        SwfPlacement above;
        above.character = 3;
        above.depth = 5;
        cases.push_back({"clipping layer and depths",
                         SwfDefineShape(1, Square(Px(0, 0, 20, 40), Qt::black), 3) +
                             SwfDefineShape(2, Square(Px(0, 0, 40, 40), Qt::red), 3) +
                             SwfDefineShape(3, Square(Px(30, 30, 10, 10), Qt::green), 3) + SwfPlace2(above) +
                             SwfPlace2(under) + SwfPlace2(mask),
                         {{10, 10, Qt::red}, {30, 10, kBackground}, {35, 35, Qt::green}}});
    }
    {
        // One glyph: a box from a quarter to three quarters of the em square, above the baseline.
        CSwfShape box;
        box.Rect(QRectF(256, -768, 512, 512), 1);
        SwfTextRun run;
        run.font = 1;
        run.colour = QColor(128, 0, 128);
        run.height = int(20 * kPx);
        run.glyphs = {{0, int(20 * kPx)}, {0, int(20 * kPx)}};
        cases.push_back({"glyph text",
                         SwfDefineFont(1, {box}) + SwfDefineText(2, QTransform::fromTranslate(0, 30 * kPx), {run}) +
                             SwfPlace(2, 1, QTransform()),
                         {{10, 20, QColor(128, 0, 128)},
                          {30, 20, QColor(128, 0, 128)},
                          {20, 20, kBackground},
                          {10, 28, kBackground}}});
        // The third font tag's em square is twenty times finer.
        CSwfShape fineBox;
        fineBox.Rect(QRectF(256 * 20, -768 * 20, 512 * 20, 512 * 20), 1);
        cases.push_back({"glyph text of the third font tag",
                         SwfDefineFont3(1, "Box", {fineBox}) +
                             SwfDefineText(2, QTransform::fromTranslate(0, 30 * kPx), {run}) +
                             SwfPlace(2, 1, QTransform()),
                         {{10, 20, QColor(128, 0, 128)}, {30, 20, QColor(128, 0, 128)}, {20, 20, kBackground}}});
    }
    return cases;
}

} // namespace

TEST(FlashMovieFramesTest, DrawsEachKindOfContent)
{
    for (const ContentCase& c : ContentCases()) {
        CFlashMovie movie = Loaded(c.tags + SwfShowFrame());
        ASSERT_TRUE(movie.IsLoaded()) << c.name;
        const QImage image = Frame(movie, 0);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(image.pixel(p.x, p.y), p.colour, p.tolerance))
                << c.name << " at " << p.x << "," << p.y << ": " << Hex(image.pixel(p.x, p.y)) << " instead of "
                << Hex(p.colour.rgba());
    }
}

TEST(FlashMovieFramesTest, CompressedMoviesAndLargerAreasDrawTheSame)
{
    const std::string tags = SwfBackground(Qt::white) + SwfDefineShape(1, Square(Px(0, 0, 20, 20), Qt::blue), 3) +
                             SwfPlace(1, 1, QTransform()) + SwfShowFrame();
    CFlashMovie movie;
    for (SwfCompression compression : {SwfCompression::Lzma, SwfCompression::Deflate}) {
        const std::string bytes = SwfMovieFile(compression, kSide, kSide, 12, 1, tags);
        ASSERT_EQ(movie.LoadBytes({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
                  FlashLoadError::None);
        EXPECT_EQ(movie.FrameImage(QSize(kSide, kSide)).pixel(10, 10), qRgb(0, 0, 255));
    }
    // A wider area keeps the stage square and centred, with the background beside it.
    const QImage wide = movie.FrameImage(QSize(160, 80));
    EXPECT_EQ(wide.pixel(60, 20), qRgb(0, 0, 255));
    EXPECT_EQ(wide.pixel(100, 20), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(10, 20), qRgb(255, 255, 255));
}

namespace {

// Six frames: a square moving right one step a frame, a second square placed in frame 2 and
// removed in frame 4, and a sprite of two colours that starts when placed in frame 1.
std::string SteppingTags()
{
    std::string tags = SwfDefineShape(1, Square(Px(0, 0, 5, 5), Qt::red), 3) +
                       SwfDefineShape(2, Square(Px(0, 20, 5, 5), Qt::blue), 3) +
                       SwfDefineShape(3, Square(Px(30, 30, 10, 10), Qt::green), 3) +
                       SwfDefineShape(4, Square(Px(30, 30, 10, 10), Qt::black), 3);
    tags += SwfDefineSprite(5, 2,
                            SwfPlace(3, 1, QTransform()) + SwfShowFrame() + SwfRemove2(1) +
                                SwfPlace(4, 1, QTransform()) + SwfShowFrame());
    for (int frame = 0; frame < 6; ++frame) {
        SwfPlacement step;
        step.depth = 1;
        step.move = frame > 0;
        if (frame == 0)
            step.character = 1;
        step.matrix = QTransform::fromTranslate(frame * 5 * kPx, 0);
        tags += SwfPlace2(step);
        if (frame == 1)
            tags += SwfPlace(5, 3, QTransform());
        if (frame == 2)
            tags += SwfPlace(2, 2, QTransform());
        if (frame == 4)
            tags += SwfRemove(2, 2);
        tags += SwfShowFrame();
    }
    return tags;
}

} // namespace

TEST(FlashMovieFramesTest, SteppingAndGoingToAFrameShowTheSame)
{
    CFlashMovie movie = Loaded(SteppingTags(), 6);
    ASSERT_EQ(movie.TotalFrames(), 6);
    movie.SetLooping(false);
    movie.Play();
    std::vector<QImage> stepped {movie.FrameImage(QSize(kSide, kSide))};
    while (movie.Tick() && movie.IsPlaying())
        stepped.push_back(movie.FrameImage(QSize(kSide, kSide)));
    ASSERT_EQ(stepped.size(), 6u);

    for (int frame : {5, 0, 3, 1, 4, 2, 2})
        EXPECT_EQ(Frame(movie, frame), stepped[std::size_t(frame)]) << "frame " << frame;

    const QColor expected[6][3] = {
        // the moving square's place, the second square, the sprite's corner
        {Qt::red, kBackground, kBackground}, {Qt::red, kBackground, Qt::green}, {Qt::red, Qt::blue, Qt::black},
        {Qt::red, Qt::blue, Qt::green},      {Qt::red, kBackground, Qt::black}, {Qt::red, kBackground, Qt::green},
    };
    for (int frame = 0; frame < 6; ++frame) {
        const QImage& image = stepped[std::size_t(frame)];
        EXPECT_EQ(image.pixel(frame * 5 + 2, 2), expected[frame][0].rgb()) << frame;
        EXPECT_EQ(image.pixel(2, 22), expected[frame][1].rgb()) << frame;
        EXPECT_EQ(image.pixel(35, 35), expected[frame][2].rgb()) << frame;
        if (frame > 0) {
            EXPECT_EQ(image.pixel(frame * 5 - 3, 2), kBackground.rgb()) << "the square left its old place " << frame;
        }
    }
}

TEST(FlashMovieFramesTest, AMorphShapeMovesAndChangesColourWithItsRatio)
{
    CSwfShape start = Square(Px(0, 10, 10, 10), Qt::red);
    CSwfShape end = Square(Px(30, 10, 10, 10), Qt::blue);
    std::string tags = SwfDefineMorph(1, start, end);
    for (int ratio : {0, 32768, 65535}) {
        SwfPlacement place;
        place.depth = 1;
        place.move = ratio > 0;
        if (ratio == 0)
            place.character = 1;
        place.ratio = std::uint16_t(ratio);
        tags += SwfPlace2(place) + SwfShowFrame();
    }
    CFlashMovie movie = Loaded(tags, 3);
    EXPECT_EQ(Frame(movie, 0).pixel(5, 15), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(movie, 0).pixel(35, 15), kBackground.rgb());
    const QImage halfway = Frame(movie, 1);
    EXPECT_TRUE(Near(halfway.pixel(20, 15), QColor(128, 0, 128), 2)) << Hex(halfway.pixel(20, 15));
    EXPECT_EQ(halfway.pixel(5, 15), kBackground.rgb());
    EXPECT_EQ(Frame(movie, 2).pixel(35, 15), qRgb(0, 0, 255));
}

TEST(FlashMovieFramesTest, ADamagedMovieIsRefusedAndAHeavyOneStaysBounded)
{
    const std::string shape = SwfDefineShape(1, Square(Px(0, 0, 10, 10), Qt::red), 3);
    ASSERT_LT(shape.size(), 63u) << "a short tag header";
    const std::string cutShape = SwfTag(32, shape.substr(2, shape.size() - 6));
    QImage huge(2049, 2048, QImage::Format_RGB32);
    huge.fill(Qt::red);
    struct Case {
        const char* name;
        std::string tags;
    };
    const Case cases[] = {
        {"shape records past the tag", cutShape},
        {"an unknown fill kind", SwfTag(32, std::string("\x01\x00\x00\x01\x07", 5))},
        {"a bitmap above the pixel bound", SwfDefineLossless(1, huge, false)},
        {"lossless pixels cut short", SwfTag(20, std::string("\x01\x00\x05\x10\x00\x10\x00\x78\x9c\x03\x00", 11))},
        {"font offsets past the tag", SwfTag(10, std::string("\x01\x00\x04\x00\x40\x00", 6))},
        {"a place tag cut short", SwfTag(26, std::string("\x06\x01", 2))},
    };
    for (const Case& c : cases) {
        const std::string bytes = SwfMovieFile(SwfCompression::None, 10, 10, 12, 1, c.tags + SwfShowFrame());
        CFlashMovie movie;
        EXPECT_EQ(movie.LoadBytes({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
                  FlashLoadError::Damaged)
            << c.name;
    }

    // A sprite that places itself, and itself again: the drawing stops at the nesting bound.
    const std::string self = SwfDefineShape(1, Square(Px(0, 0, 10, 10), Qt::red), 3) +
                             SwfDefineSprite(2, 1,
                                             SwfPlace(1, 1, QTransform()) + SwfPlace(2, 2, QTransform()) +
                                                 SwfPlace(2, 3, QTransform()) + SwfShowFrame()) +
                             SwfPlace(2, 1, QTransform());
    CFlashMovie movie = Loaded(self + SwfShowFrame());
    EXPECT_EQ(Frame(movie, 0).pixel(5, 5), qRgb(255, 0, 0));
}
