#include "Data/XmlLayer.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

XmlNode Element(XmlDocument& document, const char* text)
{
    EXPECT_TRUE(document.LoadText(text));
    return document.Root();
}

} // namespace

TEST(XmlLayerTest, AttributeLimitsFollowTheAttributeAndElementName)
{
    struct Case {
        const char* xml;
        const char* attribute;
        const char* expected;
    };
    const Case cases[] = {
        {"<A frame='999'/>", "frame", "255"},
        {"<A frame='0'/>", "frame", "1"},
        {"<A/>", "frame", "1"}, // missing: the lower limit
        {"<A duration='-5'/>", "duration", "0"},
        {"<A width='2000'/>", "width", "1500"},
        {"<A width='0800'/>", "width", "0800"}, // in range: the text stays
        {"<A width='x'/>", "width", "x"},
        {"<A Width='2000'/>", "Width", "2000"}, // names compare with case
        {"<A size='101'/>", "size", "100"},
        {"<A red='300'/>", "red", "255"},
        {"<Brightness value='-30'/>", "value", "-20"},
        {"<Opacity value='120'/>", "value", "100"},
        {"<Other value='-30'/>", "value", "-30"},
        {"<A posx='12ab'/>", "posx", "12ab"},
    };
    for (const auto& c : cases) {
        XmlDocument document;
        NumberField field;
        field.Assign("old");
        ReadAttributeToField(Element(document, c.xml), c.attribute, field);
        EXPECT_EQ(field.Text(), c.expected) << c.xml;
    }
}

TEST(XmlLayerTest, ValuesLongerThanTheirFieldAreCut)
{
    XmlDocument document;
    NumberField number;
    ReadAttributeToField(Element(document, "<A posx='123456'/>"), "posx", number);
    EXPECT_EQ(number.Text(), "1234");
    ReadAttributeToField(Element(document, "<A width='123456'/>"), "width", number);
    EXPECT_EQ(number.Text(), "1500");
}

TEST(XmlLayerTest, NodeTextReadsAndWritesOnlyExistingNodes)
{
    XmlDocument document;
    ASSERT_TRUE(document.LoadText("<Root><Name>Theme</Name><Empty/></Root>"));
    PathField field;
    field.Assign("kept");
    ReadNodeText(document, "/Root/Missing", field);
    EXPECT_EQ(field.Text(), "kept");
    ReadNodeText(document, "/Root/Empty", field);
    EXPECT_EQ(field.Text(), "kept");
    ReadNodeText(document, "/Root/Name", field);
    EXPECT_EQ(field.Text(), "Theme");

    WriteNodeText(document, "/Root/Missing", "x");
    WriteNodeText(document, "/Root/Empty", "filled");
    EXPECT_FALSE(document.SelectNode("/Root/Missing"));
    EXPECT_EQ(document.SelectNode("/Root/Empty").Text(), "filled");
}

TEST(XmlLayerTest, ParseFailuresSayWhereTheFileIsBrokenAndShowNothing)
{
    TempFolder folder;
    const auto broken = folder.Write("broken.kvproj", "<ThemeProject>\n  <Version>1\n</ThemeProject>");
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);

    XmlDocument document;
    const XmlLoadResult failed = LoadXmlDocument(document, broken);
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(XmlLoadErrorTexts(failed),
              (std::vector<std::string> {"Not support theme project file format.(.xml, .kvproj)",
                                         "Error on line 3, position 3 in \"" + broken.string() + "\".\n"}));

    const XmlLoadResult missing = LoadXmlDocument(document, folder / "missing.kvproj");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(XmlLoadErrorTexts(missing),
              std::vector<std::string> {"Not support theme project file format.(.xml, .kvproj)"});

    const auto good = folder.Write("good.kvproj", "<ThemeProject/>");
    const XmlLoadResult loaded = LoadXmlDocument(document, good);
    EXPECT_TRUE(loaded.Ok());
    EXPECT_TRUE(XmlLoadErrorTexts(loaded).empty());
    EXPECT_TRUE(prompter.AskedPrompts().empty()) << "the data layer opens no message box";
}
