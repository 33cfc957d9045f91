#pragma once

// The movie body's and the bitmaps' compressions: zlib for "CWS" movies and bitmap data, LZMA
// (liblzma) for "ZWS" movies.

#include <optional>
#include <span>
#include <vector>

// Inflates up to limit bytes; a stream cut short gives what it held. Nothing when the data is
// not a zlib stream.
std::optional<std::vector<unsigned char>> InflateFlashData(std::span<const unsigned char> compressed,
                                                           std::size_t limit);

// Decodes up to limit bytes of an LZMA stream given as its 5 property bytes and the data; a stream
// cut short gives what it held. Nothing when the properties or the data are not LZMA.
std::optional<std::vector<unsigned char>> DecodeFlashLzma(std::span<const unsigned char> propertiesAndData,
                                                          std::size_t limit);
