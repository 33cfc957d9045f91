#include "Qmg/QmgBlockCoder.h"
#include "Qmg/QmgCodeBooks.h"
#include "Qmg/QmgEncoder.h"
#include "Qmg/QmgReconstruction.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kFlat = 0x1234;

Bytes CodeFlatPlane(bool escapeMode, bool* raise)
{
    std::vector<std::uint16_t> values(16 * 16, kFlat);
    std::vector<std::uint8_t> classes(16, 0);
    QmgBlockPlane plane;
    plane.values = values.data();
    plane.width = 16;
    plane.height = 16;
    plane.classes = classes.data();
    plane.escapeMode = escapeMode;
    Bytes part;
    EXPECT_TRUE(QmgBlockCoder(plane, 12, &part, raise));
    EXPECT_EQ(values, std::vector<std::uint16_t>(16 * 16, kFlat));
    return part;
}

// The first block takes mode 0 with its first column escaped (92 bits against 92 for mode 1
// and 149 for mode 2); the rest of the first block row takes mode 3, the rest of the first
// block column mode 1 with 16 zero residuals, all other blocks mode 3.
TEST(QmgBlockCoderTest, FlatPlaneTakesTheCheapestModes)
{
    const Bytes words = U16s({0xEEEE, kFlat, kFlat, kFlat, kFlat, 0xFFFF, 0xFFFF, 0xFFFF});
    struct Case {
        bool escapeMode;
        std::string mainBits;
        std::string classBits;
    } cases[] = {
        {false, "00 11 11 11  01 11 11 11  01 11 11 11  01 11 11 11", "111 111 111 111"},
        {true, "00 1111 11 11 11  01 11 11 11  01 11 11 11  01 11 11 11", ""},
    };
    for (const Case& c : cases) {
        bool raise = false;
        const Bytes part = CodeFlatPlane(c.escapeMode, &raise);
        const Bytes main = BitsToBytes(c.mainBits), classes = BitsToBytes(c.classBits);
        const std::uint32_t classOffset = 12 + 8 + std::uint32_t(main.size());
        const std::uint32_t wordOffset = classOffset + std::uint32_t(classes.size());
        EXPECT_EQ(part, Concat({Bytes(12, 0), U32(classOffset), U32(wordOffset), main, classes, words}));
        EXPECT_TRUE(raise); // no suffix-coded value against 4 escapes
    }
}

TEST(QmgBlockCoderTest, QuantisedBlocksCarryTheirClassBit)
{
    // A 4 x 1 plane at a non-zero level: one block of class 7 whose residuals quantise.
    std::vector<std::uint16_t> values = {0x0000, 0x0821, 0x0821, 0x0821};
    std::vector<std::uint8_t> classes = {7};
    QmgBlockPlane plane;
    plane.values = values.data();
    plane.width = 4;
    plane.height = 1;
    plane.level = 5;
    plane.classes = classes.data();
    Bytes part;
    bool raise = false;
    ASSERT_TRUE(QmgBlockCoder(plane, 0, &part, &raise));
    // 0x0821 is one step of each channel; cut to multiples of 2, 4, 2 nothing is left: the
    // block reconstructs as flat black from its escaped first value.
    EXPECT_EQ(values, std::vector<std::uint16_t>(4, 0));
    EXPECT_EQ(part, Concat({U32(12), U32(16), BitsToBytes("00 1"), BitsToBytes("111"), U16s({0x000E, 0x0000})}));
}

TEST(QmgBlockCoderTest, QuantisationKeepsEveryChannelInItsField)
{
    struct Case {
        std::uint16_t v, p;
        int residual;
    } cases[] = {
        {0x0821, 0x0000, 0},                        // one step each: all cut
        {0x1082, 0x0000, 2 * 2048 + 4 * 32 + 2},    // two steps red and blue, four green
        {0x0000, 0x18C7, -(2 * 2048 + 4 * 32 + 6)}, // toward zero from 3, 6, 7
        {0xFFFF, 0x0000, 30 * 2048 + 60 * 32 + 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QmgQuantizeResidual(c.v, c.p), c.residual) << std::hex << c.v;
}

TEST(QmgBlockCoderTest, CodeNumbersFallIntoLengthClasses)
{
    struct Case {
        int index;
        int lengthClass;
        int suffix;
    } cases[] = {{1, 0, 0},  {2, 0, 1},  {3, 1, 0},  {6, 1, 3},   {7, 2, 0},
                 {15, 3, 0}, {31, 4, 0}, {63, 5, 0}, {127, 6, 0}, {254, 6, 127}};
    for (const Case& c : cases) {
        const QmgPixelCode code = QmgCodeFromIndex(c.index);
        EXPECT_EQ(code.lengthClass, c.lengthClass) << c.index;
        EXPECT_EQ(code.suffix, c.suffix) << c.index;
    }
    EXPECT_EQ(QmgFindInBook(QmgBook::ExactColor, -32), 1);
    EXPECT_EQ(QmgFindInBook(QmgBook::ExactColor, -6242), 254);
    EXPECT_EQ(QmgFindInBook(QmgBook::ExactColor, 12345), 0);
    EXPECT_EQ(QmgFindInBook(QmgBook::QuantisedColor, -42260), 254);
    EXPECT_EQ(QmgFindInBook(QmgBook::Alpha, 2056), 254);
}

TEST(QmgBlockCoderTest, NoisyImageStoresItsReconstructionRaw)
{
    const Bytes bmp = MakeBmp(NoiseImage(32, 32, 7));
    QmgReconstruction reconstruction;
    std::int32_t size = 0;
    unsigned char* qmg =
        QmgEncodeImageReconstructed(bmp.data(), std::int32_t(bmp.size()), &size, Lossy(0, 25), &reconstruction);
    ASSERT_NE(qmg, nullptr);
    EXPECT_EQ(qmg[4] & 0x20, 0x20);
    EXPECT_EQ(size, 12 + 32 * 32 * 2);
    for (int i = 0; i < 32 * 32; ++i)
        ASSERT_EQ(GetU16(qmg + 12 + 2 * i), reconstruction.color[std::size_t(i)]);
    std::free(qmg);
}

TEST(QmgBlockCoderTest, AutomaticLevelRecodesPoorlyCompressedImages)
{
    QmgEncodeOptions options = Lossy(0, 2);
    options.autoLevel = 1;
    const Bytes flat = EncodeStill(MakeBmp(FlatImage(64, 64, 50, 60, 70)), options);
    ASSERT_FALSE(flat.empty());
    EXPECT_EQ(flat[4] & 0x1F, 2);
    const Bytes photo = EncodeStill(MakeBmp(PhotoImage(64, 64, 8)), options);
    ASSERT_FALSE(photo.empty());
    EXPECT_GE(photo[4] & 0x1F, 16);
    EXPECT_LE(photo[4] & 0x1F, 20);
}

} // namespace
