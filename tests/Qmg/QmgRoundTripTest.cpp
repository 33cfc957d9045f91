// Encoder against the test decoder: lossless output must decode to the input pixels as the pixel
// type holds them, lossy output to the encoder's own reconstruction, and animation frames, decoded
// in sequence, to the reconstruction of each frame.

#include "Qmg/QmgEncoder.h"
#include "Qmg/QmgImageDecoder.h"
#include "Qmg/QmgReconstruction.h"
#include "QmgDecoder/QmgTestDecoder.h"
#include "QmgDecoder/QmgTestPixels.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// What the picture shows. It is chosen apart from the file format, so a table row can pair any
// content with any input.
enum class Content { Flat, Gradient, Photo, Noise, Keyed };
// File format together with what happens to alpha: PngAlpha and PngClear rewrite the alpha
// channel, while the others pass the content on with the alpha it has.
enum class Input { Png, PngAlpha, PngTransparentColour, PngClear, Jpeg, Gif, Bmp, Bmp32 };

constexpr std::uint32_t kKeyColour = 0xFF00FF;
// kKeyColour packed to 565: 31 << 11 | 0 << 5 | 31 = 0xF81F. An ordinary pixel can therefore land
// on the same value by rounding, which KeyedImage provokes on purpose.
constexpr std::uint16_t kKeyTarget = 0xF81F;

// Red rises from left to right, green from top to bottom and blue along the diagonal up to 127.
// The divisors are at least 1, so the one-column and one-row cases do not divide by zero; with
// width 1, x is 0 and red stays 0.
TestImage GradientImage(int width, int height)
{
    TestImage image {width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), {std::uint8_t(x * 255 / std::max(1, width - 1)),
                                                 std::uint8_t(y * 255 / std::max(1, height - 1)),
                                                 std::uint8_t((x + y) * 127 / std::max(1, width + height - 2)), 255});
    return image;
}

// A photo with squares of the key colour and of colours one step off it.
TestImage KeyedImage(int width, int height)
{
    // Cells are 5 pixels wide and 3 high, so they do not line up with 4 x 4 blocks and many blocks
    // mix key, near-key and photo pixels. The cell at (0, 0) gives 0 and takes the key colour; the
    // one at (10, 0) gives 2 and takes 0xF9, 0x01, 0xFA, which packs to 31, 0, 31, the same 565
    // value as the key.
    TestImage image = PhotoImage(width, height, 7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[std::size_t(y * width + x) * 4];
            if ((x / 5 + y / 3) % 4 == 0)
                p[0] = 0xFF, p[1] = 0x00, p[2] = 0xFF;
            else if ((x / 5 + y / 3) % 4 == 2)
                p[0] = 0xF9, p[1] = 0x01, p[2] = 0xFA; // quantises onto the key target
        }
    }
    return image;
}

// The phase is added to the seed of photo and noise content, so equal arguments ask for the same
// picture again. The other contents ignore it.
TestImage MakeContent(Content content, int width, int height, int phase = 0)
{
    switch (content) {
    case Content::Flat:
        return FlatImage(width, height, 0x40, 0x90, 0xD0);
    case Content::Gradient:
        return GradientImage(width, height);
    case Content::Photo:
        return PhotoImage(width, height, 3 + std::uint32_t(phase));
    case Content::Noise:
        return NoiseImage(width, height, 11 + std::uint32_t(phase));
    case Content::Keyed:
        return KeyedImage(width, height);
    }
    return {};
}

// Alpha that varies over the image, with fully clear and fully opaque stretches.
TestImage WithAlpha(TestImage image, bool clear)
{
    // The order of the tests matters: the three left columns are clear even in the top two rows,
    // which are otherwise opaque. Elsewhere alpha wraps at 256, so (10, 3) gives 370 + 33 = 403,
    // stored as 147. An image at most 3 pixels wide ends up clear everywhere even without the
    // flag, as in the 3 x 5 and 2 x 5 cases. Colour bytes are left alone, also under alpha 0.
    for (int i = 0; i < image.width * image.height; ++i) {
        const int x = i % image.width, y = i / image.width;
        image.rgba[std::size_t(i) * 4 + 3] = clear ? 0
                                                   : std::uint8_t(x < 3   ? 0
                                                                  : y < 2 ? 255
                                                                          : (x * 37 + y * 11) & 0xFF);
    }
    return image;
}

