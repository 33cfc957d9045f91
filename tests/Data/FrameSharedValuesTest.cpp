/*
 * Checks the values shared between frames: the main menu layout chosen by screen class, the
 * platform index and the folders derived from the program path. A layout sorts the icon slots into
 * dock entries, page entries and absent ones, and also sets the last menu item. Setters are called
 * repeatedly on one object, since what an earlier call leaves behind is part of what is tested.
 */
#include "Data/FrameSharedValues.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(FrameSharedValuesTest, MainMenuLayoutOfEachScreenClass)
{
    struct Case {
        int screenClass;
        std::vector<int> dock;
        int pageIcons;
        int lastItem;
        std::vector<int> absent;
    };
    // In each row the dock, page and absent slots add up to 50, and lastItem is the number of dock
    // and page icons less one: for class 3, 4 + 33 - 1 = 36.
    const Case cases[] = {
        {3, {0, 1, 44, 45}, 33, 36, {13, 19, 21, 27, 28, 29, 38, 39, 41, 46, 47, 48, 49}},
        {4, {0, 1, 2, 44, 45}, 32, 36, {13, 19, 21, 27, 28, 29, 38, 39, 41, 46, 47, 48, 49}},
        {5, {0, 1, 2, 44, 45}, 35, 39, {13, 19, 21, 27, 28, 29, 39, 47, 48, 49}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenClass);
        CFrameSharedValues values;
        values.SetMainMenuLayout(c.screenClass);
        ASSERT_EQ(values.GetMainMenuLayout(), MainMenuLayoutOfScreenClass(c.screenClass));
        EXPECT_EQ(values.GetDockEntries(), c.dock);
        EXPECT_EQ(values.GetDockEntryCount(), static_cast<int>(c.dock.size()));
        EXPECT_EQ(values.GetLastMainMenuItem(), c.lastItem);

        // Every other slot is a page icon, listed in ascending order.
        std::vector<int> pages;
        for (int i = 0; i < kMainMenuIconCount; ++i) {
            const bool dock = std::find(c.dock.begin(), c.dock.end(), i) != c.dock.end();
            const bool absent = std::find(c.absent.begin(), c.absent.end(), i) != c.absent.end();
            if (!dock && !absent)
                pages.push_back(i);
        }
        EXPECT_EQ(values.GetPageEntries(), pages);
        // Checks the table above as well: a slot missing from both lists would be counted as a
        // page icon.
        EXPECT_EQ(static_cast<int>(pages.size()), c.pageIcons);
    }
}

TEST(FrameSharedValuesTest, OtherScreenClassesKeepThePreviousLayout)
{
    CFrameSharedValues values;
    // Before a known class is set there is no layout, yet the last item already has a default of
    // 33.
    EXPECT_EQ(values.GetMainMenuLayout(), nullptr);
    EXPECT_EQ(values.GetLastMainMenuItem(), 33);
    values.SetMainMenuLayout(2);
    EXPECT_EQ(values.GetMainMenuLayout(), nullptr);
    EXPECT_TRUE(values.GetDockEntries().empty());

    values.SetMainMenuLayout(5);
    // Classes on both sides of the known range 3 to 5 must leave the layout, last item and page
    // entries of class 5 untouched.
    for (int screenClass : {-1, 0, 1, 2, 6}) {
        values.SetMainMenuLayout(screenClass);
        EXPECT_EQ(values.GetMainMenuLayout(), MainMenuLayoutOfScreenClass(5)) << screenClass;
        EXPECT_EQ(values.GetLastMainMenuItem(), 39);
        EXPECT_EQ(values.GetPageEntries().size(), 35u);
    }
    // The Pallatix 3.0 families set the count themselves; the next layout derives it again.
    values.SetLastMainMenuItem(34);
    EXPECT_EQ(values.GetLastMainMenuItem(), 34);
    values.SetMainMenuLayout(4);
    EXPECT_EQ(values.GetLastMainMenuItem(), 36);
    EXPECT_EQ(values.GetDockEntryCount(), 5);
}

TEST(FrameSharedValuesTest, PlatformIndexAndDataFolders)
{
    CFrameSharedValues values;
    EXPECT_EQ(values.GetPlatformIndex(), 4);
    // The indices skip 3. Unknown, lower-case and empty codes give 4, the same as the initial
    // value and KEL4, and the closing KEL2 shows that a known code still takes effect afterwards.
    const std::pair<const char*, int> codes[] = {
        {"KEL1", 0}, {"KEL2", 1}, {"KEL3", 2}, {"KEL4", 4}, {"TBD", 4}, {"kel1", 4}, {"", 4}, {"KEL2", 1},
    };
    for (const auto& [code, index] : codes) {
        values.SetPlatformIndex(code);
        EXPECT_EQ(values.GetPlatformIndex(), index) << code;
    }

    EXPECT_TRUE(values.GetResourcesPath().empty());
    values.SetProgramPath("/data/velunor/");
    EXPECT_EQ(values.GetProgramPath(), "/data/velunor/");
    EXPECT_EQ(values.GetResourcesPath(), "/data/velunor/Resources/");
    EXPECT_EQ(values.GetMyProjectsPath(), "/data/velunor/MyProjects/");
    // Without a trailing slash the derived folder still gets exactly one separator.
    values.SetProgramPath("/data/other");
    EXPECT_EQ(values.GetResourcesPath(), "/data/other/Resources/");
}
