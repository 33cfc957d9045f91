/*
 * Checks the readers and writers of the record parts that project and theme files share:
 * animations, images, colour styles, menu lists and position lists. Each test loads a small XML
 * text into the fixture's context, reads it into records or writes records back, and looks at the
 * records, the DOM or the saved text. The list mode decides how many frames are kept and, for
 * project files, that image data comes from files in the temporary folder. Several tests write and
 * then read again, requiring the result to equal the records in memory.
 */
#include "Data/RecordPartXml.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class RecordPartXmlTest : public ::testing::Test {
protected:
    // Replaces the document but not the folder, so images made earlier in a test stay available to
    // it. A failed assertion in here leaves only this helper; the calling test goes on.
    void Load(const std::string& xml)
    {
        ASSERT_TRUE(context.document.LoadText(xml));
        SetXmlReadContext(context, folder.Path());
    }
    // The pixels are not set, so a test can rely on the size and format of the file but not on its
    // colours.
    void MakeImage(const std::string& name, int width, int height)
    {
        ASSERT_TRUE(
            QImage(width, height, QImage::Format_ARGB32).save(QString::fromStdString((folder / name).string())));
    }
    // Takes an XPath expression, so a predicate such as [@menupos='1'] can narrow the count to one
    // item.
    int Count(const std::string& path)
    {
        return static_cast<int>(context.document.Root().Native().select_nodes(path.c_str()).size());
    }

    // Googletest builds a new fixture for each test, so images of one test are not seen by
    // another.
    TempFolder folder;
    XmlReadContext context;
};

} // namespace

TEST_F(RecordPartXmlTest, ThemeFramesReadAsStoredAndMissingOnesStayEmpty)
{
    Load("<R><Anim frame='3' duration='100' repeat='0'>"
         "<AnimImage index='1' src='a.png' type='PNG' width='10' height='20' posx='1' posy='2'/>"
         "<AnimImage index='3' src='c.png' type='PNG' width='30' height='40' posx='5' posy='6'/>"
         "</Anim></R>");
    AnimObjectHeader header;
    ReadAnimObjectHeader(context, "/R/Anim", header);
    ReadAnimFrames(context, "/R/Anim", header, ListMode::ThemeFile);
    ASSERT_EQ(header.frames.size(), 1u); // theme files keep one frame
    EXPECT_EQ(header.frames[0].image.width.Text(), "10");

    // The same header is read a second time in the other mode: the count 3 now sizes the array,
    // although the XML holds only the elements with index 1 and 3.
    ReadAnimFrames(context, "/R/Anim", header, ListMode::ProjectFile);
    ASSERT_EQ(header.frames.size(), 3u);
    // Slot 1 stands for index 2, which has no element; index 3 must not move up into it.
    EXPECT_EQ(header.frames[1], AnimFrameRecord {});
    // Project files take the image from ThemeData, and neither file is there.
    EXPECT_TRUE(header.frames[0].image.src.Empty());
    // Losing the image must not cost the frame its position.
    EXPECT_EQ(header.frames[0].posx.Text(), "1");
}

// An animation whose frames were all deleted is saved with the count 0 and must read back so:
// raised to 1 it would claim a frame without a file, which the theme check refuses.
TEST_F(RecordPartXmlTest, FrameCountsOfZeroOrLessReadAsNoFramesOthersKeepTheirLimits)
{
    struct Case {
        const char* attribute;
        const char* count;
    };
    // Zero is recognised with blanks and a sign before it. A count that is absent, empty or not a
    // number becomes 1, and 999 is cut to 255.
    constexpr Case kCases[] = {
        {" frame='0'", "0"}, {" frame='-3'", "0"}, {" frame=' +0'", "0"}, {"", "1"},
        {" frame=''", "1"},  {" frame='x'", "1"},  {" frame='2'", "2"},   {" frame='999'", "255"},
    };
    for (const Case& c : kCases) {
        Load(std::string("<R><Anim") + c.attribute + "/></R>");
        AnimObjectHeader header;
        ReadAnimObjectHeader(context, "/R/Anim", header);
        ReadAnimFrames(context, "/R/Anim", header, ListMode::ProjectFile);
        EXPECT_EQ(header.frame.Text(), c.count) << c.attribute;
        // The count and the array may differ here: a count of "0" still comes with one frame in
        // memory.
        EXPECT_GE(header.frames.size(), 1u) << "an animation always has its first frame";
    }

    // Written and read again, an animation without frames stays one.
    Load("<R><Anim frame='1'><AnimImage index='1' src=''/></Anim></R>");
    AnimObjectHeader emptied;
    emptied.frame.Assign("0");
    WriteAnimObjectHeader(context, "/R/Anim", emptied);
    WriteAnimFrames(context, "/R/Anim", emptied);
    AnimObjectHeader reread;
    ReadAnimObjectHeader(context, "/R/Anim", reread);
    EXPECT_EQ(reread.frame.Text(), "0");
}

