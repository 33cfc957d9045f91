#pragma once

// The LZ stage over a run-stage stream: 16-bit symbols copied in pairs from an earlier distance
// and corrected by XOR codes, in groups of 4 pairs. A 12-byte head (coded length, control stream
// length, byte stream length), the control bit stream, the byte stream, the value stream of 16-bit
// values running to the end of the part.

#include "QmgTestDecoder.h"

namespace QmgTest {

// The bytes that an LZ stream filling stream exactly codes.
Result<std::vector<std::uint8_t>> DecodeLzStage(std::span<const std::uint8_t> stream);

} // namespace QmgTest
