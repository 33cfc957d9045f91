#include "Frame/ApplicationLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(ApplicationLookTest, TheFourStylesHaveTheirColourTable)
{
    const ApplicationLookColors expected[] = {
        {215, 0xFFE4EFF8, 0xFFD1E1F8, true, 0xFFDBE9F8, 0xFFE4EFF8},
        {216, 0xFFF2F2F4, 0xFFDBDDE0, true, 0xFFEBECEE, 0xFFF2F2F4},
        {217, 0xFFE1E6E8, 0xFFD9E0E2, true, 0xFFE8ECED, 0xFFE1E6E8},
        {218, 0xFFEAECF3, 0xFFD8DBE8, true, 0xFFE6E8F0, 0xFFEAECF3},
    };
    for (const auto& row : expected) {
        const ApplicationLookColors colors = LookColors(row.id);
        EXPECT_EQ(colors.preview, row.preview) << row.id;
        EXPECT_EQ(colors.strip, row.strip) << row.id;
        EXPECT_TRUE(colors.setsStrip) << row.id;
        EXPECT_EQ(colors.canvas, row.canvas) << row.id;
        EXPECT_EQ(colors.tree, row.tree) << row.id;
    }
}

TEST(ApplicationLookTest, OlderStylesLeaveTheStripAndUnknownIdsGetTheBlueStyle)
{
    for (int id = 210; id <= 214; ++id) {
        EXPECT_FALSE(LookColors(id).setsStrip) << id;
        EXPECT_EQ(qAlpha(LookColors(id).canvas), 255) << id;
    }
    for (int id : {0, 209, 219}) {
        const ApplicationLookColors colors = LookColors(id);
        EXPECT_EQ(colors.id, id);
        EXPECT_EQ(colors.canvas, LookColors(215).canvas) << id;
        EXPECT_TRUE(colors.setsStrip) << id;
    }
}

namespace {

// The contrast ratio of two colours by their relative luminance (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(ApplicationLookTest, EachStyleHasReadableColoursThatMatchItsName)
{
    struct Case {
        int id;
        bool dark;
    };
    const Case cases[] = {{215, false}, {216, true}, {217, false}, {218, false}};
    for (const Case& c : cases) {
        const QPalette palette = LookPaletteFor(c.id);
        const QColor window = palette.color(QPalette::Window);
        EXPECT_EQ(window.lightnessF() < 0.4, c.dark) << c.id;
        EXPECT_GE(Contrast(window, palette.color(QPalette::WindowText)), 7.0) << c.id;
        EXPECT_GE(Contrast(palette.color(QPalette::Button), palette.color(QPalette::ButtonText)), 4.5) << c.id;
        EXPECT_GE(Contrast(palette.color(QPalette::Base), palette.color(QPalette::Text)), 7.0) << c.id;
        EXPECT_GE(Contrast(palette.color(QPalette::ToolTipBase), palette.color(QPalette::ToolTipText)), 7.0) << c.id;
        // Disabled labels (the ribbon's group captions) stay apart from the window.
        EXPECT_GE(Contrast(window, palette.color(QPalette::Disabled, QPalette::WindowText)), 2.0) << c.id;
    }
    // Blue is bluer than Silver; Silver is the greyest of the light styles.
    const auto saturation = [](int id) { return LookPaletteFor(id).color(QPalette::Window).hsvSaturationF(); };
    EXPECT_GT(saturation(215), saturation(217));
    EXPECT_LT(saturation(217), saturation(218));
}
