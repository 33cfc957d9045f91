#include "Platform/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".tmp";
constexpr std::size_t kRandomLength = 6; // as mkstemp fills them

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

bool Fail(FileWriteError* error, FileWriteError why)
{
    if (error)
        *error = why;
    return false;
}

long OwnerOfTemporary(std::string_view name, std::string_view targetName)
{
    // "." target ".tmp" pid "." random
    if (name.size() < 1 + kMarker.size() + 2 + kRandomLength || name.front() != '.')
        return 0;
    const std::size_t dot = name.size() - kRandomLength - 1;
    if (name[dot] != '.')
        return 0;
    const std::string_view head = name.substr(0, dot);
    const std::size_t marker = head.rfind(kMarker);
    if (marker == std::string_view::npos || marker < 2)
        return 0;
    const std::string_view digits = head.substr(marker + kMarker.size());
    long pid = 0;
    const auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (code != std::errc {} || end != digits.data() + digits.size() || pid <= 0)
        return 0;
    if (!targetName.empty() && head.substr(1, marker - 1) != targetName)
        return 0;
    return pid;
}

} // namespace

FileWriteError FileWriteErrorFromErrno(int code)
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

int FollowSymbolicLinks(const fs::path& file, fs::path& target)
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

bool MayReplace(const fs::path& target, unsigned* mode, unsigned* links, FileWriteError* error)
{
    struct stat existing { };
    // A link that is replaced is no file of the user's: its permissions say nothing.
    const bool exists = ::lstat(target.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode);
    if (exists && ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return Fail(error, FileWriteError::ReadOnly);
    // A replaced file keeps its permissions; a new one gets the usual ones for the user.
    *mode = exists ? (existing.st_mode & 07777) : 0644;
    *links = exists ? static_cast<unsigned>(existing.st_nlink) : 0;
    return true;
}

bool WriteTemporary(const fs::path& target, std::string_view bytes, unsigned mode, Flush flush, fs::path* temporary,
                    FileWriteError* error)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / ("." + target.filename().string() + std::string(kMarker) +
                                     std::to_string(::getpid()) + "." + std::string(kRandomLength, 'X')))
                              .string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return Fail(error, FileWriteErrorFromErrno(errno));
    // A failed chmod only leaves the stricter mode of mkstemp: not a reason to refuse the write.
    (void)::fchmod(fd, static_cast<mode_t>(mode));
    bool ok = WriteAll(fd, bytes) && (flush == Flush::No || ::fsync(fd) == 0);
    int reason = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        return Fail(error, FileWriteErrorFromErrno(reason));
    }
    *temporary = pattern;
    return true;
}

bool OverwriteInPlace(const fs::path& file, std::string_view bytes, FileWriteError* error)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Fail(error, FileWriteErrorFromErrno(errno));
    bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    int reason = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    return ok || Fail(error, FileWriteErrorFromErrno(reason));
}

void FlushFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

long TemporaryOwner(std::string_view name, std::string_view targetName)
{
    if (const long owner = OwnerOfTemporary(name, targetName))
        return owner;
    // libzip builds an archive in a file named after it and a dot and six random characters:
    // beside an archive under one of our temporary names, that file has the same writer.
    if (name.size() <= kRandomLength + 1 || name[name.size() - kRandomLength - 1] != '.')
        return 0;
    return OwnerOfTemporary(name.substr(0, name.size() - kRandomLength - 1), targetName);
}
