#pragma once
// The QMG stream, as this encoder writes it. Numbers are little-endian (only the helpers below
// know the byte order); bit streams are filled most significant bit first.
//
// Header: 12 bytes (still image, pixel type without alpha), 16 (still image with alpha),
// 24 (animation frame).
//   offset size  content
//   0      2     "QM"
//   2      1     version 11
//   3      1     pixel type 0..7 (kQmgPixelTypes)
//   4      1     flags A: 0x80 animation frame, 0x40 a key option was set, 0x20 colour part raw,
//                0x1F level used
//   5      1     flags B: 0x80 block coder in escape mode (still images), 0x40 colour (or single)
//                stream LZ-coded, 0x20 alpha stream LZ-coded (both run/LZ coder only),
//                0x07 coder: 0 block or frame coder, 1 run/LZ coder
//   6      2     width without the extra columns
//   8      2     height
//   10     1     extra columns appended to every coded row (0..64)
//   11     1     0
//   12     4     16/24-byte headers: block and frame coder: offset of the alpha part from byte 0
//                (the buffer length when there is none); run/LZ coder: length of the colour part
//                alone; 0 where no part follows
//   16     2     frames: frame count
//   18     2     frames: this frame's number, from 1
//   20     2     frames: duration
//   22     1     frames: repeat
//   23     1     frames: 0
//
// Coded width W = width + extra columns. Colour plane: RGB565, W x H values. Alpha plane: one
// byte per pixel, rows padded to an even length, read as (W + 1) / 2 pairs per row (the left
// pixel in the low byte). Run/LZ pixel plane: pixels in the pixel type's own layout.
//
// Block coder part (still image, animation frame 1), offsets from the part's start (the image
// buffer's start for the colour part, whose first bytes are the header):
//   h      4     offset of the class stream          h = header length, 0 for the alpha part
//   h+4    4     offset of the word list
//   h+8          main bit stream, zero-padded to a multiple of 4 bytes
//                class bit stream (3-bit length classes), zero-padded to a multiple of 4 bytes
//                word list: u16 per block its zero mask, then its escaped values; even count
// Frame coder part (animation frame 2 and later):
//   colour: 24 offset of the escape list from byte 0; 28 zero; 32 bit stream (padded to 4);
//           escape list of u16, even count
//   alpha:  0 part length; 4 offset of the escape list from the part's start; 8 bit stream;
//           escape list
// Run stage stream:
//   0 palette count P, 4 index stream length I, 8 run stream length R, 12 literal count C,
//   16 palette (u32 x P), index stream (I bytes), run stream (R bytes), literals (u32 x C)
// LZ stream:
//   0 input length, 4 control stream length L1, 8 byte stream length L2, 12 control stream,
//   12 + L1 byte stream, 12 + L1 + L2 value stream (u16, even count)

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::uint8_t kQmgVersion = 11;
inline constexpr int kQmgStillHeaderLength = 12;
inline constexpr int kQmgAlphaHeaderLength = 16;
inline constexpr int kQmgFrameHeaderLength = 24;
inline constexpr int kQmgMaxLevel = 25;
inline constexpr int kQmgMaxDither = 5;
inline constexpr int kQmgMaxExtraColumns = 64;
inline constexpr int kQmgMaxDimension = 65535;
// Work budget: a call refuses coded images of more pixels (as out of memory) so that every
// size below stays far inside 32 bits and the working memory stays bounded.
inline constexpr std::uint64_t kQmgMaxPixels = std::uint64_t(1) << 24;

// Layouts the image decoders deliver.
enum class QmgLayout { Rgb565, Rgb888, Rgb565Alpha, Rgba };

struct QmgPixelTypeRow {
    int bytesPerPixel;
    bool hasAlpha;
    QmgLayout layout; // what the decoders deliver for this type
};

// Pixel types, by number: byte order of one pixel in the comment.
// clang-format off
inline constexpr QmgPixelTypeRow kQmgPixelTypes[8] = {
    {2, false, QmgLayout::Rgb565},       // 0 RGB565 as a 16-bit number
    {3, false, QmgLayout::Rgb888},       // 1 R, G, B
    {3, false, QmgLayout::Rgb888},       // 2 B, G, R
    {3, true, QmgLayout::Rgb565Alpha},   // 3 RGB565 low, high, A
    {3, true, QmgLayout::Rgb565Alpha},   // 4 A, RGB565 low, high
    {4, true, QmgLayout::Rgba},          // 5 A, R, G, B
    {4, true, QmgLayout::Rgba},          // 6 R, G, B, A
    {4, true, QmgLayout::Rgba},          // 7 B, G, R, A
};
// clang-format on

inline int QmgLayoutBytes(QmgLayout layout)
{
    switch (layout) {
    case QmgLayout::Rgb565:
        return 2;
    case QmgLayout::Rgb888:
        return 3;
    case QmgLayout::Rgb565Alpha:
        return 3;
    case QmgLayout::Rgba:
        return 4;
    }
    return 4;
}

inline void PutU16LE(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
inline void PutU32LE(std::uint8_t* p, std::uint32_t v)
{
    PutU16LE(p, v & 0xFFFF);
    PutU16LE(p + 2, v >> 16);
}
inline std::uint16_t GetU16LE(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}
inline std::uint32_t GetU32LE(const std::uint8_t* p)
{
    return GetU16LE(p) | std::uint32_t(GetU16LE(p + 2)) << 16;
}
inline void AppendU16LE(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
inline void AppendU32LE(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    AppendU16LE(out, v & 0xFFFF);
    AppendU16LE(out, v >> 16);
}
// Zero bytes until the length is a multiple of 4.
inline void PadTo4(std::vector<std::uint8_t>& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// RGB565 helpers: reduction drops the low bits, expansion leaves them zero.
inline std::uint16_t QmgPack565(int r, int g, int b)
{
    return std::uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}
inline int QmgRed8(std::uint16_t v)
{
    return (v >> 8) & 0xF8;
}
inline int QmgGreen8(std::uint16_t v)
{
    return (v >> 3) & 0xFC;
}
inline int QmgBlue8(std::uint16_t v)
{
    return (v & 0x1F) << 3;
}

// What the header says besides bytes 12-15, which the coder writes with its data.
struct QmgHeaderFields {
    int pixelType = 0;
    bool keyUsed = false;
    bool raw = false;
    int level = 0;
    bool escapeMode = false; // still images only
    bool colorLz = false;
    bool alphaLz = false;
    int coder = 0; // 0 block or frame coder, 1 run/LZ coder
    int width = 0; // without the extra columns
    int height = 0;
    int extraColumns = 0;
    bool animationFrame = false;
    int frameCount = 0;
    int frameNumber = 0;
    int duration = 0;
    int repeat = 0;
};

// Writes bytes 0-11 (and 16-23 of a frame) into a buffer of at least the header's length.
void QmgWriteHeader(std::uint8_t* header, const QmgHeaderFields& fields);
