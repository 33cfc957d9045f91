// The encoder's output pinned byte for byte: the coding rules leave no freedom, so any change of
// these hashes is a change of the format's output, never a mere optimisation.

#include "Qmg/QmgEncoder.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The 64-bit FNV-1a hash: XOR first, then multiply, with the product wrapping modulo 2^64. It
// depends on the order of the bytes, and empty input gives the starting value.
std::uint64_t Fnv1a(const Bytes& bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint8_t b : bytes)
        hash = (hash ^ b) * 0x100000001B3ull;
    return hash;
}

enum class Content { Photo, Noise, Flat };

// The seeds and colours are part of the pinned results: changing one, or the fixtures that draw
// the images, moves the hashes with no change in the encoder.
TestImage MakeContent(Content content, int width, int height)
{
    switch (content) {
    case Content::Photo:
        return PhotoImage(width, height, 21);
    case Content::Noise:
        return NoiseImage(width, height, 22);
    case Content::Flat:
        return FlatImage(width, height, 0x33, 0x66, 0x99);
    }
    return {};
}

// Alpha rising along the rows, with a clear band on the left.
TestImage WithAlpha(TestImage image)
{
    // Alpha is row * 255 / height in whole numbers, so row 0 is clear too and 255 is not reached:
    // the last of 77 rows gets 76 * 255 / 77 = 251. In an animation the window slides off the
    // clear band, which shows 8, 5 and 2 columns in frames 0, 1 and 2.
    for (int i = 0; i < image.width * image.height; ++i)
        image.rgba[std::size_t(i) * 4 + 3] =
            std::uint8_t(i % image.width < 8 ? 0 : (i / image.width) * 255 / image.height);
    return image;
}

// The image seen through a window that moves by (3, 2) pixels a frame.
TestImage Shifted(const TestImage& image, int width, int height, int frame)
{
    TestImage out {width, height, {}};
    for (int y = 0; y < height; ++y) {
        // The window must lie inside the image, as nothing here checks it: the image needs at
        // least width + 3 * frame columns and height + 2 * frame rows.
        const std::uint8_t* row = &image.rgba[std::size_t((y + 2 * frame) * image.width + 3 * frame) * 4];
        out.rgba.insert(out.rgba.end(), row, row + std::size_t(width) * 4);
    }
    return out;
}

struct GoldenCase {
    const char* name;
    Content content;
    int width;
    int height;
    bool alpha;
    // The table fills these options by position, so reordering the members of QmgEncodeOptions
    // would change the meaning of the rows, not just their look.
    QmgEncodeOptions options; // mode, level, auto, dither, key on, key replace, key, target,
                              // reserved, pixel type, extra columns, fill
    int frames;               // 0: a still image
    std::uint64_t hash;
};

