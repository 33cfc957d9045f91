// Saves that are killed, folders that lead elsewhere, files that cannot be written: what the
// project workflow leaves on disk and tells the user.

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Platform/Prompter.h"
#include "Platform/StringTable.h"
#include "Project/ProjectWorkflow.h"
#include "Support/TempFolder.h"
#include "WorkflowFakes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string Message(int id)
{
    return std::string(ResourceString(id));
}

// The id of a process that has ended.
long DeadProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Names below folder that look like the writers' temporaries (".name.tmp<pid>.XXXXXX").
std::vector<std::string> Temporaries(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' && name.find(".tmp") != std::string::npos)
            found.push_back(fs::relative(entry.path(), folder).string());
    }
    return found;
}

// Every file below folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path());
    }
    return files;
}

class ProjectSaveSafetyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench.CreateProject(PROJECT_NONTOUCH, 240, 320, temp.Path(), "Theme"));
        prompter.Reset();
    }
    fs::path Folder() const { return temp.Path() / "Theme"; }
    fs::path ProjectFile() const { return Folder() / "Theme.kvproj"; }
    fs::path ThemeFile() const { return Folder() / "ThemeData" / "theme.xml"; }

    // Saves the open project again and again, each time with a new version in both files, until
    // it is killed.
    [[noreturn]] void SaveForever()
    {
        for (long version = 1;; ++version) {
            const std::string text = "v" + std::to_string(version);
            bench.canvas.bound.pNonTouchTheme->Name.Assign(text);
            bench.canvas.bound.pNonTouchProject->ProjectInfo.Name.Assign(text);
            (void)bench.workflow.OnThemeSave();
        }
    }

    TempFolder temp;
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
    WorkflowBench bench;
};

// A kill at any moment of a save leaves a project whose two files are of one save, no
// temporaries once it was opened again, and every name of a file that has two the same text.
TEST_F(ProjectSaveSafetyTest, KilledSavesLeaveBothFilesOfOneSave)
{
    struct Case {
        const char* what;
        bool hardLink;
    };
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    for (const Case c : {Case {"plain", false}, Case {"project file with a second name", true}}) {
        SCOPED_TRACE(c.what);
        const fs::path alias = temp.Path() / "alias.kvproj";
        fs::remove(alias);
        if (c.hardLink)
            fs::create_hard_link(ProjectFile(), alias);
        int mixed = 0;
        int split = 0;
        for (int kill = 0; kill < 60; ++kill) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                SaveForever();
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);

            WorkflowBench reopened;
            ASSERT_TRUE(reopened.workflow.OpenProject(ProjectFile())) << testing::PrintToString(prompter.Texts());
            const std::string theme = reopened.canvas.bound.pNonTouchTheme->Name.Str();
            const std::string project = reopened.canvas.bound.pNonTouchProject->ProjectInfo.Name.Str();
            mixed += theme != project;
            split += c.hardLink && ReadFileBytes(alias) != ReadFileBytes(ProjectFile());
            EXPECT_EQ(Temporaries(Folder()), std::vector<std::string> {}) << "after kill " << kill;
        }
        EXPECT_EQ(mixed, 0);
        EXPECT_EQ(split, 0);
    }
}

TEST_F(ProjectSaveSafetyTest, ASaveReachesEveryNameOfTheProjectFile)
{
    const fs::path alias = temp.Path() / "alias.kvproj";
    fs::create_hard_link(ProjectFile(), alias);
    bench.canvas.bound.pNonTouchProject->ProjectInfo.Name.Assign("renamed");
    ASSERT_TRUE(bench.workflow.OnThemeSave());
    EXPECT_EQ(ReadFileBytes(alias), ReadFileBytes(ProjectFile()));
    EXPECT_NE(ReadFileBytes(alias).find("renamed"), std::string::npos);
    EXPECT_EQ(fs::hard_link_count(ProjectFile()), 2u);
}

