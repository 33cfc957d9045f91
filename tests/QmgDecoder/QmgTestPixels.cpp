/*
 * Converts between packed pixel bytes and separate RGB565 and alpha planes. One table of byte
 * offsets, where -1 marks an absent channel, drives composing, splitting and the RGBA export, so a
 * pixel type is described in one place. Composing and splitting rewrite members of the picture
 * they are given; the export leaves it untouched and returns a new buffer.
 */
#include "QmgTestPixels.h"

namespace QmgTest {
namespace {

constexpr PixelLayout kLayouts[8] = {
    // bytes  alpha  rgb565  red  green  blue
    {2, -1, 0, -1, -1, -1}, // 0: RGB565
    {3, -1, -1, 0, 1, 2},   // 1: R, G, B
    {3, -1, -1, 2, 1, 0},   // 2: B, G, R
    {3, 2, 0, -1, -1, -1},  // 3: RGB565 low, high, A
    {3, 0, 1, -1, -1, -1},  // 4: A, RGB565 low, high
    {4, 0, -1, 1, 2, 3},    // 5: A, R, G, B
    {4, 3, -1, 0, 1, 2},    // 6: R, G, B, A
    {4, 3, -1, 2, 1, 0},    // 7: B, G, R, A
};

// The top five bits move to the top of a byte and the low three stay zero, so full red 31 becomes
// 248, not 255.
std::uint8_t Red(std::uint16_t v)
{
    return static_cast<std::uint8_t>((v >> 8) & 0xF8);
}
// Six bits from bit 5 upwards: 63 becomes 252.
std::uint8_t Green(std::uint16_t v)
{
    return static_cast<std::uint8_t>((v >> 3) & 0xFC);
}
std::uint8_t Blue(std::uint16_t v)
{
    return static_cast<std::uint8_t>((v & 0x1F) << 3);
}

} // namespace

int BytesPerPixel(int pixelType)
{
    return LayoutOf(pixelType).bytesPerPixel;
}
bool HasAlpha(int pixelType)
{
    return LayoutOf(pixelType).alpha >= 0;
}
const PixelLayout& LayoutOf(int pixelType)
{
    // The mask keeps the index inside the eight rows; type 9 reads as type 1.
    return kLayouts[pixelType & 7];
}

std::vector<std::uint16_t> WordsOf(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint16_t> words(bytes.size() / 2);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return words;
}

Result<std::vector<std::uint8_t>> AlphaFromPairs(std::span<const std::uint16_t> pairs, int codedWidth, int height)
{
    // Five pixels take three pairs; pixel 3 is the high byte of pair 1. The caller must supply
    // height rows of that length.
    const std::size_t pairsPerRow = PairsPerRow(codedWidth);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(codedWidth) * height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint16_t* row = pairs.data() + y * pairsPerRow;
        for (std::size_t x = 0; x < static_cast<std::size_t>(codedWidth); ++x)
            alpha[y * codedWidth + x] = static_cast<std::uint8_t>(row[x / 2] >> (x % 2 * 8));
        if (codedWidth % 2 != 0 && row[pairsPerRow - 1] >> 8 != 0)
            return Failure {"alpha row " + std::to_string(y) + " has a non-zero padding byte"};
    }
    return alpha;
}

// The pixel count comes from rgb565, so for alpha types the alpha plane must hold at least as many
// entries.
void ComposePixels(Picture& picture)
{
    const PixelLayout& layout = LayoutOf(picture.header.pixelType);
    const std::size_t count = picture.rgb565.size();
    picture.pixels.assign(count * layout.bytesPerPixel, 0);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* pixel = picture.pixels.data() + i * layout.bytesPerPixel;
        const std::uint16_t v = picture.rgb565[i];
        if (layout.rgb565 >= 0) {
            pixel[layout.rgb565] = static_cast<std::uint8_t>(v);
            pixel[layout.rgb565 + 1] = static_cast<std::uint8_t>(v >> 8);
        } else {
            pixel[layout.red] = Red(v);
            pixel[layout.green] = Green(v);
            pixel[layout.blue] = Blue(v);
        }
        if (layout.alpha >= 0)
            pixel[layout.alpha] = picture.alpha[i];
    }
}

// Types with 8-bit channels end with an empty rgb565, so composing such a picture afterwards would
// empty its pixels too.
void SplitPixels(Picture& picture)
{
    const PixelLayout& layout = LayoutOf(picture.header.pixelType);
    const std::size_t count = picture.pixels.size() / layout.bytesPerPixel;
    picture.rgb565.clear();
    picture.alpha.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pixel = picture.pixels.data() + i * layout.bytesPerPixel;
        if (layout.rgb565 >= 0)
            picture.rgb565.push_back(static_cast<std::uint16_t>(pixel[layout.rgb565] | pixel[layout.rgb565 + 1] << 8));
        if (layout.alpha >= 0)
            picture.alpha.push_back(pixel[layout.alpha]);
    }
}

std::vector<std::uint8_t> ToRgba(const Picture& picture)
{
    const PixelLayout& layout = LayoutOf(picture.header.pixelType);
    const std::size_t width = picture.header.width;
    // The size test is what keeps the reads below inside pixels. The width may be smaller than the
    // coded width, never larger.
    if (width > static_cast<std::size_t>(picture.codedWidth) ||
        picture.pixels.size() != static_cast<std::size_t>(picture.codedWidth) * picture.height * layout.bytesPerPixel)
        return {}; // not a picture of the decoder's
    std::vector<std::uint8_t> rgba(width * picture.height * 4);
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Rows are codedWidth apart in the source but width apart in the result: with 6 and 5,
            // pixel 0 of row 1 is read at index 6 and written at index 5.
            const std::uint8_t* pixel = picture.pixels.data() + (y * picture.codedWidth + x) * layout.bytesPerPixel;
            std::uint8_t* out = rgba.data() + (y * width + x) * 4;
            if (layout.rgb565 >= 0) {
                const auto v = static_cast<std::uint16_t>(pixel[layout.rgb565] | pixel[layout.rgb565 + 1] << 8);
                out[0] = Red(v);
                out[1] = Green(v);
                out[2] = Blue(v);
            } else {
                out[0] = pixel[layout.red];
                out[1] = pixel[layout.green];
                out[2] = pixel[layout.blue];
            }
            // Types without alpha come out opaque.
            out[3] = layout.alpha >= 0 ? pixel[layout.alpha] : 0xFF;
        }
    }
    return rgba;
}

} // namespace QmgTest
