#include "Frame/ZoomControls.h"

#include <gtest/gtest.h>

TEST(ZoomControlsTest, SliderPositionsBecomeMultiplesOfTenPercent)
{
    const std::pair<int, int> cases[] = {
        {0, 70},    // (100 + 0) x 0.7
        {29, 70},   // 105.8 x 0.7 = 74.06, truncated 74, rounded down
        {-200, 40}, // 60 x 0.7 = 42
        {-150, 50}, // 49 rounds up
        {30, 30},   {34, 30}, {35, 40}, {100, 100}, {145, 150}, {171, 170}, {396, 400}, {400, 400},
    };
    for (const auto& [position, percent] : cases)
        EXPECT_EQ(ZoomPercentFromSlider(position), percent) << position;
}

TEST(ZoomControlsTest, TheRangeKeepsOneHundredPercentInTheMiddle)
{
    struct Case {
        int percent;
        int minimum;
        int maximum;
    };
    const Case cases[] = {{130, -200, 400}, {400, -200, 400}, {70, 30, 170}, {30, 30, 170}, {100, 0, 200}};
    for (const auto& c : cases) {
        const ZoomSliderRange range = ZoomSliderRangeFor(c.percent);
        EXPECT_EQ(range.minimum, c.minimum) << c.percent;
        EXPECT_EQ(range.maximum, c.maximum) << c.percent;
        EXPECT_EQ((range.minimum + range.maximum) / 2, 100) << c.percent;
    }
}