TEST_F(RecordPartXmlTest, ProjectFramesTakeTypeAndSizeFromTheImageFile)
{
    MakeImage("a.png", 7, 9);
    MakeImage("c.png", 3, 4);
    // The stored BMP and 999 x 1 contradict the real 7 x 9 PNG, so a reader that trusted the
    // attributes would be noticed.
    Load("<R><A><Anim frame='3'>"
         "<AnimImage index='1' src='a.png' type='BMP' width='999' height='1'/>"
         "<AnimImage index='3' src='C.PNG'/>"
         "</Anim></A></R>");
    AnimObjectHeader header;
    ReadAnimObjectHeader(context, "/R/A/Anim", header);
    ReadAnimFrames(context, "/R/A/Anim", header, ListMode::ProjectFile);
    ASSERT_EQ(header.frames.size(), 3u);
    EXPECT_EQ(header.frames[0].image.type.Text(), "PNG");
    EXPECT_EQ(header.frames[0].image.width.Text(), "7");
    EXPECT_EQ(header.frames[0].image.height.Text(), "9");
    EXPECT_EQ(header.frames[2].image.width.Text(), "3") << "found without regard to case";

    // Frame 2 has no file; it is written all the same, so frame 3 after it keeps its image.
    WriteAnimFrames(context, "/R/A/Anim", header);
    // Two elements were loaded and three are written, since frame 2 gets its own element.
    EXPECT_EQ(Count("/R/A/Anim/AnimImage"), 3);
    EXPECT_EQ(context.document.SelectNode("/R/A/Anim/AnimImage").Attribute("width"), "7");
    // Comparing the whole text pins the attribute order and the indentation. It also shows that
    // src keeps the spelling of the record, C.PNG, while the size comes from c.png.
    EXPECT_EQ(
        context.document.ToText(),
        "<?xml version=\"1.0\"?>\n<R>\n\t<A>\n\t\t<Anim frame=\"3\">\n"
        "\t\t\t<AnimImage index=\"1\" src=\"a.png\" type=\"PNG\" width=\"7\" height=\"9\" posx=\"\" posy=\"\" />\n"
        "\t\t\t<AnimImage index=\"2\" src=\"\" type=\"\" width=\"\" height=\"\" posx=\"\" posy=\"\" />\n"
        "\t\t\t<AnimImage index=\"3\" src=\"C.PNG\" type=\"PNG\" width=\"3\" height=\"4\" posx=\"\" posy=\"\" />\n"
        "\t\t</Anim>\n\t</A>\n</R>\n");
    // The DOM holds the indentation the writer appended: before each frame and before the end tag.
    const auto anim = context.document.SelectNode("/R/A/Anim").Native();
    EXPECT_STREQ(anim.first_child().value(), "\n\t\t\t");
    EXPECT_STREQ(anim.last_child().value(), "\n\t\t");
}

// What a save writes, the reopened project holds: frames past one without a file keep their
// images, and frames without a file keep their positions (a raised frame count places its new
// frames at the origin).
TEST_F(RecordPartXmlTest, ProjectFramesWrittenAndReadAgainAreTheFramesInMemory)
{
    MakeImage("c.png", 3, 4);
    struct Case {
        const char* name;
        int count;
        int imageAt; // the frame that names c.png, from 0; -1 for none
    };
    // The index imageAt counts from 0, so 2 is the last of 3 frames and 254 the last of 255, the
    // largest count the reader accepts.
    constexpr Case kCases[] = {
        {"an image after a frame without one", 3, 2},
        {"frames without an image, placed at the origin", 6, -1},
        {"the largest count, the last frame with an image", 255, 254},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The document starts with a single frame, so the writer has to add the elements for all
        // the others.
        Load("<R><Anim frame='1'><AnimImage index='1'/></Anim></R>");
        AnimObjectHeader memory;
        memory.frame.AssignNumber(c.count);
        memory.frames.resize(static_cast<std::size_t>(c.count));
        for (AnimFrameRecord& frame : memory.frames) {
            // A position of "0" differs from the empty text of a default frame, so a reader that
            // skipped frames without an image would fail the comparison.
            frame.posx.Assign("0");
            frame.posy.Assign("0");
        }
        if (c.imageAt >= 0) {
            // Type and size must be what the reader measures from c.png, 3 x 4; other values would
            // differ after reading even if the writer were right.
            NonTouchImageRecord& image = memory.frames[static_cast<std::size_t>(c.imageAt)].image;
            image.src.Assign("c.png");
            image.type.Assign("PNG");
            image.width.Assign("3");
            image.height.Assign("4");
        }
        // Frames go before the header here, while the zero-count test writes the header first;
        // both orders must give a file that reads back.
        WriteAnimFrames(context, "/R/Anim", memory);
        WriteAnimObjectHeader(context, "/R/Anim", memory);

        AnimObjectHeader reread;
        ReadAnimObjectHeader(context, "/R/Anim", reread);
        ReadAnimFrames(context, "/R/Anim", reread, ListMode::ProjectFile);
        EXPECT_EQ(reread, memory);
    }
}

