/*
 * Takes small image files built in memory through header reading, context creation, decoding and
 * plane preparation, then compares what the context holds with values worked out by hand. One
 * helper runs the four steps in that order, since each needs the result of the one before. The
 * tests differ in pixels and options and look at the packed 565 colours, the class of each 4 x 4
 * block or the decoded RGBA bytes.
 */
#include "Qmg/QmgContext.h"
#include "Qmg/QmgImageDecoder.h"
#include "Qmg/QmgPixelPreparation.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

namespace {

// A prepared context for a file, as an encode call builds it.
struct Prepared {
    QmgEncodeContext context;
    bool ok = false;
};

// An ASSERT returns only from this function, which must be void for it, and the calling test runs
// on. So ok is set last, and callers check it before they read the context.
void Prepare(const Bytes& file, const QmgEncodeOptions& options, Prepared* out)
{
    QmgImageHeader header;
    ASSERT_EQ(QmgReadImageHeader(file.data(), file.size(), &header), 0);
    ASSERT_TRUE(QmgCreateContext(header, options, nullptr, &out->context));
    ASSERT_TRUE(QmgDecodeInput(file.data(), file.size(), &out->context));
    QmgPreparePlanes(&out->context);
    out->ok = true;
}

TEST(QmgPixelPreparationTest, DitheringCarriesTheDroppedBitsRightAndDown)
{
    // (7, 3, 7) drops 7, 3 and 7; at strength 5 the second pixel receives 7 x 35 / 16 = 15 of red
    // and blue and 7 x 15 / 16 = 6 of green: (22, 9, 22). A row's first pixel never gets an error.
    QmgEncodeOptions options = Lossy(0);
    options.ditherStrength = 5;
    Prepared p;
    Prepare(MakeBmp(FlatImage(8, 2, 7, 3, 7)), options, &p);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.context.color565[0], 0x0000);
    EXPECT_EQ(p.context.color565[1], QmgPack565(22, 9, 22));
    EXPECT_EQ(p.context.color565[8], 0x0000);
}

TEST(QmgPixelPreparationTest, StrongDitheringOverDarkGradientsWraps)
{
    TestImage image {64, 32, {}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            image.rgba.insert(image.rgba.end(), {std::uint8_t(x / 4), std::uint8_t(y / 4), 7, 255});
    QmgEncodeOptions options = Lossy(0);
    options.ditherStrength = 5;
    Prepared p;
    Prepare(MakeBmp(image), options, &p);
    ASSERT_TRUE(p.ok);
    // Only column 0 is compared: x / 4 is 0 there and no error reaches it, so row 31 must still
    // hold (0, 7, 7).
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(p.context.color565[std::size_t(y) * 64], QmgPack565(0, y / 4, 7));
}

TEST(QmgPixelPreparationTest, BlockClassesFollowTheLevel)
{
    // 9 x 6 pixels make 3 x 2 blocks, hence six classes in row order; 1 x 8 makes two.
    const Bytes noise = MakeBmp(NoiseImage(9, 6, 3));
    const Bytes column = MakeBmp(NoiseImage(1, 8, 3));
    struct Case {
        const char* name;
        const Bytes* file;
        int level;
        std::vector<std::uint8_t> classes;
    } cases[] = {
        {"level 0 codes every block exactly", &noise, 0, std::vector<std::uint8_t>(6, 0)},
        // The last block column is one pixel wide: it has no pair of neighbours.
        {"level 25 quantises every block with a pair", &noise, 25, {7, 7, 0, 7, 7, 0}},
        {"a single column has no pairs", &column, 25, {0, 0}},
    };
    for (const Case& c : cases) {
        Prepared p;
        Prepare(*c.file, Lossy(0, c.level), &p);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.context.blockClasses, c.classes) << c.name;
    }
}

TEST(QmgPixelPreparationTest, KeyedBlocksStayExact)
{
    TestImage image = NoiseImage(8, 4, 9);
    // One pixel of the key colour puts the whole first block in class 0, while its neighbour still
    // gets 7.
    image.rgba[0] = 255, image.rgba[1] = 0, image.rgba[2] = 255;
    QmgEncodeOptions options = Lossy(0, 25);
    options.keyEnabled = 1;
    options.keyColor = 0xFF00FF;
    Prepared p;
    Prepare(MakeBmp(image), options, &p);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.context.blockClasses, std::vector<std::uint8_t>({0, 7}));
}

TEST(QmgPixelPreparationTest, OpaqueJpegKeepsItsAlphaForAlphaTypes)
{
    // A JPEG stores no alpha, so the 0xFF has to come from the decoding step.
    Prepared p;
    Prepare(MakeJpeg(FlatImage(8, 8, 100, 100, 100)), Lossless(7), &p);
    ASSERT_TRUE(p.ok);
    for (std::size_t i = 0; i < 64; ++i)
        ASSERT_EQ(p.context.decodedPixels[i * 4 + 3], 0xFF);
}

} // namespace
