#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Why a file could not be written.
enum class FileWriteError {
    None,
    NoSpace,      // the disk or the user's quota is full
    NoPermission, // the folder or the file may not be written by the user
    ReadOnly,     // the file, or the file system it lies on, is read-only
    TooLarge,     // beyond the largest file the system lets this process write
    Unreadable,   // the file to copy cannot be read
    Other,
};

// What a write does with a file name that is a symbolic link.
enum class SymbolicLink {
    Replace,      // the link becomes a regular file; the file it named stays as it was
    WriteThrough, // the file the link leads to is written; the link stays
};

// The reason as a phrase for a message ("the disk is full"); empty for None.
std::string FileWriteErrorText(FileWriteError error);

// The line a message adds after its own text for a file that could not be written
// ("\"theme.xml\": the disk is full."); empty for None and Other, which name no cause the user can act on.
std::string FileWriteFailureLine(FileWriteError error, std::string_view fileName);

// message, followed after an empty line by FileWriteFailureLine when there is one.
std::string MessageWithWriteFailure(std::string_view message, FileWriteError error, std::string_view fileName);

// Writes bytes to a file so that readers see either the old content or the whole new one: the
// bytes go to a temporary file in the same folder, which is flushed and then renamed over the
// target. A symbolic link is replaced or written through as link says. An existing file without
// write permission is refused, not replaced. Returns false when any step failed, with the
// reason in *error when error is given; the temporary file is then removed and an existing target
// is untouched. Each call makes the process ignore SIGXFSZ, so that a write beyond the file-size
// limit fails as a return value instead of ending the program.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                       FileWriteError* error = nullptr, SymbolicLink link = SymbolicLink::Replace);

// Writes bytes as WriteFileAtomically does (a link at file is replaced), but without waiting for the disk: for files
// the program makes again from the project whenever they are needed (a crash of the machine may leave an empty file).
[[nodiscard]] bool WriteRegeneratedFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                                  FileWriteError* error = nullptr);

// Copies source to target as WriteFileAtomically writes (a link at target is replaced), but without waiting for the
// disk: for copies that a later run can make again (a crash of the machine may leave an empty target).
[[nodiscard]] bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                                      FileWriteError* error = nullptr);

// Whether a new file can be made in folder, found by making one and removing it again: false with
// the reason when the folder is read-only, not the user's to write, full of files, or missing.
[[nodiscard]] bool CanCreateFileIn(const std::filesystem::path& folder, FileWriteError* error = nullptr);

// Reads a whole file into bytes; false when it cannot be opened or read (or is not a file).
[[nodiscard]] bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes);
