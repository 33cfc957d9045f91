#pragma once

// File-system steps of the project workflow: folder look-ups that ignore case (projects come from
// case-insensitive systems), flat and tree copies, and removal of a half-made project. Paths are
// absolute; nothing here changes the process's current folder.

// The folder helpers that the export shares with the workflow: DeleteFolderTree, CopyFolderTree,
// IsBareName.
#include "Export/ExportFolders.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>

// True when parent holds a folder whose name equals name without regard to case; files of that
// name do not count, and a missing parent gives false. An empty parent makes name a full path
// that must be an existing folder.
bool FolderExists(const std::filesystem::path& parent, std::string_view name);

// folder with exactly one trailing separator, so that appending a name gives "folder/name".
std::filesystem::path WithTrailingSeparator(const std::filesystem::path& folder);

// Copies every regular file of from (not its sub-folders) into to under the same name, replacing
// files there, except the names listed (compared without case). Symbolic links are skipped. False
// when from cannot be read or a copy failed; the copies before stay.
[[nodiscard]] bool CopyFolderFilesExcept(const std::filesystem::path& from, const std::filesystem::path& to,
                                         std::initializer_list<std::string_view> except = {});

// Replaces target by a copy of source through a temporary file in target's folder, so that a
// failed copy leaves target as it was.
[[nodiscard]] bool ReplaceFileWith(const std::filesystem::path& source, const std::filesystem::path& target);

// Makes a project folder whole before it is read or written: a save of the project file that was
// killed half-way is completed, and the temporaries that killed writers left in the folder and
// in its ThemeData folder are removed.
void TidyProjectFolder(const std::filesystem::path& folder, std::string_view projectFile);

// The same folder on disk (both exist and resolve to one place).
bool IsSameFolder(const std::filesystem::path& a, const std::filesystem::path& b);
