#include "Platform/FileIdentity.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// An identity stands for the content read with it only when the read began well after the file's
// last change, and only while every part of it stays as it was.
TEST(FileIdentityTest, AnIdentityStandsForContentReadWellAfterTheLastChange)
{
    TempFolder folder;
    folder.Write("a.txt", "first");
    const std::optional<FileIdentity> read = IdentityOf(folder / "a.txt");
    ASSERT_TRUE(read);
    EXPECT_FALSE(IdentityOf(folder / "missing.txt"));
    EXPECT_FALSE(IdentityOf(folder.Path())) << "a folder is no file";

    const std::int64_t lastChange = std::max(read->modified, read->changed);
    constexpr std::int64_t kSecond = 1'000'000'000;
    FileIdentity resized = *read;
    resized.size += 1;
    FileIdentity touched = *read;
    touched.changed += 1;
    FileIdentity replaced = *read;
    replaced.inode += 1;
    struct Case {
        const char* name;
        std::int64_t readAt;
        const FileIdentity& now;
        bool holds;
    };
    const Case kCases[] = {
        {"unchanged, read a second after its change", lastChange + kSecond, *read, true},
        {"unchanged, read within a tick of its change", lastChange + 1'000'000, *read, false},
        {"another size", lastChange + kSecond, resized, false},
        {"another change time", lastChange + kSecond, touched, false},
        {"another inode", lastChange + kSecond, replaced, false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(HoldsContentReadWith(*read, c.readAt, c.now), c.holds) << c.name;

    // A write of as many bytes under the old modification time still moves the change time.
    const auto modified = std::filesystem::last_write_time(folder / "a.txt");
    folder.Write("a.txt", "other");
    std::filesystem::last_write_time(folder / "a.txt", modified);
    const std::optional<FileIdentity> rewritten = IdentityOf(folder / "a.txt");
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->modified, read->modified);
    EXPECT_FALSE(HoldsContentReadWith(*read, lastChange + kSecond, *rewritten));
    EXPECT_GE(FileClockNow(), lastChange);
}

// Content is read again unless it still stands for the file; what cannot be read leaves it as it
// was.
TEST(FileIdentityTest, RefreshedContentIsReadAgainUnlessItStillStandsForTheFile)
{
    TempFolder folder;
    folder.Write("a.txt", "first");
    FileContent content;
    ASSERT_TRUE(RefreshContent(folder / "a.txt", content));
    EXPECT_EQ(content.bytes, "first");
    ASSERT_TRUE(content.identity == IdentityOf(folder / "a.txt"));

    // Read (as far as the identity tells) a second after the last change: it is trusted as it is.
    FileContent settled = content;
    settled.readAt = std::max(content.identity.modified, content.identity.changed) + 1'000'000'000;
    settled.bytes = "kept";
    ASSERT_TRUE(RefreshContent(folder / "a.txt", settled));
    EXPECT_EQ(settled.bytes, "kept");

    // Read within a tick of the change, or under another identity: read again.
    folder.Write("a.txt", "second");
    ASSERT_TRUE(RefreshContent(folder / "a.txt", content));
    EXPECT_EQ(content.bytes, "second");
    ASSERT_TRUE(RefreshContent(folder / "a.txt", settled));
    EXPECT_EQ(settled.bytes, "second");

    EXPECT_FALSE(RefreshContent(folder / "missing.txt", content));
    EXPECT_FALSE(RefreshContent(folder.Path(), content)) << "a folder is no file";
    EXPECT_EQ(content.bytes, "second");
}
