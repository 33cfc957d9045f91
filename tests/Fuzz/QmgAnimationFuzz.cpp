// libFuzzer target: QmgCreateAnimation, QmgEncodeAnimationFrame and QmgFreeAnimation over
// arbitrary bytes (see QmgAnimationFuzzInput.h).

#include "Fuzz/QmgAnimationFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QmgAnimationFuzzInput(data, size);
    return 0;
}