// A GIF of the image's colours reduced to a palette of 6 x 6 x 6 levels.
Bytes MakePaletteGif(const TestImage& image)
{
    // Blue varies fastest, so levels (r, g, b) sit at r * 36 + g * 6 + b. The 216 entries leave
    // every index within one byte.
    std::vector<std::uint32_t> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back(std::uint32_t(r * 51) << 16 | std::uint32_t(g * 51) << 8 | std::uint32_t(b * 51));
    Bytes indices;
    for (int i = 0; i < image.width * image.height; ++i) {
        const std::uint8_t* p = &image.rgba[std::size_t(i) * 4];
        // Dividing by 43 maps 0 to 255 onto levels 0 to 5, in step with the palette's spacing of
        // 51: a 200 becomes level 4, which the palette stores as 204. The file's colours therefore
        // differ from the image's, and a test must take its expected pixels from the decoded file.
        indices.push_back(std::uint8_t((p[0] / 43) * 36 + (p[1] / 43) * 6 + p[2] / 43));
    }
    return MakeGif(image.width, image.height, indices, palette);
}

// The alpha edits are made here and not in the image the caller holds. A caller that compares
// against its own image has to apply the same WithAlpha call first.
Bytes MakeFile(const TestImage& image, Input input)
{
    switch (input) {
    case Input::Png:
        return MakePng(image);
    case Input::PngAlpha:
        return MakePng(WithAlpha(image, false), PngKind::Rgba);
    case Input::PngTransparentColour:
        return MakePng(image, PngKind::TransparentColor);
    case Input::PngClear:
        return MakePng(WithAlpha(image, true), PngKind::Rgba);
    case Input::Jpeg:
        return MakeJpeg(image);
    case Input::Gif:
        return MakePaletteGif(image);
    case Input::Bmp:
        return MakeBmp(image);
    case Input::Bmp32:
        return MakeBmp(image, 32);
    }
    return {};
}

// The file's pixels as 8-bit RGBA, decoded by the encoder's own image decoders.
Bytes DecodedRgba(const Bytes& file)
{
    // Both calls return 0 on success. If either fails the result is empty.
    QmgImageHeader header;
    QmgRgbaImage image;
    if (QmgReadImageHeader(file.data(), file.size(), &header) != 0 ||
        QmgDecodeImage(file.data(), file.size(), header, &image) != 0)
        return {};
    return image.rgba;
}

// The pixels a lossless image must decode to: every pixel in the pixel type's byte order, the
// extra columns filled with the fill byte, and an alpha plane that is clear everywhere made
// opaque.
Bytes LosslessPixels(const Bytes& rgba, int width, int height, const QmgEncodeOptions& options)
{
    // The layout gives byte offsets within a pixel; a negative offset means that the type has no
    // such field.
    const QmgTest::PixelLayout& layout = QmgTest::LayoutOf(options.pixelType);
    const int codedWidth = width + options.extraColumns;
    const std::uint8_t fill = std::uint8_t(options.extraFill);
    // Starting from the fill byte leaves the extra columns finished, in their alpha bytes as well,
    // because the loop below writes only the first width pixels of each row.
    Bytes pixels(std::size_t(codedWidth) * height * layout.bytesPerPixel, fill);
    // Stays true only if the type has alpha and every alpha value in the file is 0.
    bool clear = layout.alpha >= 0;
    for (int i = 0; i < width * height; ++i)
        clear = clear && rgba[std::size_t(i) * 4 + 3] == 0;
    // The extra columns count too: their alpha is the fill byte, so a fill of 0x11 keeps the plane
    // from being clear everywhere and the zero alpha values stay as they are. With fill 0, or no
    // extra columns, the plane can still be clear.
    clear = clear && (options.extraColumns == 0 || fill == 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* in = &rgba[std::size_t(y * width + x) * 4];
            std::uint8_t* out = &pixels[std::size_t(y * codedWidth + x) * layout.bytesPerPixel];
            if (layout.rgb565 >= 0) {
                // Plain truncation without rounding, stored low byte first: (0x40, 0x90, 0xD0)
                // gives 8 << 11 | 36 << 5 | 26 = 0x449A, written as 9A 44.
                const std::uint16_t v = std::uint16_t((in[0] >> 3) << 11 | (in[1] >> 2) << 5 | in[2] >> 3);
                out[layout.rgb565] = std::uint8_t(v);
                out[layout.rgb565 + 1] = std::uint8_t(v >> 8);
            } else {
                out[layout.red] = in[0], out[layout.green] = in[1], out[layout.blue] = in[2];
            }
            if (layout.alpha >= 0)
                out[layout.alpha] = clear ? 0xFF : in[3];
        }
        // Once the plane is made opaque, the extra columns must follow, though their colour keeps
        // the fill. The loop runs only when clear is set, which implies an alpha offset of at
        // least 0, so the index is valid for types without alpha as well.
        for (int x = width; x < codedWidth && clear; ++x)
            pixels[std::size_t(y * codedWidth + x) * layout.bytesPerPixel + layout.alpha] = 0xFF;
    }
    return pixels;
}

