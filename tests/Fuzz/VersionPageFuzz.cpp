// libFuzzer target: see ReaderFuzzInputs.h.

#include "Fuzz/ReaderFuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VersionPageFuzzInput(data, size);
    return 0;
}
