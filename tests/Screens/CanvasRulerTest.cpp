/*
 * Tests the canvas rulers at three levels: the functions that turn a zoom into a band and a tick
 * list, the strip images saved under an image folder, and the picture that Draw paints. The image
 * tests set a folder and call UpdateImages, which starts saves on other threads, so they call
 * WaitForSaves before they look at files. Each image test works in a temporary folder of its own,
 * and pixels are judged by colour or by counting dark ones.
 */
#include "Data/ImageFile.h"
#include "Data/ImageFixtures.h"
#include "Data/Painter.h"
#include "Screens/CanvasRuler.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Tick = CCanvasRuler::Tick;

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// Transparent pixels do not count, nor does the 0x80 grey used as a canvas, whose red of 128 just
// misses the limit.
bool IsInk(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) < 128;
}

// Ink (dark pixels) inside the rectangle.
int InkIn(const QImage& image, const QRect& rect)
{
    int ink = 0;
    // Clipping keeps pixel() within the image; a rectangle wholly outside gives no ink.
    const QRect clipped = rect & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ink += IsInk(image.pixel(x, y));
    return ink;
}

std::filesystem::file_time_type Stamp(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::last_write_time(path, error);
}

} // namespace

TEST(CanvasRulerTest, ZoomBandsHoldTheirLowerLimitAndFourItself)
{
    struct Case {
        CanvasZoom zoom;
        int step, label; // 0: no ruler
    };
    // Values sit on both sides of the limits: 31 still labels every 200 and 32 every 100, while
    // 400 has a ruler and 401 has none.
    const Case cases[] = {
        {CanvasZoom(29), 0, 0},    {CanvasZoom(30), 20, 200}, {CanvasZoom(31), 20, 200}, {CanvasZoom(32), 20, 100},
        {CanvasZoom(49), 20, 100}, {CanvasZoom(50), 10, 100}, {CanvasZoom(65), 10, 50},  {CanvasZoom(99), 10, 50},
        {kUnitZoom, 5, 50},        {CanvasZoom(159), 5, 50},  {CanvasZoom(160), 5, 20},  {CanvasZoom(250), 2, 20},
        {CanvasZoom(319), 2, 20},  {CanvasZoom(320), 2, 10},  {CanvasZoom(400), 2, 10},  {CanvasZoom(401), 0, 0},
    };
    for (const Case& c : cases) {
        const auto band = CCanvasRuler::BandFor(c.zoom);
        EXPECT_EQ(band ? band->step : 0, c.step) << c.zoom.Percent();
        EXPECT_EQ(band ? band->label : 0, c.label) << c.zoom.Percent();
        EXPECT_TRUE(CCanvasRuler::Ticks(c.zoom, 600, 100).empty() == !band) << c.zoom.Percent();
    }
}

