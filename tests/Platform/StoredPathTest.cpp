#include "Platform/StoredPath.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

TEST(StoredPathTest, RefusesNamesThatLeaveTheirFolder)
{
    const char* refused[] = {"",         "/etc/passwd",   "\\Windows\\x.png",         "C:\\x.png",    "c:x.png", "..",
                             "../x.png", "a/../../x.png", "ThemeData\\..\\..\\x.png", "\\\\server\\x"};
    for (const char* name : refused) {
        EXPECT_FALSE(IsSafeStoredName(name)) << name;
        EXPECT_FALSE(ResolveStoredName("/tmp", name)) << name;
    }
    const char* accepted[] = {"x.png", "IdleRsrc\\a.swf", "./x.png", "a..b.png", "sub/x.png"};
    for (const char* name : accepted)
        EXPECT_TRUE(IsSafeStoredName(name)) << name;
}

TEST(StoredPathTest, PrefersTheExactNameThenMatchesCaseInsensitively)
{
    TempFolder folder;
    folder.Write("IdleRsrc/Wall.PNG", "x");
    folder.Write("exact.png", "1");
    folder.Write("EXACT.png", "2");

    EXPECT_EQ(*ResolveStoredName(folder.Path(), "idlersrc\\wall.png"), folder / "IdleRsrc/Wall.PNG");
    EXPECT_EQ(*ResolveStoredName(folder.Path(), "EXACT.png"), folder / "EXACT.png");
    EXPECT_EQ(*ResolveStoredName(folder.Path(), "exact.png"), folder / "exact.png");
    // Nothing matches: the name as written, for a file about to be made.
    EXPECT_EQ(*ResolveStoredName(folder.Path(), "New\\file.png"), folder / "New/file.png");
}