TEST_F(RecordPartXmlTest, NamesThatLeaveTheImageFolderReadAsMissing)
{
    // The image really exists in the second folder, so the refusal comes from where the name leads
    // and not from a missing file.
    TempFolder outside;
    QImage(2, 2, QImage::Format_ARGB32).save(QString::fromStdString((outside / "x.png").string()));
    // Two ways out are tried: an absolute path, and a relative one that climbs a level and enters
    // the other folder by name.
    const std::string escaping = (outside / "x.png").string();
    Load("<R><I src='" + escaping + "'/><J src='../" + outside.Path().filename().string() + "/x.png'/></R>");
    NonTouchImageRecord image;
    EXPECT_FALSE(ReadNonTouchImage(context, "/R/I", image));
    EXPECT_TRUE(image.src.Empty());
    EXPECT_FALSE(ReadNonTouchImage(context, "/R/J", image));
    EXPECT_TRUE(image.src.Empty());
}

TEST_F(RecordPartXmlTest, ColorStyleDefaultsOnlyWhenTheElementIsMissing)
{
    Load("<R><Bare/></R>");
    ColorStyleRecord style;
    ReadColorStyle(context, "/R/Missing", style);
    EXPECT_EQ(style.color.Text(), "0X000000");
    EXPECT_EQ(style.opacity.Text(), "100");
    // The style still holds the defaults of the read before. An element that exists without
    // attributes must overwrite them with empty texts.
    ReadColorStyle(context, "/R/Bare", style);
    EXPECT_TRUE(style.color.Empty());
    EXPECT_TRUE(style.opacity.Empty());
    // Writing to a path that has no element leaves the document as it is; the writer does not
    // create one.
    WriteColorStyle(context, "/R/Missing", style);
    EXPECT_FALSE(context.document.SelectNode("/R/Missing"));
}

TEST_F(RecordPartXmlTest, MenuListsReadUpToTheFirstMissingNumber)
{
    // The numbers run 1, 2, 4. Reading stops at the absent 3, so item 4 is ignored although it is
    // there.
    Load("<R><M>"
         "<Item menupos='1' menuid='a' frame='2'><AnimImage index='1' src='' posx='4'/></Item>"
         "<Item menupos='2' menuid='b' frame='1'/>"
         "<Item menupos='4' menuid='d' frame='1'/>"
         "</M></R>");
    MenuAnimRecord list[kMenuAnimListSize];
    ReadMenuAnimList(context, "/R/M/Item", list, ListMode::ThemeFile);
    EXPECT_EQ(list[0].menuid.Text(), "a");
    // A list item keeps as many frames as its count even in theme mode, unlike ReadAnimFrames
    // above, which keeps one. The second frame has no element in the XML.
    EXPECT_EQ(list[0].anim.frames.size(), 2u);
    EXPECT_EQ(list[0].anim.frames[0].posx.Text(), "4");
    EXPECT_EQ(list[1].menuid.Text(), "b");
    // Item 4 must neither move up into slot 2 nor land in its own slot 3.
    EXPECT_EQ(list[2], MenuAnimRecord {});
    EXPECT_EQ(list[3], MenuAnimRecord {});
}

