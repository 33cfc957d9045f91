#include "Data/LogFile.h"

#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Data/ThemeCommon.h"
#include "Platform/Clock.h"
#include "Platform/FixedField.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace {

constexpr std::size_t kLineLimit = 999; // bytes of one line with its line feed

std::mutex g_logMutex;
bool g_bFailureTold = false; // guarded by g_logMutex

std::filesystem::path LogPath()
{
    const QSettings profile(QStringLiteral("Zorvane"), QStringLiteral("Velunor"));
    const std::string folder = profile.value(QStringLiteral("Settings/ProgramPath")).toString().toStdString();
    return EffectiveProgramPath(folder) / DataFolderNames::kLogFile;
}

void TellFailure()
{
    const std::string text = LoadResourceString(kStringCannotCreateLogFile);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        Prompt(text);
        return;
    }
    // A worker thread: the UI thread shows the message.
    QMetaObject::invokeMethod(
        app, [text] { Prompt(text); }, Qt::QueuedConnection);
}

// Opens the log (emptied or for appending), writes the bytes and closes it. A failure is told
// the first time only.
bool WriteToLog(const char* mode, std::string_view bytes)
{
    std::unique_lock lock(g_logMutex);
    const std::filesystem::path path = LogPath();
    // On a first start the log comes before the data folder is filled: it makes its folder.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::FILE* file = std::fopen(path.c_str(), mode);
    bool ok = file != nullptr;
    if (file) {
        ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        ok = std::fclose(file) == 0 && ok;
    }
    if (ok || g_bFailureTold)
        return ok;
    g_bFailureTold = true;
    lock.unlock();
    TellFailure();
    return false;
}

std::string TimeStamp()
{
    const LocalTime now = CurrentClock().Now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d/%02d/%02d %02d:%02d:%02d: ", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return stamp;
}

} // namespace

void CreateLogFile()
{
    {
        const std::lock_guard lock(g_logMutex);
        g_bFailureTold = false;
    }
    if (!WriteToLog("w", {}))
        return;
    AppendLogLine("******************** Velunor Log File ********************");
    WriteLog("Velunor Starting - Version " + CThemeCommon::GetProgramVersion(true));
}

void AppendLogLine(std::string_view text)
{
    std::string line(text.substr(0, Utf8PrefixLength(text, kLineLimit - 1)));
    line += '\n';
    WriteToLog("a", line);
}

void WriteLog(std::string_view text)
{
    AppendLogLine(TimeStamp() + std::string(text));
}

void WriteLogWithSource(std::string_view text, const char* source, int line)
{
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, " / LINE: %d)", line);
    WriteLog(std::string(text) + " (File:" + (source ? source : "") + suffix);
}
