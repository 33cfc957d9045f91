#pragma once

// What the block and frame stages share: the shape of the 16-bit plane they rebuild.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QmgTest {

struct PlaneFormat {
    int width = 0; // in values: pixels for colour, pairs of alpha bytes for alpha
    int height = 0;
    int level = 0;           // a non-zero level gives colour blocks a class bit
    bool alpha = false;      // alpha book, no class bits, no escape mode
    bool escapeMode = false; // block coder, colour only
};

// Where spatial mode 0 (left), 1 (above) or 2 (above-left) finds its neighbour: dx columns to the
// left and dy rows up. A neighbour outside the plane gives no prediction.
struct Neighbour {
    int dx;
    int dy;
};
constexpr Neighbour SpatialNeighbour(int mode)
{
    return {mode == 1 ? 0 : 1, mode == 0 ? 0 : 1};
}

struct CodedPlane {
    std::vector<std::uint16_t> values; // width x height, row-major
    std::size_t end = 0;               // the part's end, from the start of the span it was read from
};

} // namespace QmgTest
