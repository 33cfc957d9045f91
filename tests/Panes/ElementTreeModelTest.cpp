#include "Data/FrameSharedValues.h"
#include "Data/PallatixProjectRecords.h"
#include "Panes/ElementTreeModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(ElementTreeModelTest, EachFamilyTurnsItsTextsIntoItsElementCodes)
{
    struct Case {
        ProjectType family;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {PROJECT_NONTOUCH, "Feature(NonTouch) Phone", -1},
        {PROJECT_NONTOUCH, "Name", 0},
        {PROJECT_NONTOUCH, "Idle Object", 5},
        {PROJECT_NONTOUCH, "Mainmenu Icon Title Postion", 11},
        {PROJECT_NONTOUCH, "Popup", -1},
        {PROJECT_NONTOUCH, "Popup Misc.", 22},
        {PROJECT_NONTOUCH, "List", 26},
        {PROJECT_NONTOUCH, "Mainmenu", 27},
        {PROJECT_NONTOUCH, "Misc.", 30},
        {PROJECT_NONTOUCH, "LCD", -1},
        {PROJECT_NONTOUCH, "Version", -1},
        {PROJECT_FEATURE_TOUCH, "Feature(Touch) Phone", -1},
        {PROJECT_FEATURE_TOUCH, "Version", 0},
        {PROJECT_FEATURE_TOUCH, "LCD", 0},
        {PROJECT_FEATURE_TOUCH, "Battery Icon", 4},
        {PROJECT_FEATURE_TOUCH, "Mainmenu", 6},
        {PROJECT_FEATURE_TOUCH, "Mainmenu Page 1", 6},
        {PROJECT_FEATURE_TOUCH, "Mainmenu Page 2", 7},
        {PROJECT_FEATURE_TOUCH, "Mainmenu Page 4", 9},
        {PROJECT_FEATURE_TOUCH, "Mainmenu Page 5", -1}, // beyond the project's pages
        {PROJECT_FEATURE_TOUCH, "List", 15},
        {PROJECT_FEATURE_TOUCH, "Input", 17},
        {PROJECT_FEATURE_TOUCH, "Etc.", 18},
        {PROJECT_FEATURE_TOUCH, "ormo Export", 21},
        {PROJECT_FEATURE_TOUCH, "Images", 23},
        {PROJECT_ORMO_1X, "ormo 1.x Phone", -1},
        {PROJECT_ORMO_1X, "More Panel", 16},
        {PROJECT_ORMO_1X, "Etc.", 18},
        {PROJECT_ORMO_1X, "Manifest", 22},
        {PROJECT_ORMO_2X, "ormo 2.0 Phone", -1},
        {PROJECT_ORMO_2X, "Version", 0},
        {PROJECT_ORMO_2X, "Lock Screen", 2},
        {PROJECT_ORMO_2X, "Idle", 3},
        {PROJECT_ORMO_2X, "Idle Wallpaper", 4},
        {PROJECT_ORMO_2X, "Mainmenu Page 3", 8},
        {PROJECT_ORMO_2X, "My files", 15},
        {PROJECT_ORMO_2X, "ormo Export", 16},
        {PROJECT_ORMO_2X, "Manifest", 17},
        {PROJECT_ORMO_2X, "Etc.", -1},
        {PROJECT_ORMO_2X, "Images", -1},
        {PROJECT_ORMO_2X, "List", -1},
        {ProjectType {4}, "Name", -1},
        {ProjectType {-1}, "Name", -1},
    };
    for (const Case& c : cases) {
        CElementTreeModel model;
        model.Fill(c.family, 4);
        EXPECT_EQ(model.GetElementCode(c.text), c.code) << "family " << ToInt(c.family) << ", " << c.text;
    }
}

