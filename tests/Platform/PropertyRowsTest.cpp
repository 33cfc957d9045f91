#include "Platform/PropertyRows.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CPropertyRow> MakeRow(PropertyKind kind, const QString& name, const QString& value = {})
{
    return std::make_unique<CPropertyRow>(kind, name, value);
}

// Two groups that both hold a "Position" group with "PosX": only the parents tell them apart.
class PropertyRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& object : {QStringLiteral("Date"), QStringLiteral("Time")}) {
            CPropertyRow* group = rows.AddRow(MakeRow(PropertyKind::Group, object));
            CPropertyRow* position = rows.AddSubRow(*group, MakeRow(PropertyKind::Group, QStringLiteral("Position")));
            rows.AddSubRow(*position, MakeRow(PropertyKind::Number, QStringLiteral("PosX"), QStringLiteral("4")));
        }
        rows.SetChangedHandler([this](CPropertyRow& row) { changed.push_back(&row); });
    }

    CPropertyRow& Add(PropertyKind kind, const QString& value = {})
    {
        return *rows.AddRow(MakeRow(kind, QStringLiteral("Row"), value));
    }

    CPropertyRows rows;
    std::vector<CPropertyRow*> changed;
};

TEST_F(PropertyRowsTest, RowsAreFoundByTheirNameAndTheirParentsNames)
{
    CPropertyRow* date = rows.Find({QStringLiteral("Date"), QStringLiteral("Position"), QStringLiteral("PosX")});
    CPropertyRow* time = rows.Find({QStringLiteral("Time"), QStringLiteral("Position"), QStringLiteral("PosX")});
    ASSERT_NE(date, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_NE(date, time);
    EXPECT_EQ(date->Parent()->Parent(), rows.Row(0));
    EXPECT_EQ(time->Parent()->Parent(), rows.Row(1));

    // A shorter path takes the first match, depth first; a wrong parent or case matches nothing.
    EXPECT_EQ(rows.Find({QStringLiteral("Position"), QStringLiteral("PosX")}), date);
    EXPECT_EQ(rows.Find({QStringLiteral("Date"), QStringLiteral("PosX")}), nullptr);
    EXPECT_EQ(rows.Find({QStringLiteral("posx")}), nullptr);
    EXPECT_EQ(rows.Find({}), nullptr);

    EXPECT_TRUE(RowPathIs(*time, {QStringLiteral("Position"), QStringLiteral("PosX")}));
    EXPECT_FALSE(RowPathIs(*time, {QStringLiteral("Date"), QStringLiteral("Position"), QStringLiteral("PosX")}));
    EXPECT_FALSE(RowPathIs(
        *time, {QStringLiteral("X"), QStringLiteral("Time"), QStringLiteral("Position"), QStringLiteral("PosX")}));

    EXPECT_EQ(rows.Row(2), nullptr);
    EXPECT_EQ(rows.Row(-1), nullptr);
    EXPECT_EQ(rows.Row(0)->SubRow(1), nullptr);
}

TEST_F(PropertyRowsTest, AnEditIsCheckedByItsKindAndARefusalKeepsTheOldValue)
{
    struct Case {
        PropertyKind kind;
        bool allowEdit;
        QString typed;
        EditResult result;
        QString stored;
    };
    const QString old = QStringLiteral("old");
    const Case cases[] = {
        {PropertyKind::Text, true, QStringLiteral("new"), EditResult::Changed, QStringLiteral("new")},
        {PropertyKind::Text, true, old, EditResult::Unchanged, old},
        {PropertyKind::Text, false, QStringLiteral("new"), EditResult::Refused, old},
        {PropertyKind::Number, true, QStringLiteral(" 1200 "), EditResult::Changed, QStringLiteral("1200")},
        {PropertyKind::Number, true, QStringLiteral("-7"), EditResult::Changed, QStringLiteral("-7")},
        {PropertyKind::Number, true, QStringLiteral("12a"), EditResult::Refused, old},
        {PropertyKind::Number, true, QStringLiteral(""), EditResult::Refused, old},
        {PropertyKind::Number, true, QStringLiteral("4294967296"), EditResult::Refused, old},
        {PropertyKind::Number, false, QStringLiteral("5"), EditResult::Refused, old},
        {PropertyKind::Boolean, true, QStringLiteral("True"), EditResult::Changed, QStringLiteral("True")},
        {PropertyKind::Boolean, true, QStringLiteral("yes"), EditResult::Refused, old},
        {PropertyKind::Choice, false, QStringLiteral("image"), EditResult::Changed, QStringLiteral("image")},
        {PropertyKind::Choice, false, QStringLiteral("typed"), EditResult::Refused, old},
        {PropertyKind::Choice, true, QStringLiteral("typed"), EditResult::Changed, QStringLiteral("typed")},
        {PropertyKind::Colour, true, QStringLiteral("#A0B1C2"), EditResult::Changed, QStringLiteral("#a0b1c2")},
        {PropertyKind::Colour, true, QStringLiteral("#a0b1c"), EditResult::Refused, old},
        {PropertyKind::Colour, true, QStringLiteral("#+0b1c2"), EditResult::Refused, old},
        {PropertyKind::Colour, true, QStringLiteral("#a0b1g2"), EditResult::Refused, old},
        {PropertyKind::Font, true, QStringLiteral("Sans,12"), EditResult::Changed, QStringLiteral("Sans,12")},
        {PropertyKind::Font, true, QStringLiteral(" "), EditResult::Refused, old},
        {PropertyKind::File, false, QStringLiteral("a.png"), EditResult::Changed, QStringLiteral("a.png")},
        {PropertyKind::Group, true, QStringLiteral("x"), EditResult::Refused, old},
    };
    for (const Case& c : cases) {
        CPropertyRow& row = Add(c.kind, old);
        row.AddOption(QStringLiteral("animated"));
        row.AddOption(QStringLiteral("image"));
        row.AllowEdit(c.allowEdit);
        changed.clear();

        EXPECT_EQ(rows.EditValue(row, c.typed), c.result) << c.typed.toStdString();
        EXPECT_EQ(row.Value(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(row.IsModified(), c.result == EditResult::Changed) << c.typed.toStdString();
        const std::vector<CPropertyRow*> once = {&row};
        EXPECT_EQ(changed, c.result == EditResult::Changed ? once : std::vector<CPropertyRow*> {})
            << c.typed.toStdString();
    }
}

TEST_F(PropertyRowsTest, TheSpinRangeDoesNotHoldBackTheProgramsOwnLimits)
{
    CPropertyRow& row = Add(PropertyKind::Number, QStringLiteral("10"));
    row.SetSpinLimits(100, 0);
    EXPECT_EQ(row.SpinMinimum(), 0);
    EXPECT_EQ(row.SpinMaximum(), 100);
    EXPECT_EQ(rows.EditValue(row, QStringLiteral("101")), EditResult::Changed);
    EXPECT_EQ(row.IntValue(), 101);
}

TEST_F(PropertyRowsTest, DisabledRowsTakeNoEditAndTheProgramsValuesFireNothing)
{
    CPropertyRow& row = Add(PropertyKind::Text, QStringLiteral("a"));
    std::vector<CPropertyRow*> updated;
    CPropertyRows::SObserver observer;
    observer.rowUpdated = [&](CPropertyRow& r) { updated.push_back(&r); };
    rows.SetObserver(observer);

    rows.Enable(row, false);
    EXPECT_FALSE(row.IsEnabled());
    EXPECT_EQ(rows.EditValue(row, QStringLiteral("b")), EditResult::Refused);
    rows.Enable(row, true);
    rows.Show(row, false);
    EXPECT_FALSE(row.IsVisible());
    rows.Expand(row, false);
    EXPECT_FALSE(row.IsExpanded());

    ASSERT_EQ(rows.EditValue(row, QStringLiteral("b")), EditResult::Changed);
    rows.SetValue(row, QStringLiteral("c")); // a page rebuilt: the row is unchanged again
    EXPECT_EQ(row.Value(), "c");
    EXPECT_FALSE(row.IsModified());
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(updated.size(), 7u); // each change above, the refusal included, redraws the row

    rows.NotifyChanged(row); // a custom row after its own dialog
    EXPECT_TRUE(row.IsModified());
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(PropertyRowsTest, TheSelectionHandlerGetsTheNewAndTheOldRowOnlyOnAChange)
{
    std::vector<std::pair<CPropertyRow*, CPropertyRow*>> selections;
    rows.SetSelectionHandler([&](CPropertyRow* now, CPropertyRow* old) { selections.emplace_back(now, old); });
    CPropertyRow* first = rows.Row(0);
    CPropertyRow* second = rows.Row(1);
    rows.SetCurrent(first);
    rows.SetCurrent(first);
    rows.SetCurrent(second);
    const std::vector<std::pair<CPropertyRow*, CPropertyRow*>> expected = {{first, nullptr}, {second, first}};
    EXPECT_EQ(selections, expected);

    rows.RemoveAll();
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_EQ(rows.Current(), nullptr);
}

TEST(PropertyRowsOptionsTest, OptionsKeepTheirOrderAndIgnoreARepeat)
{
    CPropertyRow row(PropertyKind::Choice, QStringLiteral("Type"));
    for (const char* option : {"image", "animated", "image", "flash"})
        row.AddOption(QString::fromLatin1(option));
    EXPECT_EQ(row.Options(), QStringList({"image", "animated", "flash"}));

    const CPropertyRow flag(PropertyKind::Boolean, QStringLiteral("Show"), QStringLiteral("True"));
    EXPECT_EQ(flag.Options(), QStringList({"True", "False"}));
}

TEST(PropertyRowsTextTest, FileFiltersAndColourTextsConvert)
{
    struct Case {
        const char* filter;
        const char* dialog;
    };
    const Case cases[] = {
        {"Image Files|*.png;*.bmp|All Files|*.*||", "Image Files (*.png *.bmp);;All Files (*.*)"},
        {"Sound|*.mp3|", "Sound (*.mp3)"},
        {"Lonely description", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToDialogFilter(QString::fromLatin1(c.filter)), QString::fromLatin1(c.dialog)) << c.filter;

    EXPECT_EQ(ColourText(0x00ff10u), "#00ff10");
    EXPECT_EQ(ParseColourText(QStringLiteral("#FFfF10")), 0xffff10u);
    EXPECT_EQ(ParseColourText(QStringLiteral("ffff10")), std::nullopt);
    EXPECT_EQ(ParseColourText(QStringLiteral("# fff10")), std::nullopt);
}

} // namespace

TEST(PropertyRowsFileTest, FileChoosersStartInTheRowsFolderWithTheStoredNameProposed)
{
    CPropertyRows rows;
    CPropertyRow row(PropertyKind::File, QStringLiteral("Image File"), QStringLiteral("Idle.png"));
    EXPECT_EQ(rows.FileChooserStart(row), "Idle.png") << "without a folder the chooser's own default";
    rows.SetFileFolder(QStringLiteral("/home/a/Theme"));
    EXPECT_EQ(rows.FileChooserStart(row), "/home/a/Theme/Idle.png");
    rows.SetValue(row, QStringLiteral("old\\pictures\\Idle.png"));
    EXPECT_EQ(rows.FileChooserStart(row), "/home/a/Theme/Idle.png");
    rows.SetValue(row, QString());
    EXPECT_EQ(rows.FileChooserStart(row), "/home/a/Theme");
    row.SetFileFolder(QStringLiteral("/data/Resources/Manifest/"));
    EXPECT_EQ(rows.FileChooserStart(row), "/data/Resources/Manifest/");
    rows.SetValue(row, QStringLiteral("manifest.xml"));
    EXPECT_EQ(rows.FileChooserStart(row), "/data/Resources/Manifest/manifest.xml");
}
