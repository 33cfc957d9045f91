#include "Data/DataFolder.h"

#include "Data/DataFolderNames.h"
#include "Platform/AtomicFile.h"
#include "Platform/StaleTemporaries.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path WithSeparator(fs::path folder)
{
    if (!folder.empty() && folder.has_filename())
        folder /= "";
    return folder;
}

fs::path FromQString(const QString& text)
{
    return fs::path(text.toStdString());
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// A file the user's folder lacks is copied. One shorter than the shipped file was left by a copy
// that was cut off (killed, or on a full disk: an empty or partial file) and is copied again; one
// of the same size or longer is the user's own, as is anything that is not a plain file.
bool NeedsCopy(const fs::directory_entry& shipped, const fs::path& destination, std::error_code& code)
{
    const fs::file_status status = fs::symlink_status(destination, code);
    if (!fs::exists(status)) {
        code.clear();
        return true;
    }
    if (code || !fs::is_regular_file(status))
        return false;
    const std::uintmax_t size = fs::file_size(destination, code);
    return !code && size < shipped.file_size(code);
}

} // namespace

fs::path UserDataFolder()
{
    return WithSeparator(FromQString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

std::optional<fs::path> ShippedDataFolder()
{
    const fs::path programFolder = FromQString(QCoreApplication::applicationDirPath());
    if (programFolder.empty())
        return std::nullopt;
    const fs::path candidates[] = {
        programFolder.parent_path() / "share" / "velunor" / "Data",
        programFolder.parent_path() / "Data",
    };
    for (const fs::path& candidate : candidates) {
        if (IsFolder(candidate / DataFolderNames::kResources))
            return WithSeparator(candidate);
    }
    return std::nullopt;
}

bool FillDataFolder(const fs::path& shipped, const fs::path& target, DataFolderFill& fill, std::string& error)
{
    if (!IsFolder(shipped)) {
        error = "The shipped data folder \"" + shipped.string() + "\" does not exist.";
        return false;
    }
    std::error_code code;
    if (fs::create_directories(target, code))
        ++fill.createdFolders;
    if (code) {
        error = "Can not create the data folder \"" + target.string() + "\": " + code.message();
        return false;
    }
    // Copies of a fill that was killed would stay for ever, and New copies a showcase's files,
    // theirs included, into every new project.
    fill.removedTemporaries = RemoveStaleTemporaries(target, FolderDepth::WithSubfolders);
    fs::recursive_directory_iterator walk(shipped, fs::directory_options::none, code);
    for (const fs::recursive_directory_iterator end; !code && walk != end; walk.increment(code)) {
        const fs::directory_entry& entry = *walk;
        const fs::path destination = target / entry.path().lexically_relative(shipped);
        if (entry.is_symlink(code))
            continue;
        if (entry.is_directory(code)) {
            if (fs::create_directories(destination, code))
                ++fill.createdFolders;
        } else if (NeedsCopy(entry, destination, code)) {
            FileWriteError written = FileWriteError::None;
            if (!CopyFileAtomically(entry.path(), destination, &written)) {
                error = "Can not copy \"" + entry.path().string() +
                        "\" into the data folder: " + FileWriteErrorText(written) + ".";
                return false;
            }
            ++fill.copiedFiles;
        }
        if (code) {
            error = "Can not copy \"" + entry.path().string() + "\" into the data folder: " + code.message();
            return false;
        }
    }
    if (code) {
        error = "Can not read the shipped data folder \"" + shipped.string() + "\": " + code.message();
        return false;
    }
    return true;
}

fs::path EffectiveProgramPath(std::string_view profileProgramPath)
{
    if (!profileProgramPath.empty())
        return WithSeparator(fs::path(std::string(profileProgramPath)));
    return UserDataFolder();
}

fs::path EffectiveDataBasePath(std::string_view profileDataBasePath, const fs::path& programPath)
{
    if (!profileDataBasePath.empty())
        return WithSeparator(fs::path(std::string(profileDataBasePath)));
    return WithSeparator(programPath / DataFolderNames::kDataBase);
}
