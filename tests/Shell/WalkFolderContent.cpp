#include "WalkFolderContent.h"

#include "Model/ThemeDataFiles.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

const std::string* CWalkFolderContent::Bytes(const fs::path& file, const std::string& name)
{
    FileContent& known = m_known[name];
    if (RefreshContent(file, known))
        return &known.bytes;
    m_known.erase(name);
    return nullptr;
}

std::optional<bool> CWalkFolderContent::Holds(const fs::path& folder, const CThemeDataFiles& files,
                                              const std::vector<std::string>& ignored)
{
    if (folder != m_folder) {
        m_folder = folder;
        m_known.clear();
    }
    std::error_code error;
    std::size_t compared = 0;
    if (fs::is_directory(folder, error)) {
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file(error))
                continue;
            const std::string name = it->path().lexically_relative(folder).generic_string();
            if (std::find(ignored.begin(), ignored.end(), name) != ignored.end())
                continue;
            const std::string* bytes = Bytes(it->path(), name);
            if (!bytes)
                return std::nullopt;
            const std::string* mirrored = files.Bytes(name);
            if (!mirrored || *mirrored != *bytes)
                return false;
            ++compared;
        }
    }
    if (error)
        return std::nullopt;
    // Every file the mirror holds was met in the folder (the mirror holds none of the ignored).
    std::size_t mirroredIgnored = 0;
    for (const std::string& name : std::set<std::string>(ignored.begin(), ignored.end()))
        mirroredIgnored += files.Bytes(name) ? 1 : 0;
    return compared + mirroredIgnored == files.FileCount();
}
