/*
 * Pins the numbering of the project families: integers go to families and back, then the family
 * list is checked against a table for order, number, validity and record kind.
 */
#include "Data/ProjectType.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ProjectTypeTest, OnlyTheFourFamilyNumbersBecomeAFamily)
{
    struct Case {
        int value;
        std::optional<ProjectType> family;
    };
    // The values on both sides of 0 to 3 must give no family rather than the nearest one.
    const Case cases[] = {
        {-1, std::nullopt},   {0, PROJECT_NONTOUCH}, {1, PROJECT_FEATURE_TOUCH}, {2, PROJECT_ORMO_1X},
        {3, PROJECT_ORMO_2X}, {4, std::nullopt},     {7, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<ProjectType> family = ProjectTypeFromInt(c.value);
        EXPECT_EQ(family, c.family);
        if (family) {
            EXPECT_EQ(ToInt(*family), c.value) << "the number written back is the one read";
        }
    }
}

TEST(ProjectTypeTest, TheListHoldsTheFamiliesInNumberOrderAndNamesTheOlderRecordsFamilies)
{
    struct Case {
        ProjectType type;
        int number;
        bool pallatix3;
    };
    const Case cases[] = {
        {PROJECT_NONTOUCH, 0, false},
        {PROJECT_FEATURE_TOUCH, 1, true},
        {PROJECT_ORMO_1X, 2, true},
        {PROJECT_ORMO_2X, 3, false},
    };
    // The loop indexes both arrays with the same i, so a difference in length has to end the test
    // before it.
    ASSERT_EQ(std::size(kAllProjectTypes), std::size(cases));
    ASSERT_EQ(kProjectTypeCount, 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.number);
        // Reordering the list would pair each family with another family's table entry.
        EXPECT_EQ(kAllProjectTypes[i], c.type) << "the list indexes the per-family tables";
        EXPECT_EQ(ToInt(c.type), c.number);
        EXPECT_TRUE(IsValidProjectType(c.type));
        EXPECT_EQ(IsPallatix3Family(c.type), c.pallatix3);
    }
    EXPECT_FALSE(IsValidProjectType(ProjectType {4}));
    EXPECT_FALSE(IsValidProjectType(ProjectType {-1}));
}
