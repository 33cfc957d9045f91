#include "Data/RecordParts.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

ColorStyleRecord Style(std::string_view colour, std::string_view opacity)
{
    ColorStyleRecord style;
    style.color.Assign(colour);
    style.opacity.Assign(opacity);
    return style;
}

// A colour group as the pages build it, with the group's name that the Pallatix 4.0 warnings
// look at.
struct ColourGroup {
    CPropertyRows rows;
    CPropertyRow* group = nullptr;

    ColourGroup(const QString& name, const ColorStyleRecord& style, bool pallatix4)
    {
        group = rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, name));
        if (pallatix4)
            AddColorStyleItemsPallatix4(rows, style, *group, QStringLiteral("what the colour is for"));
        else
            AddColorStyleItemsPallatix3(rows, style, *group);
    }
    CPropertyRow& Colour() const { return *group->SubRow(0); }
    CPropertyRow& Opacity() const { return *group->SubRow(1); }
};

} // namespace

TEST(TouchSharedItemsTest, ColourTextsReadInEitherCaseAndMissingOrBadDigitsCountAsZero)
{
    struct Case {
        std::string_view text;
        std::uint32_t rgb;
    };
    constexpr Case cases[] = {
        {"0x12ab3c", 0x12AB3C}, {"0x12AB3C", 0x12AB3C}, {"0xFFFFFF", 0xFFFFFF}, {"0x000000", 0x000000},
        {"0x12ab", 0x12AB00},   {"0x1", 0x100000},      {"0x", 0x000000},       {"", 0x000000},
        {"0xg2ab3c", 0x02AB3C}, {"0x12zz3c", 0x12003C}, {"0x12ab3-", 0x12AB30}, {"zz12ab3c", 0x12AB3C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColorText(c.text), c.rgb) << c.text;
}

TEST(TouchSharedItemsTest, ColourTextsAreWrittenWithLowerCaseDigitsAndReadBack)
{
    EXPECT_EQ(FormatColorText(0xFFFFFF), "0xffffff");
    EXPECT_EQ(FormatColorText(0x0A0B0C), "0x0a0b0c");
    for (const std::uint32_t rgb : {0x000000u, 0x12AB3Cu, 0xFFFFFFu, 0x6890BCu})
        EXPECT_EQ(ParseColorText(FormatColorText(rgb)), rgb);
}

TEST(TouchSharedItemsTest, ValuesInRangeAreWholeNumbersWithinBothBounds)
{
    struct Case {
        std::string_view text;
        bool inRange;
    };
    constexpr Case cases[] = {
        {"0", true},      {"100", true}, {"50", true},  {"+50", true},  {"-1", false},          {"101", false},
        {"50abc", false}, {"", false},   {" 5", false}, {"5.5", false}, {"99999999999", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValueInRange(c.text, 0, 100), c.inRange) << c.text;
}

TEST(TouchSharedItemsTest, AnImageSlotGroupShowsTheFileAndASizeThatCannotBeTyped)
{
    ImageSlotRecord slot;
    slot.src.Assign("icon.png");
    slot.width.Assign("45");
    slot.height.Assign("7");
    CPropertyRows rows;
    CPropertyRow* group = AddImageSlotGroup(rows, QStringLiteral("Keypad"), slot);

    ASSERT_EQ(group->SubRowCount(), 2);
    const CPropertyRow& file = *group->SubRow(0);
    EXPECT_EQ(file.Kind(), PropertyKind::File);
    EXPECT_EQ(file.Name(), "Image File");
    EXPECT_EQ(file.Value(), "icon.png");
    EXPECT_EQ(file.FileFilter().toStdString(), ResourceString(kStringSupportedImageFiles));
    EXPECT_EQ(file.Description().toStdString(), ResourceString(kStringImageFileDescription));
    const CPropertyRow& size = *group->SubRow(1);
    EXPECT_EQ(size.Name(), "Size(width, height)");
    EXPECT_EQ(size.Value(), " 45,   7");
    EXPECT_TRUE(size.IsReadOnly());
}

TEST(TouchSharedItemsTest, TheColourGroupStoresLowerCaseColourTextsAndTheDefaultIsWhite)
{
    ColorStyleRecord style = Style("0xAABBCC", "80");
    ColourGroup group(QStringLiteral("Quick Panel Focus Text"), style, false);
    EXPECT_EQ(group.Colour().ColourValue(), 0xAABBCCu);
    EXPECT_EQ(group.Opacity().Value(), "80");
    EXPECT_EQ(group.Opacity().SpinMaximum(), 100);
    EXPECT_FALSE(group.group->IsExpanded());

    group.rows.SetChangedHandler([&](CPropertyRow& row) { ApplyColorStylePallatix3(group.rows, row, style); });
    ASSERT_EQ(group.rows.EditValue(group.Colour(), group.Colour().DefaultColour()), EditResult::Changed);
    EXPECT_EQ(style.color, "0xffffff");
    EXPECT_EQ(style.opacity, "80");
}

TEST(TouchSharedItemsTest, OpacityOutsideZeroToHundredIsRefusedAndTheStoredValueComesBack)
{
    struct Case {
        const char* typed;
        const char* stored; // the record's opacity afterwards
        bool refused;
    };
    constexpr Case cases[] = {{"100", "100", false}, {"0", "0", false}, {"101", "80", true}, {"-1", "80", true}};
    for (const Case& c : cases) {
        CScriptedPrompter prompter;
        CScopedPrompter scoped(prompter);
        ColorStyleRecord style = Style("0x102030", "80");
        ColourGroup group(QStringLiteral("Softkey Normal Text"), style, false);
        group.rows.SetChangedHandler([&](CPropertyRow& row) { ApplyColorStylePallatix3(group.rows, row, style); });

        ASSERT_EQ(group.rows.EditValue(group.Opacity(), QString::fromLatin1(c.typed)), EditResult::Changed);
        EXPECT_EQ(style.opacity, c.stored) << c.typed;
        EXPECT_EQ(group.Opacity().Value(), c.stored) << c.typed;
        EXPECT_EQ(style.color, "0x102030") << c.typed;
        EXPECT_EQ(prompter.Texts().size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(prompter.Texts().front(), "The data is invalid.");
        }
    }
}

TEST(TouchSharedItemsTest, Pallatix4WarnsAboutBlackHeaderTextsAndAWhiteButtonButStoresThem)
{
    struct Case {
        const char* group;
        const char* colour;
        int warning; // 0 for none
    };
    constexpr Case cases[] = {
        {"Header & Footer Text Color", "#000000", 6103},      {"Header & Footer Pressed Text Color", "#000000", 6103},
        {"Header & Footer Button BG Color", "#ffffff", 6104}, {"Header & Footer Text Color", "#ffffff", 0},
        {"Header & Footer Button BG Color", "#000000", 0},    {"Some Other Color", "#000000", 0},
    };
    for (const Case& c : cases) {
        CScriptedPrompter prompter;
        CScopedPrompter scoped(prompter);
        ColorStyleRecord style = Style("0x808080", "100");
        ColourGroup group(QString::fromLatin1(c.group), style, true);
        group.rows.SetChangedHandler([&](CPropertyRow& row) { ApplyColorStylePallatix4(group.rows, row, style); });

        ASSERT_EQ(group.rows.EditValue(group.Colour(), QString::fromLatin1(c.colour)), EditResult::Changed);
        EXPECT_EQ(style.color.Str(), "0x" + std::string(c.colour + 1)) << c.group;
        ASSERT_EQ(prompter.AskedPrompts().size(), c.warning ? 1u : 0u) << c.group << c.colour;
        if (c.warning) {
            EXPECT_EQ(prompter.AskedPrompts().front().text, ResourceString(c.warning));
            EXPECT_EQ(prompter.AskedPrompts().front().icon, PromptIcon::Warning);
        }
    }
}
