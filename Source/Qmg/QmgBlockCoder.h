#pragma once
// The lossy block coder: 4x4 blocks with spatial prediction (modes 0 left, 1 above,
// 2 above-left, 3 the whole block equal to its left prediction), residual codes from the code
// books, a 16-bit zero mask per block and 16-bit escapes. Its part is laid out as in
// QmgFormat.h.

#include <cstdint>
#include <vector>

struct QmgEncodeContext;

struct QmgBlockPlane {
    std::uint16_t* values = nullptr; // reconstructed in place
    int width = 0;                   // in values (alpha: pairs per row)
    int height = 0;
    bool alpha = false; // alpha pairs: alpha book, no class bits, no escape mode, no key check
    int level = 0;
    std::uint8_t* classes = nullptr; // colour: 0 or 7 per block; the key check may clear them
    bool keyEnabled = false;
    std::uint16_t key = 0;
    bool escapeMode = false;
};

// Codes one plane into `part`, which receives `leading` zero bytes first (the header space of
// a colour part); offsets inside the part count from its first byte. *raiseEscape tells whether
// escapes outnumbered half the suffix-coded values. False when a stream overflowed; an
// allocation failure throws std::bad_alloc, which the interface turns into an error code.
bool QmgBlockCoder(const QmgBlockPlane& plane, int leading, std::vector<std::uint8_t>* part, bool* raiseEscape);

// Codes the colour plane of a lossy image (again in escape mode when the first pass asks for
// it, still images only), falls back to the raw reconstruction when that is shorter, and
// appends the alpha part for pixel types with alpha. *raw tells about the fallback.
bool QmgCodeBlocks(QmgEncodeContext* context, std::vector<std::uint8_t>* image, bool* raw);