// clang-format off
const GoldenCase kGoldenCases[] = {
    {"lossless photo type 0",  Content::Photo, 160, 120, false, {1, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    0,0x44DC9B663E5CEDC8ull},
    {"lossless photo type 1",  Content::Photo, 160, 120, false, {1, 0,  0, 0, 0, 0, 0, 0, 0, 1, 0, 0},    0,0xEAF8F578E82E04F6ull},
    {"lossless photo type 3",  Content::Photo, 121, 77,  true,  {1, 0,  0, 0, 0, 0, 0, 0, 0, 3, 0, 0},    0,0xE6DDA509CE2BED82ull},
    {"lossless photo type 5",  Content::Photo, 120, 80,  true,  {1, 0,  0, 0, 0, 0, 0, 0, 0, 5, 0, 0},    0,0xFA4033B6247F8DA4ull},
    {"lossless photo type 7",  Content::Photo, 99,  61,  true,  {1, 0,  0, 0, 0, 0, 0, 0, 0, 7, 3, 0x40}, 0,0x85A8F6CF6A261D7Dull},
    {"lossless noise type 1",  Content::Noise, 64,  64,  false, {1, 0,  0, 0, 0, 0, 0, 0, 0, 1, 0, 0},    0,0xD4C2E7AB6A8A1058ull},
    {"lossless flat type 0",   Content::Flat,  200, 150, false, {1, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    0,0x7157C4FECF445B36ull},
    {"lossy photo level 0",    Content::Photo, 160, 120, false, {0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    0,0xDBB0A3F429F06BEFull},
    {"lossy photo level 10",   Content::Photo, 160, 120, false, {0, 10, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},    0,0xC6AFEE01645B8637ull},
    {"lossy photo dither",     Content::Photo, 150, 110, false, {0, 18, 0, 4, 0, 0, 0, 0, 0, 2, 0, 0},    0,0x0E4F085A93B3842Aull},
    {"lossy photo alpha",      Content::Photo, 121, 77,  true,  {0, 12, 0, 2, 0, 0, 0, 0, 0, 6, 2, 0x10}, 0,0x40D4289A2689240Cull},
    {"lossy photo key",        Content::Photo, 128, 96,  false, {0, 25, 0, 0, 1, 1, 0x3C5A78, 0xF81F, 0, 0, 0, 0}, 0,0x09C4F547BEA54FABull},
    {"lossy noise auto level", Content::Noise, 96,  64,  false, {0, 2,  1, 0, 0, 0, 0, 0, 0, 0, 0, 0},    0,0xC52B9924F60C949Full},
    {"lossy flat",             Content::Flat,  200, 150, false, {0, 8,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    0,0xF7AF71D2D108CBDEull},
    {"animation photo",        Content::Photo, 96,  64,  false, {0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    4,0xC61EB3539BC63724ull},
    {"animation photo alpha",  Content::Photo, 80,  48,  true,  {0, 16, 0, 3, 0, 0, 0, 0, 0, 7, 0, 0},    3,0xC0114A7B9F205943ull},
    {"animation noise",        Content::Noise, 64,  48,  false, {0, 0,  0, 0, 0, 0, 0, 0, 0, 1, 0, 0},    3,0x7443EED996B9B132ull},
};
// clang-format on

Bytes Encode(const GoldenCase& c)
{
    // The source has room for the window's whole path. Four frames of 96x64 draw on a 108x72
    // image, and the last window starts at (9, 6) and ends at column 105, row 70. A still image
    // gets no margin, and its window is the whole source.
    TestImage image = MakeContent(c.content, c.width + 3 * c.frames, c.height + 2 * c.frames);
    if (c.alpha)
        image = WithAlpha(image);
    const PngKind kind = c.alpha ? PngKind::Rgba : PngKind::Rgb;
    if (c.frames == 0)
        return EncodeStill(MakePng(Shifted(image, c.width, c.height, 0), kind), c.options);
    // One animation serves all frames of the case, since later frames are coded against earlier
    // ones. The hash covers the frames joined in order.
    std::unique_ptr<QmgAnimation, decltype(&QmgFreeAnimation)> animation(
        QmgCreateAnimation(c.width, c.height, c.options.pixelType, c.frames, 1, 8, 8, 100, 1), &QmgFreeAnimation);
    Bytes file;
    for (int i = 0; i < c.frames; ++i) {
        const Bytes frame =
            EncodeFrame(MakePng(Shifted(image, c.width, c.height, i), kind), animation.get(), c.options);
        // A failed frame makes the whole result empty, so the test reports a failed encode rather
        // than the hash of a partial file.
        if (frame.empty())
            return {};
        file.insert(file.end(), frame.begin(), frame.end());
    }
    return file;
}

TEST(QmgGoldenOutputTest, OutputIsUnchangedByteForByte)
{
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        const Bytes output = Encode(c);
        // An empty output ends the test here, while a wrong hash lets the remaining cases run, so
        // one run lists the new hashes of all cases that moved.
        ASSERT_FALSE(output.empty());
        char got[32];
        // The cast matches %llX where std::uint64_t is unsigned long. The text needs 19 bytes with
        // its end mark and has the table's own form, apart from the suffix.
        std::snprintf(got, sizeof got, "0x%016llX", static_cast<unsigned long long>(Fnv1a(output)));
        EXPECT_EQ(Fnv1a(output), c.hash) << "now " << got << " (" << output.size() << " bytes)";
    }
}

} // namespace
