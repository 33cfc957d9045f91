#pragma once

// The frame coder's parts (frames 2 and later): a plane of 16-bit values (RGB565 pixels, or pairs
// of alpha bytes) in 16 x 16 macroblocks predicted from the previous frame or within the frame,
// on one bit stream with a list of escaped values.

#include "QmgTestDecoder.h"
#include "QmgTestPlane.h"

namespace QmgTest {

// The colour part of a frame: frame runs from the frame header to the colour part's end.
Result<CodedPlane> DecodeFrameColourPart(std::span<const std::uint8_t> frame, const PlaneFormat& format,
                                         std::span<const std::uint16_t> previous);

// The alpha part of a frame: part begins at the alpha part and may run on past its end.
Result<CodedPlane> DecodeFrameAlphaPart(std::span<const std::uint8_t> part, const PlaneFormat& format,
                                        std::span<const std::uint16_t> previous);

} // namespace QmgTest