// The pixels a lossy image or frame must decode to, built from the encoder's reconstruction.
Bytes ReconstructedPixels(const QmgReconstruction& reconstruction, int pixelType)
{
    // Only the pixel type and the two planes are filled in; ComposePixels merges them into packed
    // bytes. Type-specific packing thus stays in the test decoder, and the encoder's
    // reconstruction can remain separate 565 and alpha planes.
    QmgTest::Picture picture;
    picture.header.pixelType = pixelType;
    picture.rgb565 = reconstruction.color;
    picture.alpha = reconstruction.alpha;
    QmgTest::ComposePixels(picture);
    return picture.pixels;
}

// The index of the first difference, or -1.
long FirstDifference(const Bytes& a, const Bytes& b)
{
    // Different sizes count as a difference at 0, so missing output is reported even when all the
    // bytes present agree. Two empty buffers are equal.
    if (a.size() != b.size())
        return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return long(i);
    return -1;
}

// One row of the still table, filled by position: the order of the fields is the order of the
// columns, and a field added in the middle shifts the values of every longer row. Trailing fields
// have defaults, so a row stops at the last setting it needs.
struct StillCase {
    const char* name;
    Content content;
    int width;
    int height;
    Input input;
    int pixelType;
    int mode; // 0 lossy, 1 lossless
    int level = 0;
    int autoLevel = 0;
    int dither = 0;
    bool key = false;
    int extraColumns = 0;
    int extraFill = 0;
};

// Lossless and lossy rows share this translation. Without a key, the four key options keep the
// defaults of QmgEncodeOptions.
QmgEncodeOptions OptionsOf(const StillCase& c)
{
    QmgEncodeOptions options;
    options.mode = c.mode;
    options.level = c.level;
    options.autoLevel = c.autoLevel;
    options.ditherStrength = c.dither;
    options.pixelType = c.pixelType;
    options.extraColumns = c.extraColumns;
    options.extraFill = c.extraFill;
    // Keyed pixels are replaced by a target that is the key's own 565 value, so the near-key
    // pixels of KeyedImage compete for exactly the value reserved for the key.
    if (c.key) {
        options.keyEnabled = 1;
        options.keyReplace = 1;
        options.keyColor = std::int32_t(kKeyColour);
        options.keyTarget = kKeyTarget;
    }
    return options;
}

