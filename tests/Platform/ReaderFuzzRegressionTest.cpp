// Inputs the fuzzers of the Platform readers once found faults with, kept in
// tests/Fuzz/regressions/<target> and replayed here on every run, so that a fault that comes back
// fails a test (and the sanitizer build sees it).

#include "Fuzz/ReaderFuzzInputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using FuzzInput = void (*)(const std::uint8_t*, std::size_t);

int ReplayKeptInputs(const char* target, FuzzInput input)
{
    const std::filesystem::path folder =
        std::filesystem::path(VELUNOR_TEST_SOURCE_DIR) / "Fuzz" / "regressions" / target;
    int inputs = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        input(bytes.data(), bytes.size());
        ++inputs;
    }
    return inputs;
}

} // namespace

TEST(ReaderFuzzRegressionTest, KeptInputsAreReadOrRefusedCleanly)
{
    struct Target {
        const char* name;
        FuzzInput input;
    };
    constexpr Target kTargets[] = {
        {"XlsReportFuzz", XlsReportFuzzInput},
        {"FlashMovieFuzz", FlashMovieFuzzInput},
    };
    for (const Target& target : kTargets)
        EXPECT_GT(ReplayKeptInputs(target.name, target.input), 0) << target.name;
}
