#pragma once

// The byte order of each pixel type and the conversions between the planes of a picture.

#include "QmgTestDecoder.h"

namespace QmgTest {

struct PixelLayout {
    int bytesPerPixel;
    int alpha;  // byte of the alpha value; -1 without alpha
    int rgb565; // byte of the RGB565 low byte, the high byte following; -1 for 8-bit channels
    int red;    // bytes of the 8-bit channels; -1 for the RGB565 types
    int green;
    int blue;
};

const PixelLayout& LayoutOf(int pixelType);

// Alpha travels as little-endian pairs of neighbouring alpha bytes, the even pixel in the low byte.
inline int PairsPerRow(int codedWidth)
{
    return (codedWidth + 1) / 2;
}

// Little-endian 16-bit words of a byte plane of even length.
std::vector<std::uint16_t> WordsOf(std::span<const std::uint8_t> bytes);

// One alpha byte per pixel from a plane of pairs; fails when the padding byte of an odd-width row
// is not zero.
Result<std::vector<std::uint8_t>> AlphaFromPairs(std::span<const std::uint16_t> pairs, int codedWidth, int height);

// Builds picture.pixels from picture.rgb565 and, for alpha types, picture.alpha.
void ComposePixels(Picture& picture);

// Builds picture.alpha (alpha types) and picture.rgb565 (types 0, 3, 4) from picture.pixels.
void SplitPixels(Picture& picture);

} // namespace QmgTest
