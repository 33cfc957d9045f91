#include "Export/ExportFolders.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportFoldersTest, DeleteFolderTreeRefusesPathsThatCouldTakeATree)
{
    for (const char* path : {"", "/", "relative/folder", "Compress", "/.", "//"})
        EXPECT_FALSE(DeleteFolderTree(path)) << path;
    TempFolder folder;
    folder.Write("Compress/a/b.txt", "x");
    EXPECT_TRUE(DeleteFolderTree(folder / "Compress"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Compress"));
    EXPECT_TRUE(DeleteFolderTree(folder / "Compress")) << "a missing folder is no failure";
}

TEST(ExportFoldersTest, ThemeDataFileStaysInsideItsFolder)
{
    TempFolder folder;
    folder.Write("ThemeData/Icon.png", "i");
    folder.Write("ThemeData/Sub/x.png", "x");
    folder.Write("Outside.png", "o");
    const auto data = folder / "ThemeData";
    std::filesystem::create_symlink(folder / "Outside.png", data / "Link.png");
    std::filesystem::create_symlink(data / "Icon.png", data / "Inner.png");
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {{"Icon.png", true},  {"icon.PNG", true},  {"Sub\\x.png", true},
                          {"Inner.png", true}, {"Link.png", false}, {"../Outside.png", false},
                          {"Sub", false},      {"", false},         {"Missing.png", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ThemeDataFile(data, c.name).has_value(), c.found) << c.name;
    for (const char* bare : {"a.qmg", "Focus Camera.qmg"})
        EXPECT_TRUE(IsBareName(bare)) << bare;
    for (const char* notBare : {"", ".", "..", "a/b.qmg", "a\\b.qmg"})
        EXPECT_FALSE(IsBareName(notBare)) << notBare;
}

} // namespace
