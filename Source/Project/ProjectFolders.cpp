#include "Project/ProjectFolders.h"

#include "Data/DataFolderNames.h"
#include "Platform/AtomicFileSet.h"
#include "Platform/StaleTemporaries.h"
#include "Platform/StoredPath.h"

#include <system_error>

namespace fs = std::filesystem;

bool FolderExists(const fs::path& parent, std::string_view name)
{
    std::error_code error;
    if (parent.empty())
        return fs::is_directory(fs::path(name), error);
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        if (EqualsNoCase(it->path().filename().string(), name) && it->is_directory(error))
            return true;
    }
    return false;
}

fs::path WithTrailingSeparator(const fs::path& folder)
{
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return fs::path(text + "/");
}

bool ReplaceFileWith(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::path temporary = target;
    temporary += ".part";
    fs::remove(temporary, error);
    if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error)) {
        fs::remove(temporary, error);
        return false;
    }
    // A rename replaces a link of the target's name instead of writing through it.
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

bool CopyFolderFilesExcept(const fs::path& from, const fs::path& to, std::initializer_list<std::string_view> except)
{
    std::error_code error;
    bool allCopied = true;
    fs::directory_iterator it(from, error);
    if (error)
        return false;
    for (fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return false;
        if (it->is_symlink(error) || !it->is_regular_file(error))
            continue;
        const std::string name = it->path().filename().string();
        bool skipped = false;
        for (std::string_view skip : except)
            skipped = skipped || EqualsNoCase(name, skip);
        if (!skipped && !ReplaceFileWith(it->path(), to / name))
            allCopied = false;
    }
    return allCopied;
}

bool IsSameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

void TidyProjectFolder(const fs::path& folder, std::string_view projectFile)
{
    // A set that cannot be completed now stays recorded for the next attempt; the reader then sees
    // the files as they are, which the record never leaves mixed beyond what it names.
    (void)CompleteInterruptedReplace(folder, projectFile);
    (void)RemoveStaleTemporaries(folder, FolderDepth::ThisFolder);
    const fs::path themeData = folder / DataFolderNames::kThemeData;
    if (!IsLinkedFolder(themeData))
        (void)RemoveStaleTemporaries(themeData, FolderDepth::WithSubfolders);
}
