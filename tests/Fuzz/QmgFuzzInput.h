#pragma once

// One fuzz input through the QMG encoder: the first four bytes choose the options, so that every
// coder and pixel type is reached; the rest is the image file. Shared by the libFuzzer target and
// the unit test that replays the inputs kept in tests/Fuzz/regressions.

#include "Qmg/QmgEncoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void EncodeFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4 || size > 0x7FFFFFFF)
        return;
    QmgEncodeOptions options;
    options.mode = data[0] & 1;
    options.pixelType = (data[0] >> 1) & 7;
    options.autoLevel = (data[0] >> 4) & 1;
    options.keyEnabled = (data[0] >> 5) & 1;
    options.keyReplace = (data[0] >> 6) & 1;
    options.level = data[1] % 26;
    options.ditherStrength = data[2] % 6;
    options.extraColumns = data[3] % 65 < 8 ? data[3] % 65 : 0;
    options.extraFill = data[3];
    options.keyColor = 0xFF00FF;
    options.keyTarget = 0xF81F;
    const std::uint8_t* file = data + 4;
    const auto length = static_cast<std::int32_t>(size - 4);

    QmgImageInfo info;
    QmgGetImageInfo(file, length, &info);
    std::int32_t outSize = 0;
    unsigned char* qmg = QmgEncodeImage(file, length, &outSize, options);
    if (qmg != nullptr && outSize < 12)
        std::abort();
    std::free(qmg);
}