// clang-format off
const StillCase kStillCases[] = {
    // name                     content            w    h   input                        type mode lvl auto dith key  extra fill
    {"lossless type 0 photo",   Content::Photo,    40,  24, Input::Png,                  0,   1},
    {"lossless type 1 photo",   Content::Photo,    40,  24, Input::Png,                  1,   1},
    {"lossless type 2 gradient",Content::Gradient, 33,  17, Input::Bmp,                  2,   1},
    {"lossless type 3 alpha",   Content::Photo,    31,  21, Input::PngAlpha,             3,   1},
    {"lossless type 4 alpha",   Content::Gradient, 31,  21, Input::PngAlpha,             4,   1},
    {"lossless type 5 alpha",   Content::Photo,    29,  19, Input::PngAlpha,             5,   1},
    {"lossless type 6 alpha",   Content::Noise,    29,  19, Input::PngAlpha,             6,   1},
    {"lossless type 7 alpha",   Content::Photo,    29,  19, Input::PngAlpha,             7,   1},
    {"lossless type 7 clear",   Content::Photo,    20,  10, Input::PngClear,             7,   1},
    {"lossless type 3 clear",   Content::Gradient, 21,  10, Input::PngClear,             3,   1},
    {"lossless key colour png", Content::Photo,    24,  16, Input::PngTransparentColour, 6,   1},
    {"lossless noise type 0",   Content::Noise,    64,  32, Input::Bmp,                  0,   1},
    {"lossless noise type 1",   Content::Noise,    37,  23, Input::Bmp,                  1,   1},
    {"lossless noise type 3",   Content::Noise,    37,  23, Input::PngAlpha,             3,   1},
    {"lossless noise type 4",   Content::Noise,    36,  22, Input::PngAlpha,             4,   1},
    {"lossless flat type 0",    Content::Flat,     48,  48, Input::Bmp,                  0,   1},
    {"lossless flat type 5",    Content::Flat,     17,  9,  Input::Bmp32,                5,   1},
    {"lossless jpeg",           Content::Photo,    40,  30, Input::Jpeg,                 2,   1},
    {"lossless gif",            Content::Photo,    35,  27, Input::Gif,                  1,   1},
    {"lossless gif type 4",     Content::Gradient, 35,  27, Input::Gif,                  4,   1},
    {"lossless extra columns",  Content::Photo,    25,  13, Input::Png,                  0,   1,   0,  0,   0,   false, 3, 0x80},
    {"lossless extra alpha",    Content::Photo,    25,  13, Input::PngAlpha,             3,   1,   0,  0,   0,   false, 5, 0x11},
    {"lossless extra clear",    Content::Photo,    25,  13, Input::PngClear,             4,   1,   0,  0,   0,   false, 2, 0x00},
    {"lossless tiny type 0",    Content::Photo,    4,   3,  Input::Png,                  0,   1},
    {"lossless tiny type 3",    Content::Photo,    3,   5,  Input::PngAlpha,             3,   1},
    {"lossless tiny type 7",    Content::Noise,    2,   5,  Input::PngAlpha,             7,   1},
    {"lossless one pixel",      Content::Noise,    1,   1,  Input::Bmp,                  1,   1},
    {"lossless one column",     Content::Gradient, 1,   40, Input::Bmp,                  0,   1},
    {"lossless one row",        Content::Gradient, 60,  1,  Input::Bmp,                  6,   1},
    {"lossy level 0",           Content::Photo,    40,  24, Input::Png,                  0,   0,   0},
    {"lossy level 1",           Content::Photo,    41,  25, Input::Png,                  0,   0,   1},
    {"lossy level 10",          Content::Photo,    40,  24, Input::Png,                  1,   0,   10},
    {"lossy level 18",          Content::Gradient, 45,  19, Input::Bmp,                  2,   0,   18},
    {"lossy level 25",          Content::Photo,    40,  24, Input::Png,                  0,   0,   25},
    {"lossy noise level 25",    Content::Noise,    32,  32, Input::Bmp,                  0,   0,   25},
    {"lossy noise level 0",     Content::Noise,    35,  21, Input::Bmp,                  1,   0,   0},
    {"lossy flat",              Content::Flat,     64,  40, Input::Bmp,                  0,   0,   12},
    {"lossy flat odd",          Content::Flat,     19,  7,  Input::Png,                  5,   0,   12},
    {"lossy auto level",        Content::Noise,    40,  40, Input::Bmp,                  0,   0,   3,  1},
    {"lossy auto level photo",  Content::Photo,    48,  32, Input::Jpeg,                 0,   0,   6,  1},
    {"lossy auto level alpha",  Content::Noise,    30,  22, Input::PngAlpha,             3,   0,   8,  1},
    {"lossy dither 1",          Content::Gradient, 40,  24, Input::Png,                  0,   0,   10, 0,   1},
    {"lossy dither 5",          Content::Photo,    39,  23, Input::Png,                  1,   0,   14, 0,   5},
    {"lossy dither auto",       Content::Photo,    40,  24, Input::Bmp,                  0,   0,   4,  1,   3},
    {"lossy key",               Content::Keyed,    40,  24, Input::Png,                  0,   0,   20, 0,   0,   true},
    {"lossy key dither",        Content::Keyed,    37,  27, Input::Bmp,                  0,   0,   25, 0,   4,   true},
    {"lossy key level 0",       Content::Keyed,    40,  24, Input::Png,                  6,   0,   0,  0,   2,   true},
    {"lossy type 3 alpha",      Content::Photo,    31,  21, Input::PngAlpha,             3,   0,   10},
    {"lossy type 4 alpha",      Content::Noise,    31,  21, Input::PngAlpha,             4,   0,   16},
    {"lossy type 5 alpha",      Content::Photo,    30,  18, Input::PngAlpha,             5,   0,   10},
    {"lossy type 6 clear",      Content::Gradient, 30,  18, Input::PngClear,             6,   0,   10},
    {"lossy type 7 alpha",      Content::Gradient, 29,  17, Input::PngAlpha,             7,   0,   22, 0,   2},
    {"lossy extra columns",     Content::Photo,    25,  13, Input::Png,                  0,   0,   10, 0,   0,   false, 3, 0x80},
    {"lossy extra alpha",       Content::Photo,    25,  13, Input::PngAlpha,             7,   0,   10, 0,   1,   false, 4, 0x33},
    {"lossy extra key",         Content::Keyed,    26,  14, Input::Png,                  0,   0,   20, 0,   0,   true,  1, 0xF0},
    {"lossy jpeg",              Content::Photo,    40,  30, Input::Jpeg,                 0,   0,   8},
    {"lossy gif",               Content::Photo,    35,  27, Input::Gif,                  2,   0,   8},
    {"lossy bmp 32",            Content::Photo,    35,  27, Input::Bmp32,                5,   0,   8},
    {"lossy tiny type 0",       Content::Photo,    2,   3,  Input::Png,                  0,   0,   5},
    {"lossy tiny type 3",       Content::Photo,    3,   2,  Input::PngAlpha,             3,   0,   5},
    {"lossy one pixel",         Content::Photo,    1,   1,  Input::Png,                  0,   0,   0},
    {"lossy one column",        Content::Gradient, 1,   33, Input::Png,                  1,   0,   25},
    {"lossy one row",           Content::Photo,    50,  1,  Input::Png,                  0,   0,   25},
};
// clang-format on