TEST(CanvasRulerTest, TicksOfEveryBandAsData)
{
    // A ruler 600 device pixels long with the datum 100 pixels from its start.
    struct Case {
        CanvasZoom zoom;
        // In these cases the forward side covers 600 device pixels below zoom 1.0 and 600 canvas
        // units from there on: at 160 % the last tick is unit 595, at 952 pixels.
        std::size_t forward, backward; // ticks on each side of the datum
        std::vector<Tick> first;       // the first six ticks forward
        Tick lastForward, lastBackward;
    };
    // Positions are cut toward zero on both sides: at 32 % unit 80 lies at 25.6 and gives 25, at
    // 320 % unit -98 lies at -313.6 and gives -313.
    const Case cases[] = {
        {CanvasZoom(30),
         100,
         17,
         {{0, 15, "0"}, {6, 3, ""}, {12, 3, ""}, {18, 3, ""}, {24, 3, ""}, {30, 7, ""}},
         {594, 3, ""},
         {-96, 3, ""}},
        {CanvasZoom(32),
         94,
         16,
         {{0, 15, "0"}, {6, 3, ""}, {12, 3, ""}, {19, 3, ""}, {25, 3, ""}, {32, 15, "100"}},
         {595, 3, ""},
         {-96, 15, "300"}},
        {CanvasZoom(50),
         120,
         20,
         {{0, 15, "0"}, {5, 3, ""}, {10, 3, ""}, {15, 3, ""}, {20, 3, ""}, {25, 7, ""}},
         {595, 3, ""},
         {-95, 3, ""}},
        {CanvasZoom(65),
         93,
         16,
         {{0, 15, "0"}, {6, 3, ""}, {13, 3, ""}, {19, 3, ""}, {26, 3, ""}, {32, 15, "50"}},
         {598, 3, ""},
         {-97, 15, "150"}},
        {kUnitZoom,
         120,
         20,
         {{0, 15, "0"}, {5, 3, ""}, {10, 7, ""}, {15, 3, ""}, {20, 7, ""}, {25, 3, ""}},
         {595, 3, ""},
         {-95, 3, ""}},
        {CanvasZoom(160),
         120,
         20,
         {{0, 15, "0"}, {8, 3, ""}, {16, 7, ""}, {24, 3, ""}, {32, 15, "20"}, {40, 3, ""}},
         {952, 3, ""},
         {-152, 3, ""}},
        {CanvasZoom(250),
         300,
         50,
         {{0, 15, "0"}, {5, 3, ""}, {10, 3, ""}, {15, 3, ""}, {20, 3, ""}, {25, 7, ""}},
         {1495, 3, ""},
         {-245, 3, ""}},
        {CanvasZoom(320),
         300,
         50,
         {{0, 15, "0"}, {6, 3, ""}, {12, 3, ""}, {19, 3, ""}, {25, 3, ""}, {32, 15, "10"}},
         {1913, 3, ""},
         {-313, 3, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom.Percent());
        const std::vector<Tick> ticks = CCanvasRuler::Ticks(c.zoom, 600, 100);
        // An assertion that stops the test, because the lines below index by these counts.
        ASSERT_EQ(ticks.size(), c.forward + c.backward);
        EXPECT_EQ(std::vector<Tick>(ticks.begin(), ticks.begin() + 6), c.first);
        EXPECT_EQ(ticks[c.forward - 1], c.lastForward);
        // The forward pass comes first, so the backward pass starts at index forward, again at 0.
        EXPECT_EQ(ticks[c.forward], (Tick {0, 15, "0"})) << "the datum's tick comes in both passes";
        EXPECT_EQ(ticks.back(), c.lastBackward);
    }

    // At zoom 1.0 with the datum at 100: labels every 50 to the right, and 50 on the left.
    std::vector<std::string> left;
    // The backward side stops short of the ruler's start, so unit 100, exactly 100 pixels left,
    // gets no label.
    for (const Tick& tick : CCanvasRuler::Ticks(kUnitZoom, 400, 100)) {
        if (tick.position < 0 && !tick.label.empty())
            left.push_back(tick.label);
    }
    EXPECT_EQ(left, std::vector<std::string> {"50"});
}

TEST(CanvasRulerTest, HorizontalRulerDrawsTicksAndLabelsOnAWhiteStrip)
{
    TempFolder folder;
    CCanvasRuler ruler;
    ruler.SetImageFolder(folder.Path());
    // The datum lies at x 100 and y 40, so at zoom 1.0 a tick for unit 5 stands at x 105.
    ASSERT_TRUE(ruler.UpdateImages(100, 40, {0, 0, 400, 300}));
    ASSERT_TRUE(ruler.WaitForSaves());
    const auto loaded = LoadImageFile(folder / "Ruler" / "HorizontalRulerImage.png");
    ASSERT_TRUE(loaded);
    const QImage& strip = loaded->image;
    ASSERT_EQ(strip.size(), QSize(400, 15));

    EXPECT_EQ(strip.pixel(112, 4), kWhite);
    EXPECT_EQ(strip.pixel(200, 0), kBlack) << "the outline";
    EXPECT_EQ(strip.pixel(100, 3), kBlack) << "15 long at the datum";
    // Ticks rise from the lower edge of the 15-row strip, so the row tells the length: 3 long
    // reaches row 13 but not 10, 7 long reaches row 9 but not 6.
    EXPECT_EQ(strip.pixel(105, 13), kBlack) << "3 long";
    EXPECT_EQ(strip.pixel(105, 10), kWhite);
    EXPECT_EQ(strip.pixel(110, 9), kBlack) << "7 long at multiples of 10";
    EXPECT_EQ(strip.pixel(110, 6), kWhite);
    // Labels right of their ticks: 0 at the datum, 50 to either side.
    for (const int x : {100, 150, 50})
        EXPECT_GT(InkIn(strip, QRect(x + 2, 1, 10, 12)), 0) << x;
    // Rows 1 to 7 lie above the 7-long ticks, so ink here could only be a label.
    EXPECT_EQ(InkIn(strip, QRect(117, 1, 30, 7)), 0) << "no label between them";

    const auto vertical = LoadImageFile(folder / "Ruler" / "VerticalRulerImage.png");
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->image.size(), QSize(15, 300));
}

