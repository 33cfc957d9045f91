#include "Panes/NonTouchStyleFixture.h"
#include "Panes/NonTouchStyleRows.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QFont>

namespace {

using NonTouchStyleRowsTest = NonTouchStyleFixture;

QString PointFont(const char* face, int points)
{
    return QFont(QString::fromLatin1(face), points).toString();
}

QString PixelFont(const char* face, int pixels)
{
    QFont font {QString::fromLatin1(face)};
    font.setPixelSize(pixels);
    return font.toString();
}

} // namespace

TEST_F(NonTouchStyleRowsTest, ColourRowsShowTheFieldsAndWriteThemBack)
{
    NonTouchStyleItem item;
    item.red.Assign("300"); // beyond a colour channel: shown as the brightest
    item.green.Assign("16");
    item.blue.Assign("x");
    item.Opacity.Assign("64");
    CPropertyRow& group = AddColorOpacityItem(m_pane, item, QStringLiteral("Title Background"), GroupState::Collapsed);
    EXPECT_FALSE(group.IsExpanded());
    ASSERT_EQ(group.SubRowCount(), 2);
    CPropertyRow& colour = *group.SubRow(0);
    EXPECT_EQ(colour.Value(), "#ff1000");
    EXPECT_EQ(colour.Description(), "Specifies the color of the object.");
    EXPECT_EQ(group.SubRow(1)->Value(), "64");

    m_rows.SetChangedHandler([this, &item](CPropertyRow& row) { ApplyColorItem(m_pane, row, item); });
    ASSERT_EQ(m_rows.EditValue(colour, "#0a7fFE"), EditResult::Changed);
    EXPECT_EQ(item.red, "10");
    EXPECT_EQ(item.green, "127");
    EXPECT_EQ(item.blue, "254");
    EXPECT_EQ(item.Opacity, "64");
}

// No page shows a brightness row; one of that name still reaches the field within its limits.
TEST_F(NonTouchStyleRowsTest, ABrightnessRowIsHeldToItsLimits)
{
    struct Case {
        const char* typed;
        const char* stored;
        bool told;
    };
    const Case cases[] = {{"25", "20", true}, {"-30", "-20", true}, {"-7", "-7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_prompter.Reset();
        NonTouchStyleItem item;
        CPropertyRow group(PropertyKind::Group, QStringLiteral("List Focus"));
        CPropertyRow& brightness = *group.AddSubRow(std::make_unique<CPropertyRow>(
            PropertyKind::Number, QStringLiteral("Brightness"), QString::fromLatin1(c.typed)));
        ApplyColorItem(m_pane, brightness, item);
        EXPECT_EQ(item.Brightness, c.stored);
        EXPECT_EQ(brightness.Value(), c.stored);
        EXPECT_EQ(m_prompter.AskedPrompts().size(), c.told ? 1u : 0u);
        EXPECT_TRUE(item.red.Empty() && item.Opacity.Empty());
    }
}

TEST_F(NonTouchStyleRowsTest, TheFontRowShowsTheRecordsFaceAndPointSize)
{
    FontRecord font;
    font.name.Assign("A Typeface Whose Name Runs Past Thirty-One");
    font.size.Assign("12");
    QFont shown;
    ASSERT_TRUE(shown.fromString(FontRowValue(font)));
    EXPECT_EQ(shown.family(), "A Typeface Whose Name Runs Past");
    EXPECT_EQ(shown.pointSize(), 12);

    // The grid shows it as the author knows it, and choosing it as shown gives its size back.
    font.name.Assign("Liberation Sans");
    const CPropertyRow row(PropertyKind::Font, QStringLiteral("Font"), FontRowValue(font));
    EXPECT_EQ(CPropertyGrid::DisplayText(row), "Liberation Sans, 12pt");
    const auto again = ParseFontRowValue(FontRowValue(font), 96);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->face, "Liberation Sans");
    EXPECT_EQ(again->points, 12);

    // A record without a face or a size still gives a font the grid and its chooser can read.
    ASSERT_TRUE(shown.fromString(FontRowValue(FontRecord {})));
    EXPECT_EQ(shown.family(), QFont().family());
    EXPECT_EQ(shown.pointSize(), QFont().pointSize());
}

TEST_F(NonTouchStyleRowsTest, AChosenFontIsReadInPoints)
{
    struct Case {
        QString value;
        int dpi;
        int points;
    };
    const Case cases[] = {
        {PointFont("Liberation Serif", 12), 96, 12},
        {PointFont("Liberation Serif", 12), 144, 12}, // a point size needs no conversion
        {PixelFont("Liberation Serif", 16), 96, 12},
        {PixelFont("Liberation Serif", 20), 120, 12},
        {PixelFont("Liberation Serif", 17), 96, 13}, // 12.75 points, rounded
        {PixelFont("Liberation Serif", 16), 0, 12},  // no screen resolution known: 96
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const auto chosen = ParseFontRowValue(c.value, c.dpi);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->face, "Liberation Serif");
        EXPECT_EQ(chosen->points, c.points);
    }
    EXPECT_FALSE(ParseFontRowValue(QString(), 96).has_value());
}

TEST_F(NonTouchStyleRowsTest, TheFontGroupsRowsWriteTheFontRecord)
{
    NonTouchFontItem item;
    item.font.style.Assign("normal");
    CPropertyRow& group = AddColorOpacityFontItem(m_pane, item, QStringLiteral("List Font"), GroupState::Expanded);
    m_rows.SetChangedHandler([this, &item](CPropertyRow& row) { ApplyFontStyleItem(m_pane, row, item); });
    CPropertyRow& fontGroup = *group.SubRow(2);
    ASSERT_EQ(fontGroup.Name(), "Font");

    ASSERT_EQ(m_rows.EditValue(*fontGroup.SubRow(1), "outline"), EditResult::Changed);
    EXPECT_EQ(item.font.style, "outline");
    // The style row takes only its options.
    EXPECT_EQ(m_rows.EditValue(*fontGroup.SubRow(1), "heavy"), EditResult::Refused);
    EXPECT_EQ(item.font.style, "outline");

    ASSERT_EQ(m_rows.EditValue(*fontGroup.SubRow(0), PointFont("DejaVu Sans", 9)), EditResult::Changed);
    EXPECT_EQ(item.font.name, "DejaVu Sans");
    EXPECT_EQ(item.font.size, "9");
    ASSERT_EQ(m_rows.EditValue(*group.SubRow(1), "150"), EditResult::Changed);
    EXPECT_EQ(item.style.Opacity, "100");
}
