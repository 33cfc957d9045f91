#include "Platform/AtomicFileSet.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(AtomicFileSetTest, ReplacesEveryFileAndLeavesNothingElse)
{
    TempFolder folder;
    folder.Write("p.kvproj", "old project");
    folder.Write("ThemeData/theme.xml", "old theme");
    const FileReplacement files[] = {{folder / "ThemeData/theme.xml", "new theme", SymbolicLink::Replace},
                                     {folder / "p.kvproj", "new project", SymbolicLink::WriteThrough}};
    ASSERT_TRUE(ReplaceFilesTogether(folder.Path(), "p.kvproj", files));
    EXPECT_EQ(ReadFileBytes(folder / "p.kvproj"), "new project");
    EXPECT_EQ(ReadFileBytes(folder / "ThemeData/theme.xml"), "new theme");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string> {"ThemeData", "ThemeData/theme.xml", "p.kvproj"}));
}

// A record left by a killed set is completed; one that names files outside its folder, or files
// that are no temporaries of a set, moves nothing.
TEST(AtomicFileSetTest, AnInterruptedSetIsCompletedAndAHostileRecordMovesNothing)
{
    TempFolder root;
    const fs::path folder = root / "project";
    const std::string pid = std::to_string(::getpid() + 100000);
    root.Write("outside.txt", "the user's own");
    root.Write("project/p.kvproj", "old project");
    root.Write("project/ThemeData/theme.xml", "old theme");
    root.Write("project/.p.kvproj.tmp" + pid + ".Aa11Bb", "new project");
    root.Write("project/ThemeData/.theme.xml.tmp" + pid + ".Cc22Dd", "new theme");
    root.Write("project/.outside.txt.tmp" + pid + ".Ee33Ff", "planted");
    root.Write("project/plain", "planted");
    root.Write("project/.p.kvproj.pending", "velunor file set 1\n"
                                            "rename replace .theme.xml.tmp" +
                                                pid +
                                                ".Cc22Dd ThemeData/theme.xml\n"
                                                "rename through .outside.txt.tmp" +
                                                pid +
                                                ".Ee33Ff ../outside.txt\n"
                                                "rename replace plain ThemeData/theme.xml\n"
                                                "rename through .p.kvproj.tmp" +
                                                pid + ".Aa11Bb p.kvproj\n");
    ASSERT_TRUE(CompleteInterruptedReplace(folder, "p.kvproj"));
    EXPECT_EQ(ReadFileBytes(folder / "p.kvproj"), "new project");
    EXPECT_EQ(ReadFileBytes(folder / "ThemeData/theme.xml"), "new theme");
    EXPECT_EQ(ReadFileBytes(root / "outside.txt"), "the user's own");
    EXPECT_FALSE(fs::exists(folder / ".p.kvproj.pending"));
}

// A file with a second name is written in place: both names see the new text.
TEST(AtomicFileSetTest, AFileWithTwoNamesKeepsBoth)
{
    TempFolder folder;
    folder.Write("p.kvproj", "old project");
    fs::create_hard_link(folder / "p.kvproj", folder / "other.kvproj");
    const FileReplacement files[] = {{folder / "p.kvproj", "a longer new project", SymbolicLink::WriteThrough}};
    ASSERT_TRUE(ReplaceFilesTogether(folder.Path(), "p.kvproj", files));
    EXPECT_EQ(ReadFileBytes(folder / "other.kvproj"), "a longer new project");
    EXPECT_EQ(fs::hard_link_count(folder / "p.kvproj"), 2u);
}
