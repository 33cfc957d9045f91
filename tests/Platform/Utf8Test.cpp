#include "Platform/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(Utf8Test, TextsAreJudgedWholeOrButForACharacterCutAtTheEnd)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        bool valid;
        bool validStart;
    };
    const Case cases[] = {
        {""sv, true, true},
        {"plain ASCII"sv, true, true},
        {"caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"sv, true, true},
        {"\0inside"sv, true, true},
        {"caf\xE9!"sv, false, false},         // Latin-1
        {"caf\xE9"sv, false, true},           // Latin-1, or a character cut at the end
        {"\xC0\xAF"sv, false, false},         // an overlong slash
        {"\xE0\x80\xAF"sv, false, false},     // the same, in three bytes
        {"\xED\xA0\x80"sv, false, false},     // a surrogate half
        {"\xF4\x90\x80\x80"sv, false, false}, // above U+10FFFF
        {"\xF5\x80\x80\x80"sv, false, false}, // no such lead byte
        {"\x80"sv, false, false},             // a continuation byte alone
        {"ok \xE2\x9C"sv, false, true},       // a character cut at the end
        {"ok \xF0\x9F\x98"sv, false, true},
        {"\xE2\x9C!"sv, false, false},   // cut in the middle
        {"ok \xE2\x28"sv, false, false}, // a wrong second byte at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(std::string(c.text));
        EXPECT_EQ(IsValidUtf8Start(c.text), c.validStart) << testing::PrintToString(std::string(c.text));
    }
}
