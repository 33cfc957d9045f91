#pragma once

// File names stored in project, theme, template and manifest files.
//
// Such names were made on a case-insensitive file system with "\" between folders. They are
// relative to the folder of the file that names them and must stay inside it: an absolute name
// or one with a ".." step is refused and never used as a path.

#include <filesystem>
#include <optional>
#include <string_view>

// True when name is relative and has no ".." step (in either separator); false for an empty name.
bool IsSafeStoredName(std::string_view name);

// folder joined with name, "\" read as "/". The exact name is taken when it exists; otherwise each
// step is matched without regard to case in its folder; a name that matches nothing is joined as
// written (a file about to be created). nullopt when the name is not safe.
std::optional<std::filesystem::path> ResolveStoredName(const std::filesystem::path& folder, std::string_view name);

// Compares two texts without regard to ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);

// True when folder (a trailing separator allowed) is itself a symbolic link. A project's folders
// hold what its files name; one that leads elsewhere would let a project read, write and pack
// files outside itself.
bool IsLinkedFolder(const std::filesystem::path& folder);
