#include "Export/ThemeExporter.h"
#include "ExportChecks.h"
#include "ExportFixture.h"
#include "Platform/TemporaryFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

bool Export(const ExportContext& context)
{
    CRecordingSink sink;
    CThemeExporter exporter(context, sink, sink);
    ExportTime now = 1700000000;
    exporter.SetClock([now]() mutable { return now++; });
    exporter.SetErrorLog([](std::string_view, int) {});
    return exporter.Run();
}

// How long an export takes in a forked process, which runs slower than its parent.
std::chrono::microseconds ExportTimeInAChild(const ExportContext& context)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(Export(context) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

// Names in the folder other than the finished theme file.
std::vector<std::string> Leftovers(const fs::path& folder, const fs::path& themeFile)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != themeFile)
            names.push_back(entry.path().filename().string());
    return names;
}

// Exports killed at random moments leave their half-made theme files beside the target, each
// named as a temporary of its dead writer; the next export to the folder removes them all and
// keeps files that are not ours.
TEST(ExportKillTest, WhatKilledExportsLeaveIsRemovedByTheNextExport)
{
    CShowcaseProject project("NonTouch/240X320/Default");
    ASSERT_TRUE(project.IsOpen());
    const ExportContext context = project.Context();
    const fs::path folder = context.themeFilePath.parent_path();
    ASSERT_TRUE(Export(context));
    const auto duration = ExportTimeInAChild(context);
    const fs::path usersOwn = folder / ".MyTheme.qhx.notes";
    {
        std::ofstream(usersOwn) << "mine";
    }

    std::mt19937 random(30);
    // The packing comes last: the moments lie in the second half of a whole export.
    std::uniform_int_distribution<long> moment(duration.count() / 2, duration.count() * 11 / 10);
    int killedWithLeftovers = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(Export(context) ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const std::string& name : Leftovers(folder, context.themeFilePath)) {
            if (fs::path(name) == usersOwn.filename())
                continue;
            // Only the child's own temporaries may be there.
            EXPECT_EQ(TemporaryOwner(name), child) << name;
            ++killedWithLeftovers;
        }
        ASSERT_TRUE(Export(context));
        EXPECT_EQ(Leftovers(folder, context.themeFilePath), std::vector<std::string> {usersOwn.filename().string()});
    }
    // How often the random moments reach the packing depends on the build and the machine's load,
    // so the leftovers of a writer killed while packing are also made for certain: a child starts
    // the theme file's temporary, libzip's beside it, and is killed.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fs::path temporary;
        FileWriteError error {};
        if (WriteTemporary(context.themeFilePath, "half an archive", 0644, Flush::No, &temporary, &error))
            std::ofstream(temporary.string() + ".Ab12Cd") << "libzip's half";
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::vector<std::string> planted = Leftovers(folder, context.themeFilePath);
    EXPECT_EQ(planted.size(), 3u) << "the child's two temporaries beside the user's own file";
    for (const std::string& name : planted) {
        if (fs::path(name) != usersOwn.filename()) {
            EXPECT_EQ(TemporaryOwner(name), child) << name;
        }
    }
    ASSERT_TRUE(Export(context));
    EXPECT_EQ(Leftovers(folder, context.themeFilePath), std::vector<std::string> {usersOwn.filename().string()});
    RecordProperty("RandomKillsThatLeftTemporaries", killedWithLeftovers);
}

} // namespace
