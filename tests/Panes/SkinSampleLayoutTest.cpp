#include "Panes/SkinSampleLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr int kKel3 = 2;
constexpr int kKel1 = 0;

} // namespace

TEST(SkinSampleLayoutTest, SamplesLieTenARowAndTheHandedInSkinIsSelected)
{
    struct Case {
        int platformIndex;
        std::string current;
        int count;
        int selected;
        const char* selectedName;
        double x, y;
    };
    const Case cases[] = {
        {kKel3, "Gold", 50, 17, "Gold", 332, 48},
        {kKel1, "Gold", 47, 17, "Gold", 332, 48},
        {kKel3, "Default Orange", 50, 49, "Default Orange", 424, 162},
        {kKel1, "Yellow Cloud", 47, 46, "Yellow Cloud", 286, 162},
        {kKel3, "Aqua", 50, 0, "Aqua", 10, 10},
        // Not offered on this handset, or not a skin: the frame stays on the first sample.
        {kKel1, "Default Orange", 47, 0, "Aqua", 10, 10},
        {kKel3, "gold", 50, 0, "Aqua", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current + " on platform " + std::to_string(c.platformIndex));
        CSkinSampleLayout layout(c.platformIndex, c.current);
        EXPECT_EQ(layout.Count(), c.count);
        EXPECT_EQ(layout.SelectedIndex(), c.selected);
        EXPECT_EQ(layout.Name(layout.SelectedIndex()), c.selectedName);
        const SSkinSamplePoint at = CSkinSampleLayout::Position(c.selected);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
        EXPECT_EQ(layout.CurrentName(), c.current);
    }
}

TEST(SkinSampleLayoutTest, AClickSelectsTheSampleUnderItAndOnlyAListedSkinIsChosen)
{
    CSkinSampleLayout layout(kKel3, "Not A Skin");
    layout.SetSampleSize({40, 32});
    EXPECT_EQ(layout.ChosenSkin(), std::nullopt);
    EXPECT_EQ(layout.SelectionFrame(), (ThemeRect {5, 5, 50, 42}));

    struct Click {
        int x, y;
        bool hits;
        int selected;
    };
    const Click clicks[] = {
        {332, 48, true, 17},  // the top-left pixel of "Gold"
        {371, 79, true, 17},  // its bottom-right pixel
        {372, 48, false, 17}, // just right of it, between samples: nothing changes
        {332, 80, false, 17}, // just below it
        {5, 5, false, 17},    // in the margin
        {463, 193, true, 49}, // the bottom-right pixel of the last sample
        {10, 10, true, 0},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(layout.Click(c.x, c.y), c.hits);
        EXPECT_EQ(layout.SelectedIndex(), c.selected);
    }
    EXPECT_EQ(layout.ChosenSkin(), "Aqua");
}

TEST(SkinSampleLayoutTest, ListedSkinsDependOnTheHandset)
{
    EXPECT_TRUE(IsListedSkin(kKel3, "Default Blue"));
    EXPECT_FALSE(IsListedSkin(kKel1, "Default Blue"));
    EXPECT_TRUE(IsListedSkin(kKel1, "Sky Blue"));
    EXPECT_FALSE(IsListedSkin(kKel1, "../Sky Blue"));
    EXPECT_FALSE(IsListedSkin(kKel1, ""));
}
