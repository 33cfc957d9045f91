#include "Platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

FileWriteError FromErrno(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return FileWriteError::NoSpace;
    case EACCES:
    case EPERM:
        return FileWriteError::NoPermission;
    case EROFS:
        return FileWriteError::ReadOnly;
    case EFBIG:
        return FileWriteError::TooLarge;
    default:
        return FileWriteError::Other;
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a chain of symbolic links leads to (file itself when it is no link); 0, or the errno
// value of the failure. Renaming over the link would cut it and leave the file it names as it was.
int FollowLinks(const fs::path& file, fs::path& target)
{
    constexpr int kMaxLinks = 40; // as the kernel allows
    target = file;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code code;
        if (!fs::is_symlink(fs::symlink_status(target, code)))
            return 0;
        const fs::path next = fs::read_symlink(target, code);
        if (code)
            return code.value();
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return ELOOP;
}

enum class Flush { ToDisk, No };

bool WriteThroughTemporary(const fs::path& file, std::string_view bytes, Flush flush, SymbolicLink link,
                           FileWriteError* error)
{
    // Beyond the file-size limit write() then fails with EFBIG instead of the signal ending the
    // program with the temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto fail = [error](FileWriteError why) {
        if (error)
            *error = why;
        return false;
    };
    if (error)
        *error = FileWriteError::None;

    fs::path target = file;
    if (link == SymbolicLink::WriteThrough) {
        if (const int reason = FollowLinks(file, target))
            return fail(FromErrno(reason));
    }
    struct stat existing { };
    // A link that is replaced is no file of the user's: its permissions say nothing.
    const bool exists = ::lstat(target.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode);
    // Write permission is asked of the file itself: the rename would replace it without a word
    // (also for root, who passes every access check).
    if (exists && ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return fail(FileWriteError::ReadOnly);
    // A replaced file keeps its permissions; a new one gets the usual ones for the user.
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0644;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return fail(FromErrno(errno));
    // A failed chmod only leaves the stricter mode of mkstemp: not a reason to refuse the save.
    (void)::fchmod(fd, mode);
    bool ok = WriteAll(fd, bytes) && (flush == Flush::No || ::fsync(fd) == 0);
    int reason = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok && ::rename(pattern.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (ok)
        return true;
    ::unlink(pattern.c_str());
    return fail(FromErrno(reason));
}

} // namespace

std::string FileWriteErrorText(FileWriteError error)
{
    switch (error) {
    case FileWriteError::None:
        return {};
    case FileWriteError::NoSpace:
        return "the disk is full";
    case FileWriteError::NoPermission:
        return "you have no permission to write there";
    case FileWriteError::ReadOnly:
        return "the file is read-only";
    case FileWriteError::TooLarge:
        return "the file would be larger than the system allows";
    case FileWriteError::Unreadable:
        return "the file to copy cannot be read";
    case FileWriteError::Other:
        break;
    }
    return "the system could not write it";
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, FileWriteError* error, SymbolicLink link)
{
    return WriteThroughTemporary(file, bytes, Flush::ToDisk, link, error);
}

bool WriteRegeneratedFileAtomically(const fs::path& file, std::string_view bytes, FileWriteError* error)
{
    return WriteThroughTemporary(file, bytes, Flush::No, SymbolicLink::Replace, error);
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target, FileWriteError* error)
{
    std::string bytes;
    if (!ReadWholeFile(source, bytes)) {
        if (error)
            *error = FileWriteError::Unreadable;
        return false;
    }
    return WriteThroughTemporary(target, bytes, Flush::No, SymbolicLink::Replace, error);
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