// The ways a still image can be laid out; the table must reach every one.
enum StillPath {
    // The paths are not exclusive, since one stream may count for several. Each value is an index
    // into the flag array, and a failure message prints it as a number, 0 being this one.
    kRawTiny,
    kRunCoder,
    kRunCoderRaw,
    kRunCoderLz,
    kRunCoderAlphaLz,
    kBlockCoder,
    kBlockCoderRaw,
    // Counted for pixel types 3 and 4 only, on top of kRunCoderRaw.
    kRawColourCodedAlpha,
    // Counted on top of kBlockCoderRaw, when the pixel type has alpha.
    kRawBlocksCodedAlpha,
    kEscapeMode,
    kAutoLevel,
    kKeyFlag,
    // Gives the length of the flag array and the end of the final check, so it has to stay last.
    kStillPathCount
};

// Reads the paths off the decoded header, not off the options, so a path counts only if the
// encoder really took it. Flags are only ever set, which lets them gather over the whole table.
void NoteStillPaths(const QmgTest::Header& header, int level, bool paths[])
{
    // The size of the uncompressed pixels, extra columns included: 4 x 3 pixels of 2 bytes are 24.
    // Raw streams of the run coder are split at 48 bytes, so that small images do not pass for
    // larger ones stored raw.
    const int bytes = header.CodedWidth() * header.height * QmgTest::BytesPerPixel(header.pixelType);
    paths[kRawTiny] |= header.coder == 1 && header.raw && bytes < 48;
    paths[kRunCoder] |= header.coder == 1 && !header.raw;
    paths[kRunCoderRaw] |= header.coder == 1 && header.raw && bytes >= 48;
    paths[kRunCoderLz] |= header.coder == 1 && header.lzColour;
    paths[kRunCoderAlphaLz] |= header.coder == 1 && header.lzAlpha;
    paths[kRawColourCodedAlpha] |=
        header.coder == 1 && header.raw && bytes >= 48 && (header.pixelType == 3 || header.pixelType == 4);
    paths[kRawBlocksCodedAlpha] |= header.coder == 0 && header.raw && QmgTest::HasAlpha(header.pixelType);
    paths[kBlockCoder] |= header.coder == 0 && !header.raw;
    paths[kBlockCoderRaw] |= header.coder == 0 && header.raw;
    paths[kEscapeMode] |= header.coder == 0 && header.escapeMode;
    // The stream records the level it was coded with. One that differs from the requested level
    // shows that the automatic choice changed it.
    paths[kAutoLevel] |= header.level != level;
    paths[kKeyFlag] |= header.keyed;
}

