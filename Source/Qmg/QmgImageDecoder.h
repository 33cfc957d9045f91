#pragma once
// The image decoders of the encoder's input: format detection, size, and whole-image decoding
// into one of the layouts of QmgFormat.h. Input is read only.

#include "Qmg/QmgFormat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct QmgImageHeader {
    int format = 0;        // QmgInputFormat: BMP, PNG, GIF or JPEG
    int width = 0;         // 1..65535
    int height = 0;        // 1..65535
    bool hasAlpha = false; // PNG only: an alpha channel or transparency information
};

// Detects the format and reads the size. Returns 0, QMG_ERR_UNKNOWN_FORMAT, or the format's
// decode error when its header is broken or the size is outside 1..65535.
int QmgReadImageHeader(const std::uint8_t* data, std::size_t size, QmgImageHeader* header);

struct QmgRgbaImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<std::uint8_t> rgba; // width x height x 4, row-major; empty after a header read
};

// Decodes the whole image into 8-bit RGBA. Returns 0, the format's decode error, or
// QMG_ERR_OUT_OF_MEMORY (also beyond the work budget).
int QmgDecodeImage(const std::uint8_t* data, std::size_t size, const QmgImageHeader& header, QmgRgbaImage* image);

// Writes the pixels in `layout`: image.height rows `stride` bytes apart, each starting with
// image.width pixels; bytes past them are not touched. A layout without alpha keeps the colour
// of transparent pixels.
void QmgPackImage(const QmgRgbaImage& image, QmgLayout layout, std::uint8_t* destination, std::size_t stride);
