#include "Qmg/QmgLzStage.h"
#include "Qmg/QmgRunCoder.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

Bytes Words(const std::vector<std::uint32_t>& words)
{
    Bytes out;
    for (std::uint32_t w : words) {
        const Bytes b = U32(w);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

Bytes RunStage(const Bytes& plane)
{
    Bytes out;
    QmgRunStage(plane.data(), plane.size(), &out);
    return out;
}

TEST(QmgRunCoderTest, NumbersAre255Escaped)
{
    struct Case {
        std::size_t value;
        Bytes bytes;
    } cases[] = {{0, {0}}, {254, {254}}, {255, {255, 0}}, {256, {255, 1}}, {508, {255, 253}}, {510, {255, 255, 0}}};
    for (const Case& c : cases) {
        Bytes out;
        QmgPutEscaped(&out, c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

TEST(QmgRunCoderTest, RunStageStreams)
{
    const std::uint32_t a = 0x11111111, b = 0x22222222, c = 0x33333333;
    struct Case {
        const char* name;
        Bytes plane;
        Bytes stream;
    } cases[] = {
        {"one colour", Words(std::vector<std::uint32_t>(600, a)),
         Concat({U32(1), U32(4), U32(4), U32(0), U32(a), {1, 0, 0, 0}, {255, 255, 89, 0}})},
        {"a word twice is two literals", Words({a, a, b, b, b}),
         Concat({U32(1), U32(4), U32(4), U32(2), U32(b), {0, 0, 1, 0}, {2, 0, 0, 0}, U32(a), U32(a)})},
        {"runs end at another word", Words({b, b, b, c, c, c, b}),
         Concat({U32(2), U32(4), U32(4), U32(0), U32(b), U32(c), {1, 2, 1, 0}, {2, 2, 0, 0}})},
        {"tail bytes follow the index stream", Concat({Words({a}), {7, 8}}),
         Concat({U32(0), U32(4), U32(0), U32(1), {0, 7, 8, 0}, U32(a)})},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RunStage(k.plane), k.stream) << k.name;
}

TEST(QmgRunCoderTest, LargePaletteIndicesTakeTwoBytes)
{
    std::vector<std::uint32_t> words;
    for (std::uint32_t w = 0; w < 300; ++w)
        words.insert(words.end(), {w, w, w});
    const Bytes stream = RunStage(Words(words));
    ASSERT_EQ(GetU32(stream.data()), 300u);
    const std::size_t index = 16 + 4 * 300;
    // Indices 1..254 take a byte, 255 and up two.
    EXPECT_EQ(stream[index], 1);
    EXPECT_EQ(stream[index + 253], 254);
    EXPECT_EQ(Bytes(stream.begin() + index + 254, stream.begin() + index + 258), Bytes({255, 0, 255, 1}));
}

TEST(QmgRunCoderTest, PaletteOverflowKeepsTheExchangeOrder)
{
    // 510 words occur three times, the last one four times. The exchange pass brings the last
    // word to the front and sends the first to the end; the palette keeps the first 508.
    std::vector<std::uint32_t> words;
    for (std::uint32_t w = 0; w < 510; ++w) {
        words.insert(words.end(), {w, w, w});
        if (w == 509)
            words.push_back(w);
    }
    const Bytes stream = RunStage(Words(words));
    ASSERT_EQ(GetU32(stream.data()), kQmgMaxPalette);
    EXPECT_EQ(GetU32(stream.data() + 16), 509u);
    EXPECT_EQ(GetU32(stream.data() + 20), 1u);
    EXPECT_EQ(GetU32(stream.data() + 16 + 4 * 507), 507u);
    EXPECT_EQ(GetU32(stream.data() + 12), 6u); // words 0 and 508, three times each
}

// The palette in the order of the plain exchange pass, for words of many tied counts: the pass
// is sped up by skipping what it would not swap, so its order must hold in every block and tail.
TEST(QmgRunCoderTest, LargePalettesKeepTheExchangeOrderOfTiedCounts)
{
    for (const std::uint32_t distinct : {560u, 620u, 777u, 1500u}) {
        std::uint32_t seed = distinct;
        auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 16; };
        // Every word's count; a few below 3 never enter the pass.
        std::vector<std::uint32_t> count(distinct);
        for (std::uint32_t& c : count)
            c = next() % 8 == 0 ? 1 + next() % 2 : 3 + next() % 4;
        // Each word first appears in order, its other occurrences after every first one, shuffled.
        std::vector<std::uint32_t> words, rest;
        for (std::uint32_t w = 0; w < distinct; ++w) {
            words.push_back(w);
            rest.insert(rest.end(), count[w] - 1, w);
        }
        for (std::size_t i = rest.size(); i > 1; --i)
            std::swap(rest[i - 1], rest[next() % i]);
        words.insert(words.end(), rest.begin(), rest.end());

        std::vector<std::uint32_t> order, further;
        for (std::uint32_t w = 0; w < distinct; ++w) {
            if (count[w] >= 3) {
                order.push_back(w);
                further.push_back(count[w] - 1);
            }
        }
        // Only a list longer than the palette is reordered.
        for (std::size_t i = 0; i < kQmgMaxPalette && order.size() > kQmgMaxPalette; ++i) {
            for (std::size_t j = i; j < order.size(); ++j) {
                if (further[i] < further[j]) {
                    std::swap(further[i], further[j]);
                    std::swap(order[i], order[j]);
                }
            }
        }
        order.resize(std::min<std::size_t>(order.size(), kQmgMaxPalette));

        const Bytes stream = RunStage(Words(words));
        ASSERT_EQ(GetU32(stream.data()), order.size()) << distinct;
        std::vector<std::uint32_t> palette;
        for (std::size_t k = 0; k < order.size(); ++k)
            palette.push_back(GetU32(stream.data() + 16 + 4 * k));
        EXPECT_EQ(palette, order) << distinct;
    }
}

Bytes Lz(const Bytes& input)
{
    Bytes out;
    EXPECT_TRUE(QmgLzStage(input.data(), input.size(), &out));
    return out;
}

Bytes Symbols(int count)
{
    Bytes out;
    for (int k = 0; k < count; ++k)
        out.insert(out.end(), {std::uint8_t(k), 0});
    return out;
}

TEST(QmgRunCoderTest, LzStageGroups)
{
    Bytes pattern;
    for (int i = 0; i < 16; ++i)
        pattern.insert(pattern.end(), {'A', 'B', 'C', 'D'});
    Bytes tail(48, 0);
    for (std::uint8_t i = 1; i <= 12; ++i)
        tail.push_back(i);
    struct Case {
        const char* name;
        Bytes input;
        Bytes stream;
    } cases[] = {
        // 24 zero symbols: the first 8 raw, pairs 4 to 11 two repeat groups.
        {"zeros", Bytes(48, 0), Concat({U32(48), U32(4), U32(0), BitsToBytes("10101101 0110101 01 01"), Bytes(16, 0)})},
        {"tail", tail,
         Concat({U32(60),
                 U32(4),
                 U32(12),
                 BitsToBytes("10101101 0110101 01 01"),
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                 Bytes(16, 0)})},
        // Symbol k is k: every symbol differs from the one before by a listed XOR (codes 18,
        // 0, 1, 0, 5, ... for 0xF, 0x1, 0x3, 0x1, 0x7, ...), so both groups are coded pairs at
        // distance 1.
        {"coded pairs", Symbols(24),
         Concat({U32(48),
                 U32(8),
                 U32(20),
                 BitsToBytes("10101101 0110101 1 100 100 100 100 1 100 100 100 100"),
                 {0, 18, 0, 1, 0, 5, 0, 1, 0, 0, 41, 0, 1, 0, 5, 0, 1, 0, 0, 0},
                 U16s({0, 1, 2, 3, 4, 5, 6, 7})})},
        // A repeated 4-byte pattern: the first group moves to distance 6 (the last of the equal
        // candidates), then every group repeats.
        {"pattern", pattern,
         Concat({U32(64),
                 U32(4),
                 U32(4),
                 BitsToBytes("10101101 0110101 1 01 1 1 1 01 01"),
                 {0xFF, 6, 0, 0},
                 U16s({0x4241, 0x4443, 0x4241, 0x4443, 0x4241, 0x4443, 0x4241, 0x4443})})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lz(c.input), c.stream) << c.name;
}

TEST(QmgRunCoderTest, LzStageIsKeptOnlyWhenNotLonger)
{
    // Random symbols: every group is raw, so the LZ stream comes out longer than its input.
    const TestImage noise = NoiseImage(32, 32, 11);
    Bytes random;
    for (std::size_t i = 0; i < noise.rgba.size(); i += 4)
        random.insert(random.end(), noise.rgba.begin() + std::ptrdiff_t(i), noise.rgba.begin() + std::ptrdiff_t(i) + 3);
    const Bytes lz = Lz(random);
    EXPECT_GT(lz.size(), random.size());
    EXPECT_EQ(Bytes(lz.begin() + 12, lz.begin() + 16), BitsToBytes("10101101 0110101 00 00 00 00 00 00 00 0", 1));

    Bytes out;
    bool lzApplied = true;
    const Bytes flat(4096, 0x5A);
    ASSERT_TRUE(QmgCodeRunPlane(flat.data(), flat.size(), &out, &lzApplied));
    EXPECT_EQ(out.size(), 32u); // below the LZ stage's minimum
    EXPECT_FALSE(lzApplied);
    Bytes gradient;
    for (int i = 0; i < 4096; ++i)
        gradient.push_back(std::uint8_t(i / 64));
    ASSERT_TRUE(QmgCodeRunPlane(gradient.data(), gradient.size(), &out, &lzApplied));
    EXPECT_TRUE(lzApplied);
    EXPECT_LT(out.size(), RunStage(gradient).size());
}

} // namespace