TEST(CanvasRulerTest, VerticalLabelsStandDigitAboveDigit)
{
    TempFolder folder;
    CCanvasRuler ruler;
    ruler.SetZoom(CanvasZoom(200));
    ruler.SetImageFolder(folder.Path());
    ASSERT_TRUE(ruler.UpdateImages(30, 50, {0, 0, 300, 400}));
    ASSERT_TRUE(ruler.WaitForSaves());
    const auto loaded = LoadImageFile(folder / "Ruler" / "VerticalRulerImage.png");
    ASSERT_TRUE(loaded);
    const QImage& strip = loaded->image;

    // This painter has no image and only measures, so the cells below follow the real digit size
    // of the font.
    CPainter measuring(nullptr, {}, 0, 0);
    measuring.SetFont({}, 10, kBlack, kFontStyleNormal);
    const PixelSize digit = measuring.MeasureText("5");
    const int top = 50 + 240; // the label 120 at zoom 2
    // Column 0 is the strip's outline; the tick of the label runs along row top.
    for (int line = 0; line < 3; ++line) {
        // The cell leaves out the outline column and the tick's row, whose ink would pass for a
        // digit.
        const QRect cell(1, top + 1 + line * digit.height, digit.width - 1, digit.height - 1);
        EXPECT_GT(InkIn(strip, cell), 0) << "digit " << line;
    }
    // Nothing of the label right of one digit's width, where only ticks are drawn.
    EXPECT_EQ(InkIn(strip, QRect(digit.width, top + 1, 7 - digit.width, 3 * digit.height - 2)), 0);
    // The area ends before the next label, 140, which stands 40 rows further down at zoom 2.
    const int below = top + 3 * digit.height + 1;
    EXPECT_EQ(InkIn(strip, QRect(1, below, digit.width - 1, top + 40 - below)), 0) << "three digits tall";
}

