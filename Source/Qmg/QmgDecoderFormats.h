#pragma once
// One decoder per input format, each delivering 8-bit RGBA; shared by QmgImageDecoder only.

#include <cstddef>
#include <cstdint>
#include <vector>

enum class QmgDecodeResult { Ok, Corrupt, OutOfMemory };

struct QmgRgbaImage {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> rgba;  // width x height x 4, row-major; empty after a header read
};

// headerOnly: read the size (and for PNG the transparency) without decoding pixels.
QmgDecodeResult QmgDecodeBmp(const std::uint8_t* data, std::size_t size, bool headerOnly,
                             QmgRgbaImage* image);
QmgDecodeResult QmgDecodePng(const std::uint8_t* data, std::size_t size, bool headerOnly,
                             QmgRgbaImage* image);
QmgDecodeResult QmgDecodeGif(const std::uint8_t* data, std::size_t size, bool headerOnly,
                             QmgRgbaImage* image);
QmgDecodeResult QmgDecodeJpeg(const std::uint8_t* data, std::size_t size, bool headerOnly,
                              QmgRgbaImage* image);

// Checks the size against 1..65535 and the work budget, then sizes the pixels (zero-filled).
QmgDecodeResult QmgAllocateRgba(QmgRgbaImage* image);
// Checks only the size against 1..65535.
bool QmgValidImageSize(std::int64_t width, std::int64_t height);
