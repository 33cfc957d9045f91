#include "ApplicationLook.h"

#include <gtest/gtest.h>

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
