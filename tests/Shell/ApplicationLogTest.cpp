#include "App/ApplicationLog.h"
#include "Frame/MainFrm.h"
#include "Platform/Clock.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Platform/Version.h"

#include <gtest/gtest.h>

TEST(ApplicationLogTest, TheFrameWritesItsStartAndCloseLinesIntoTheDataFolder)
{
    ScopedProfile scoped;
    TempFolder data;
    ScopedProfile::Set("Settings/ProgramPath", QString::fromStdString((data.Path() / "").string()));
    CFixedClock clock(LocalTime {2012, 5, 29, 14, 3, 7});
    CScopedClock useClock(clock);
    CScriptedPrompter prompter;
    CScopedPrompter prompts(prompter);
    CProfile profile;
    CApplicationLog log;

    auto frame = std::make_unique<CMainFrame>(profile, &log);
    log.WriteLogWithSource("Error: Can't publish Showcase project.", "KivDoc", 42);
    frame.reset();

    const std::string stamp = "2012/05/29 14:03:07: ";
    EXPECT_EQ(ReadFileBytes(data / "LogFile.txt"),
              "******************** Velunor Log File ********************\n" + stamp +
                  "Velunor Starting - Version 2.0.4 (Build " + std::to_string(kBuildNumber) + ")\n" + stamp +
                  "process: Create MainFrame start.\n" + stamp + "process: Create MainFrame End.\n" + stamp +
                  "Error: Can't publish Showcase project. (File:KivDoc / LINE: 42)\n" + stamp + "Velunor close\n" +
                  std::string(73, '*') + "\n");
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}
