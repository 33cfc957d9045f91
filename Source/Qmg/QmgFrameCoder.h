#pragma once
// The animation frame coder. Frame 1 goes through the block coder; every later frame is coded
// against the previous frame's reconstruction in 16x16 macroblocks (skip, copy, inter with a
// motion vector, or intra), each of whose 4x4 sub-blocks picks a spatial or temporal prediction.
//
// Macroblock codes:
//   0                                        intra: sub-blocks follow with 2-bit modes
//   1 0 1                                    inter, vector (0, 0): 3-bit modes follow
//   1 0 0, dx + 127 (8 bits), dy + 63 (7), 0 inter with the vector: 3-bit modes follow
//   1 0 0, dx + 127 (8 bits), dy + 63 (7), 1 copy of the previous frame's block at the vector
//   1 1                                      skip: the previous frame's block in place
// Sub-block modes: 0 left, 1 above, 2 above-left, 4 previous frame in place, 6 previous frame
// at the vector; 3, 5, 7 are 0, 4, 6 with every residual zero (intra: 0, 1, 2, 3).

#include <cstdint>
#include <vector>

struct QmgEncodeContext;

struct QmgFramePlane {
    std::uint16_t* current = nullptr;        // the frame, reconstructed in place
    const std::uint16_t* previous = nullptr; // the previous frame's reconstruction
    int width = 0;                           // in values (alpha: pairs per row)
    int height = 0;
    bool alpha = false; // alpha pairs: alpha book, no class bits, no key check, byte-wise costs
    int level = 0;
    std::uint8_t* classes = nullptr; // colour: 0 or 7 per 4x4 block; the key check may clear them
    bool keyEnabled = false;
    std::uint16_t key = 0;
    int rangeX = 0;
    int rangeY = 0;
};

struct QmgFrameStreams {
    std::vector<std::uint8_t> bits;     // flushed and padded to a multiple of 4 bytes
    std::vector<std::uint16_t> escapes; // an even number of values
};

// Codes one plane against the previous frame. False when a stream overflowed.
bool QmgCodeFrameDifference(const QmgFramePlane& plane, QmgFrameStreams* streams);

// Codes the context's frame into *image (24-byte header space first) and makes its
// reconstruction the animation's previous frame; *raw tells whether the colour part is raw.
bool QmgCodeAnimationFrame(QmgEncodeContext* context, std::vector<std::uint8_t>* image, bool* raw);
