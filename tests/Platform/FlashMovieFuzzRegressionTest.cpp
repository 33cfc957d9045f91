// Inputs the fuzzer once found faults with, kept in tests/Fuzz/regressions/FlashMovieFuzz and
// replayed here on every run, so the sanitizer build catches a fault that comes back.

#include "Fuzz/ReaderFuzzInputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(FlashMovieFuzzRegressionTest, KeptInputsReadAndDrawCleanly)
{
    const std::filesystem::path folder =
        std::filesystem::path(VELUNOR_TEST_SOURCE_DIR) / "Fuzz" / "regressions" / "FlashMovieFuzz";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        FlashMovieFuzzInput(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}
