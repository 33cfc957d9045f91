/*
 * Checks the static helpers of CThemeCommon that turn the text fields of theme records into
 * colours, fonts, rectangles and codes, along with some geometry and exact text comparisons. Each
 * test builds its own records and touches no files. Many rows hold damaged, short or out-of-range
 * texts, because the helpers answer these with a clamped or fallback value instead of an error,
 * and those values are what the tables fix.
 */
#include "Data/ThemeCommon.h"
#include "Platform/Version.h"

#include <gtest/gtest.h>

namespace {

// The shape of a feature-phone style item: a colour with its brightness step and opacity.
struct StyleItem {
    // ParseColorStyle and ParseThemeFont accept this local type, so they depend on the member
    // names and not on one record class. The spelling, capitals included, has to match what they
    // read.
    NumberField red, green, blue, Brightness, Opacity;
};

StyleItem Style(const char* r, const char* g, const char* b, const char* brightness, const char* opacity)
{
    StyleItem item;
    item.red.Assign(r);
    item.green.Assign(g);
    item.blue.Assign(b);
    item.Brightness.Assign(brightness);
    item.Opacity.Assign(opacity);
    return item;
}

RgbRecord Rgb(const char* r, const char* g, const char* b)
{
    RgbRecord rgb;
    rgb.red.Assign(r);
    rgb.green.Assign(g);
    rgb.blue.Assign(b);
    return rgb;
}

// The style stays a text here, such as "bold"; it becomes a number only when the font is parsed.
FontRecord Font(const char* name, const char* size, const char* style)
{
    FontRecord font;
    font.name.Assign(name);
    font.size.Assign(size);
    font.style.Assign(style);
    return font;
}

} // namespace

