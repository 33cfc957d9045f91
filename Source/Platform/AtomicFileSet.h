#pragma once

// Files that belong together (a project file and its theme file) written so that a reader sees
// either all the old ones or all the new ones, also after the program was killed at any moment.
//
// Each new file is written whole to a temporary beside its target and flushed; then a record
// naming the set's temporaries and targets is put in the folder ("." + set name + ".pending");
// then each temporary replaces its target and the record is removed. A kill before the record
// leaves the old files (and temporaries that RemoveStaleTemporaries takes away); a kill after it
// leaves a record, and CompleteInterruptedReplace finishes what it names.

#include "Platform/AtomicFile.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

struct FileReplacement {
    std::filesystem::path file; // inside the set's folder (or one of its subfolders)
    std::string bytes;
    // WriteThrough: a link at file is followed, and a file with more than one name is written in
    // place, so that every name the user has for it sees the new text (the whole new text waits in
    // the temporary until the file is whole). Replace: the name becomes a new regular file.
    SymbolicLink link = SymbolicLink::Replace;
};

// Replaces every file of the set as one step; an interrupted set of the same name is completed
// first. False with the reason when the new files could not be written: the old files are then
// as they were, except when the last step (a rename in the folder) failed, which leaves the
// record, so that the next CompleteInterruptedReplace makes the set whole and new.
// *failedFile receives the file that could not be written.
[[nodiscard]] bool ReplaceFilesTogether(const std::filesystem::path& folder, std::string_view setName,
                                        std::span<const FileReplacement> files, FileWriteError* error = nullptr,
                                        std::filesystem::path* failedFile = nullptr);

// Finishes a set that was interrupted after its record was written; true when there was none or it
// is finished. Names in the record that lead out of the folder or are no temporaries of a set are
// skipped. False when a file could not be replaced; the record then stays for the next attempt.
[[nodiscard]] bool CompleteInterruptedReplace(const std::filesystem::path& folder, std::string_view setName);
