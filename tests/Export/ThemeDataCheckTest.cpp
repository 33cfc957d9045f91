#include "Data/MainMenuLayout.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Export/ThemeDataCheck.h"
#include "ExportFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

ThemeCheckInput InputOf(CShowcaseProject& project)
{
    ThemeCheckInput input;
    input.family = project.Family();
    input.nonTouchTheme = project.ThemeXml().NonTouchRecord();
    input.nonTouchProject = project.ProjectXml().NonTouchRecord();
    input.pallatix3Theme = project.ThemeXml().Pallatix3Record();
    input.pallatix4Theme = project.ThemeXml().Pallatix4Record();
    input.pallatix4Project = project.ProjectXml().Pallatix4Record();
    input.themeData = project.ThemeData();
    input.lastMainMenuItem = 33;
    input.mainMenuLayout = project.Context().mainMenuLayout;
    return input;
}

std::string Report(CShowcaseProject& project)
{
    CThemeDataCheck check;
    check.CheckThemeData(InputOf(project));
    std::string report;
    check.ReportThemeErrors(project.Family(), report);
    return report;
}

TEST(ThemeDataCheckTest, EveryShowcasePasses)
{
    for (const std::string& showcase : AllShowcases()) {
        CShowcaseProject project(showcase);
        ASSERT_TRUE(project.IsOpen()) << showcase;
        EXPECT_EQ(Report(project), "") << showcase;
    }
}

// First layout index of a kind, after skip of them.
int LayoutIndex(const MainMenuLayout& layout, int kind, int skip = 0)
{
    for (int i = 0; i < kMainMenuIconCount - 1; ++i)
        if (layout[std::size_t(i)] == kind && skip-- == 0)
            return i;
    return -1;
}

TEST(ThemeDataCheckTest, FailingItemsGiveTheirLinesInFlagOrder)
{
    struct Case {
        const char* what;
        const char* showcase;
        std::function<void(CShowcaseProject&)> spoil;
        std::string report;
    };
    const Case cases[] = {
        {"recorded size differs", "NonTouch/240X320/Default",
         [](CShowcaseProject& p) { p.ThemeXml().NonTouchRecord()->IdleBgImage.height.Assign("400"); },
         " -> Idle Background Image\n"},
        {"animated background with no frames", "NonTouch/240X320/Default",
         [](CShowcaseProject& p) {
             p.ThemeXml().NonTouchRecord()->IdleBgType.Assign("ANIMATED");
             p.ProjectXml().NonTouchRecord()->AnimObjectInfo.IdleBgAnimObj.frame.Assign("0");
         },
         ""},
        {"groups walked to the end", "NonTouch/240X320/Default",
         [](CShowcaseProject& p) {
             NonTouchThemeRecord& t = *p.ThemeXml().NonTouchRecord();
             t.BaseImage.src.Clear();
             t.MainMenuBgImage.src.Assign("missing.png");
         },
         " -> Base Image\n -> Mainmenu Background Image\n"},
        {"third battery icon missing", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject& p) {
             std::filesystem::remove(p.ThemeData() / p.ThemeXml().Pallatix3Record()->BatteryIcon[2].src.Str());
         },
         " -> Battery Icon Image\n"},
        {"icon 7 and thumbnail", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject& p) {
             p.ThemeXml().Pallatix3Record()->ThumbnailImage.width.Assign("1");
             p.ThemeXml().Pallatix3Record()->MainMenuIcon[6].src.Assign("none.png");
         },
         " -> Mainmenu 07 Icon Image\n -> Thumbnail Image\n"},
        {"colours ignore case", "Pallatix4.0/480X800/Default",
         [](CShowcaseProject& p) {
             p.ThemeXml().Pallatix4Record()->Style_B074.color.Assign("0xffffff");
             p.ThemeXml().Pallatix4Record()->Style_B072L1.color.Assign("0X000000");
         },
         " -> Header & Footer Text Color\n -> Header & Footer Button BG Color\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CShowcaseProject project(c.showcase);
        ASSERT_TRUE(project.IsOpen());
        c.spoil(project);
        EXPECT_EQ(Report(project), c.report);
    }
}

TEST(ThemeDataCheckTest, PageIconOverridesDockIconAndNoLayoutChecksNoIcon)
{
    CShowcaseProject project("Pallatix4.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    ThemeCheckInput input = InputOf(project);
    ASSERT_NE(input.mainMenuLayout, nullptr);
    const int dock = LayoutIndex(*input.mainMenuLayout, MENU_ENTRY_DOCK);
    const int page = LayoutIndex(*input.mainMenuLayout, MENU_ENTRY_PAGE, 3);
    ASSERT_GE(dock, 0);
    ASSERT_GE(page, 0);
    Pallatix4ThemeRecord& theme = *input.pallatix4Theme;
    theme.MainMenuIcon[dock].src.Assign("gone.png");
    CThemeDataCheck check;
    check.CheckThemeData(input);
    EXPECT_EQ(check.FailedMenuIcon(), dock + 1);
    theme.MainMenuIcon[page].src.Assign("gone.png");
    check.CheckThemeData(input);
    EXPECT_EQ(check.FailedMenuIcon(), page + 1);
    std::string report;
    EXPECT_TRUE(check.ReportThemeErrors(PROJECT_ORMO_2X, report));
    char expected[64];
    std::snprintf(expected, sizeof expected,
                  page + 1 < 10 ? " -> Mainmenu 0%d Icon Image\n" : " -> Mainmenu %d Icon Image\n", page + 1);
    EXPECT_EQ(report, expected);

    input.mainMenuLayout = nullptr;
    check.CheckThemeData(input);
    EXPECT_EQ(check.Flags()[4], 0);
}

TEST(ThemeDataCheckTest, ImageWallpapersLoseTheirSettingSlotsEvenWhenTheCheckFails)
{
    CShowcaseProject project("Pallatix4.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    Pallatix4ThemeRecord& theme = *project.ThemeXml().Pallatix4Record();
    theme.IdleWallpaperSetting.src.Assign("Set.swf");
    theme.LockScreenSetting.subDir.Assign("LockSettingRsrc");
    theme.IdleWallpaper.src.Assign("missing.png");
    EXPECT_EQ(Report(project), " -> Idle Wallpaper\n");
    EXPECT_EQ(theme.IdleWallpaperSetting, ImageSlotRecord {});
    EXPECT_EQ(theme.LockScreenSetting, ImageSlotRecord {});
}

} // namespace
