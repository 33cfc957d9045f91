#include "Data/FrameSharedValues.h"
#include "Data/PallatixProjectRecords.h"
#include "Panes/ElementTreeModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(ElementTreeModelTest, EachFamilyTurnsItsTextsIntoItsElementCodes)
{
    struct Case {
        int family;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {0, "Feature(NonTouch) Phone", -1},
        {0, "Name", 0},
        {0, "Idle Object", 5},
        {0, "Mainmenu Icon Title Postion", 11},
        {0, "Popup", -1},
        {0, "Popup Misc.", 22},
        {0, "List", 26},
        {0, "Mainmenu", 27},
        {0, "Misc.", 30},
        {0, "LCD", -1},
        {0, "Version", -1},
        {1, "Feature(Touch) Phone", -1},
        {1, "Version", 0},
        {1, "LCD", 0},
        {1, "Battery Icon", 4},
        {1, "Mainmenu", 6},
        {1, "Mainmenu Page 1", 6},
        {1, "Mainmenu Page 2", 7},
        {1, "Mainmenu Page 4", 9},
        {1, "Mainmenu Page 5", -1}, // beyond the project's pages
        {1, "List", 15},
        {1, "Input", 17},
        {1, "Etc.", 18},
        {1, "ormo Export", 21},
        {1, "Images", 23},
        {2, "ormo 1.x Phone", -1},
        {2, "More Panel", 16},
        {2, "Etc.", 18},
        {2, "Manifest", 22},
        {3, "ormo 2.0 Phone", -1},
        {3, "Version", 0},
        {3, "Lock Screen", 2},
        {3, "Idle", 3},
        {3, "Idle Wallpaper", 4},
        {3, "Mainmenu Page 3", 8},
        {3, "My files", 15},
        {3, "ormo Export", 16},
        {3, "Manifest", 17},
        {3, "Etc.", -1},
        {3, "Images", -1},
        {3, "List", -1},
        {4, "Name", -1},
        {-1, "Name", -1},
    };
    for (const Case& c : cases) {
        CElementTreeModel model;
        model.Fill(c.family, 4);
        EXPECT_EQ(model.GetElementCode(c.text), c.code) << "family " << c.family << ", " << c.text;
    }
}

TEST(ElementTreeModelTest, TheTreeHoldsOnePageItemPerPageUnderTheMainMenu)
{
    CElementTreeModel model;
    model.Fill(2, 3);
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
    model.Fill(0, 3);
    ASSERT_EQ(model.Items().size(), 33u);
    EXPECT_EQ(model.Items().front().text, "Feature(NonTouch) Phone");
    EXPECT_EQ(model.Items()[20].text, "Popup Title");
    EXPECT_EQ(model.Items()[20].level, 3);
    EXPECT_EQ(model.MainmenuPages(), 0);
    EXPECT_EQ(model.GetElementCode("Mainmenu Page 1"), -1);

    model.Fill(7, 3);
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
