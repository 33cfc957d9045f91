#pragma once
// For tests: the pixels a decoder must rebuild from a lossy image, taken from the encoder's own
// state after coding, so that tests can check a decoder without a second copy of the coders.

#include "Qmg/QmgEncoder.h"

#include <cstdint>
#include <vector>

struct QmgReconstruction {
    int width = 0; // coded width, extra columns included
    int height = 0;
    std::vector<std::uint16_t> color; // RGB565, width x height
    std::vector<std::uint8_t> alpha;  // width x height; empty for pixel types without alpha
};

// QmgEncodeImage that also fills *reconstruction for a lossy image (left empty when lossless).
unsigned char* QmgEncodeImageReconstructed(const void* data, std::int32_t size, std::int32_t* outSize,
                                           QmgEncodeOptions options, QmgReconstruction* reconstruction);

// The reconstruction of the animation's last encoded frame (its previous-frame planes). The
// record keeps no pixel type, so its alpha plane comes back whatever the frames' type.
void QmgAnimationReconstruction(const QmgAnimation* animation, QmgReconstruction* reconstruction);
