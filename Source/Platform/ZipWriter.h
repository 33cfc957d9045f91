#pragma once

// Writes ZIP archives (deflate with CRC-32) for the theme file and the ormo application package.
//
// One object per archive: Create or Open, add entries, Close. Entries appear in the order they
// were added. The files added are read when the archive is closed, so they must stay in place
// until then. Names in the archive use "/" between folders; a "\" in a given name becomes "/".
// Every operation returns false on failure; after a failure Close still releases the archive
// but reports false, and an archive that did not close cleanly leaves no file behind (an
// existing file at the path is then as it was).

#include "Platform/AtomicFile.h"

#include <filesystem>
#include <string>
#include <string_view>

struct zip;

enum class ZipCompression {
    Store,   // level 0: the bytes as they are
    Deflate, // the library's default deflate level
};

class ZipWriter {
public:
    ZipWriter() = default;
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // A new, empty archive at path; an existing file there is replaced only when Close succeeds.
    [[nodiscard]] bool Create(const std::filesystem::path& path);
    // An existing archive, its entries kept, for adding more.
    [[nodiscard]] bool Open(const std::filesystem::path& path);

    // A file under its own name alone (no folder part), stored; a folder gives a folder entry.
    [[nodiscard]] bool AddWithOwnName(const std::filesystem::path& file);
    // A file on disk under name, which may hold folder parts.
    [[nodiscard]] bool AddFile(const std::filesystem::path& file, std::string_view name,
                               ZipCompression compression = ZipCompression::Deflate);
    // Bytes held in memory under name (a copy is kept until the close).
    [[nodiscard]] bool AddBytes(std::string_view bytes, std::string_view name,
                                ZipCompression compression = ZipCompression::Deflate);
    // A folder entry: name with a trailing "/".
    [[nodiscard]] bool AddFolder(std::string_view name);

    // Writes the entries and the central directory. True only when the archive is complete.
    [[nodiscard]] bool Close();
    // Why the archive file could not be made or written, when the system said so; else Other.
    FileWriteError LastWriteError() const { return m_lastWriteError; }

    // The archive's name for a given name: "\" made "/".
    static std::string ArchiveName(std::string_view name);

private:
    bool AddSource(struct zip_source* source, std::string_view name, ZipCompression compression);
    void RemoveTemporary();

    zip* m_archive = nullptr;
    std::filesystem::path m_target;    // where Create's archive goes on a clean close
    std::filesystem::path m_temporary; // where it is built until then
    bool m_bFailed = false;
    FileWriteError m_lastWriteError = FileWriteError::None;
};
