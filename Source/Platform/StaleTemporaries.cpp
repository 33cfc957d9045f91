#include "Platform/StaleTemporaries.h"

#include "Platform/TemporaryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace fs = std::filesystem;

namespace {

bool IsStale(const fs::path& file)
{
    const long owner = TemporaryOwner(file.filename().string());
    if (owner == 0 || owner == ::getpid())
        return false;
    struct stat status { };
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    // EPERM means the id belongs to someone's running process: not ours to judge.
    return ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
}

} // namespace

int RemoveStaleTemporaries(const fs::path& folder, FolderDepth depth)
{
    int removed = 0;
    std::error_code code;
    const auto take = [&removed](const fs::directory_entry& entry) {
        if (IsStale(entry.path()) && ::unlink(entry.path().c_str()) == 0)
            ++removed;
    };
    if (depth == FolderDepth::ThisFolder) {
        for (fs::directory_iterator walk(folder, code), end; !code && walk != end; walk.increment(code))
            take(*walk);
    } else {
        for (fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, code), end;
             !code && walk != end; walk.increment(code))
            take(*walk);
    }
    return removed;
}