// Encodes each row once, decodes the stream and compares it with pixels that depend on the mode:
// lossless with the source pixels, lossy with the reconstruction from the same encode call. The
// ASSERTs sit in the test body, so one failing there ends the whole table, while a failed EXPECT
// lets the remaining rows run.
TEST(QmgRoundTripTest, StillImagesDecodeToTheirPixels)
{
    bool paths[kStillPathCount] = {};
    for (const StillCase& c : kStillCases) {
        SCOPED_TRACE(c.name);
        const TestImage image = MakeContent(c.content, c.width, c.height);
        const Bytes file = MakeFile(image, c.input);
        const QmgEncodeOptions options = OptionsOf(c);
        QmgReconstruction reconstruction;
        std::int32_t size = 0;
        unsigned char* data =
            QmgEncodeImageReconstructed(file.data(), std::int32_t(file.size()), &size, options, &reconstruction);
        ASSERT_NE(data, nullptr);
        // The stream is copied so that the encoder's malloc-style buffer can be released at once;
        // a later ASSERT that leaves the test then leaks nothing.
        const Bytes qmg(data, data + size);
        std::free(data);

        const QmgTest::Result<QmgTest::Picture> picture = QmgTest::DecodeImage(qmg);
        ASSERT_TRUE(picture) << picture.Error();
        EXPECT_EQ(picture->header.width, c.width);
        EXPECT_EQ(picture->header.height, c.height);
        EXPECT_EQ(picture->header.extraColumns, c.extraColumns);
        Bytes expected;
        if (c.mode == 1) {
            // Where the file's pixels are not those of the image, the decoders tell them.
            const bool decoded =
                c.input == Input::Jpeg || c.input == Input::Gif || c.input == Input::PngTransparentColour;
            // For the plain PNG and BMP inputs the image itself is the reference, so an error in
            // reading those files shows as well. Inputs with rewritten alpha get the same
            // WithAlpha edit that MakeFile made.
            Bytes rgba = image.rgba;
            if (decoded)
                rgba = DecodedRgba(file);
            else if (c.input == Input::PngAlpha || c.input == Input::PngClear)
                rgba = WithAlpha(image, c.input == Input::PngClear).rgba;
            expected = LosslessPixels(rgba, c.width, c.height, options);
        } else {
            // The reconstruction covers the coded width: 25 columns plus 3 extra are 28. Since the
            // extra columns are part of it, no fill has to be added on this side.
            ASSERT_EQ(reconstruction.width, c.width + c.extraColumns);
            expected = ReconstructedPixels(reconstruction, c.pixelType);
            // The 565 plane is compared only where the decoder provides one. A mismatch here
            // points at the colour coding, before alpha and byte packing come into play.
            if (!picture->rgb565.empty()) {
                EXPECT_EQ(picture->rgb565, reconstruction.color);
            }
        }
        EXPECT_EQ(FirstDifference(picture->pixels, expected), -1)
            << "coder " << picture->header.coder << ", raw " << picture->header.raw;
        NoteStillPaths(picture->header, c.level, paths);
    }
    // Guards the table itself: if a changed row or a changed choice in the encoder leaves a path
    // without a case, the test fails even though all pixels match.
    for (int path = 0; path < kStillPathCount; ++path)
        EXPECT_TRUE(paths[path]) << "no case reaches path " << path;
}

using AnimationPtr = std::unique_ptr<QmgAnimation, decltype(&QmgFreeAnimation)>;

