#pragma once

// What the project's ThemeData folder held after the last step: the bytes of every file in it
// (its subfolders included), so that a step can learn which files it wrote, added or deleted, and
// undo and redo can put the exact bytes back. Any code may write into the folder during an edit
// (skins, imports, strip edits): the door compares the folder with this mirror afterwards, so no
// edit path has to declare its files.
//
// A file is taken as unchanged while its identity (Platform/FileIdentity: inode, size,
// modification and change times) is the one the mirror read it with, and the read began well
// after the file's last change; any other file is read again and compared byte by byte. A file
// replaced by another of the same size and modification time is thus still seen.

#include "Platform/FileIdentity.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One file that a step changed, by its path relative to the folder ("/" separated).
struct ThemeDataFileChange {
    std::string name;
    std::optional<std::string> before; // nullopt: the step added the file
    std::optional<std::string> after;  // nullopt: the step deleted the file
};

class CThemeDataFiles {
public:
    // Reads the whole folder into the mirror; an empty folder path (or a missing folder) gives an
    // empty mirror. Files at the top of the folder named in untracked (the theme file that only a
    // save writes) are left out. False when a file could not be read.
    [[nodiscard]] bool Load(const std::filesystem::path& folder, std::vector<std::string> untracked = {});
    void Clear();

    // The files that differ between the folder and the mirror, sorted by name; the mirror then
    // holds the folder as it is now. nullopt when a file could not be read (the mirror is then
    // unchanged).
    [[nodiscard]] std::optional<std::vector<ThemeDataFileChange>> TakeChanges();

    // Runs write, which draws files from the records (previews, screen images): the files it
    // changed are left out of the mirror from then on, since undo and redo draw them again. Other
    // changes waiting in the folder stay for the next step. False when the folder could not be
    // read.
    bool WriteDerived(const std::function<void()>& write);
    const std::vector<std::string>& Untracked() const { return m_untracked; }

    // Puts the files back as they were before the changes (undo) or after them (redo), and the
    // mirror with them. On a failed write the files already put back are returned to where they
    // were, and false is returned.
    [[nodiscard]] bool Revert(const std::vector<ThemeDataFileChange>& changes);
    [[nodiscard]] bool Reapply(const std::vector<ThemeDataFileChange>& changes);

    const std::filesystem::path& Folder() const { return m_folder; }
    // The mirror's bytes of a file; nullptr when the mirror holds no such file.
    const std::string* Bytes(const std::string& name) const;
    std::size_t FileCount() const { return m_files.size(); }
    // The first name (in order) that one mirror holds and the other does not, or holds with other
    // bytes; nullopt when both hold the same files.
    std::optional<std::string> FirstDifference(const CThemeDataFiles& other,
                                               const std::vector<std::string>& ignored = {}) const;

private:
    using Contents = std::map<std::string, FileContent>;

    // Puts each change's chosen side into the folder, in order; false at the first failure.
    bool Write(const std::vector<ThemeDataFileChange>& changes, bool useBefore);
    bool Scan(Contents& into, const Contents* previous) const;
    bool PutFile(const std::string& name, const std::optional<std::string>& bytes);

    std::filesystem::path m_folder;
    std::vector<std::string> m_untracked;
    Contents m_files;
};
