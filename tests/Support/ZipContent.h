#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One entry of an archive read back with libzip.
struct ZipEntry {
    std::string name;
    std::uint16_t method = 0; // 0 stored, 8 deflated
    std::string bytes;        // the uncompressed content (empty for a folder entry)
};

// The entries in archive order; empty when the file is no readable archive, or an entry's CRC
// does not match its content.
std::vector<ZipEntry> ReadZipEntries(const std::filesystem::path& archive);
std::vector<std::string> ZipEntryNames(const std::vector<ZipEntry>& entries);
