#pragma once

// The run/LZ coder's part for one plane. The run stage: a 16-byte head (palette count, index
// stream length, run stream length, literal count), the palette of 32-bit words, the index
// stream, the run stream, the literal words. The LZ stage (QmgTestLzStage.h) may code that
// stream once more.

#include "QmgTestDecoder.h"

namespace QmgTest {

// Rebuilds byteCount bytes of a plane from a run-stage stream that fills stream exactly.
Result<std::vector<std::uint8_t>> DecodeRunStage(std::span<const std::uint8_t> stream, std::size_t byteCount);

// One coded plane filling part exactly: the run-stage stream, or with lz the LZ stream over it.
Result<std::vector<std::uint8_t>> DecodeRunPlane(std::span<const std::uint8_t> part, std::size_t byteCount, bool lz);

} // namespace QmgTest
