#pragma once
// The image decoders of the encoder's input: format detection, size, and whole-image decoding
// into one of the layouts of QmgFormat.h. Input is read only.

#include "Qmg/QmgFormat.h"

#include <cstddef>
#include <cstdint>

struct QmgImageHeader {
  int format = 0;  // QmgInputFormat: BMP, PNG, GIF or JPEG
  int width = 0;   // 1..65535
  int height = 0;  // 1..65535
  bool hasAlpha = false;  // PNG only: an alpha channel or transparency information
};

// Detects the format and reads the size. Returns 0, QMG_ERR_UNKNOWN_FORMAT, or the format's
// decode error when its header is broken or the size is outside 1..65535.
int QmgReadImageHeader(const std::uint8_t* data, std::size_t size, QmgImageHeader* header);

// Decodes the whole image: header.height rows `stride` bytes apart, each starting with
// header.width pixels of `layout`; bytes past them are not touched. A layout without alpha
// keeps the colour of transparent pixels. Returns 0, the format's decode error, or
// QMG_ERR_OUT_OF_MEMORY.
int QmgDecodeImage(const std::uint8_t* data, std::size_t size, const QmgImageHeader& header,
                   QmgLayout layout, std::uint8_t* destination, std::size_t stride);
