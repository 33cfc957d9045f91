// libFuzzer target: see DataFuzzInputs.h.

#include "Fuzz/DataFuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImageImportFuzzInput(data, size);
    return 0;
}
