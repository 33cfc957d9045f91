#pragma once

// The block coder's part: a plane of 16-bit values (RGB565 pixels, or pairs of alpha bytes) in 4x4
// blocks with spatial prediction. From the start of the coder's buffer: the header space, the
// offsets of the class stream and of the word list (32 bits each, counted from that start), the
// main bit stream, the class stream of 3-bit length classes, the word list of 16-bit zero masks
// and escaped values.

#include "QmgTestDecoder.h"
#include "QmgTestPlane.h"

namespace QmgTest {

// part begins at the coder's buffer start, whose first headerLength bytes belong to the header
// (0 for an alpha part); it may run on past the part's end, which the result reports.
Result<CodedPlane> DecodeBlockPlane(std::span<const std::uint8_t> part, std::size_t headerLength,
                                    const PlaneFormat& format);

} // namespace QmgTest
