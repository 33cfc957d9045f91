// Whole QMG images whose every byte follows from the format: headers, flags and tiny parts.

#include "Qmg/QmgEncoder.h"
#include "Qmg/QmgFormat.h"
#include "Qmg/QmgReconstruction.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

namespace {

// Lays out the 12-byte header, with width and height low byte first. The width is that of the
// source image: extra columns are counted in their own byte and not added to it. Images with alpha
// have four more bytes, which the tests append themselves.
Bytes Header(int pixelType, int flagsA, int flagsB, int width, int height, int extra)
{
    return {'Q',
            'M',
            11,
            std::uint8_t(pixelType),
            std::uint8_t(flagsA),
            std::uint8_t(flagsB),
            std::uint8_t(width),
            std::uint8_t(width >> 8),
            std::uint8_t(height),
            std::uint8_t(height >> 8),
            std::uint8_t(extra),
            0};
}

TEST(QmgFormatTest, TinyLosslessImageIsStoredRaw)
{
    // 4 x 3 pixels of RGB565 are 24 bytes, below the coders' minimum.
    const Bytes qmg = EncodeStill(MakePng(FlatImage(4, 3, 0xFF, 0x80, 0x08)), Lossless(0));
    // The colour (0xFF, 0x80, 0x08) keeps 5, 6 and 5 bits: 31 << 11 is 0xF800, 32 << 5 is 0x0400
    // and 8 >> 3 is 1, which adds up to 0xFC01, stored low byte first.
    Bytes expected = Header(0, 0x20, 0x01, 4, 3, 0);
    for (int i = 0; i < 12; ++i)
        expected.insert(expected.end(), {0x01, 0xFC}); // 0xFC01
    EXPECT_EQ(qmg, expected);
}

TEST(QmgFormatTest, LosslessImageWithAlphaHasTheLongHeaderAndARunStream)
{
    const Bytes qmg = EncodeStill(MakePng(FlatImage(4, 4, 0x10, 0x20, 0x30)), Lossless(7));
    // The 16 equal pixels become one literal and 15 repeats. The palette word is the pixel in type
    // 7 order: blue, green, red, alpha, with 0xFF because the source has no alpha. The index and
    // the repeat count are each padded to four bytes. Flag 0x20, present in the raw images of
    // these tests, is clear here.
    const Bytes expected = Concat({Header(7, 0x00, 0x01, 4, 4, 0),
                                   U32(0),
                                   // run stage: one palette word, index 1, 15 repeats
                                   U32(1),
                                   U32(4),
                                   U32(4),
                                   U32(0),
                                   {0x30, 0x20, 0x10, 0xFF},
                                   {1, 0, 0, 0},
                                   {15, 0, 0, 0}});
    EXPECT_EQ(qmg, expected);
}

TEST(QmgFormatTest, ExtraColumnsAreAppendedToEveryCodedRow)
{
    QmgEncodeOptions options = Lossless(0);
    options.extraColumns = 2;
    options.extraFill = 0x180; // only the low byte counts
    const Bytes qmg = EncodeStill(MakePng(FlatImage(5, 1, 0, 0, 0)), options);
    // The fill 0x180 is cut to 0x80 and written to each coded byte, so an added 16-bit pixel reads
    // 0x8080. Five black pixels and two added ones give 14 bytes of data.
    EXPECT_EQ(qmg, Concat({Header(0, 0x20, 0x01, 5, 1, 2), U16s({0, 0, 0, 0, 0, 0x8080, 0x8080})}));

    QmgEncodeOptions wide = Lossless(0);
    wide.extraColumns = 3;
    const Bytes header = EncodeStill(MakePng(FlatImage(100, 2, 1, 2, 3)), wide);
    ASSERT_GE(header.size(), 12u);
    EXPECT_EQ(header[6], 100);
    EXPECT_EQ(header[10], 3);

    // Lossy: the appended pixels are RGB888 (128, 128, 128) reduced to RGB565.
    QmgEncodeOptions lossy = Lossy(0);
    lossy.extraColumns = 2;
    lossy.extraFill = 0x80;
    QmgReconstruction reconstruction;
    const Bytes png = MakePng(FlatImage(5, 1, 0, 0, 0));
    std::int32_t size = 0;
    // The coded bytes are dropped at once, since this part looks at the reconstruction alone. Grey
    // 128 packs to 16 << 11 | 32 << 5 | 16 = 0x8410, which differs from the lossless fill 0x8080
    // because the lossy path fills colours before they are reduced.
    std::free(QmgEncodeImageReconstructed(png.data(), std::int32_t(png.size()), &size, lossy, &reconstruction));
    EXPECT_EQ(reconstruction.width, 7);
    EXPECT_EQ(reconstruction.color, std::vector<std::uint16_t>({0, 0, 0, 0, 0, 0x8410, 0x8410}));
}

TEST(QmgFormatTest, SinglePixelLossyImageFallsBackToRaw)
{
    // The block coder's part (32 bytes) is longer than 12 + 2; its only value was escaped, so the
    // escape pass ran and is reported.
    const Bytes qmg = EncodeStill(MakeBmp(FlatImage(1, 1, 0xFF, 0xFF, 0xFF)), Lossy(0, 3));
    EXPECT_EQ(qmg, Concat({Header(0, 0x23, 0x80, 1, 1, 0), U16s({0xFFFF})}));
}

TEST(QmgFormatTest, KeyOptionsAreFlaggedAndSteerPixels)
{
    // Key (255, 0, 255) becomes the target 0xF81F; (0xF9, 0x01, 0xFA), which reduces to the
    // target too, moves one green step away.
    TestImage image = FlatImage(2, 1, 255, 0, 255);
    // Reduced to 5, 6 and 5 bits this near-key colour gives 31, 0, 31, the same 0xF81F as the
    // target. One green step adds 0x20, hence 0xF83F, so the pixel cannot be mistaken for a keyed
    // one.
    image.rgba[4] = 0xF9, image.rgba[5] = 0x01, image.rgba[6] = 0xFA;
    QmgEncodeOptions options = Lossy(0);
    options.keyEnabled = 1;
    options.keyReplace = 1;
    options.keyColor = 0xFF00FF;
    options.keyTarget = 0xF81F;
    QmgReconstruction reconstruction;
    const Bytes bmp = MakeBmp(image);
    std::int32_t size = 0;
    unsigned char* qmg =
        QmgEncodeImageReconstructed(bmp.data(), std::int32_t(bmp.size()), &size, options, &reconstruction);
    ASSERT_NE(qmg, nullptr);
    // Tests the key bit alone, leaving the other flags in this byte free to differ.
    EXPECT_EQ(qmg[4] & 0x40, 0x40);
    std::free(qmg);
    EXPECT_EQ(reconstruction.color, std::vector<std::uint16_t>({0xF81F, 0xF83F}));
}

TEST(QmgFormatTest, AllTransparentAlphaBecomesOpaque)
{
    // With alpha 0 in all four pixels the image would be invisible, and the encoder is expected to
    // write 0xFF instead. The second case shows that a partial alpha, 0x40, passes through
    // unchanged.
    struct Case {
        std::uint8_t alpha;
        std::uint8_t expected;
    } cases[] = {{0, 0xFF}, {0x40, 0x40}};
    for (const Case& c : cases) {
        const Bytes qmg = EncodeStill(MakePng(FlatImage(2, 2, 1, 2, 3, c.alpha), PngKind::Rgba), Lossless(7));
        Bytes expected = Concat({Header(7, 0x20, 0x01, 2, 2, 0), U32(0)});
        for (int i = 0; i < 4; ++i)
            expected.insert(expected.end(), {3, 2, 1, c.expected});
        EXPECT_EQ(qmg, expected);
    }
}

TEST(QmgFormatTest, PixelTypesOrderTheirBytes)
{
    // One pixel (0x12, 0x34, 0x56, alpha 0x78) coded raw in each layout.
    const Bytes png = MakePng(FlatImage(1, 1, 0x12, 0x34, 0x56, 0x78), PngKind::Rgba);
    const std::uint16_t v = QmgPack565(0x12, 0x34, 0x56);
    const std::uint8_t lo = std::uint8_t(v), hi = std::uint8_t(v >> 8);
    // Indexed by pixel type. The four channel values differ, so a swapped or lost byte shows up.
    // Types 0, 3 and 4 hold the packed 16-bit colour; alpha comes first in types 4 and 5, and last
    // in 3, 6 and 7.
    const Bytes pixels[8] = {
        {lo, hi},       {0x12, 0x34, 0x56},       {0x56, 0x34, 0x12},       {lo, hi, 0x78},
        {0x78, lo, hi}, {0x78, 0x12, 0x34, 0x56}, {0x12, 0x34, 0x56, 0x78}, {0x56, 0x34, 0x12, 0x78}};
    for (int type = 0; type < 8; ++type) {
        const Bytes qmg = EncodeStill(png, Lossless(type));
        // Types 3 and up carry alpha and so have the 16-byte header. The size is asserted before
        // the slice below, which would otherwise start past the end of a short result.
        const std::size_t header = type >= 3 ? 16 : 12;
        ASSERT_EQ(qmg.size(), header + pixels[type].size()) << type;
        EXPECT_EQ(Bytes(qmg.begin() + std::ptrdiff_t(header), qmg.end()), pixels[type]) << type;
    }
}

} // namespace