TEST(CanvasRulerTest, ImagesAreRewrittenOnlyWhenTheCanvasChanged)
{
    TempFolder folder;
    CCanvasRuler ruler;
    ruler.SetImageFolder(folder.Path());
    const auto horizontal = folder / "Ruler" / "HorizontalRulerImage.png";
    const auto vertical = folder / "Ruler" / "VerticalRulerImage.png";
    // Deleting both files first turns existence into the test: they are back only if the paint
    // saved them.
    const auto removeBoth = [&] {
        std::filesystem::remove(horizontal);
        std::filesystem::remove(vertical);
    };
    const ThemeBounds canvas {0, 0, 500, 400};
    ASSERT_TRUE(ruler.UpdateImages(10, 20, canvas));
    ASSERT_TRUE(ruler.WaitForSaves());
    ASSERT_TRUE(std::filesystem::exists(horizontal) && std::filesystem::exists(vertical));

    struct Step {
        const char* what;
        int x, y;
        ThemeBounds canvas;
        CanvasZoom zoom;
        bool rewritten;
    };
    // Each step is compared with the one before, so the order matters. Scrolling changes only y,
    // yet both strips are expected anew.
    const Step steps[] = {
        {"the same paint", 10, 20, canvas, kUnitZoom, false},
        {"scrolled", 10, 25, canvas, kUnitZoom, true},
        {"the same again", 10, 25, canvas, kUnitZoom, false},
        {"resized", 10, 25, {0, 0, 600, 400}, kUnitZoom, true},
        {"zoomed", 10, 25, {0, 0, 600, 400}, CanvasZoom(200), true},
        {"repainted", 10, 25, {0, 0, 600, 400}, CanvasZoom(200), false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        removeBoth();
        // Setting the zoom that is already set must not count as a change.
        ruler.SetZoom(s.zoom);
        EXPECT_TRUE(ruler.UpdateImages(s.x, s.y, s.canvas));
        ASSERT_TRUE(ruler.WaitForSaves());
        EXPECT_EQ(std::filesystem::exists(horizontal), s.rewritten);
        EXPECT_EQ(std::filesystem::exists(vertical), s.rewritten);
    }

    // An unchanged paint leaves the files exactly as they are.
    ASSERT_TRUE(ruler.UpdateImages(0, 0, canvas));
    ASSERT_TRUE(ruler.WaitForSaves());
    const auto written = Stamp(horizontal);
    ASSERT_TRUE(ruler.UpdateImages(0, 0, canvas));
    ASSERT_TRUE(ruler.WaitForSaves());
    EXPECT_EQ(Stamp(horizontal), written);

    // A new folder gets its own images at the next paint.
    TempFolder other;
    // The paint that follows repeats the last arguments, so only the new folder can cause the
    // save.
    ruler.SetImageFolder(other.Path());
    ASSERT_TRUE(ruler.UpdateImages(0, 0, canvas));
    ASSERT_TRUE(ruler.WaitForSaves());
    EXPECT_TRUE(std::filesystem::exists(other / "Ruler" / "HorizontalRulerImage.png"));
}

TEST(CanvasRulerTest, EveryPaintDrawsWhatTheFilesHoldAfterScrollsAndZooms)
{
    TempFolder folder;
    CCanvasRuler ruler;
    ruler.SetImageFolder(folder.Path());
    struct Step {
        const char* what;
        int x, y;
        CanvasZoom zoom;
    };
    // At 400 % the ruler's range runs far past a strip: only the ticks on it are drawn.
    const Step steps[] = {
        {"first paint", 60, 50, kUnitZoom},         {"scrolled down", 60, -340, kUnitZoom},
        {"scrolled right", -900, -340, kUnitZoom},  {"zoomed in", -900, -340, CanvasZoom(400)},
        {"far down", -900, -2600, CanvasZoom(400)}, {"zoomed out", -900, -2600, CanvasZoom(50)},
    };
    const ThemeBounds area {0, 0, 700, 500};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ruler.SetZoom(s.zoom);
        // A datum of -340 lies above the strip, whose row 0 then shows position 340.
        ASSERT_TRUE(ruler.UpdateImages(s.x, s.y, area));
        ASSERT_TRUE(ruler.WaitForSaves());
        QImage drawn = SolidImage(700, 500, 0xFF808080u);
        ruler.Draw(drawn);
        QImage expected = SolidImage(700, 500, 0xFF808080u);
        // The files are painted in the order horizontal, vertical; the strips share the 15 x 15
        // corner, so the order decides what shows there.
        CPainter files(&expected, folder / "Ruler", 0, 0);
        files.DrawImage("HorizontalRulerImage.png", 0, 0);
        files.DrawImage("VerticalRulerImage.png", 0, 0);
        EXPECT_EQ(drawn, expected);
        // Starting at 15 leaves the shared corner out, so the ink belongs to this strip alone.
        EXPECT_GT(InkIn(drawn, QRect(15, 0, 685, 15)), 0) << "ticks on the horizontal strip";
        EXPECT_GT(InkIn(drawn, QRect(0, 15, 15, 485)), 0) << "ticks on the vertical strip";
    }
}

