#pragma once
// The lossless run/LZ coder: the run stage turns a plane of bytes into a palette of frequent
// 32-bit words, an index stream, a run stream and literal words; the LZ stage (QmgLzStage.h)
// codes that stream again when it comes out no longer.

#include <cstddef>
#include <cstdint>
#include <vector>

struct QmgEncodeContext;

inline constexpr std::size_t kQmgMaxPalette = 508;

// Run stage over `bytes` bytes of plane; the stream replaces *out.
void QmgRunStage(const std::uint8_t* plane, std::size_t bytes, std::vector<std::uint8_t>* out);

// Codes one plane: the run stage, then the LZ stage over a stream of 48 bytes or more when that
// is not longer. *lzApplied tells which. Returns false when the LZ stage failed.
bool QmgCodeRunPlane(const std::uint8_t* plane, std::size_t bytes, std::vector<std::uint8_t>* out, bool* lzApplied,
                     int lzThreads = 1);

// Codes the image's planes for its pixel type into a buffer whose first header-length bytes
// are left for the header; *raw tells whether the colour part is stored as it is.
bool QmgCodeRuns(QmgEncodeContext* context, std::vector<std::uint8_t>* image, bool* raw);

// 255-escaped number: value / 255 bytes of 255, then value mod 255.
inline void QmgPutEscaped(std::vector<std::uint8_t>* out, std::size_t value)
{
    for (; value >= 255; value -= 255)
        out->push_back(255);
    out->push_back(std::uint8_t(value));
}
