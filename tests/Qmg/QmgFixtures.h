#pragma once
// Small image files made in memory for the encoder tests: PNG, JPEG and GIF through their
// libraries, BMP written by hand, and helpers to call the encoder and read its output.

#include "Qmg/QmgEncoder.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Pixels are RGBA, row-major.
struct TestImage {
    int width = 0;
    int height = 0;
    Bytes rgba;
};

TestImage FlatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
TestImage NoiseImage(int width, int height, std::uint32_t seed);
// Smooth gradients with mild noise, like a photo.
TestImage PhotoImage(int width, int height, std::uint32_t seed);

enum class PngKind { Rgb, Rgba, TransparentColor };
Bytes MakePng(const TestImage& image, PngKind kind = PngKind::Rgb);
Bytes MakeJpeg(const TestImage& image, bool progressive = false);
// One palette index per pixel (image.rgba unused); a transparent index of -1 means none.
Bytes MakeGif(int width, int height, const Bytes& indices, const std::vector<std::uint32_t>& palette,
              int transparentIndex = -1);
Bytes MakeBmp(const TestImage& image, int bitsPerPixel = 24); // 24 or 32 bits, bottom-up

// Encoder calls returning owned bytes (empty on failure).
Bytes EncodeStill(const Bytes& file, const QmgEncodeOptions& options);
Bytes EncodeFrame(const Bytes& file, QmgAnimation* animation, const QmgEncodeOptions& options);

QmgEncodeOptions Lossless(int pixelType);
QmgEncodeOptions Lossy(int pixelType, int level = 0);

// A readable bit string ("1 0 11", spaces ignored) as bytes, most significant bit first,
// zero-padded to a multiple of `align` bytes.
Bytes BitsToBytes(const std::string& bits, std::size_t align = 4);
Bytes Concat(std::initializer_list<Bytes> parts);
Bytes U32(std::uint32_t value);
Bytes U16s(std::initializer_list<std::uint16_t> values);
inline std::uint32_t GetU32(const std::uint8_t* p)
{
    return std::uint32_t(p[0] | p[1] << 8 | p[2] << 16) | std::uint32_t(p[3]) << 24;
}
inline std::uint16_t GetU16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}
