#pragma once

// A file's identity as the kernel keeps it: device, inode, size, modification and change times.
// A write or a rename over a file gives it a new change time (a rename also another inode), which
// no program can set back, unlike the modification time. File times are as coarse as the
// kernel's clock tick, though, so a file may change again within a tick of its last change under
// the same times: an identity stands for the content read with it only when the read began well
// after the file's last change.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0; // ns since the epoch
    std::int64_t changed = 0;  // ns since the epoch
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the regular file at path; nullopt for anything else or nothing.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// Now on the clock of the file times, in ns since the epoch.
std::int64_t FileClockNow();

// Whether a file whose content was read from readAt on (FileClockNow) with identity read, and
// that has identity now, still holds that content.
bool HoldsContentReadWith(const FileIdentity& read, std::int64_t readAt, const FileIdentity& now);

// A file's bytes as read, with its identity and the moment the read began: they stand for the file
// while HoldsContentReadWith says so. A default one stands for no file.
struct FileContent {
    FileIdentity identity;
    std::int64_t readAt = 0;
    std::string bytes;
};

// Brings content up to the regular file at path: kept where it still holds the file's content,
// read again otherwise; a file that changed while it was read is read again the next time. False
// when there is no regular file at path or it cannot be read (content is then unchanged).
[[nodiscard]] bool RefreshContent(const std::filesystem::path& path, FileContent& content);