// A save that fails on its thread is found at the next paint, which renders and saves again; the
// strips are drawn from the kept pixels meanwhile, and once the folder can be written the files
// come back.
TEST(CanvasRulerTest, AFailedSaveIsFoundAtTheNextPaintAndMadeAgain)
{
    TempFolder folder;
    // A plain file at that path keeps the Ruler folder from being created below it.
    folder.Write("blocked", "a file where the data folder should be");
    CCanvasRuler ruler;
    ruler.SetImageFolder(folder / "blocked");
    const ThemeBounds area {0, 0, 300, 200};
    ASSERT_TRUE(ruler.UpdateImages(10, 10, area)); // the saves started
    // The call reports the earlier failure and also starts a new save, which the next call reports
    // in turn.
    EXPECT_FALSE(ruler.UpdateImages(10, 10, area)) << "the unchanged paint finds that they failed";
    QImage drawn = SolidImage(300, 200, 0xFF808080u);
    ruler.Draw(drawn);
    EXPECT_GT(InkIn(drawn, QRect(15, 0, 285, 15)), 0) << "ticks on the horizontal strip";

    std::filesystem::remove(folder / "blocked");
    // False still speaks of the earlier save, while the one started here succeeds, as the wait
    // confirms.
    EXPECT_FALSE(ruler.UpdateImages(10, 10, area)) << "the save of the paint before failed too";
    ASSERT_TRUE(ruler.WaitForSaves());
    EXPECT_TRUE(std::filesystem::exists(folder / "blocked" / "Ruler" / "HorizontalRulerImage.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "blocked" / "Ruler" / "VerticalRulerImage.png"));
    EXPECT_TRUE(ruler.UpdateImages(10, 10, area));
}

TEST(CanvasRulerTest, WithoutADataFolderNothingIsWrittenIntoTheCurrentFolder)
{
    TempFolder folder;
    // The current folder belongs to the whole process, so it is kept here and put back afterwards.
    const std::filesystem::path before = std::filesystem::current_path();
    // A relative path would now land in this empty folder, where it is seen.
    std::filesystem::current_path(folder.Path());
    CCanvasRuler ruler;
    ruler.SetImageFolder({});
    // EXPECT rather than ASSERT, so that a failure still reaches the line that restores the
    // current folder.
    EXPECT_FALSE(ruler.UpdateImages(0, 0, {0, 0, 500, 400}));
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(CanvasRulerTest, OutsideTheZoomRangeTheImagesStayEmpty)
{
    TempFolder folder;
    CCanvasRuler ruler;
    // 450 % is past the last band, which ends at 400 %; the file is still saved, with nothing
    // painted on it.
    ruler.SetZoom(CanvasZoom(450));
    ruler.SetImageFolder(folder.Path());
    ASSERT_TRUE(ruler.UpdateImages(10, 10, {0, 0, 200, 100}));
    ASSERT_TRUE(ruler.WaitForSaves());
    const auto loaded = LoadImageFile(folder / "Ruler" / "HorizontalRulerImage.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(PaintedBounds(loaded->image), QRect());
}

TEST(CanvasRulerTest, DrawsGuidesUnderTheThreeImages)
{
    TempFolder folder;
    // The ruler takes the datum square from this file; its 15 x 15 pixels cover the corner where
    // the strips meet.
    WriteImage(folder, "Ruler/DatumRulerImage.png", SolidImage(15, 15, 0xFF404040u));
    CCanvasRuler ruler;
    ruler.SetZoom(CanvasZoom(200));
    ruler.SetImageFolder(folder.Path());
    ASSERT_TRUE(ruler.AddHorizontalGuide(40));
    ASSERT_TRUE(ruler.AddVerticalGuide(20));
    ASSERT_TRUE(ruler.UpdateImages(60, 50, {0, 0, 400, 300}));

    QImage canvas = SolidImage(400, 300, 0xFF808080u);
    // No wait is needed: Draw uses the pixels kept in memory, not the files.
    ruler.Draw(canvas);
    EXPECT_EQ(canvas.pixel(5, 5), 0xFF404040u) << "the datum square over both rulers";
    EXPECT_EQ(canvas.pixel(200, 7), kWhite) << "the horizontal ruler";
    EXPECT_EQ(canvas.pixel(7, 200), kWhite) << "the vertical ruler";
    EXPECT_EQ(canvas.pixel(300, 50 + 80), 0xFF8A2BE2u) << "a horizontal guide at y 40 x zoom 2";
    EXPECT_EQ(canvas.pixel(60 + 40, 250), 0xFF00BFFFu) << "a vertical guide at x 20";
    EXPECT_EQ(canvas.pixel(300, 250), 0xFF808080u);

    // Starts at 1 because one horizontal guide exists. The vertical one does not use up a place,
    // so the limit holds for each direction.
    for (int i = 1; i < CCanvasRuler::kMaxGuides; ++i)
        EXPECT_TRUE(ruler.AddHorizontalGuide(i));
    EXPECT_FALSE(ruler.AddHorizontalGuide(99)) << "thirty at most";
    ruler.ClearGuides();
    QImage cleared = SolidImage(400, 300, 0xFF808080u);
    ruler.Draw(cleared);
    EXPECT_EQ(cleared.pixel(300, 130), 0xFF808080u);
}