TEST(ThemeCommonTest, ParsesHexColourTexts)
{
    // The first two characters are skipped whatever they are, so "#1A2B3C" loses "#1" and the
    // remaining A2B3C is filled up to A2B3C0. A character that is no hex digit counts as 0, and
    // digits after the sixth are ignored. Only the empty text gives alpha 0; the others come out
    // opaque.
    const std::pair<const char*, ArgbColor> cases[] = {
        {"0xff8000", 0xFFFF8000u},   {"0XFF8000", 0xFFFF8000u}, {"0x12zz34", 0xFF120034u},
        {"", 0x00FFFFFFu},           {"0x", 0xFF000000u},       {"0x12", 0xFF120000u}, // short: missing digits are 0
        {"0xABCDEF99", 0xFFABCDEFu}, {"#1A2B3C", 0xFFA2B3C0u},  {"0X000000", 0xFF000000u},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(CThemeCommon::ParseHexColor(text), colour) << '"' << text << '"';
}

TEST(ThemeCommonTest, ParsesDecimalColoursAndStyles)
{
    EXPECT_EQ(CThemeCommon::ParseColor(Rgb("255", "0", "128")), 0xFFFF0080u);
    // A number is read up to the first character that doesn't fit, so "12ab" gives 12, which is
    // 0x0C.
    EXPECT_EQ(CThemeCommon::ParseColor(Rgb("300", "-5", "12ab")), 0xFFFF000Cu); // clamped to 0 to 255
    // Texts without digits count as 0, so an empty colour becomes opaque black and not a
    // transparent one.
    EXPECT_EQ(CThemeCommon::ParseColor(Rgb("", "x", "")), 0xFF000000u);

    // The expected values are brightness, opacity and colour, in that order; 16, 32 and 48 are
    // 0x10, 0x20 and 0x30.
    EXPECT_EQ(CThemeCommon::ParseColorStyle(Style("16", "32", "48", "-5", "60")), (ThemeColor {-5, 60, 0xFF102030u}));
    // Brightness -35 is raised to -20 and opacity 150 is lowered to 100, while the colour is
    // unaffected.
    EXPECT_EQ(CThemeCommon::ParseColorStyle(Style("1", "2", "3", "-35", "150")), (ThemeColor {-20, 100, 0xFF010203u}));

    const ThemeFont font =
        CThemeCommon::ParseThemeFont(Style("0", "0", "255", "3", "40"), Font("Arial", "14", "Outline"));
    EXPECT_EQ(font, (ThemeFont {3, 40, 0xFF0000FFu, "Arial", 14, -1}));

    ProjectFontRecord project;
    project.font = Font("Sans", "12", "bold");
    project.color = Rgb("1", "2", "3");
    // The record was given just a font and a colour, so brightness 0 and opacity 100 are filled in
    // by the parser.
    EXPECT_EQ(CThemeCommon::ParseProjectFont(project), (ThemeFont {0, 100, 0xFF010203u, "Sans", 12, 1}));
}

TEST(ThemeCommonTest, FontStyleCodesIgnoreCase)
{
    // An unknown style gets 0, the same code as "normal". Spaces are not trimmed, so "bold " with
    // its trailing space is unknown too.
    const std::pair<const char*, int> cases[] = {{"normal", 0},   {"BOLD", 1},      {"Italic", 2}, {"outline", -1},
                                                 {"OUTLINE", -1}, {"underline", 0}, {"", 0},       {"bold ", 0}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(CThemeCommon::ParseFontStyleCode(text), code) << text;
}

TEST(ThemeCommonTest, PositionsRectanglesAndImageRecords)
{
    RectRecord rect;
    rect.posx.Assign("-12");
    // Leading digits are enough, so "7px" gives 7, while "abc" gives 0.
    rect.posy.Assign("7px");
    rect.width.Assign("abc");
    rect.height.Assign("240");
    EXPECT_EQ(CThemeCommon::ParseRect(rect), (ThemeRect {-12, 7, 0, 240}));

    PositionRecord position;
    // The written text has at most four characters, and the minus sign takes one of them. That is
    // why 12345 stops at 9999 but -5000 stops at -999.
    const std::tuple<int, int, const char*, const char*> formats[] = {{12, -3, "12", "-3"},
                                                                      {12345, -5000, "9999", "-999"},
                                                                      {0, 9999, "0", "9999"}};
    for (const auto& [x, y, tx, ty] : formats) {
        // The same record is used in each round, so the short "0" in the last row also has to
        // replace the longer "9999" completely.
        CThemeCommon::FormatPosition(x, y, position);
        EXPECT_EQ(position.posx, tx);
        EXPECT_EQ(position.posy, ty);
    }
    // Reads back what the last row of the table wrote, so a new last row changes the expected
    // point.
    EXPECT_EQ(CThemeCommon::ParsePosition(position), (ThemePoint {0, 9999}));

    ImageSlotRecord source, destination;
    source.src.Assign("icon.png");
    source.width.Assign("48");
    source.height.Assign("40");
    // This name has 26 characters against 8 in "icon.png", which gives a copy the chance to leave
    // old bytes behind the new text.
    destination.src.Assign("a-much-longer-old-name.png");
    destination.subDir.Assign("OldFolder");
    CThemeCommon::CopyImageRecord(source, destination);
    EXPECT_EQ(destination, source);
    // Looks at the raw buffer from byte 8, just after "icon.png", and so covers the part where
    // bytes 8 to 25 held the old name.
    EXPECT_EQ(std::string(destination.src.data + 8, 20), std::string(20, '\0')); // no old bytes left
    EXPECT_EQ(CThemeCommon::GetImageRecordName(source), "icon.png");
    EXPECT_EQ(CThemeCommon::GetImageRecordSize(source), (PixelSize {48, 40}));

    AnimObjectHeader header;
    header.frame.Assign("2");
    header.duration.Assign("150");
    header.repeat.Assign("1");
    header.frames.resize(2);
    header.frames[1].index.Assign("2");
    header.frames[1].posx.Assign("5");
    header.frames[1].posy.Assign("6");
    header.frames[1].image.src.Assign("f2.png");
    header.frames[1].image.type.Assign("PNG");
    header.frames[1].image.width.Assign("10");
    header.frames[1].image.height.Assign("11");
    const ThemeAnimInfo info = CThemeCommon::ParseAnimInfo(header);
    EXPECT_EQ(info.frameCount, 2);
    EXPECT_EQ(info.duration, 150);
    EXPECT_EQ(info.repeat, 1);
    // The addresses are compared: the result points at the header's own frame list, so it can be
    // used only as long as the header lives.
    EXPECT_EQ(info.frames, &header.frames);
    EXPECT_EQ(CThemeCommon::ParseAnimFrame(header.frames[1]), (ThemeAnimFrame {2, 5, 6, {"f2.png", "PNG", 10, 11}}));
}

TEST(ThemeCommonTest, HitTestsTheZoomedRectangle)
{
    struct Case {
        int percent;
        int px, py;
        bool inside;
    };
    // The rectangle starts at 10, 10 and measures 20 x 20. At 150 percent it runs from 15 up to,
    // but not including, 30 * 1.5 = 45, so 44 is inside. At 100 percent the last point inside is
    // 29.
    const Case cases[] = {
        {150, 15, 15, true},  {150, 44, 44, true}, {150, 45, 45, false}, // right and bottom 45
        {150, 14, 20, false}, {100, 10, 10, true}, {100, 30, 10, false}, {100, 29, 29, true}, {100, 9, 29, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CThemeCommon::HitTestRect(CanvasZoom(c.percent), c.px, c.py, 10, 10, 20, 20), c.inside)
            << c.percent << ": " << c.px << ", " << c.py;
}

TEST(ThemeCommonTest, ExtendsBoundsByElements)
{
    struct Case {
        ThemeBounds before;
        ThemeRect element;
        ThemeBounds after;
    };
    // The minimum applies to an edge only when the element pushes it out. In the last row 90 + 20
    // = 110 passes 100, so the right edge goes to 240; in the second row 5 + 10 = 15 does not, so
    // it stays at 100.
    const Case cases[] = {
        {{0, 0, 240, 320}, {-10, 5, 30, 30}, {-10, 0, 240, 320}},
        {{20, 30, 100, 100}, {5, 10, 10, 10}, {0, 0, 100, 100}}, // left and top never turn positive
        {{0, 0, 100, 100}, {200, 300, 50, 50}, {0, 0, 250, 350}},
        {{0, 0, 100, 100}, {90, 90, 20, 20}, {0, 0, 240, 320}}, // grown edges are at least the minimum
    };
    for (const Case& c : cases) {
        // ExtendBounds changes its argument in place, so each case works on a copy.
        ThemeBounds bounds = c.before;
        CThemeCommon::ExtendBounds(bounds, c.element.x, c.element.y, c.element.width, c.element.height, 240, 320);
        EXPECT_EQ(bounds, c.after) << c.element.x << ", " << c.element.y;
    }
}

TEST(ThemeCommonTest, ScreenSizeClasses)
{
    // At width 240 the height decides: 320 gives 2, while 400 and even 0 give 3. Unlisted sizes,
    // such as the turned 800 x 480, fall back to 2, so class 2 alone doesn't prove that the screen
    // is 240 x 320.
    const std::tuple<int, int, int> cases[] = {{128, 160, 0}, {176, 220, 1}, {240, 320, 2}, {240, 400, 3},
                                               {240, 0, 3},   {320, 480, 4}, {480, 800, 5}, {800, 480, 2},
                                               {0, 0, 2},     {-240, 320, 2}};
    for (const auto& [width, height, screenClass] : cases)
        EXPECT_EQ(CThemeCommon::GetScreenClass(width, height), screenClass) << width << " x " << height;
}

TEST(ThemeCommonTest, PlatformCodesAreComparedExactly)
{
    struct Case {
        const char* code;
        int nonTouch;
        int pallatix;
        int fromCode;
    };
    // The three lookups differ in their answers: an unknown code gives 2 in the first and 0 in the
    // other two, and "KEL4" gives 0 in the second but 3 in the third. Wrong case or a trailing
    // space makes a code unknown.
    const Case cases[] = {
        {"TOV1", 0, 0, 0}, {"RIQ1", 1, 0, 0}, {"ZEB1", 2, 0, 0},  {"ZEB2", 3, 0, 0}, {"WUN1", 4, 0, 0},
        {"KEL1", 2, 0, 0}, {"KEL2", 2, 1, 1}, {"KEL3", 2, 2, 2},  {"KEL4", 2, 0, 3}, {"TBD", 2, 4, 4},
        {"riq1", 2, 0, 0}, {"kel2", 2, 0, 0}, {"KEL2 ", 2, 0, 0}, {"", 2, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CThemeCommon::GetNonTouchPlatformIndex(c.code), c.nonTouch) << c.code;
        EXPECT_EQ(CThemeCommon::GetPallatixPlatformIndex(c.code), c.pallatix) << c.code;
        EXPECT_EQ(CThemeCommon::GetPlatformIndexFromCode(c.code), c.fromCode) << c.code;
    }
}

TEST(ThemeCommonTest, RecordTestsCompareWholeTexts)
{
    EXPECT_TRUE(CThemeCommon::IsIdleTimeImage("image"));
    EXPECT_FALSE(CThemeCommon::IsIdleTimeImage("Image"));
    EXPECT_FALSE(CThemeCommon::IsIdleTimeImage("font"));
    EXPECT_FALSE(CThemeCommon::IsIdleTimeImage(""));
    EXPECT_TRUE(CThemeCommon::IsMainMenuOrderedByApp("application"));
    EXPECT_FALSE(CThemeCommon::IsMainMenuOrderedByApp("Application"));
    EXPECT_FALSE(CThemeCommon::IsMainMenuOrderedByApp("position"));
    EXPECT_TRUE(CThemeCommon::IsTargetModel("QZ-M7781(Tamblo)", "QZ-M7781(Tamblo)"));
    EXPECT_FALSE(CThemeCommon::IsTargetModel("qz-m7781(tamblo)", "QZ-M7781(Tamblo)"));
    // Two empty texts are equal and still don't match, so an unset model is never taken for the
    // target.
    EXPECT_FALSE(CThemeCommon::IsTargetModel("", ""));

    // The export information counts as set only when the launch image and the manifest text are
    // filled in as well as the icon; the checks below leave out one of those two at a time.
    ImageSlotRecord icon, launch;
    icon.src.Assign("icon.png");
    EXPECT_FALSE(CThemeCommon::IsOrmoExportInfoSet(icon, launch, "manifest.xml"));
    launch.src.Assign("launch.png");
    EXPECT_TRUE(CThemeCommon::IsOrmoExportInfoSet(icon, launch, "manifest.xml"));
    EXPECT_FALSE(CThemeCommon::IsOrmoExportInfoSet(icon, launch, ""));
}

TEST(ThemeCommonTest, ProgramVersionWithAndWithoutBuild)
{
    EXPECT_EQ(CThemeCommon::GetProgramVersion(false), "2.0.4");
    // The build number comes from the program's own constant, so a new build needs no change here,
    // whereas "2.0.4" is written out and has to be updated with the version.
    EXPECT_EQ(CThemeCommon::GetProgramVersion(true), "2.0.4 (Build " + std::to_string(kBuildNumber) + ")");
}
