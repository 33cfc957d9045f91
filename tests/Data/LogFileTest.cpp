#include "Data/DataFolder.h"
#include "Data/FlashLoadLog.h"
#include "Data/LogFile.h"
#include "Platform/Clock.h"
#include "Platform/Prompter.h"
#include "Platform/Version.h"
#include "Support/TempFolder.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr const char* kBanner = "******************** Velunor Log File ********************\n";
constexpr const char* kStamp = "2012/05/29 14:03:07: ";

// A profile of its own in a temporary folder, a fixed clock and a scripted prompter.
class LogFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((m_profile.Path()).string()));
        SetDataFolder((m_data.Path() / "").string());
    }

    static void SetDataFolder(const std::string& folder)
    {
        QSettings profile(QStringLiteral("Zorvane"), QStringLiteral("Velunor"));
        if (folder.empty())
            profile.remove(QStringLiteral("Settings/ProgramPath"));
        else
            profile.setValue(QStringLiteral("Settings/ProgramPath"), QString::fromStdString(folder));
        profile.sync();
    }

    std::string Log() const { return ReadFileBytes(m_data / "LogFile.txt"); }

    static std::string StartLines()
    {
        return std::string(kBanner) + kStamp + "Velunor Starting - Version 2.0.4 (Build " +
               std::to_string(kBuildNumber) + ")\n";
    }

    TempFolder m_profile;
    TempFolder m_data;
    CFixedClock m_clock {LocalTime {2012, 5, 29, 14, 3, 7}};
    CScopedClock m_useClock {m_clock};
    CScriptedPrompter m_prompter;
    CScopedPrompter m_usePrompter {m_prompter};
};

} // namespace

TEST_F(LogFileTest, WritesTheExactLinesOfARun)
{
    m_data.Write("LogFile.txt", "an older run\n");
    CreateLogFile();
    WriteLog("process: Theme Open start.");
    WriteLogWithSource("Error: Can not open.", "./Source/KivView.cpp", 412);
    WriteLogWithSource("Error: no source", nullptr, 7);
    WriteLog("Data Value ::\n\n");
    AppendLogLine("plain");
    m_clock.Set({2013, 1, 2, 3, 4, 5});
    WriteLog("process: Theme Open End.");

    EXPECT_EQ(Log(), StartLines() + kStamp + "process: Theme Open start.\n" + kStamp +
                         "Error: Can not open. (File:./Source/KivView.cpp / LINE: 412)\n" + kStamp +
                         "Error: no source (File: / LINE: 7)\n" + kStamp + "Data Value ::\n\n\n" + "plain\n" +
                         "2013/01/02 03:04:05: process: Theme Open End.\n");
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(LogFileTest, KeepsUtf8AndCutsOverlongLinesAtACharacterBoundary)
{
    CreateLogFile();
    AppendLogLine("Überprüfung ✓");
    AppendLogLine(std::string(997, 'x') + "é"); // 999 bytes: the last character does not fit
    EXPECT_EQ(Log(), StartLines() + "Überprüfung ✓\n" + std::string(997, 'x') + "\n");
}

TEST_F(LogFileTest, WithoutADataFolderTheLogIsInThePerUserFolderMadeWhenMissing)
{
    SetDataFolder("");
    std::filesystem::remove_all(UserDataFolder());
    CreateLogFile();
    EXPECT_EQ(ReadFileBytes(UserDataFolder() / "LogFile.txt"), StartLines());
}

TEST_F(LogFileTest, AnUnwritableLogIsToldOnceNotForEveryLine)
{
    // Under a regular file no folder can exist, whoever runs the test.
    m_data.Write("plain-file", "x");
    SetDataFolder((m_data / "plain-file/data/").string());
    CreateLogFile();
    WriteLog("process: Create MainFrame start.");
    AppendLogLine("more");
    ASSERT_EQ(m_prompter.Texts(), std::vector<std::string> {"Can not Create LogFile."});
    EXPECT_EQ(m_prompter.AskedPrompts().front().buttons, PromptButtons::Ok);

    // A new run tells it again.
    CreateLogFile();
    EXPECT_EQ(m_prompter.Texts().size(), 2u);
}

TEST_F(LogFileTest, WorkerThreadsWriteWholeLinesAndLeaveTheMessageToTheUiThread)
{
    CreateLogFile();
    constexpr int kThreads = 4;
    constexpr int kLines = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                WriteLog("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& worker : workers)
        worker.join();
    const std::string log = Log();
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLines; ++i)
            EXPECT_NE(
                log.find(std::string(kStamp) + "worker " + std::to_string(t) + " line " + std::to_string(i) + "\n"),
                std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2 + kThreads * kLines);

    SetDataFolder((m_data / "LogFile.txt/data/").string());
    std::thread([] { WriteLog("export failed"); }).join();
    EXPECT_TRUE(m_prompter.AskedPrompts().empty()); // not from the worker itself
    QCoreApplication::processEvents();
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"Can not Create LogFile."});
}

TEST_F(LogFileTest, AFlashMovieThatDoesNotLoadLeavesItsErrorLine)
{
    LogFlashLoadError(FlashLoadError::None, "fine.swf");
    LogFlashLoadError(FlashLoadError::Damaged, std::filesystem::path("ThemeData") / "Lock.swf");
    EXPECT_EQ(Log(), std::string(kStamp) + "Error: The Flash movie \"Lock.swf\" is damaged.\n");
}
