#pragma once

// Removal of the temporaries that writers killed half-way left behind (Platform/TemporaryFile.h):
// a file is taken only when its name is one of our temporaries, it belongs to this user, and the
// process its name gives is no longer running. A temporary of a living process (also of another
// program of the same user that happens to reuse the id) stays.

#include <filesystem>

enum class FolderDepth { ThisFolder, WithSubfolders };

// The number of files removed. Symbolic links are never followed into other folders.
int RemoveStaleTemporaries(const std::filesystem::path& folder, FolderDepth depth);
