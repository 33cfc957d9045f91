#pragma once

// What the block and frame stages share: the shape of the 16-bit plane they rebuild.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QmgTest {

struct PlaneFormat {
    int width = 0;  // in values: pixels for colour, pairs of alpha bytes for alpha
    int height = 0;
    int level = 0;            // a non-zero level gives colour blocks a class bit
    bool alpha = false;       // alpha book, no class bits, no escape mode
    bool escapeMode = false;  // block coder, colour only
};

struct CodedPlane {
    std::vector<std::uint16_t> values;  // width x height, row-major
    std::size_t end = 0;                // the part's end, from the start of the span it was read from
};

} // namespace QmgTest
