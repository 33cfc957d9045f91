#include "Data/PallatixProjectRecords.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"
#include "Project/ModelAutoCreate.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelAutoCreateTest, ColourTextIsZeroXAndSixUpperCaseDigits)
{
    struct Case {
        int red, green, blue;
        const char* text;
    };
    for (const Case c : {Case {0, 47, 103, "0X002F67"}, Case {255, 255, 255, "0XFFFFFF"},
                         Case {10, 171, 205, "0X0AABCD"}, Case {-4, 300, 0, "0X00FF00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatModelColor(c.red, c.green, c.blue), c.text);
    }
}

TEST(ModelAutoCreateTest, Pallatix3ProjectTakesTheRowAndAWhiteSoftkeyFont)
{
    CZorvanePallatix3ModelDB row {""};
    row.m_strDisplayName = "QZ-1(One)";
    row.Platform = "KEL1";
    row.Background = {0, 47, 103, 100};
    row.ListBackground = {1, 2, 3, 40};
    row.SoftkeyFont = {"Sans", 14, "bold", 9, 9, 9};
    row.HeaderFont = {"Head", 12, "normal", 1, 2, 3};
    Pallatix3ProjectRecord project;
    AutoCreatePallatix3(row, project);
    EXPECT_EQ(project.ProjectInfo.AutoCreate, "AutoCreate");
    EXPECT_EQ(project.TargetInfo.TargetName, "QZ-1(One)");
    EXPECT_EQ(project.TargetInfo.Platform, "KEL1");
    EXPECT_EQ(project.TargetInfo.BackgroundColorInfo.color, "0X002F67");
    EXPECT_EQ(project.TargetInfo.BackgroundColorInfo.opacity, "100");
    EXPECT_EQ(project.TargetInfo.ListInfo.ListBackgroundColorInfo.color, "0X010203");
    EXPECT_EQ(project.TargetInfo.ListInfo.SoftkeyFontInfo.font.name, "Sans");
    EXPECT_EQ(project.TargetInfo.ListInfo.SoftkeyFontInfo.color.red, "255");
    EXPECT_EQ(project.TargetInfo.ListInfo.SoftkeyFontInfo.color.blue, "255");
    EXPECT_EQ(project.TargetInfo.ListInfo.HeaderFontInfo.color.blue, "3");
}

TEST(ModelAutoCreateTest, Pallatix4ProjectKeepsHeaderAndFooterColours)
{
    CZorvanePallatix4ModelDB row {""};
    row.ListBackground = {16, 32, 48, 50};
    row.BodyBackground = {255, 0, 128, 70};
    row.HeaderFont = {"Head", 12, "bold"};
    Pallatix4ProjectRecord project;
    project.TargetInfo.ListInfo.HeaderFontInfo.color.red.Assign("7");
    AutoCreatePallatix4(row, project);
    EXPECT_EQ(project.TargetInfo.ListInfo.ListBackgroundColorInfo.color, "0X102030");
    EXPECT_EQ(project.TargetInfo.ListInfo.BodyBackgroundColorInfo.color, "0XFF0080");
    EXPECT_EQ(project.TargetInfo.ListInfo.BodyBackgroundColorInfo.opacity, "70");
    EXPECT_EQ(project.TargetInfo.ListInfo.HeaderFontInfo.font.name, "Head");
    EXPECT_EQ(project.TargetInfo.ListInfo.HeaderFontInfo.color.red, "7");
}

} // namespace
