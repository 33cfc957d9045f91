#include "Export/ExportFolders.h"

#include "Platform/StoredPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace {

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathAt != path.end();
}

bool FlushToDisk(const std::filesystem::path& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

bool IsPlainFile(const std::filesystem::directory_entry& entry)
{
    std::error_code ec;
    return entry.symlink_status(ec).type() == std::filesystem::file_type::regular;
}

} // namespace

bool DeleteFolderTree(const std::filesystem::path& folder)
{
    if (folder.empty() || folder.is_relative() || folder.relative_path().empty() ||
        folder.lexically_normal().relative_path().empty())
        return false;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return !ec;
}

bool IsBareName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::optional<std::filesystem::path> ThemeDataFile(const std::filesystem::path& folder, std::string_view name)
{
    const std::optional<std::filesystem::path> path = ResolveStoredName(folder, name);
    if (!path)
        return std::nullopt;
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(*path, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec))
        return std::nullopt;
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, ec);
    if (ec || !IsInside(real, realFolder))
        return std::nullopt;
    return path;
}

bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::error_code ec;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

std::vector<std::filesystem::directory_entry> PlainFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::directory_entry> files = SortedEntries(folder);
    std::erase_if(files, [](const std::filesystem::directory_entry& entry) { return !IsPlainFile(entry); });
    return files;
}

bool CopyFolderFiles(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::error_code ec;
    std::filesystem::create_directories(target, ec);
    if (ec)
        return false;
    for (const auto& entry : PlainFilesIn(source)) {
        if (!CopyFileReplacing(entry.path(), target / entry.path().filename()))
            return false;
    }
    return true;
}

bool CopyFolderTree(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(source, ec))
        return false;
    std::filesystem::create_directories(target, ec);
    if (ec)
        return false;
    for (const auto& entry : SortedEntries(source)) {
        const std::filesystem::path to = target / entry.path().filename();
        const std::filesystem::file_type type = entry.symlink_status(ec).type();
        if (type == std::filesystem::file_type::directory) {
            if (!CopyFolderTree(entry.path(), to))
                return false;
        } else if (type == std::filesystem::file_type::regular && !std::filesystem::exists(to, ec)) {
            if (!CopyFileReplacing(entry.path(), to))
                return false;
        }
    }
    return true;
}

bool ReplaceFileDurably(const std::filesystem::path& finished, const std::filesystem::path& target)
{
    if (!FlushToDisk(finished, O_RDONLY))
        return false;
    std::error_code ec;
    std::filesystem::rename(finished, target, ec);
    if (ec)
        return false;
    // The new name is only on the disk once its folder is: without it a crash may bring back the
    // old file, which is no loss, so a failure here is not reported.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    (void)FlushToDisk(folder, O_RDONLY | O_DIRECTORY);
    return true;
}
