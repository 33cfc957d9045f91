#pragma once

// One fuzz input through the QMG animation entry points. The first eight bytes choose the
// animation (size, pixel type, frame count, search ranges) and the encoder options; the rest is
// a sequence of frames, each a 24-bit little-endian length and that many bytes of an image file.
// Shared by the libFuzzer target and the replay of kept inputs.

#include "Qmg/QmgEncoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void QmgAnimationFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8 || size > 0x7FFFFFFF)
        return;
    const std::int32_t width = data[0] % 64 + 1;
    const std::int32_t height = data[1] % 64 + 1;
    const std::int32_t frames = data[2] % 6 + 1;
    QmgEncodeOptions options;
    options.mode = 0; // animations are lossy only
    options.pixelType = data[3] & 7;
    options.level = data[4] % 26;
    options.ditherStrength = data[5] % 6;
    options.keyEnabled = data[6] & 1;
    options.keyReplace = (data[6] >> 1) & 1;
    options.keyColor = 0xFF00FF;
    options.keyTarget = 0xF81F;
    QmgAnimation* animation =
        QmgCreateAnimation(width, height, options.pixelType, frames, 1, data[7] % 130, (data[7] >> 1) % 66, 100, 0);
    if (!animation)
        return;
    for (std::size_t at = 8; at + 3 <= size;) {
        std::size_t length = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
        at += 3;
        if (length > size - at)
            length = size - at;
        std::int32_t outSize = 0;
        unsigned char* frame =
            QmgEncodeAnimationFrame(data + at, static_cast<std::int32_t>(length), animation, &outSize, options);
        if (frame != nullptr && outSize < 24)
            std::abort();
        std::free(frame);
        at += length;
    }
    QmgFreeAnimation(animation);
}
