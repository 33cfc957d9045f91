#pragma once

// zlib inflation for the deflated movie body and the bitmaps' pixel data.

#include <optional>
#include <span>
#include <vector>

// Inflates up to limit bytes; a stream cut short gives what it held. Nothing when the data is
// not a zlib stream.
std::optional<std::vector<unsigned char>> InflateFlashData(std::span<const unsigned char> compressed,
                                                           std::size_t limit);
