#pragma once

// The temporary files that the atomic writers leave beside their targets while they work, and the
// steps they share. A temporary is named "." + target name + ".tmp" + the writer's process id +
// "." + six random characters, so that a later run can tell one whose writer was killed (its
// process is gone) from one that is still being written.

#include "Platform/AtomicFile.h"

#include <filesystem>
#include <string>
#include <string_view>

// The reason for an errno value.
FileWriteError FileWriteErrorFromErrno(int code);

// The file a chain of symbolic links at file leads to (file itself when it is no link); 0, or the
// errno value of the failure.
int FollowSymbolicLinks(const std::filesystem::path& file, std::filesystem::path& target);

// Whether the file at target may be replaced: an existing file without write permission is
// refused (a rename would replace it without a word, also for root). *mode receives the mode the
// new file gets, *links the number of names of the existing file (0 when there is none).
[[nodiscard]] bool MayReplace(const std::filesystem::path& target, unsigned* mode, unsigned* links,
                              FileWriteError* error);

enum class Flush { ToDisk, No };

// Writes bytes to a new temporary beside target with the given mode; its path in *temporary.
// False with the reason, and nothing left behind, when any step failed.
[[nodiscard]] bool WriteTemporary(const std::filesystem::path& target, std::string_view bytes, unsigned mode,
                                  Flush flush, std::filesystem::path* temporary, FileWriteError* error);

// Writes bytes over the content of the existing file in place (it keeps all its names), then
// flushes it. A kill half-way leaves a mixed file: callers keep the whole text elsewhere until
// this returned.
[[nodiscard]] bool OverwriteInPlace(const std::filesystem::path& file, std::string_view bytes, FileWriteError* error);

// Flushes a folder's entries (the renames in it) to the disk; failures are ignored, the renames
// are done either way.
void FlushFolder(const std::filesystem::path& folder);

// The process id in a name made by WriteTemporary for a target named targetName, or in the name of
// libzip's own temporary beside such a file (one more "." and six characters); 0 when name is no
// such temporary. With an empty targetName any target name is accepted.
long TemporaryOwner(std::string_view name, std::string_view targetName = {});
