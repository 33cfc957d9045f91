#include "Export/ThemePackage.h"

#include "Data/ThemeCommon.h"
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

bool ZipThemePackage(const std::filesystem::path& target, const ThemePackageContent& content,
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
    // Files and folders share one name order, as a folder listing gives them.
    auto nextFile = content.files.begin();
    auto nextFolder = content.folders.begin();
    bool ok = true;
    while (ok && (nextFile != content.files.end() || nextFolder != content.folders.end())) {
        if (nextFolder == content.folders.end() ||
            (nextFile != content.files.end() && nextFile->first < nextFolder->first)) {
            ok = zip.AddBytes(nextFile->second, nextFile->first, ZipCompression::Store);
            ++nextFile;
        } else {
            ok = zip.AddFolder(nextFolder->first);
            ++nextFolder;
        }
    }
    for (const auto& [folderName, files] : content.folders)
        for (const auto& [name, bytes] : files)
            ok = ok && zip.AddBytes(bytes, folderName + "/" + name);
    ok = ok && zip.AddBytes(eulaText, "EULA.txt");
    return (zip.Close() && ok) || failed();
}
