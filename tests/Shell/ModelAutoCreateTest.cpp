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

// A row whose shared columns all differ, so that a column landing in the wrong place shows.
template <class Row>
void SetSharedColumns(Row& row)
{
    row.m_strDisplayName = "QZ-2(Two)";
    row.InputType = "touch";
    row.Platform = "KEL2";
    row.IndicatorInfo = {1, 2, 240, 24};
    row.MainmenuIconWidth = 60;
    row.MainmenuIconHeight = 61;
    row.MainmenuTitleFont = {"Menu", 11, "bold", 10, 20, 30};
    row.ShortcutMenuTitleFont = {"Short", 12, "normal", 40, 50, 60};
    row.ListFont = {"List", 13, "italic", 70, 80, 90};
    row.ListBackground = {5, 6, 7, 80};
}

template <class Project>
void ExpectSharedColumns(const Project& project)
{
    const auto& target = project.TargetInfo;
    EXPECT_EQ(project.ProjectInfo.AutoCreate, "AutoCreate");
    EXPECT_EQ(target.TargetName, "QZ-2(Two)");
    EXPECT_EQ(target.InputType, "touch");
    EXPECT_EQ(target.Platform, "KEL2");
    EXPECT_EQ(target.IndicatorInfo.posx, "1");
    EXPECT_EQ(target.IndicatorInfo.posy, "2");
    EXPECT_EQ(target.IndicatorInfo.width, "240");
    EXPECT_EQ(target.IndicatorInfo.height, "24");
    EXPECT_EQ(target.MainmenuInfo.MenuIconSize.width, "60");
    EXPECT_EQ(target.MainmenuInfo.MenuIconSize.height, "61");
    EXPECT_EQ(target.MainmenuInfo.MainmenuTitleFont.font.name, "Menu");
    EXPECT_EQ(target.MainmenuInfo.MainmenuTitleFont.font.size, "11");
    EXPECT_EQ(target.MainmenuInfo.MainmenuTitleFont.font.style, "bold");
    EXPECT_EQ(target.MainmenuInfo.MainmenuTitleFont.color.blue, "30");
    EXPECT_EQ(target.ShortCutMenu.ShortCutMenuTitleFont.font.name, "Short");
    EXPECT_EQ(target.ShortCutMenu.ShortCutMenuTitleFont.color.red, "40");
    EXPECT_EQ(target.ListInfo.ListFontInfo.font.name, "List");
    EXPECT_EQ(target.ListInfo.ListFontInfo.font.style, "italic");
    EXPECT_EQ(target.ListInfo.ListFontInfo.color.green, "80");
    EXPECT_EQ(target.ListInfo.ListBackgroundColorInfo.color, "0X050607");
    EXPECT_EQ(target.ListInfo.ListBackgroundColorInfo.opacity, "80");
}

TEST(ModelAutoCreateTest, BothTouchFamiliesTakeTheColumnsTheyShareIntoTheSamePlaces)
{
    {
        SCOPED_TRACE("Pallatix 3.0");
        CZorvanePallatix3ModelDB row {""};
        SetSharedColumns(row);
        Pallatix3ProjectRecord project;
        AutoCreatePallatix3(row, project);
        ExpectSharedColumns(project);
    }
    {
        SCOPED_TRACE("Pallatix 4.0");
        CZorvanePallatix4ModelDB row {""};
        SetSharedColumns(row);
        Pallatix4ProjectRecord project;
        AutoCreatePallatix4(row, project);
        ExpectSharedColumns(project);
    }
}

} // namespace