TEST(ElementTreeModelTest, TheTreeHoldsOnePageItemPerPageUnderTheMainMenu)
{
    CElementTreeModel model;
    model.Fill(PROJECT_ORMO_1X, 3);
    std::vector<std::pair<std::string, int>> items;
    for (const SElementTreeItem& item : model.Items())
        items.emplace_back(item.text, item.level);
    const std::vector<std::pair<std::string, int>> expected = {
        {"ormo 1.x Phone", 0},
        {"Name", 1},
        {"LCD", 1},
        {"Idle", 1},
        {"Idle Wallpaper", 2},
        {"RSSI Icon", 2},
        {"Battery Icon", 2},
        {"Mainmenu", 1},
        {"Mainmenu Page 1", 2},
        {"Mainmenu Page 2", 2},
        {"Mainmenu Page 3", 2},
        {"Submenu", 1},
        {"Tab", 2},
        {"Quick Panel", 2},
        {"List", 2},
        {"More Panel", 2},
        {"Input", 2},
        {"ormo Export", 1},
        {"Manifest", 2},
        {"Images", 2},
    };
    EXPECT_EQ(items, expected);
    EXPECT_EQ(model.MainmenuPages(), 3);

    // A second fill replaces every item of the first.
    model.Fill(PROJECT_NONTOUCH, 3);
    ASSERT_EQ(model.Items().size(), 33u);
    EXPECT_EQ(model.Items().front().text, "Feature(NonTouch) Phone");
    EXPECT_EQ(model.Items()[20].text, "Popup Title");
    EXPECT_EQ(model.Items()[20].level, 3);
    EXPECT_EQ(model.MainmenuPages(), 0);
    EXPECT_EQ(model.GetElementCode("Mainmenu Page 1"), -1);

    model.Fill(ProjectType {7}, 3);
    EXPECT_TRUE(model.Items().empty());
}

TEST(ElementTreeModelTest, PagesAreTheItemsOverTheItemsPerPageRoundedUpToSixAtMost)
{
    struct Case {
        int items;
        int perPage;
        int pages;
    };
    const Case cases[] = {
        {30, 9, 4},  {30, 10, 3}, {31, 16, 2}, {30, 0, 6}, // a page size of 0 reads as 1 item a page
        {30, -4, 6}, {30, 40, 2}, {0, 9, 0},   {-3, 9, 0}, // no items on pages
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainMenuPageCount(c.items, c.perPage), c.pages) << c.items << " over " << c.perPage;
}

TEST(ElementTreeModelTest, TheProjectsPageSizeAndTheFramesMenuValuesGiveThePages)
{
    CFrameSharedValues frame;
    frame.SetLastMainMenuItem(33);
    auto pallatix3 = std::make_unique<Pallatix3ProjectRecord>();
    pallatix3->TargetInfo.MainmenuInfo.MainmenuNum.Assign("9");
    // Families 1 and 2 keep the first three applications off the pages: 30 items.
    EXPECT_EQ(MainMenuPageCountOf(PROJECT_FEATURE_TOUCH, pallatix3.get(), nullptr, frame), 4);
    pallatix3->TargetInfo.MainmenuInfo.MainmenuNum.Assign("10");
    EXPECT_EQ(MainMenuPageCountOf(PROJECT_ORMO_1X, pallatix3.get(), nullptr, frame), 3);
    EXPECT_EQ(MainMenuPageCountOf(PROJECT_ORMO_1X, nullptr, nullptr, frame), 0);
    EXPECT_EQ(MainMenuPageCountOf(PROJECT_NONTOUCH, pallatix3.get(), nullptr, frame), 0);

    // Family 3 counts the layout's page entries: its items less its dock entries.
    frame.SetMainMenuLayout(4);
    const int pageEntries = static_cast<int>(frame.GetPageEntries().size());
    auto pallatix4 = std::make_unique<Pallatix4ProjectRecord>();
    pallatix4->TargetInfo.MainmenuInfo.MainmenuNum.Assign("12");
    EXPECT_EQ(frame.GetLastMainMenuItem() - (frame.GetDockEntryCount() - 1), pageEntries);
    EXPECT_EQ(MainMenuPageCountOf(PROJECT_ORMO_2X, nullptr, pallatix4.get(), frame), (pageEntries + 11) / 12);
}
