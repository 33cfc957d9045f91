#include "Data/NonTouchElementKind.h"

#include <gtest/gtest.h>

#include <optional>

TEST(NonTouchElementKindTest, OnlyMinusOneAndTheTableRangeBecomeAKind)
{
    struct Case {
        int value;
        std::optional<NonTouchKind> kind;
    };
    const Case cases[] = {
        {-2, std::nullopt},
        {-1, NonTouchKind::None},
        {0, std::nullopt},
        {5, std::nullopt},
        {6, static_cast<NonTouchKind>(6)},
        {27, NonTouchKind::MenuIcon},
        {94, static_cast<NonTouchKind>(94)},
        {95, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<NonTouchKind> kind = NonTouchKindFromInt(c.value);
        EXPECT_EQ(kind, c.kind);
        if (kind) {
            EXPECT_EQ(ToInt(*kind), c.value) << "the number given back is the one taken";
        }
    }
}

TEST(NonTouchElementKindTest, IndexedKindsRunFromTheirFirstKind)
{
    struct Case {
        NonTouchKind made;
        NonTouchKind expected;
    };
    const Case cases[] = {
        {IdleObjectKind(0), NonTouchKind::IdleNetworkName},   {IdleObjectKind(1), NonTouchKind::IdleDate},
        {IdleObjectKind(2), NonTouchKind::IdleClock},         {IdleClockDigitKind(0), NonTouchKind::IdleHour1},
        {IdleClockDigitKind(4), NonTouchKind::IdleDelimiter}, {MenuPartKind(0), NonTouchKind::MenuIcon},
        {MenuPartKind(1), NonTouchKind::MenuTitle},           {MenuPartKind(2), NonTouchKind::MenuFocusBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.expected));
        EXPECT_EQ(c.made, c.expected);
    }
    for (int digit = 0; digit < 5; ++digit)
        EXPECT_EQ(IdleClockDigitOf(IdleClockDigitKind(digit)), digit);
}

TEST(NonTouchElementKindTest, RangesHoldTheirEndsAndNothingNext)
{
    using Test = bool (*)(NonTouchKind);
    struct Case {
        Test test;
        int first, last;
    };
    const Case cases[] = {
        {IsIdleClockDigit, 16, 20},         {IsMainMenuKind, 21, 35}, {IsMenuBackgroundKind, 23, 26},
        {IsMenuIconLookKind, 32, 35},       {IsSoftkeyKind, 64, 68},  {IsIndicatorKind, 69, 72},
        {IsListAnimationStyleKind, 84, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const auto holds = [&](int value) { return c.test(static_cast<NonTouchKind>(value)); };
        EXPECT_FALSE(holds(c.first - 1));
        EXPECT_TRUE(holds(c.first));
        EXPECT_TRUE(holds(c.last));
        EXPECT_FALSE(holds(c.last + 1));
        EXPECT_FALSE(holds(ToInt(NonTouchKind::None)));
    }
}
