// libFuzzer target: QmgEncodeImage and QmgGetImageInfo over arbitrary bytes.

#include "Fuzz/QmgFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EncodeFuzzInput(data, size);
    return 0;
}
