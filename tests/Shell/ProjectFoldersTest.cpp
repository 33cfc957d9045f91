#include "Project/ProjectFolders.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(ProjectFoldersTest, FolderExistsIgnoresCaseAndFiles)
{
    TempFolder temp;
    fs::create_directory(temp / "MyTheme");
    temp.Write("AFile", "x");
    struct Case {
        fs::path parent;
        std::string name;
        bool exists;
    };
    const Case cases[] = {
        {temp.Path(), "MyTheme", true}, {temp.Path(), "mytheme", true},       {temp.Path(), "AFile", false},
        {temp.Path(), "Other", false},  {temp / "missing", "MyTheme", false}, {"", (temp / "MyTheme").string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FolderExists(c.parent, c.name), c.exists);
    }
}

TEST(ProjectFoldersTest, TrailingSeparatorIsAddedOnce)
{
    EXPECT_EQ(WithTrailingSeparator("/home/u/p"), fs::path("/home/u/p/"));
    EXPECT_EQ(WithTrailingSeparator("/home/u/p/"), fs::path("/home/u/p/"));
    EXPECT_EQ(WithTrailingSeparator("/home/u/p//"), fs::path("/home/u/p/"));
    EXPECT_EQ(WithTrailingSeparator("/home/u/p") / "x" / "", fs::path("/home/u/p/x/"));
}

TEST(ProjectFoldersTest, BareNamesOnly)
{
    for (const char* name : {"theme.xml", "Theme Data", "a..b"})
        EXPECT_TRUE(IsBareName(name)) << name;
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "/etc"})
        EXPECT_FALSE(IsBareName(name)) << name;
}

TEST(ProjectFoldersTest, FlatCopyLeavesSubFoldersAndTheExceptedNames)
{
    TempFolder from;
    TempFolder to;
    from.Write("a.png", "new");
    from.Write("Theme.XML", "theme");
    from.Write("sub/b.png", "b");
    to.Write("a.png", "old");
    ASSERT_TRUE(CopyFolderFilesExcept(from.Path(), to.Path(), {"theme.xml"}));
    EXPECT_EQ(ReadFileBytes(to / "a.png"), "new");
    EXPECT_FALSE(fs::exists(to / "Theme.XML"));
    EXPECT_FALSE(fs::exists(to / "sub"));
}

TEST(ProjectFoldersTest, TreeCopyKeepsFilesThatExist)
{
    TempFolder from;
    TempFolder to;
    from.Write("x/a.txt", "new");
    from.Write("x/y/b.txt", "b");
    to.Write("x/a.txt", "old");
    ASSERT_TRUE(CopyFolderTree(from / "x", to / "x"));
    EXPECT_EQ(ReadFileBytes(to / "x/a.txt"), "old");
    EXPECT_EQ(ReadFileBytes(to / "x/y/b.txt"), "b");
}

} // namespace