// Frame `index` of a scene in motion: the content moved by (2, 1) pixels a frame, with a
// square of the frame's own colour sliding across it.
TestImage MovingFrame(Content content, int width, int height, int index)
{
    // The margin of 64 columns and 32 rows holds the content that moves in from the left and the
    // top. Each frame asks for the same scene again and shifts only the window.
    const TestImage base = MakeContent(content, width + 64, height + 32);
    TestImage frame {width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel (8, 4) of frame 0 and pixel (10, 5) of frame 1 both read the base at (72, 36).
            // The offsets reach 0 at index 32, so a higher index would read outside the base.
            const std::uint8_t* p = &base.rgba[std::size_t((y + 32 - index) * base.width + x + 64 - 2 * index) * 4];
            frame.rgba.insert(frame.rgba.end(), p, p + 4);
        }
    }
    // The square is 9 x 10 pixels and moves 5 columns a frame against the content's 2, so no
    // single shift describes the whole frame. Its red also changes: frame 2 has columns 10 to 18
    // with red 80. The limits clip it at the right and bottom edges, and a narrow frame may lose
    // it entirely.
    for (int y = 4; y < std::min(height, 14); ++y)
        for (int x = 5 * index; x < std::min(width, 5 * index + 9); ++x)
            std::copy_n(std::begin({std::uint8_t(40 * index), std::uint8_t(200), std::uint8_t(90), std::uint8_t(255)}),
                        4, &frame.rgba[std::size_t(y * width + x) * 4]);
    return frame;
}

// One row of the animation table, filled by position like StillCase. There is no mode column; the
// frames are encoded with the default mode of QmgEncodeOptions.
struct AnimationCase {
    const char* name;
    Content content;
    int width;
    int height;
    Input input;
    int pixelType;
    int level;
    int frames = 4;
    // Used for both range arguments of QmgCreateAnimation; the table varies it from 0 to 40.
    int range = 8;
    int dither = 0;
    bool key = false;
    int extraColumns = 0;
    int levelStep = 0;  // added to the level from frame to frame
    bool still = false; // every frame the same
};

// clang-format off
const AnimationCase kAnimationCases[] = {
    // name                      content            w   h   input            type lvl frames range dith key  extra step still
    {"type 0 photo",             Content::Photo,    48, 32, Input::Png,      0,   0},
    {"type 0 photo level 12",    Content::Photo,    48, 32, Input::Png,      0,   12},
    {"type 1 gradient level 25", Content::Gradient, 40, 40, Input::Bmp,      1,   25},
    {"type 2 noise",             Content::Noise,    33, 17, Input::Bmp,      2,   6},
    {"type 3 alpha",             Content::Photo,    37, 29, Input::PngAlpha, 3,   10},
    {"type 4 alpha",             Content::Gradient, 32, 32, Input::PngAlpha, 4,   0},
    {"type 5 alpha",             Content::Photo,    35, 20, Input::PngAlpha, 5,   16},
    {"type 6 alpha",             Content::Noise,    18, 18, Input::PngAlpha, 6,   4},
    {"type 7 alpha",             Content::Photo,    50, 34, Input::PngAlpha, 7,   20},
    {"odd size edges",           Content::Photo,    37, 23, Input::Png,      0,   8},
    {"eighteen square",          Content::Photo,    18, 18, Input::Png,      0,   8},
    {"no motion search",         Content::Photo,    48, 32, Input::Png,      0,   8,  3,     0},
    {"wide motion search",       Content::Photo,    64, 48, Input::Png,      0,   8,  3,     40},
    {"dithered",                 Content::Gradient, 48, 32, Input::Png,      0,   10, 4,     8,    3},
    {"keyed",                    Content::Keyed,    48, 32, Input::Png,      0,   20, 3,     8,    0,   true},
    {"keyed dithered alpha",     Content::Keyed,    40, 24, Input::PngAlpha, 6,   25, 3,     8,    5,   true},
    {"extra columns",            Content::Photo,    40, 24, Input::Png,      0,   10, 3,     8,    0,   false, 4},
    {"extra columns alpha",      Content::Photo,    41, 24, Input::PngAlpha, 3,   10, 3,     8,    0,   false, 3},
    {"level changes",            Content::Photo,    48, 32, Input::Png,      0,   0,  5,     8,    0,   false, 0,   6},
    {"identical frames",         Content::Photo,    48, 32, Input::Png,      0,   10, 3,     8,    0,   false, 0,   0,  true},
    {"noise raw frames",         Content::Noise,    32, 32, Input::Bmp,      0,   0,  3},
    {"jpeg frames",              Content::Photo,    48, 32, Input::Jpeg,     1,   10},
    {"gif frames",               Content::Photo,    48, 32, Input::Gif,      0,   10},
    {"flat frames",              Content::Flat,     48, 32, Input::Bmp,      0,   10, 3},
};
// clang-format on

