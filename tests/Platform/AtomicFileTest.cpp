#include "Platform/AtomicFile.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

int EntryCount(const fs::path& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    return entries;
}

// Run in a child with the signal's default action, as the program starts: the exit status is 0
// when a write past a 1 KB file-size limit failed as a value and left file and folder as they were.
int WriteUnderFileSizeLimit(const fs::path& file)
{
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit {1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string before = ReadFileBytes(file);
    FileWriteError error = FileWriteError::None;
    const bool written = WriteFileAtomically(file, std::string(64 * 1024, 'x'), &error);
    const bool clean = ReadFileBytes(file) == before && EntryCount(file.parent_path()) == 1;
    return !written && error == FileWriteError::TooLarge && clean ? 0 : 1;
}

} // namespace

TEST(AtomicFileTest, WriteBeyondTheFileSizeLimitFailsAsAValueAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const auto file = folder.Write("project.kvproj", "old");
    EXPECT_EXIT(std::exit(WriteUnderFileSizeLimit(file)), ::testing::ExitedWithCode(0), "");
}

TEST(AtomicFileTest, SymbolicLinksAreWrittenThroughOrReplacedAsAsked)
{
    TempFolder folder;
    const auto real = folder.Write("real/theme.xml", "old");
    struct Case {
        const char* link;
        fs::path target;
    };
    const Case cases[] = {
        {"relative.xml", "real/theme.xml"},
        {"absolute.xml", real},
        {"chain.xml", "relative.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.target, folder / c.link);
        ASSERT_TRUE(WriteFileAtomically(folder / c.link, c.link, nullptr, SymbolicLink::WriteThrough));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / c.link)));
        EXPECT_EQ(ReadFileBytes(real), c.link);
    }
    EXPECT_EQ(EntryCount(folder / "real"), 1);

    fs::create_symlink("loop.xml", folder / "loop.xml");
    FileWriteError error = FileWriteError::None;
    EXPECT_FALSE(WriteFileAtomically(folder / "loop.xml", "x", &error, SymbolicLink::WriteThrough));
    EXPECT_NE(error, FileWriteError::None);

    // Replaced, the link becomes a file of its own and the file it named stays.
    ASSERT_TRUE(WriteFileAtomically(folder / "relative.xml", "own"));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(folder / "relative.xml")));
    EXPECT_EQ(ReadFileBytes(folder / "relative.xml"), "own");
    EXPECT_EQ(ReadFileBytes(real), "chain.xml");
}

TEST(AtomicFileTest, ReadOnlyFilesAreRefusedNotReplaced)
{
    TempFolder folder;
    const auto file = folder.Write("project.kvproj", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    FileWriteError error = FileWriteError::None;
    EXPECT_FALSE(WriteFileAtomically(file, "new", &error));
    EXPECT_EQ(error, FileWriteError::ReadOnly);
    EXPECT_EQ(ReadFileBytes(file), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 1);
    EXPECT_FALSE(FileWriteErrorText(error).empty());

    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(WriteFileAtomically(file, "new", &error));
    EXPECT_EQ(error, FileWriteError::None);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read)
        << "a replaced file keeps its permissions";
}
