#include "Platform/FileIdentity.h"

#include "Platform/AtomicFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <utility>

namespace {

// Longer than the coarsest clock tick of the file systems the program's folders may live on.
constexpr std::int64_t kRacyWindow = 50'000'000; // ns

std::int64_t Nanoseconds(const timespec& time)
{
    return std::int64_t {time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                         Nanoseconds(status.st_ctim)};
}

std::int64_t FileClockNow()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

bool HoldsContentReadWith(const FileIdentity& read, std::int64_t readAt, const FileIdentity& now)
{
    return now == read && readAt - std::max(read.modified, read.changed) > kRacyWindow;
}

bool RefreshContent(const std::filesystem::path& path, FileContent& content)
{
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity)
        return false;
    if (HoldsContentReadWith(content.identity, content.readAt, *identity))
        return true;
    FileContent fresh {*identity, FileClockNow(), {}};
    if (!ReadWholeFile(path, fresh.bytes))
        return false;
    if (IdentityOf(path) != identity)
        fresh.readAt = 0;
    content = std::move(fresh);
    return true;
}
