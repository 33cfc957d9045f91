/*
 * Checks the texts of a theme's main menu, idle date and clock, and the pixel sizes worked out for
 * them. Expected sizes come from the helper Measure, which sets up a painter of its own, so a
 * result that depended on the caller's painter settings would differ. Tests that need the current
 * time put a fixed clock in place through CScopedClock, which has to live until the last call that
 * reads the time.
 */
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/Clock.h"
#include "Platform/StringTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>

namespace {

constexpr const char* kFace = "DejaVu Sans";

// Builds a record with the same face that Measure uses, so that sizes from the two can be
// compared. Size and style are text here: "bold" corresponds to style 1 in Measure.
FontRecord Font(const char* size, const char* style = "normal")
{
    FontRecord font;
    font.name.Assign(kFace);
    font.size.Assign(size);
    font.style.Assign(style);
    return font;
}

PixelSize Measure(const char* text, int size, int style = 0)
{
    CPainter painter(nullptr, {}, 0, 0);
    painter.SetFont(kFace, size, 0xFF000000u, style);
    return painter.MeasureText(text);
}

} // namespace

TEST(ThemeCommonTextsTest, MainMenuApplicationNames)
{
    // A key without an entry comes back as it is, the empty one included, and the match is by
    // exact case: "logs" gives "Call log" but "Logs" stays "Logs".
    const std::pair<const char*, const char*> cases[] = {
        {"logs", "Call log"},    {"phonebook", "Phonebook"},
        {"simat", "SIM AT"},     {"activesync", "Acive Sync"},
        {"dlna", "DLNA"},        {"op_tmo_wnw", "WnW"},
        {"livepix", "Live pix"}, {"Logs", "Logs"},
        {"unknown", "unknown"},  {"", ""},
    };
    for (const auto& [key, name] : cases)
        EXPECT_EQ(CThemeCommon::GetMainMenuAppName(key), name) << key;

    // Every key of the table has a display name of its own.
    std::set<std::string> names;
    // The ids 3000 to 3046 are 47 keys, so 47 entries in the set mean that no two keys share a
    // name. "logs" must be missing from the names because that key is shown as "Call log".
    for (int id = 3000; id <= 3046; ++id) {
        const std::string key = LoadResourceString(id);
        ASSERT_FALSE(key.empty()) << id;
        names.insert(CThemeCommon::GetMainMenuAppName(key));
    }
    EXPECT_EQ(names.size(), 47u);
    EXPECT_FALSE(names.contains("logs"));
}

TEST(ThemeCommonTextsTest, IdleDateAndClockAreEnglishWhateverTheLocale)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where it exists; the texts must not follow it
    // The first of May at 00:05 covers the zero padding of day, hour and minute. Seconds are cut
    // off, not rounded: 23:59:59 gives "23:59".
    const std::tuple<LocalTime, const char*, const char*> cases[] = {
        {{2012, 5, 29, 14, 3, 7}, "Tue 29 May", "14:03"},
        {{2012, 5, 1, 0, 5, 0}, "Tue 01 May", "00:05"},
        {{2024, 2, 29, 23, 59, 59}, "Thu 29 Feb", "23:59"},
        {{2023, 12, 31, 9, 0, 0}, "Sun 31 Dec", "09:00"},
    };
    for (const auto& [time, date, clock] : cases) {
        EXPECT_EQ(CThemeCommon::FormatIdleDate(time), date);
        EXPECT_EQ(CThemeCommon::FormatIdleTime(time), clock);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(ThemeCommonTextsTest, MeasuresInTheRecordFontThroughACopyOfThePainter)
{
    CPainter painter(nullptr, {}, 0, 0);
    painter.SetFont("Other", 40, 0xFFFFFFFFu, 2);
    EXPECT_EQ(CThemeCommon::MeasureFontText(painter, Font("20", "bold"), "Camera"), Measure("Camera", 20, 1));
    EXPECT_EQ(painter.FontSize(), 40); // the caller's painter is untouched

    const CFixedClock clock(LocalTime {2012, 5, 29, 14, 3, 7});
    const CScopedClock use(clock);
    const FontRecord font = Font("16");
    EXPECT_EQ(CThemeCommon::MeasureIdleDateText(&font, painter), Measure("Tue 29 May", 16));
    EXPECT_EQ(CThemeCommon::MeasureIdleTimeText(&font, painter), Measure("14:03", 16));
    EXPECT_EQ(CThemeCommon::MeasureMainMenuTitle(&font, "logs", painter), Measure("Call log", 16));
    EXPECT_EQ(CThemeCommon::MeasureMenuItemText(&font, "Anything", painter), Measure("Anything", 16));
    EXPECT_EQ(CThemeCommon::MeasureIdleDateText(nullptr, painter), (PixelSize {0, 0})); // no project
}

TEST(ThemeCommonTextsTest, TextAreasReceiveTheMeasuredSize)
{
    const CFixedClock clock(LocalTime {2012, 5, 29, 14, 3, 7});
    const CScopedClock use(clock);
    const CPainter painter(nullptr, {}, 0, 0);
    const FontRecord font = Font("18");
    NumberField width, height;

    CThemeCommon::UpdateIdleDateTextSize(&font, width, height, painter);
    const PixelSize date = Measure("Tue 29 May", 18);
    EXPECT_EQ(width, std::to_string(date.width));
    EXPECT_EQ(height, std::to_string(date.height));

    CThemeCommon::UpdateIdleTimeTextSize(&font, "font", width, height, painter);
    EXPECT_EQ(width, std::to_string(Measure("14:03", 18).width));
    // The font is still given here; the kind "image" alone makes the size zero. Both fields hold a
    // text size from the call before, so they have to be overwritten.
    CThemeCommon::UpdateIdleTimeTextSize(&font, "image", width, height, painter); // a clock of images
    EXPECT_EQ(width, "0");
    EXPECT_EQ(height, "0");

    CThemeCommon::UpdateMainMenuTitleSize(&font, "camera", width, height, painter);
    EXPECT_EQ(width, std::to_string(Measure("Camera", 18).width));
    CThemeCommon::UpdateMainMenuTitleSize(nullptr, "camera", width, height, painter);
    EXPECT_EQ(width, "0");
    EXPECT_EQ(height, "0");
}

TEST(ThemeCommonTextsTest, AnAreaIsTooSmallWhenNarrowerOrLowerThanTheText)
{
    // Equality is enough: an area of 40 x 12 holds a text of 40 x 12, while one pixel less in
    // either direction is too small. Empty fields count as too small, and so does a width of "x"
    // even with a height of 99.
    const PixelSize text {40, 12};
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"40", "12", false}, {"41", "20", false}, {"39", "12", true},
        {"40", "11", true},  {"", "", true},      {"x", "99", true},
    };
    for (const auto& [w, h, tooSmall] : cases) {
        NumberField width, height;
        width.Assign(w);
        height.Assign(h);
        EXPECT_EQ(CThemeCommon::IsTextAreaTooSmall(width, height, text), tooSmall) << w << " x " << h;
    }
}
