#include "Platform/StringTable.h"

#include <gtest/gtest.h>

#include <climits>

TEST(StringTableTest, KnownIdsGiveTheirTextsAcrossTheTable)
{
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {101, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {3058, "Call log"},                    // first display name of the main menu
        {4003, "Name"},                        // element tree
        {4207, "Mainmenu Icon Title Postion"}, // the misspelling is the program's own
        {4564, "Mainmenu Page 1"},
        {4850, "Unused 16"}, // last of a run written "01" to "16"
        {5357, "DeskClock.qmg"},
        {5548, "Default Blue"},
        {6001, "A project is not opened. Open a project first."},
        {6012, "Can not find the image file.\n\nImage File Name : "}, // the path follows the blank
        {7550, "Unused 04"},
        {33024, "Mainmenu Pagebar Text Color"}, // a string id among the command ids
        {57344, "Velunor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceString(c.id), c.text) << c.id;
}

TEST(StringTableTest, EscapesBecomeTheCharactersTheyStandFor)
{
    EXPECT_EQ(ResourceString(6102), "How to set\na theme");
    // The characters refused in a file name, a backslash and a double quote among them.
    EXPECT_EQ(ResourceString(4932), ".,/\\:;*?\"<>-|~!@#$%^&*()+='`{}[]");
    EXPECT_NE(ResourceString(7060).find("- Stage.align = \"T\"\n"), std::string_view::npos);
}

TEST(StringTableTest, UnknownIdsGiveAnEmptyText)
{
    for (int id : {INT_MIN, -1, 0, 100, 4563, 7514, 32956, 99999, INT_MAX}) {
        EXPECT_TRUE(ResourceString(id).empty()) << id;
        EXPECT_TRUE(LoadResourceString(id).empty()) << id;
    }
    EXPECT_EQ(LoadResourceString(7010), "Done!!");
}
