#include "Platform/XmlDocument.h"
#include "Support/FileSizeLimit.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSample = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<Root>\n"
                                "\t<Item index=\"1\" src=\"a.png\"/>\n"
                                "\t<Item index=\"2\" src=\"b.png\"><Name>two</Name></Item>\n"
                                "</Root>\n";

} // namespace

TEST(XmlDocumentTest, SelectsByLocationPathWithConditionsAndDescendantSteps)
{
    XmlDocument document;
    ASSERT_TRUE(document.LoadText(kSample));
    EXPECT_EQ(document.SelectNode("/Root/Item[@index='2']").Attribute("src"), "b.png");
    EXPECT_EQ(document.SelectNode("/Root/Item").Attribute("src"), "a.png");
    EXPECT_EQ(document.SelectNode("//Name").Text(), "two");
    EXPECT_EQ(document.SelectNode("/Root/Item[@index='2']").Text(), "two"); // descendants
    EXPECT_FALSE(document.SelectNode("/Root/Item[@index='3']"));
    EXPECT_FALSE(document.SelectNode("/Other/Item"));
    EXPECT_FALSE(document.SelectNode("/Root/Item[@index=")); // malformed: selects nothing
    EXPECT_EQ(document.SelectNode("/Root/Item").Attribute("missing"), "");
}

TEST(XmlDocumentTest, ParseErrorsGiveLineAndPosition)
{
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"<Root>\n  <Item>\n</Root>\n", 3},                          // mismatched end tag
        {"<Root>\n<Item a=\"1\">", 2},                               // truncated
        {"", 1},                                                     // no root
        {"<A/>\n<B/>", 2},                                           // two roots
        {"<?xml version=\"1.0\"?>\n<?xml version=\"1.0\"?><A/>", 2}, // a second declaration
        {"<?xml v=\"?>\" />\n<A/>", 1},                              // a declaration value that ends it
    };
    for (const auto& c : cases) {
        XmlDocument document;
        EXPECT_FALSE(document.LoadText(c.text, "sample.xml")) << c.text;
        EXPECT_NE(document.LastError().code, 0) << c.text;
        EXPECT_EQ(document.LastError().line, c.line) << c.text;
        EXPECT_GE(document.LastError().position, 1) << c.text;
        EXPECT_EQ(document.LastError().file, "sample.xml");
        EXPECT_TRUE(document.Empty());
    }
}

TEST(XmlDocumentTest, MissingFileFailsWithoutALine)
{
    TempFolder folder;
    XmlDocument document;
    EXPECT_FALSE(document.Load(folder / "absent.xml"));
    EXPECT_NE(document.LastError().code, 0);
    EXPECT_EQ(document.LastError().line, 0);
}

TEST(XmlDocumentTest, SaveIndentsWithTabsWhateverLayoutTextTheDocumentHeld)
{
    XmlDocument document;
    ASSERT_TRUE(document.LoadText(kSample));
    XmlNode root = document.Root();
    root.AppendText("\n\t");
    XmlNode added = root.AppendElement("Item");
    added.SetAttribute("index", "3");
    root.AppendText("\n");
    EXPECT_EQ(document.ToText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Root>\n"
                                 "\t<Item index=\"1\" src=\"a.png\" />\n"
                                 "\t<Item index=\"2\" src=\"b.png\">\n"
                                 "\t\t<Name>two</Name>\n"
                                 "\t</Item>\n"
                                 "\t<Item index=\"3\" />\n"
                                 "</Root>\n");
}

TEST(XmlDocumentTest, SaveKeepsTheOldFileWhenTheWriteFailsPartWay)
{
    TempFolder folder;
    const auto file = folder.Write("theme.xml", kSample);

    XmlDocument document;
    ASSERT_TRUE(document.LoadText(kSample));
    for (int i = 0; i < 2000; ++i)
        document.Root().AppendElement("Padding").SetAttribute("value", "0123456789");

    // A file-size limit makes the write fail after its first bytes, as a full disk would.
    bool saved = true;
    {
        CScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        saved = document.Save(file);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(file), kSample);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST(XmlDocumentTest, SaveThenLoadGivesTheSameDocument)
{
    TempFolder folder;
    XmlDocument document;
    ASSERT_TRUE(document.LoadText(kSample));
    document.SelectNode("/Root/Item").SetAttribute("src", "c & d.png");
    ASSERT_TRUE(document.Save(folder / "out.xml"));

    XmlDocument again;
    ASSERT_TRUE(again.Load(folder / "out.xml"));
    EXPECT_EQ(again.SelectNode("/Root/Item").Attribute("src"), "c & d.png");
    EXPECT_EQ(again.ToText(), document.ToText());
}

// Elements nested depth levels deep (the root counts): "a" elements inside an unknown element,
// the innermost holding "deep".
std::string NestedDocument(int depth)
{
    std::string text = "<Root><Known>v</Known><Unknown>\n";
    for (int i = 2; i < depth; ++i)
        text += " <a>";
    text += "deep";
    for (int i = 2; i < depth; ++i)
        text += "</a>\n";
    return text + "</Unknown></Root>";
}

TEST(XmlDocumentTest, NestingBeyondAThousandLevelsIsRefusedWithItsPlace)
{
    TempFolder folder;
    // 100,000 levels (a 700 KB file) once overflowed the stack of the reader and the save.
    const auto file = folder.Write("deep.xml", NestedDocument(100000));
    XmlDocument document;
    EXPECT_FALSE(document.Load(file));
    EXPECT_NE(document.LastError().code, 0);
    EXPECT_EQ(document.LastError().line, 2);
    EXPECT_EQ(document.LastError().position, 3 + 4 * 998) << "the name of the first element too deep";
    EXPECT_FALSE(document.LoadText(NestedDocument(1001)));

    // As deep as allowed: read, edited and saved whole.
    ASSERT_TRUE(document.LoadText(NestedDocument(1000)));
    EXPECT_EQ(document.SelectNode("/Root/Unknown").Text(), "deep");
    document.SelectNode("/Root/Known").SetText("edited");
    ASSERT_TRUE(document.Save(folder / "saved.xml"));
    XmlDocument again;
    ASSERT_TRUE(again.Load(folder / "saved.xml"));
    EXPECT_EQ(again.Root().Text(), "editeddeep") << "layout text went, the content stayed";
}
