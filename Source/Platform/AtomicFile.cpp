#include "Platform/AtomicFile.h"

#include "Platform/TemporaryFile.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

bool WriteThroughTemporary(const fs::path& file, std::string_view bytes, Flush flush, SymbolicLink link,
                           FileWriteError* error)
{
    // Beyond the file-size limit write() then fails with EFBIG instead of the signal ending the
    // program with the temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto fail = [error](FileWriteError why) {
        if (error)
            *error = why;
        return false;
    };
    if (error)
        *error = FileWriteError::None;

    fs::path target = file;
    // Renaming over a link would cut it and leave the file it names as it was.
    if (link == SymbolicLink::WriteThrough) {
        if (const int reason = FollowSymbolicLinks(file, target))
            return fail(FileWriteErrorFromErrno(reason));
    }
    unsigned mode = 0;
    unsigned links = 0;
    if (!MayReplace(target, &mode, &links, error))
        return false;
    fs::path temporary;
    if (!WriteTemporary(target, bytes, mode, flush, &temporary, error))
        return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        return fail(FileWriteErrorFromErrno(reason));
    }
    return true;
}

} // namespace

std::string FileWriteErrorText(FileWriteError error)
{
    switch (error) {
    case FileWriteError::None:
        return {};
    case FileWriteError::NoSpace:
        return "the disk is full";
    case FileWriteError::NoPermission:
        return "you have no permission to write there";
    case FileWriteError::ReadOnly:
        return "the file is read-only";
    case FileWriteError::TooLarge:
        return "the file would be larger than the system allows";
    case FileWriteError::Unreadable:
        return "the file to copy cannot be read";
    case FileWriteError::Other:
        break;
    }
    return "the system could not write it";
}

std::string FileWriteFailureLine(FileWriteError error, std::string_view fileName)
{
    if (error == FileWriteError::None || error == FileWriteError::Other)
        return {};
    return "\"" + std::string(fileName) + "\": " + FileWriteErrorText(error) + ".";
}

std::string MessageWithWriteFailure(std::string_view message, FileWriteError error, std::string_view fileName)
{
    const std::string line = FileWriteFailureLine(error, fileName);
    return line.empty() ? std::string(message) : std::string(message) + "\n\n" + line;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, FileWriteError* error, SymbolicLink link)
{
    return WriteThroughTemporary(file, bytes, Flush::ToDisk, link, error);
}

bool WriteRegeneratedFileAtomically(const fs::path& file, std::string_view bytes, FileWriteError* error)
{
    return WriteThroughTemporary(file, bytes, Flush::No, SymbolicLink::Replace, error);
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target, FileWriteError* error)
{
    std::string bytes;
    if (!ReadWholeFile(source, bytes)) {
        if (error)
            *error = FileWriteError::Unreadable;
        return false;
    }
    return WriteThroughTemporary(target, bytes, Flush::No, SymbolicLink::Replace, error);
}

bool CanCreateFileIn(const fs::path& folder, FileWriteError* error)
{
    fs::path probe;
    if (!WriteTemporary(folder / "probe", {}, 0600, Flush::No, &probe, error))
        return false;
    ::unlink(probe.c_str());
    return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