TEST_F(RecordPartXmlTest, MenuListWriterReplacesEveryOldItem)
{
    // Items beyond the count and numbers the count does not reach must not survive a rewrite.
    Load("<R><M><Keep/>"
         "<Item menupos='1' frame='2'/><Item menupos='2'/><Item menupos='9'/><Item menupos='60'/>"
         "</M></R>");
    MenuAnimRecord list[kMenuAnimListSize];
    list[0].anim.frame.Assign("2");
    list[0].anim.frames.resize(2);
    list[0].anim.frames[1].image.src.Assign("b.png");
    list[1].menuid.Assign("second"); // no frame array, empty frame count

    // Two items are asked for, so the old numbers 9 and 60 have to go, while Keep, which has
    // another name, stays.
    WriteMenuAnimList(list, context, "/R/M", "Item", 2, ListMode::ThemeFile);
    EXPECT_EQ(Count("/R/M/Item"), 2);
    EXPECT_EQ(Count("/R/M/Item[@menupos='1']/AnimImage"), 1) << "theme files keep one frame per item";
    const XmlNode second = context.document.SelectNode("/R/M/Item[@menupos='2']/AnimImage");
    EXPECT_EQ(second.Attribute("index"), "1");
    // Asking for the attribute itself tells an empty src from one that was not written.
    EXPECT_TRUE(second.HasAttribute("src"));
    EXPECT_EQ(second.Attribute("src"), "");
    EXPECT_TRUE(context.document.SelectNode("/R/M/Keep"));

    // The same list is written again: both frames of the first item must come out, so the theme
    // write before it may drop the second from the file but not from memory.
    WriteMenuAnimList(list, context, "/R/M", "Item", 60, ListMode::ProjectFile);
    EXPECT_EQ(Count("/R/M/Item"), kMenuAnimListSize) << "a count beyond the list is bounded";
    EXPECT_EQ(Count("/R/M/Item[@menupos='1']/AnimImage"), 2);
    EXPECT_EQ(context.document.SelectNode("/R/M/Item[@menupos='1']/AnimImage[@index='2']").Attribute("src"), "b.png");
    // The writer numbers the items itself; no menupos was set in this test, and slot 46 becomes
    // "47".
    EXPECT_EQ(list[46].menupos.Text(), "47");
}

// A save adopts what it wrote: an item written with frames it does not hold in memory (all its
// frames deleted, the count 0; or never read) holds them afterwards, as the reopened file gives
// them, so the saved records and the reopened ones are the same.
TEST_F(RecordPartXmlTest, MenuListItemsWrittenAndReadAgainAreTheItemsInMemory)
{
    struct Case {
        const char* name;
        ListMode mode;
        const char* count;
        std::size_t framesInMemory;
    };
    constexpr Case kCases[] = {
        {"project file, every frame deleted", ListMode::ProjectFile, "0", 0},
        {"project file, frames never read", ListMode::ProjectFile, "3", 0},
        {"project file, fewer frames than the count", ListMode::ProjectFile, "3", 1},
        {"theme file, every frame deleted", ListMode::ThemeFile, "0", 0},
        {"theme file, frames never read", ListMode::ThemeFile, "2", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Load("<R><M/></R>");
        MenuAnimRecord memory[kMenuAnimListSize];
        memory[0].menuid.Assign("phonebook");
        memory[0].anim.frame.Assign(c.count);
        memory[0].anim.duration.Assign("300");
        // The array is sized apart from the count on purpose, for example one frame for a count of
        // 3. Only a writer that also completes the record in memory passes the comparison below.
        memory[0].anim.frames.resize(c.framesInMemory);
        WriteMenuAnimList(memory, context, "/R/M", "Item", 1, c.mode);

        MenuAnimRecord reread[kMenuAnimListSize];
        ReadMenuAnimList(context, "/R/M/Item", reread, c.mode);
        EXPECT_EQ(reread[0], memory[0]);
    }
}

TEST_F(RecordPartXmlTest, PositionListsUseTheirNumberingAndBoundTheCount)
{
    // P01 and P1 stand side by side with different values, so the value read tells which numbering
    // was used.
    Load("<R><P01 posx='1' posy='2'/><P1 posx='9' posy='9'/><P2 posx='3' posy='4'/></R>");
    PositionRecord two[2];
    // With two-digit numbering the second name is P02. It is absent, and P2 must not be taken in
    // its place.
    ReadPositionList(context, "/R/P", 2, true, two);
    EXPECT_EQ(two[0].posx.Text(), "1");
    EXPECT_TRUE(two[1].posx.Empty());
    PositionRecord one[2];
    // The count 99 is far beyond the array of two, so the reader has to stop at the array's own
    // size.
    ReadPositionList(context, "/R/P", 99, false, one);
    EXPECT_EQ(one[0].posx.Text(), "9");
    EXPECT_EQ(one[1].posy.Text(), "4");
}
