#include "Qmg/QmgBitWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The puts of a stream: each a value and its bit count.
using Puts = std::vector<std::pair<std::uint32_t, int>>;

// The bytes the puts give, one bit at a time, most significant first, padded to 4 bytes.
std::vector<std::uint8_t> BitByBit(const Puts& puts)
{
    std::vector<std::uint8_t> bytes;
    int used = 8;
    for (const auto& [value, count] : puts) {
        for (int bit = count - 1; bit >= 0; --bit) {
            if (used == 8) {
                bytes.push_back(0);
                used = 0;
            }
            bytes.back() |= std::uint8_t((value >> bit & 1) << (7 - used++));
        }
    }
    while (bytes.size() % 4 != 0)
        bytes.push_back(0);
    return bytes;
}

// Puts of every width, their values with bits above the width set, so that 32-bit stores
// start at every bit offset.
Puts MixedPuts(int n)
{
    Puts puts;
    std::uint32_t seed = 99;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        puts.push_back({seed, 1 + int(seed >> 28)});
    }
    return puts;
}

std::vector<std::uint8_t> Written(const Puts& puts, std::size_t capacity, bool* overflow)
{
    std::vector<std::uint8_t> bytes(capacity);
    QmgBitWriter writer(bytes);
    for (const auto& [value, count] : puts)
        writer.Put(value, count);
    writer.PadTo4();
    *overflow = writer.overflow;
    writer.Finish();
    return bytes;
}

} // namespace

TEST(QmgBitWriterTest, GivesTheBitsInOrderAndPadsTheLastWord)
{
    for (const int n : {0, 1, 3, 7, 40, 1000}) {
        SCOPED_TRACE("puts " + std::to_string(n));
        const Puts puts = MixedPuts(n);
        const std::vector<std::uint8_t> expected = BitByBit(puts);
        bool overflow = true;
        EXPECT_EQ(Written(puts, expected.size() + 8, &overflow), expected);
        EXPECT_FALSE(overflow);
    }
}

// A stream one byte longer than the room, whatever that room's remainder of a word: the
// overflow is told and nothing is kept.
TEST(QmgBitWriterTest, AStreamLongerThanItsRoomOverflowsAndKeepsNothing)
{
    const Puts puts = MixedPuts(200);
    const std::size_t length = BitByBit(puts).size();
    for (const std::size_t room : {length - 1, length - 2, length - 3, length - 5}) {
        bool overflow = false;
        EXPECT_TRUE(Written(puts, room, &overflow).empty()) << "room " << room;
        EXPECT_TRUE(overflow) << "room " << room;
    }
    bool overflow = true;
    EXPECT_EQ(Written(puts, length, &overflow).size(), length);
    EXPECT_FALSE(overflow);
}
