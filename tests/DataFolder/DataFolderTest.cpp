#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Data/ThemeCommon.h"
#include "DataFolderFixture.h"
#include "Platform/AtomicFile.h"
#include "Support/FileSizeLimit.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace names = DataFolderNames;

} // namespace

TEST(DataFolderTest, FillCopiesTheShippedFolderAndKeepsWhatTheUserHas)
{
    TempFolder shipped;
    shipped.Write("Resources/Ruler/DatumRulerImage.png", "datum");
    shipped.Write("Resources/Handset/NonTouch/CenterCheck.png", "check");
    shipped.Write("Kiv.chm", "help");
    fs::create_directories(shipped / "MyProjects");
    TempFolder user;
    user.Write("data/Kiv.chm", "the user's own help");
    user.Write("data/Resources/Preview/IdlePreview.png", "a preview the program wrote");

    DataFolderFill fill;
    std::string error;
    ASSERT_TRUE(FillDataFolder(shipped.Path(), user / "data", fill, error)) << error;
    EXPECT_EQ(fill.copiedFiles, 2);
    EXPECT_EQ(ReadFileBytes(user / "data/Resources/Ruler/DatumRulerImage.png"), "datum");
    EXPECT_EQ(ReadFileBytes(user / "data/Resources/Handset/NonTouch/CenterCheck.png"), "check");
    EXPECT_EQ(ReadFileBytes(user / "data/Kiv.chm"), "the user's own help");
    EXPECT_EQ(ReadFileBytes(user / "data/Resources/Preview/IdlePreview.png"), "a preview the program wrote");
    EXPECT_TRUE(fs::is_directory(user / "data/MyProjects"));

    // A second start copies nothing; a shipped file the user deleted comes back.
    fs::remove(user / "data/Resources/Ruler/DatumRulerImage.png");
    DataFolderFill again;
    ASSERT_TRUE(FillDataFolder(shipped.Path(), user / "data", again, error)) << error;
    EXPECT_EQ(again.copiedFiles, 1);
    EXPECT_EQ(again.createdFolders, 0);
}

