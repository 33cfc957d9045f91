#include "Platform/PropertyClamps.h"

#include <gtest/gtest.h>

TEST(PropertyClampsTest, NumbersPastTheLimitsOfTheirRowNameBecomeTheNearerLimit)
{
    struct Case {
        const char* name;
        int typed;
        int stored;
        bool clamped;
    };
    const Case cases[] = {
        {"PosX", 1200, 1000, true},      {"PosX", -1200, -1000, true},  {"PosY", -1000, -1000, false},
        {"Width", -1, 0, true},          {"Height", 1000, 1000, false}, {"Brightness", 21, 20, true},
        {"Brightness", -20, -20, false}, {"Opacity", 101, 100, true},   {"Opacity", -1, 0, true},
        {"Duration", 5001, 5000, true},  {"Duration", 0, 0, false},     {"Frame", 0, 1, true},
        {"Frame", 300, 255, true},       {"Frame", 255, 255, false},
    };
    for (const Case& c : cases) {
        const auto limits = PropertyLimitsOf(QString::fromLatin1(c.name));
        ASSERT_TRUE(limits) << c.name;
        const SClampedNumber result = ClampToLimits(c.typed, *limits);
        EXPECT_EQ(result.value, c.stored) << c.name << " " << c.typed;
        EXPECT_EQ(result.clamped, c.clamped) << c.name << " " << c.typed;
    }
    // Names compare exactly; other rows have no limits of their own.
    EXPECT_FALSE(PropertyLimitsOf(QStringLiteral("posx")));
    EXPECT_FALSE(PropertyLimitsOf(QStringLiteral("Size")));
}
