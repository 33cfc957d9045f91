/*
 * Encodes small generated images through an animation object and compares the bytes with frames
 * assembled by hand from a header, a string of bits and raw pixel values. Order matters: the
 * animation keeps the reconstruction of the last frame and codes the next one against it, so
 * SecondFrame sends both frames through the same object. Other tests cover the search range
 * limits, the first frame's layout and raw storage.
 */
#include "Qmg/QmgContext.h"
#include "Qmg/QmgEncoder.h"
#include "Qmg/QmgFormat.h"
#include "Qmg/QmgFrameCoder.h"
#include "Qmg/QmgReconstruction.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using AnimationPtr = std::unique_ptr<QmgAnimation, decltype(&QmgFreeAnimation)>;

AnimationPtr Animation(int width, int height, int pixelType, int range = 8)
{
    return AnimationPtr(QmgCreateAnimation(width, height, pixelType, 2, 1, range, range, 100, 1), &QmgFreeAnimation);
}

// Frame 2 of two frames, after frame 1.
Bytes SecondFrame(const Bytes& first, const Bytes& second, int width, int height, int pixelType = 0, int range = 8)
{
    AnimationPtr animation = Animation(width, height, pixelType, range);
    EXPECT_FALSE(EncodeFrame(first, animation.get(), Lossy(pixelType)).empty());
    return EncodeFrame(second, animation.get(), Lossy(pixelType));
}

// Builds the 24 bytes that open a frame. Width and height get one byte here, so they must stay
// below 256. alphaAt lands at offset 12: the start of the alpha part, or the frame's size without
// one.
Bytes FrameHeader(int pixelType, int flagsA, int width, int height, std::uint32_t alphaAt, int number)
{
    return Concat({{'Q', 'M', 11, std::uint8_t(pixelType), std::uint8_t(flagsA), 0, std::uint8_t(width), 0,
                    std::uint8_t(height), 0, 0, 0},
                   U32(alphaAt),
                   U16s({2, std::uint16_t(number), 100}),
                   {1, 0}});
}

Bytes ColourPart(const std::string& bits, const Bytes& escapes)
{
    const Bytes stream = BitsToBytes(bits);
    // The first word is the escapes' offset from the start of the frame: 24 bytes of header, 8 for
    // these two words, then the bits.
    return Concat({U32(32 + std::uint32_t(stream.size())), U32(0), stream, escapes});
}

TEST(QmgFrameCoderTest, MacroblockCodes)
{
    const Bytes flat32 = MakeBmp(FlatImage(32, 32, 0x40, 0x80, 0xC0));
    const Bytes flat20 = MakeBmp(FlatImage(20, 20, 0x40, 0x80, 0xC0));
    const Bytes flat18 = MakeBmp(FlatImage(18, 18, 0x40, 0x80, 0xC0));
    const std::uint16_t v = QmgPack565(0x40, 0x80, 0xC0);
    // A frame that is the previous one moved right by 3 pixels past its first macroblock.
    const TestImage noise = NoiseImage(64, 16, 5);
    TestImage moved = noise;
    // From column 16 on, a pixel repeats the one 3 columns to its left in the first frame, so the
    // vector is (-3, 0), stored as 127 - 3 = 124 and 63 + 0 = 63.
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 64; ++x)
            for (int c = 0; c < 4; ++c)
                moved.rgba[std::size_t(y * 64 + x) * 4 + c] = noise.rgba[std::size_t(y * 64 + x - 3) * 4 + c];
    const std::string copy = "100 01111100 0111111 1"; // dx -3 as 124, dy 0 as 63
    struct Case {
        const char* name;
        Bytes first, second;
        int width, height;
        std::string bits;
        Bytes escapes;
    } cases[] = {
        {"identical frames skip", flat32, flat32, 32, 32, "11 11 11 11", {}},
        {"moved frame copies", MakeBmp(noise), MakeBmp(moved), 64, 16, "11" + copy + copy + copy, {}},
        // Edge macroblocks are intra; their 4x4 sub-blocks inside the frame are predicted.
        {"20 by 20", flat20, flat20, 20, 20, "11  0 11 11 11 11  0 01 1111111111111111 11 11 11  0 11", {}},
        // Sub-blocks past the edge are stored as they are.
        {"18 by 18", flat18, flat18, 18, 18, "11 0 0 0", Bytes(68 * 2, 0)},
    };
    // Beyond the one whole macroblock lie 2x16 pixels on the right, 16x2 below and 2x2 in the
    // corner: 68, stored low byte first. Index 3 must stay the 18 by 18 case.
    for (std::size_t i = 0; i < 68; ++i)
        cases[3].escapes[2 * i] = std::uint8_t(v), cases[3].escapes[2 * i + 1] = std::uint8_t(v >> 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes frame = SecondFrame(c.first, c.second, c.width, c.height);
        const Bytes part = ColourPart(c.bits, c.escapes);
        EXPECT_EQ(frame, Concat({FrameHeader(0, 0x80, c.width, c.height, 24 + std::uint32_t(part.size()), 2), part}));
    }
}

