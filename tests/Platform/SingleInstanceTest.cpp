#include "Platform/SingleInstance.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

TEST(SingleInstanceTest, OnlyOneHolderAtATime)
{
    TempFolder folder;
    auto first = std::make_unique<CSingleInstance>("Velunor", folder.Path().string());
    CSingleInstance second("Velunor", folder.Path().string());

    EXPECT_TRUE(first->Acquire());
    EXPECT_TRUE(first->Acquire());
    EXPECT_FALSE(second.Acquire());
    first.reset();
    EXPECT_TRUE(second.Acquire());
    EXPECT_EQ(second.LockFilePath(), (folder / "Velunor.lock").string());
}

TEST(SingleInstanceTest, ALockLeftByACrashedCopyDoesNotBlockTheNextStart)
{
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The copy takes the lock and dies without releasing it.
        auto* crashed = new CSingleInstance("Velunor", folder.Path().string());
        _exit(crashed->Acquire() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(std::filesystem::exists(folder / "Velunor.lock"));

    CSingleInstance next("Velunor", folder.Path().string());
    EXPECT_TRUE(next.Acquire());
}

TEST(SingleInstanceTest, AnUnwritableFolderRefusesTheLock)
{
    CSingleInstance nowhere("Velunor", "/proc/velunor-no-such-folder");
    EXPECT_FALSE(nowhere.Acquire());
}
