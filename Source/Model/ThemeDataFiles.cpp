#include "Model/ThemeDataFiles.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

bool CThemeDataFiles::Load(const fs::path& folder, std::vector<std::string> untracked)
{
    m_folder = folder;
    m_untracked = std::move(untracked);
    m_files.clear();
    if (folder.empty())
        return true;
    Contents contents;
    if (!Scan(contents, nullptr))
        return false;
    m_files = std::move(contents);
    return true;
}

void CThemeDataFiles::Clear()
{
    m_folder.clear();
    m_untracked.clear();
    m_files.clear();
}

const std::string* CThemeDataFiles::Bytes(const std::string& name) const
{
    const auto found = m_files.find(name);
    return found == m_files.end() ? nullptr : &found->second.bytes;
}

bool CThemeDataFiles::Scan(Contents& into, const Contents* previous) const
{
    std::error_code error;
    if (m_folder.empty() || !fs::is_directory(m_folder, error))
        return true;
    for (fs::recursive_directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const std::string name = it->path().lexically_relative(m_folder).generic_string();
        if (std::find(m_untracked.begin(), m_untracked.end(), name) != m_untracked.end())
            continue;
        FileContent content;
        if (previous) {
            if (const auto known = previous->find(name); known != previous->end())
                content = known->second;
        }
        if (!RefreshContent(it->path(), content))
            return false;
        into.emplace(name, std::move(content));
    }
    return !error;
}

std::optional<std::string> CThemeDataFiles::FirstDifference(const CThemeDataFiles& other,
                                                            const std::vector<std::string>& ignored) const
{
    const auto kept = [&ignored](const Contents& contents) {
        std::vector<std::pair<std::string, const std::string*>> files;
        for (const auto& [name, entry] : contents) {
            if (std::find(ignored.begin(), ignored.end(), name) == ignored.end())
                files.emplace_back(name, &entry.bytes);
        }
        return files;
    };
    const auto mine = kept(m_files);
    const auto theirs = kept(other.m_files);
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (mine[i].first != theirs[i].first)
            return std::min(mine[i].first, theirs[i].first);
        if (*mine[i].second != *theirs[i].second)
            return mine[i].first;
    }
    if (mine.size() != theirs.size())
        return mine.size() > theirs.size() ? mine[theirs.size()].first : theirs[mine.size()].first;
    return std::nullopt;
}

bool CThemeDataFiles::WriteDerived(const std::function<void()>& write)
{
    Contents before;
    const bool read = Scan(before, &m_files);
    write();
    Contents after;
    if (!read || !Scan(after, &before))
        return false;
    for (const auto& [name, entry] : after) {
        const auto was = before.find(name);
        if (was != before.end() && was->second.bytes == entry.bytes)
            continue;
        m_untracked.push_back(name);
        m_files.erase(name);
    }
    return true;
}

std::optional<std::vector<ThemeDataFileChange>> CThemeDataFiles::TakeChanges()
{
    Contents now;
    if (!Scan(now, &m_files))
        return std::nullopt;
    std::vector<ThemeDataFileChange> changes;
    auto old = m_files.begin();
    auto fresh = now.begin();
    while (old != m_files.end() || fresh != now.end()) {
        if (fresh == now.end() || (old != m_files.end() && old->first < fresh->first)) {
            changes.push_back({old->first, old->second.bytes, std::nullopt});
            ++old;
        } else if (old == m_files.end() || fresh->first < old->first) {
            changes.push_back({fresh->first, std::nullopt, fresh->second.bytes});
            ++fresh;
        } else {
            if (old->second.bytes != fresh->second.bytes)
                changes.push_back({old->first, old->second.bytes, fresh->second.bytes});
            ++old;
            ++fresh;
        }
    }
    m_files = std::move(now);
    return changes;
}

bool CThemeDataFiles::PutFile(const std::string& name, const std::optional<std::string>& bytes)
{
    const fs::path file = m_folder / fs::path(name);
    std::error_code error;
    if (!bytes) {
        fs::remove(file, error);
        if (error)
            return false;
        m_files.erase(name);
        return true;
    }
    fs::create_directories(file.parent_path(), error);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes->data(), static_cast<std::streamsize>(bytes->size())))
            return false;
        out.close();
        if (!out)
            return false;
    }
    // Read back within a tick of the write, the entry is read again by the next scan.
    const std::optional<FileIdentity> identity = IdentityOf(file);
    if (!identity)
        return false;
    m_files[name] = FileContent {*identity, FileClockNow(), *bytes};
    return true;
}

bool CThemeDataFiles::Write(const std::vector<ThemeDataFileChange>& changes, bool useBefore)
{
    // Undo walks the changes backwards, redo forwards; a name occurs once in a step, so the
    // order matters only for the way back after a failure.
    std::vector<const ThemeDataFileChange*> done;
    const auto put = [&](const ThemeDataFileChange& change) {
        if (!PutFile(change.name, useBefore ? change.before : change.after))
            return false;
        done.push_back(&change);
        return true;
    };
    bool ok = true;
    if (useBefore) {
        for (auto it = changes.rbegin(); ok && it != changes.rend(); ++it)
            ok = put(*it);
    } else {
        for (const auto& change : changes) {
            if (!(ok = put(change)))
                break;
        }
    }
    if (ok)
        return true;
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        (void)PutFile((*it)->name, useBefore ? (*it)->after : (*it)->before);
    return false;
}

bool CThemeDataFiles::Revert(const std::vector<ThemeDataFileChange>& changes)
{
    return Write(changes, true);
}

bool CThemeDataFiles::Reapply(const std::vector<ThemeDataFileChange>& changes)
{
    return Write(changes, false);
}