TEST(QmgFrameCoderTest, AlphaPlaneHasItsOwnPart)
{
    const Bytes flat = MakePng(FlatImage(32, 32, 0x40, 0x80, 0xC0, 0x90), PngKind::Rgba);
    const Bytes frame = SecondFrame(flat, flat, 32, 32, 3);
    const Bytes colour = ColourPart("11 11 11 11", {});
    // 16 pairs per row: two whole macroblocks, both skipped.
    const Bytes alpha = Concat({U32(12), U32(12), BitsToBytes("11 11")});
    EXPECT_EQ(frame, Concat({FrameHeader(3, 0x80, 32, 32, 24 + std::uint32_t(colour.size()), 2), colour, alpha}));
}

TEST(QmgFrameCoderTest, SearchRangesAreLimitedToTheFrameAndTheVectorFields)
{
    struct Case {
        int width, height, rangeX, rangeY, keptX, keptY;
    } cases[] = {{96, 200, 500, 100, 96, 64}, {300, 300, 200, 200, 128, 64}, {40, 30, 8, 8, 8, 8}};
    // A range is cut to the frame's size and to what the 8-bit x and 7-bit y fields hold, 128 and
    // 64. So 500 becomes the width 96, and 100 becomes 64.
    for (const Case& c : cases) {
        AnimationPtr animation(QmgCreateAnimation(c.width, c.height, 0, 2, 1, c.rangeX, c.rangeY, 0, 0),
                               &QmgFreeAnimation);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->rangeX, c.keptX);
        EXPECT_EQ(animation->rangeY, c.keptY);
    }
}

TEST(QmgFrameCoderTest, ZeroRangeSearchesNothing)
{
    const Bytes flat = MakeBmp(FlatImage(32, 32, 0x40, 0x80, 0xC0));
    const Bytes frame = SecondFrame(flat, flat, 32, 32, 0, 0);
    ASSERT_GT(frame.size(), 33u);
    // Byte 32 opens the bit stream, after the header and two offsets. With range 8 the same frames
    // give 11 instead.
    EXPECT_EQ(frame[32] >> 5, 0b101); // inter with vector (0, 0), no skip
}

TEST(QmgFrameCoderTest, FirstFrameIsBlockCodedAndNumbered)
{
    AnimationPtr animation = Animation(32, 32, 0);
    const Bytes frame = EncodeFrame(MakeBmp(FlatImage(32, 32, 1, 2, 3)), animation.get(), Lossy(0));
    ASSERT_GT(frame.size(), 32u);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 24), FrameHeader(0, 0x80, 32, 32, std::uint32_t(frame.size()), 1));
    // The block coder's two offsets follow the header; the part is a whole number of words.
    EXPECT_GE(GetU32(frame.data() + 24), 32u);
    EXPECT_GE(GetU32(frame.data() + 28), GetU32(frame.data() + 24));
    EXPECT_EQ(frame.size() % 4, 0u);
}

TEST(QmgFrameCoderTest, NoisyFrameIsStoredRawAndStillPredictsTheNext)
{
    AnimationPtr animation = Animation(24, 16, 0);
    ASSERT_FALSE(EncodeFrame(MakeBmp(NoiseImage(24, 16, 1)), animation.get(), Lossy(0)).empty());
    const Bytes frame = EncodeFrame(MakeBmp(NoiseImage(24, 16, 2)), animation.get(), Lossy(0));
    // Raw pixels follow the header with no offsets between: 24 + 768 = 792 bytes.
    ASSERT_EQ(frame.size(), 24u + 24 * 16 * 2);
    EXPECT_EQ(frame[4], 0x80 | 0x20);
    EXPECT_EQ(GetU32(frame.data() + 12), 24u + 24 * 16 * 2);
    QmgReconstruction reconstruction;
    // Read after the second encode: the reconstruction must hold the stored pixels exactly, or the
    // next frame would be predicted from colours no decoder has.
    QmgAnimationReconstruction(animation.get(), &reconstruction);
    for (int i = 0; i < 24 * 16; ++i)
        ASSERT_EQ(GetU16(frame.data() + 24 + 2 * i), reconstruction.color[std::size_t(i)]);
}

} // namespace
