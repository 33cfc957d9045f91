#pragma once

// Folder and file operations of the export. Paths are whole paths of this machine; names read
// from project, theme, template or manifest files go through ThemeDataFile first.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Deletes a folder with everything in it. A folder that is not there is no failure. Refused
// (false) for an empty or relative path and for a root folder, so that a bad path can never
// take a tree with it.
[[nodiscard]] bool DeleteFolderTree(const std::filesystem::path& folder);

// A bare file name: not empty, no folder separator of either kind, not "." or "..".
bool IsBareName(std::string_view name);

// The file that a stored name (a bare name, or a relative name that stays inside) names in
// folder, when it is a regular file whose real place lies inside folder: a symbolic link that
// leads out of the folder is refused. nullopt otherwise.
std::optional<std::filesystem::path> ThemeDataFile(const std::filesystem::path& folder, std::string_view name);

// Copies a file, replacing an existing target; false when it cannot be read or written.
[[nodiscard]] bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

// The regular files directly in folder (not its folders, nor links), sorted by name; empty when
// the folder cannot be listed.
std::vector<std::filesystem::directory_entry> PlainFilesIn(const std::filesystem::path& folder);

// Copies the files PlainFilesIn(source) lists into target, which is created; false at the first
// file that cannot be copied.
[[nodiscard]] bool CopyFolderFiles(const std::filesystem::path& source, const std::filesystem::path& target);

// Copies a whole folder tree into target, creating it; files already in target are kept.
// Symbolic links are not followed. False when source is no folder or a copy fails.
[[nodiscard]] bool CopyFolderTree(const std::filesystem::path& source, const std::filesystem::path& target);

// Moves a finished file over target so that after a crash of the machine target holds either
// its old content or the whole new one: the file is flushed to the disk, renamed, and the rename
// flushed with its folder. False when the flush or the rename failed (target is then untouched).
[[nodiscard]] bool ReplaceFileDurably(const std::filesystem::path& finished, const std::filesystem::path& target);

// The entries of a folder sorted by name, so that packages list them the same way everywhere.
std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder);
