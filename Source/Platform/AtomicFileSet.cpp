#include "Platform/AtomicFileSet.h"

#include "Platform/StoredPath.h"
#include "Platform/TemporaryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordHeader = "velunor file set 1";
constexpr std::string_view kRename = "rename";
constexpr std::string_view kInPlace = "inplace";
constexpr std::string_view kThrough = "through";
constexpr std::string_view kReplace = "replace";

// One file of a set on its way: where the new text waits and how it reaches the target.
struct StagedFile {
    std::string relative; // the name in the record, "/" between folders
    SymbolicLink link = SymbolicLink::Replace;
    bool inPlace = false;
    fs::path target;    // links followed as link says
    fs::path temporary; // beside target
};

fs::path RecordPath(const fs::path& folder, std::string_view setName)
{
    return folder / ("." + std::string(setName) + ".pending");
}

std::string RecordText(const std::vector<StagedFile>& files)
{
    std::string text = std::string(kRecordHeader) + "\n";
    for (const StagedFile& file : files) {
        text += std::string(file.inPlace ? kInPlace : kRename) + " " +
                std::string(file.link == SymbolicLink::WriteThrough ? kThrough : kReplace) + " " +
                file.temporary.filename().string() + " " + file.relative + "\n";
    }
    return text;
}

// The target a name of the record leads to, as the set's writer found it.
bool ResolveTarget(const fs::path& folder, StagedFile& file)
{
    file.target = folder / file.relative;
    if (file.link == SymbolicLink::WriteThrough) {
        fs::path followed;
        if (FollowSymbolicLinks(file.target, followed) != 0)
            return false;
        file.target = followed;
    }
    return true;
}

// The files a record names; lines that are not a set's own are left out.
std::vector<StagedFile> ReadRecord(const fs::path& folder, const std::string& text)
{
    std::vector<StagedFile> files;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kRecordHeader)
        return files;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string mode;
        std::string link;
        std::string temporary;
        StagedFile file;
        if (!(words >> mode >> link >> temporary) || (mode != kRename && mode != kInPlace) ||
            (link != kThrough && link != kReplace))
            continue;
        std::getline(words >> std::ws, file.relative);
        file.inPlace = mode == kInPlace;
        file.link = link == kThrough ? SymbolicLink::WriteThrough : SymbolicLink::Replace;
        if (!IsSafeStoredName(file.relative) || file.relative.find('\\') != std::string::npos ||
            !ResolveTarget(folder, file) || temporary.find('/') != std::string::npos ||
            TemporaryOwner(temporary, file.target.filename().string()) == 0)
            continue;
        file.temporary = file.target.parent_path() / temporary;
        files.push_back(std::move(file));
    }
    return files;
}

// Moves one waiting text into its target; a text already moved (its temporary gone) counts as done.
bool Apply(const StagedFile& file, FileWriteError* error)
{
    struct stat status { };
    if (::lstat(file.temporary.c_str(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISREG(status.st_mode))
        return false;
    if (file.inPlace) {
        std::string bytes;
        if (!ReadWholeFile(file.temporary, bytes) || !OverwriteInPlace(file.target, bytes, error))
            return false;
        return ::unlink(file.temporary.c_str()) == 0;
    }
    if (::rename(file.temporary.c_str(), file.target.c_str()) == 0)
        return true;
    if (error)
        *error = FileWriteErrorFromErrno(errno);
    return false;
}

void FlushFolders(const fs::path& folder, const std::vector<StagedFile>& files)
{
    for (const StagedFile& file : files)
        FlushFolder(file.target.parent_path());
    FlushFolder(folder);
}

void RemoveTemporaries(const std::vector<StagedFile>& files)
{
    for (const StagedFile& file : files)
        ::unlink(file.temporary.c_str());
}

// Writes the new text of one file to its temporary; the file is staged for the record.
bool Stage(const fs::path& folder, const FileReplacement& replacement, StagedFile& file, FileWriteError* error)
{
    const fs::path relative = replacement.file.lexically_relative(folder);
    file.relative = relative.generic_string();
    file.link = replacement.link;
    if (relative.empty() || !IsSafeStoredName(file.relative) || !ResolveTarget(folder, file)) {
        if (error)
            *error = FileWriteError::Other;
        return false;
    }
    unsigned mode = 0;
    unsigned links = 0;
    if (!MayReplace(file.target, &mode, &links, error))
        return false;
    file.inPlace = file.link == SymbolicLink::WriteThrough && links > 1;
    return WriteTemporary(file.target, replacement.bytes, mode, Flush::ToDisk, &file.temporary, error);
}

// Puts the old text back into the files that were written in place before a later one failed.
void RestoreInPlace(const std::vector<StagedFile>& files, const std::vector<std::string>& oldTexts)
{
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].inPlace)
            (void)OverwriteInPlace(files[i].target, oldTexts[i], nullptr);
    }
}

} // namespace

bool ReplaceFilesTogether(const fs::path& folder, std::string_view setName, std::span<const FileReplacement> files,
                          FileWriteError* error, fs::path* failedFile)
{
    const auto failedAt = [failedFile](const fs::path& file) {
        if (failedFile)
            *failedFile = file;
        return false;
    };
    // Beyond the file-size limit write() then fails with EFBIG instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (error)
        *error = FileWriteError::None;
    (void)CompleteInterruptedReplace(folder, setName);

    std::vector<StagedFile> staged;
    std::vector<std::string> oldTexts;
    for (const FileReplacement& replacement : files) {
        StagedFile file;
        std::string old;
        if (!Stage(folder, replacement, file, error) || (file.inPlace && !ReadWholeFile(file.target, old))) {
            if (!file.temporary.empty())
                staged.push_back(file);
            RemoveTemporaries(staged);
            return failedAt(replacement.file);
        }
        staged.push_back(std::move(file));
        oldTexts.push_back(std::move(old));
    }
    const fs::path record = RecordPath(folder, setName);
    if (!WriteFileAtomically(record, RecordText(staged), error)) {
        RemoveTemporaries(staged);
        return failedAt(record);
    }
    FlushFolder(folder);
    // Files written in place go first: until the first rename, a failure can still give back the
    // old set.
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (staged[i].inPlace && !Apply(staged[i], error)) {
            RestoreInPlace(staged, oldTexts);
            RemoveTemporaries(staged);
            ::unlink(record.c_str());
            return failedAt(files[i].file);
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (!staged[i].inPlace && !Apply(staged[i], error))
            return failedAt(files[i].file);
    }
    FlushFolders(folder, staged);
    ::unlink(record.c_str());
    FlushFolder(folder);
    return true;
}

bool CompleteInterruptedReplace(const fs::path& folder, std::string_view setName)
{
    const fs::path record = RecordPath(folder, setName);
    std::string text;
    if (!ReadWholeFile(record, text))
        return true;
    const std::vector<StagedFile> files = ReadRecord(folder, text);
    for (const StagedFile& file : files) {
        if (!Apply(file, nullptr))
            return false;
    }
    FlushFolders(folder, files);
    ::unlink(record.c_str());
    FlushFolder(folder);
    return true;
}