TEST(DataFolderTest, FillFailsClearlyWithoutAShippedFolder)
{
    TempFolder user;
    DataFolderFill fill;
    std::string error;
    EXPECT_FALSE(FillDataFolder(user / "missing", user / "data", fill, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(fs::exists(user / "data"));
}

TEST(DataFolderTest, FillFromTheGeneratedFolderGivesAFolderTheProgramCanUse)
{
    TempFolder user;
    DataFolderFill fill;
    std::string error;
    ASSERT_TRUE(FillDataFolder(GeneratedDataFolder(), user.Path(), fill, error)) << error;
    EXPECT_EQ(FilesBelow(user.Path()), FilesBelow(GeneratedDataFolder()));
    EXPECT_TRUE(fs::is_directory(user / std::string(names::kMyProjects)));
    EXPECT_TRUE(fs::is_directory(user.Path() / names::kResources / names::kPreview));
}

TEST(DataFolderTest, ProfileValuesWinOverTheDefaults)
{
    const fs::path user = UserDataFolder();
    ASSERT_FALSE(user.empty());
    EXPECT_FALSE(user.has_filename()); // ends with a separator
    EXPECT_EQ(EffectiveProgramPath(""), user);
    EXPECT_EQ(EffectiveProgramPath("/opt/velunor/data"), fs::path("/opt/velunor/data/"));
    EXPECT_EQ(EffectiveProgramPath("/opt/velunor/data/"), fs::path("/opt/velunor/data/"));
    EXPECT_EQ(EffectiveDataBasePath("", "/home/a/data/"), fs::path("/home/a/data/DataBase/"));
    EXPECT_EQ(EffectiveDataBasePath("/srv/tables", "/home/a/data/"), fs::path("/srv/tables/"));
}

TEST(DataFolderTest, TheTestsFindTheBuildsDataFolderAsShipped)
{
    const auto shipped = ShippedDataFolder();
    ASSERT_TRUE(shipped);
    EXPECT_EQ(fs::canonical(*shipped), fs::canonical(GeneratedDataFolder()));
}

TEST(DataFolderTest, TheIntroPictureIsMeasuredFromTheResourceFolder)
{
    CThemeCommon common;
    EXPECT_EQ(common.GetIntroBitmapSize().width, 0);
    common.SetResourceFolder(GeneratedDataFolder() / "Resources");
    const auto size = common.GetIntroBitmapSize();
    EXPECT_EQ(size.width, 700);
    EXPECT_EQ(size.height, 480);
}

TEST(DataFolderTest, FillReplacesWhatAnInterruptedFillLeftAndNeverLeavesAPart)
{
    TempFolder shipped;
    const std::string help(4096, 'h');
    shipped.Write("Kiv.chm", help);
    shipped.Write("Resources/a.png", "shipped a");
    shipped.Write("Resources/b.png", "shipped b");
    shipped.Write("Resources/c.png", "shipped c");
    TempFolder user;
    user.Write("Resources/a.png", "");             // the copy was killed at once
    user.Write("Resources/b.png", "shipp");        // or cut off by a full disk
    user.Write("Resources/c.png", "the user's c"); // longer: the user's own

    DataFolderFill fill;
    std::string error;
    ASSERT_TRUE(FillDataFolder(shipped.Path(), user.Path(), fill, error)) << error;
    EXPECT_EQ(fill.copiedFiles, 3);
    EXPECT_EQ(ReadFileBytes(user / "Kiv.chm"), help);
    EXPECT_EQ(ReadFileBytes(user / "Resources/a.png"), "shipped a");
    EXPECT_EQ(ReadFileBytes(user / "Resources/b.png"), "shipped b");
    EXPECT_EQ(ReadFileBytes(user / "Resources/c.png"), "the user's c");

    // A fill that runs out of room fails and leaves neither a partial file nor a temporary one.
    TempFolder full;
    {
        CScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(FillDataFolder(shipped.Path(), full.Path(), fill, error));
    }
    EXPECT_NE(error.find("Kiv.chm"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(full / "Kiv.chm"));
    for (const auto& entry : fs::recursive_directory_iterator(full.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// Fills killed at random moments leave temporaries; the next fill removes them and completes the
// folder, so that nothing half-written reaches the showcases that New copies.
TEST(DataFolderTest, TheNextFillRemovesWhatKilledFillsLeft)
{
    TempFolder shipped;
    for (int i = 0; i < 150; ++i)
        shipped.Write("Showcase/ThemeData/image" + std::to_string(i) + ".png", std::string(20000, char('a' + i % 26)));
    // The kills fall within the time a whole fill takes in a fresh child of this build, which a
    // sanitizer build or a loaded machine stretches.
    const auto fillInChild = [&shipped](const fs::path& user) {
        const pid_t child = ::fork();
        if (child == 0) {
            DataFolderFill fill;
            std::string error;
            ::_exit(FillDataFolder(shipped.Path(), user, fill, error) ? 0 : 1);
        }
        return child;
    };
    const auto started = std::chrono::steady_clock::now();
    {
        TempFolder timed;
        const pid_t child = fillInChild(timed.Path());
        ASSERT_GE(child, 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto wholeFillUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(20261219);
    std::uniform_int_distribution<long> delayUs(0, std::max<long>(1000, wholeFillUs.count()));
    int left = 0;
    for (int kill = 0; kill < 100; ++kill) {
        TempFolder user;
        const pid_t child = fillInChild(user.Path());
        ASSERT_GE(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto temporaries = [&user] {
            int count = 0;
            for (const auto& entry : fs::recursive_directory_iterator(user.Path()))
                count += entry.path().filename().string().starts_with(".");
            return count;
        };
        left += temporaries();

        DataFolderFill fill;
        std::string error;
        ASSERT_TRUE(FillDataFolder(shipped.Path(), user.Path(), fill, error)) << error;
        EXPECT_EQ(temporaries(), 0);
        EXPECT_EQ(ReadFileBytes(user / "Showcase/ThemeData/image149.png"), std::string(20000, char('a' + 149 % 26)));
    }
    // The kills did land inside copies.
    EXPECT_GT(left, 0);
}