TEST(QmgRoundTripTest, AnimationFramesDecodeInSequence)
{
    // Gathered over all cases. The first frame has no predecessor and is left out, so each flag
    // needs a later frame of its kind.
    bool codedFrame = false, rawFrame = false; // frames 2 and later
    for (const AnimationCase& c : kAnimationCases) {
        SCOPED_TRACE(c.name);
        // The animation is created with the coded width, 40 + 4 = 44 for the extra columns case,
        // whereas the frame files keep 40 and the options add the rest. The smart pointer frees it
        // also when an ASSERT leaves the test.
        AnimationPtr animation(
            QmgCreateAnimation(c.width + c.extraColumns, c.height, c.pixelType, c.frames, 1, c.range, c.range, 120, 2),
            &QmgFreeAnimation);
        ASSERT_NE(animation, nullptr);
        // One decoder serves all frames of a case, because a frame may build on those before it.
        // They have to be passed in the order they were encoded.
        QmgTest::CAnimationDecoder decoder;
        Bytes file;
        for (int i = 0; i < c.frames; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            QmgEncodeOptions options;
            // The case with changing levels runs through 0, 6, 12, 18 and 24; the cap keeps a
            // longer or steeper row at 25.
            options.level = std::min(25, c.level + c.levelStep * i);
            options.ditherStrength = c.dither;
            options.pixelType = c.pixelType;
            options.extraColumns = c.extraColumns;
            options.extraFill = 0x5A;
            if (c.key) {
                options.keyEnabled = 1;
                options.keyReplace = 1;
                options.keyColor = std::int32_t(kKeyColour);
                options.keyTarget = kKeyTarget;
            }
            // A still case encodes frame 0 each time, square included, so that nothing changes
            // between frames.
            const Bytes frame =
                EncodeFrame(MakeFile(MovingFrame(c.content, c.width, c.height, c.still ? 0 : i), c.input),
                            animation.get(), options);
            ASSERT_FALSE(frame.empty());
            file.insert(file.end(), frame.begin(), frame.end());
            // The animation record keeps an alpha plane whatever the pixel type.
            QmgReconstruction reconstruction;
            // Read before the next frame is encoded, because the animation moves on with each one
            // and the comparison is with this frame.
            QmgAnimationReconstruction(animation.get(), &reconstruction);
            // The decoded picture of such a type is expected to have an empty alpha plane, so the
            // plane comparison below needs an empty one here too.
            if (!QmgTest::HasAlpha(c.pixelType))
                reconstruction.alpha.clear();

            const QmgTest::Result<QmgTest::Picture> picture = decoder.DecodeFrame(frame);
            ASSERT_TRUE(picture) << picture.Error();
            // Frame numbers in the stream start at 1.
            EXPECT_EQ(picture->header.frameNumber, i + 1);
            (picture->header.raw ? rawFrame : codedFrame) |= i > 0;
            // The planes are compared before the packed pixels, which tells a colour or alpha
            // error from one in composing them. An error in one frame may carry into later ones,
            // so the first frame reported is the one to look at.
            EXPECT_EQ(picture->rgb565, reconstruction.color);
            EXPECT_EQ(picture->alpha, reconstruction.alpha);
            EXPECT_EQ(FirstDifference(picture->pixels, ReconstructedPixels(reconstruction, c.pixelType)), -1);
        }
        EXPECT_TRUE(decoder.Complete());
        // The joined frames are decoded again from the start as one file. Their pixels were
        // checked above, so only the count is compared, which shows that the frame boundaries are
        // found without help from the caller.
        const auto whole = QmgTest::DecodeAnimation(file);
        ASSERT_TRUE(whole) << whole.Error();
        EXPECT_EQ(whole->size(), std::size_t(c.frames));
    }
    // Without these checks the table could drift to frames of one kind only and still pass.
    EXPECT_TRUE(codedFrame);
    EXPECT_TRUE(rawFrame);
}

} // namespace
