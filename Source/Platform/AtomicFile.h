#pragma once

#include <filesystem>
#include <string_view>

// Writes bytes to a file so that readers see either the old content or the whole new one: the
// bytes go to a temporary file in the same folder, which is flushed and then renamed over the
// target. Returns false when any step failed; the temporary file is then removed and an existing
// target is untouched.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Reads a whole file into bytes; false when it cannot be opened or read (or is not a file).
[[nodiscard]] bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes);
