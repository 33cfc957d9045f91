#include "Platform/FixedField.h"

#include <gtest/gtest.h>

TEST(FixedFieldTest, HoldsAtMostWidthMinusOneBytesAndZeroesTheRest)
{
    FixedField<5> field;
    field.Assign("123456");
    EXPECT_EQ(field.Text(), "1234");
    EXPECT_EQ(field.data[4], '\0');

    field.Assign("7");
    EXPECT_EQ(field.Text(), "7");
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(field.data[i], '\0') << i;
}

TEST(FixedFieldTest, CutsUtf8AtACharacterBoundary)
{
    FixedField<5> field;
    field.Assign("a\xC3\xA9\xC3\xA9"); // "a" and two two-byte characters: 5 bytes
    EXPECT_EQ(field.Text(), "a\xC3\xA9");
    field.Assign("\xE2\x82\xAC\xE2\x82\xAC"); // two three-byte characters
    EXPECT_EQ(field.Text(), "\xE2\x82\xAC");
}

TEST(FixedFieldTest, LeadingDecimalReadsLikeTheRecordsExpect)
{
    struct Case {
        const char* text;
        long value;
    };
    const Case cases[] = {
        {"", 0},       {"abc", 0}, {"12ab", 12},
        {"-5", -5},    {"+7", 7},  {" 42", 42},
        {"0800", 800}, {"-", 0},   {"99999999999999999999999", 9223372036854775807L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(LeadingInt("99999999999"), 2147483647);
    EXPECT_EQ(LeadingInt("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(LeadingInt(" -12x"), -12);
}
