// Inputs the fuzzer once found faults with, kept in tests/Fuzz/regressions/QmgEncodeImageFuzz and
// replayed here on every run, so the sanitizer build catches a fault that comes back.

#include "Fuzz/QmgFuzzInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(QmgFuzzRegressionTest, KeptInputsEncodeCleanly)
{
    const std::filesystem::path folder =
        std::filesystem::path(VELUNOR_TEST_SOURCE_DIR) / "Fuzz" / "regressions" / "QmgEncodeImageFuzz";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        EncodeFuzzInput(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}
