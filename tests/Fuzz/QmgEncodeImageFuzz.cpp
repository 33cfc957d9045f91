// libFuzzer target: QmgEncodeImage and QmgGetImageInfo over arbitrary bytes. The first four
// bytes choose the options, so that every coder and pixel type is reached; the rest is the file.

#include "Qmg/QmgEncoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4 || size > 0x7FFFFFFF)
        return 0;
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
    return 0;
}
