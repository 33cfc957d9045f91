#pragma once
// One decoder per input format, each delivering 8-bit RGBA; shared by QmgImageDecoder only.

#include "Qmg/QmgImageDecoder.h"

#include <cstddef>
#include <cstdint>

enum class QmgDecodeResult { Ok, Corrupt, OutOfMemory };

// headerOnly: read the size (and for PNG the transparency) without decoding pixels.
QmgDecodeResult QmgDecodeBmp(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image);
QmgDecodeResult QmgDecodePng(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image);
QmgDecodeResult QmgDecodeGif(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image);
QmgDecodeResult QmgDecodeJpeg(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image);

// Checks the size against 1..65535 and the work budget, then sizes the pixels (zero-filled).
QmgDecodeResult QmgAllocateRgba(QmgRgbaImage* image);
// Checks only the size against 1..65535.
bool QmgValidImageSize(std::int64_t width, std::int64_t height);
