#include "Export/ThemePackage.h"

#include "Data/ThemeCommon.h"
#include "Export/ExportFolders.h"
#include "Platform/ZipWriter.h"

#include <cstdio>
#include <ctime>
#include <system_error>

namespace {

constexpr std::size_t kEulaLineBytes = 127;

std::string EulaLine(const char* head, const std::string& value)
{
    std::string line = head + value;
    if (line.size() > kEulaLineBytes)
        line.resize(kEulaLineBytes);
    return line + "\r\n";
}

} // namespace

std::filesystem::path ThemeFileTarget(const std::filesystem::path& chosen)
{
    std::string text = chosen.string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    const std::filesystem::path file(text);
    if (file.filename().empty() || file.filename() == "." || file.filename() == "..")
        return {};
    return file;
}

std::string FormatExportTime(ExportTime time)
{
    int fields[6] = {0, 0, 0, -1, -1, -1};
    const std::time_t seconds = std::time_t(time);
    std::tm local {};
    if (localtime_r(&seconds, &local) != nullptr) {
        fields[0] = local.tm_year + 1900;
        fields[1] = local.tm_mon + 1;
        fields[2] = local.tm_mday;
        fields[3] = local.tm_hour;
        fields[4] = local.tm_min;
        fields[5] = local.tm_sec;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d / %02d:%02d:%02d", fields[0], fields[1], fields[2], fields[3],
                  fields[4], fields[5]);
    return text;
}

std::string EulaText(const EulaTimes& times)
{
    std::string text = EulaLine("Program Version : ", CThemeCommon::GetProgramVersion(true));
    text += EulaLine("Export start time : ", FormatExportTime(times.exportStart));
    text += EulaLine("Export end time : ", FormatExportTime(times.exportEnd));
    text += EulaLine("License agreement time : ", FormatExportTime(times.termsConsent));
    if (times.appMode)
        text += EulaLine("Zorvane Apps Registration agreement time : ", FormatExportTime(times.storeConsent));
    return text;
}

bool ZipThemePackage(const std::filesystem::path& target, const std::filesystem::path& workFolder,
                     const std::string& eulaText, FileWriteError* error)
{
    const std::filesystem::path file = ThemeFileTarget(target);
    if (file.empty())
        return false;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);

    ZipWriter zip;
    const auto failed = [&zip, error] {
        if (error)
            *error = zip.LastWriteError();
        return false;
    };
    if (!zip.Create(file))
        return failed();
    const auto entries = SortedEntries(workFolder);
    bool ok = true;
    for (const auto& entry : entries)
        ok = ok && zip.AddWithOwnName(entry.path());
    for (const auto& folder : entries) {
        if (!ok || folder.symlink_status(ec).type() != std::filesystem::file_type::directory)
            continue;
        const std::string folderName = folder.path().filename().string();
        for (const auto& entry : SortedEntries(folder.path())) {
            const std::string name = folderName + "/" + entry.path().filename().string();
            const std::filesystem::file_type type = entry.symlink_status(ec).type();
            if (type == std::filesystem::file_type::directory)
                ok = ok && zip.AddFolder(name);
            else if (type == std::filesystem::file_type::regular)
                ok = ok && zip.AddFile(entry.path(), name);
        }
    }
    ok = ok && zip.AddBytes(eulaText, "EULA.txt");
    return (zip.Close() && ok) || failed();
}