// Temporaries whose writer is gone are removed when the project is next opened or saved; those
// of a running writer, and files that only resemble them, stay.
TEST_F(ProjectSaveSafetyTest, TemporariesOfDeadWritersAreRemovedOnOpenAndSave)
{
    const std::string dead = std::to_string(DeadProcessId());
    const std::string living = std::to_string(::getppid());
    struct Planted {
        std::string name;
        bool stale;
    };
    const std::vector<Planted> planted = {
        {".Theme.kvproj.tmp" + dead + ".Ab12Cd", true},
        {"ThemeData/.theme.xml.tmp" + dead + ".Zz99Yy", true},
        {"ThemeData/Flash/.idle.png.tmp" + dead + ".qwErty", true},
        {".Theme.kvproj.tmp" + living + ".Ab12Cd", false}, // its writer runs
        {".Theme.kvproj.tmp" + dead + ".Ab12C", false},    // not of the pattern
        {"notes.tmp" + dead + ".txt", false},
        {".Theme.kvproj.Ab12Cd", false}, // no writer named
    };
    for (const bool byOpen : {true, false}) {
        SCOPED_TRACE(byOpen ? "open" : "save");
        TempFolder copy;
        for (const Planted& p : planted)
            copy.Write(p.name, "half");
        fs::create_directories(Folder() / "ThemeData" / "Flash");
        for (const Planted& p : planted)
            fs::copy_file(copy.Path() / p.name, Folder() / p.name, fs::copy_options::overwrite_existing);
        if (byOpen) {
            WorkflowBench reopened;
            ASSERT_TRUE(reopened.workflow.OpenProject(ProjectFile()));
        } else {
            ASSERT_TRUE(bench.workflow.OnThemeSave());
        }
        for (const Planted& p : planted)
            EXPECT_EQ(fs::exists(Folder() / p.name), !p.stale) << p.name;
    }
}

// A ThemeData folder that is a link to another folder: nothing is read from it, written into it
// or replaced in it.
TEST_F(ProjectSaveSafetyTest, ALinkedThemeDataFolderIsRefusedOnOpenAndSave)
{
    const fs::path victim = temp.Path() / "victim";
    fs::rename(Folder() / "ThemeData", victim);
    fs::create_directory_symlink("../victim", Folder() / "ThemeData");
    const auto before = Snapshot(victim);

    WorkflowBench reopened;
    EXPECT_FALSE(reopened.workflow.OpenProject(ProjectFile()));
    EXPECT_FALSE(reopened.workflow.IsProjectOpen());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6092)});

    prompter.Reset();
    bench.canvas.modified = true;
    EXPECT_FALSE(bench.workflow.OnThemeSave());
    EXPECT_TRUE(bench.canvas.modified);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6092)});
    EXPECT_EQ(Snapshot(victim), before);
}

// The message of a failed save says which file could not be written and why, after its own text.
TEST_F(ProjectSaveSafetyTest, AFailedSaveSaysWhy)
{
    struct Case {
        const char* file;
        fs::path path;
    };
    for (const Case& c : {Case {"Theme.kvproj", ProjectFile()}, Case {"theme.xml", ThemeFile()}}) {
        SCOPED_TRACE(c.file);
        const fs::path& file = c.path;
        const std::string projectBefore = ReadFileBytes(ProjectFile());
        const std::string themeBefore = ReadFileBytes(ThemeFile());
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        prompter.Reset();
        bench.canvas.modified = true;
        bench.canvas.bound.pNonTouchTheme->Name.Assign("changed");

        EXPECT_FALSE(bench.workflow.OnThemeSave());
        EXPECT_TRUE(bench.canvas.modified);
        EXPECT_EQ(prompter.Texts(),
                  std::vector<std::string> {Message(6090) + "\n\n\"" + c.file + "\": the file is read-only."});
        EXPECT_EQ(ReadFileBytes(ProjectFile()), projectBefore);
        EXPECT_EQ(ReadFileBytes(ThemeFile()), themeBefore);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
}

} // namespace
