#include "Platform/PropertyRows.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// An "Idle Object" group with one row of each kind, and a grid on it whose choosers are scripted.
class PropertyGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        group = rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, QStringLiteral("Idle Object")));
        const auto add = [this](PropertyKind kind, const char* name, const char* value) {
            return rows.AddSubRow(*group, std::make_unique<CPropertyRow>(kind, QString::fromLatin1(name),
                                                                         QString::fromLatin1(value),
                                                                         QStringLiteral("About ") + name));
        };
        text = add(PropertyKind::Text, "Name", "Clock");
        number = add(PropertyKind::Number, "PosX", "10");
        number->SetSpinLimits(0, 100);
        choice = add(PropertyKind::Choice, "Type", "image");
        choice->AddOption(QStringLiteral("image"));
        choice->AddOption(QStringLiteral("animated"));
        choice->AllowEdit(false);
        colour = add(PropertyKind::Colour, "Color", "#000000");
        font = add(PropertyKind::Font, "Font", "");
        file = add(PropertyKind::File, "Image", "a.png");
        file->SetFileFilter(QStringLiteral("Image Files|*.png;*.bmp||"));
        rows.SetChangedHandler([this](CPropertyRow& row) { changed.push_back(&row); });

        grid = std::make_unique<CPropertyGrid>(rows);
        SPropertyChoosers choosers;
        choosers.colour = [this](const QColor&, QWidget*) { return chosenColour; };
        choosers.font = [this](const QFont&, QWidget*) { return chosenFont; };
        choosers.file = [this](const QString& start, const QString& filter, QWidget*) {
            shownStart = start;
            shownFilter = filter;
            return chosenFile;
        };
        grid->SetChoosers(choosers);
        grid->resize(400, 300);
        grid->show();
    }

    QWidget* OpenEditor(const CPropertyRow& row)
    {
        grid->EditRow(row);
        return grid->Tree()->indexWidget(grid->Tree()->indexFromItem(grid->ItemOf(row), 1));
    }

    // What the end of an edit (Enter, focus leaving) does.
    void FinishEdit(QWidget* editor)
    {
        emit grid->Tree()->itemDelegate()->commitData(editor);
        CloseEditor(editor);
    }

    void CloseEditor(QWidget* editor) { emit grid->Tree()->itemDelegate()->closeEditor(editor); }

    static QToolButton* Button(QWidget* editor, const QString& caption)
    {
        for (QToolButton* button : editor->findChildren<QToolButton*>()) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }

    CPropertyRows rows;
    CPropertyRow* group = nullptr;
    CPropertyRow* text = nullptr;
    CPropertyRow* number = nullptr;
    CPropertyRow* choice = nullptr;
    CPropertyRow* colour = nullptr;
    CPropertyRow* font = nullptr;
    CPropertyRow* file = nullptr;
    std::unique_ptr<CPropertyGrid> grid;
    std::vector<CPropertyRow*> changed;
    std::optional<QColor> chosenColour;
    std::optional<QFont> chosenFont;
    std::optional<QString> chosenFile;
    QString shownFilter;
    QString shownStart;
};

TEST_F(PropertyGridTest, TheTreeShowsTheRowsAndFollowsTheirChanges)
{
    QTreeWidget* tree = grid->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* top = tree->topLevelItem(0);
    EXPECT_EQ(top->text(0), "Idle Object");
    EXPECT_TRUE(top->isExpanded());
    ASSERT_EQ(top->childCount(), 6);
    EXPECT_EQ(top->child(1)->text(0), "PosX");
    EXPECT_EQ(top->child(1)->text(1), "10");
    EXPECT_EQ(grid->RowOf(top->child(2)), choice);

    rows.SetValue(*number, QStringLiteral("12"));
    rows.Enable(*text, false);
    rows.Show(*file, false);
    rows.Expand(*group, false);
    EXPECT_EQ(top->child(1)->text(1), "12");
    EXPECT_TRUE(top->child(0)->isDisabled());
    EXPECT_TRUE(top->child(5)->isHidden());
    EXPECT_FALSE(top->isExpanded());

    // The user's collapse and selection reach the rows; the description follows the current row.
    tree->expandItem(top);
    EXPECT_TRUE(group->IsExpanded());
    tree->setCurrentItem(top->child(1));
    EXPECT_EQ(rows.Current(), number);
    EXPECT_EQ(grid->DescriptionArea()->text(), "PosX\nAbout PosX");

    rows.RemoveAll();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Text, QStringLiteral("Theme Name")));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Theme Name");
}

TEST_F(PropertyGridTest, ATypedEditReachesTheRowsAndIsToldOnce)
{
    struct Case {
        CPropertyRow* row;
        QString typed;
        QString stored;
        size_t notified;
    };
    const Case cases[] = {
        {text, QStringLiteral("Alarm"), QStringLiteral("Alarm"), 1},
        {text, QStringLiteral("Alarm"), QStringLiteral("Alarm"), 0},
        // Past the spin range: the program's own limits judge it later.
        {number, QStringLiteral("1200"), QStringLiteral("1200"), 1},
        {number, QStringLiteral("-"), QStringLiteral("1200"), 0},
        {choice, QStringLiteral("animated"), QStringLiteral("animated"), 1},
    };
    for (const Case& c : cases) {
        CPropertyRow& row = *c.row;
        changed.clear();
        QWidget* editor = OpenEditor(row);
        ASSERT_NE(editor, nullptr) << row.Name().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(c.typed);
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->findChild<QLineEdit*>()->setText(c.typed);
        else if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentText(c.typed);
        FinishEdit(editor);

        EXPECT_EQ(row.Value(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(changed.size(), c.notified) << c.typed.toStdString();
        EXPECT_EQ(grid->ItemOf(row)->text(1), c.stored);
    }
    EXPECT_TRUE(grid->ItemOf(*text)->font(1).bold());
    EXPECT_FALSE(grid->ItemOf(*colour)->font(1).bold());
}

TEST_F(PropertyGridTest, SpinButtonsKeepToTheSpinRangeAndOnlyChoicesAreOffered)
{
    auto* spin = qobject_cast<QSpinBox*>(OpenEditor(*number));
    ASSERT_NE(spin, nullptr);
    spin->setValue(99);
    spin->stepBy(5);
    EXPECT_EQ(spin->value(), 100);
    spin->setValue(1200); // typed values are not held to the spin range
    EXPECT_EQ(spin->value(), 1200);
    FinishEdit(spin);
    EXPECT_EQ(number->Value(), "1200");

    auto* combo = qobject_cast<QComboBox*>(OpenEditor(*choice));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    CloseEditor(combo);

    // A disabled row opens no editor.
    rows.Enable(*text, false);
    EXPECT_EQ(OpenEditor(*text), nullptr);
}

TEST_F(PropertyGridTest, ChoosersFillColourFontAndFileRowsAndACancelChangesNothing)
{
    QWidget* editor = OpenEditor(*colour);
    ASSERT_NE(editor, nullptr);
    Button(editor, QStringLiteral("Other..."))->click(); // cancelled
    EXPECT_TRUE(changed.empty());
    chosenColour = QColor(1, 2, 0xab);
    Button(editor, QStringLiteral("Other..."))->click();
    EXPECT_EQ(colour->Value(), "#0102ab");
    Button(editor, QStringLiteral("Default"))->click();
    EXPECT_EQ(colour->Value(), "#ffffff");
    EXPECT_EQ(changed.size(), 2u);
    CloseEditor(editor);

    chosenFont = QFont(QStringLiteral("Sans"), 12);
    editor = OpenEditor(*font);
    ASSERT_NE(editor, nullptr);
    Button(editor, QStringLiteral("..."))->click();
    QFont stored;
    ASSERT_TRUE(stored.fromString(font->Value()));
    EXPECT_EQ(stored.pointSize(), 12);
    EXPECT_EQ(changed.size(), 3u);
    CloseEditor(editor);

    chosenFile = QStringLiteral("pictures/b.png");
    rows.SetFileFolder(QStringLiteral("/home/a/Theme"));
    editor = OpenEditor(*file);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->findChild<QLineEdit*>()->isReadOnly());
    Button(editor, QStringLiteral("..."))->click();
    EXPECT_EQ(shownFilter, "Image Files (*.png *.bmp)");
    EXPECT_EQ(shownStart, "/home/a/Theme/a.png");
    EXPECT_EQ(file->Value(), "pictures/b.png");
    EXPECT_EQ(changed.size(), 4u);
    EXPECT_EQ(changed.back(), file);
}

TEST_F(PropertyGridTest, ACustomRowsButtonRunsItsOwnDialogWhichTellsTheOwner)
{
    CPropertyRow* skin = rows.AddSubRow(
        *group, std::make_unique<CPropertyRow>(PropertyKind::Text, QStringLiteral("Skin"), QStringLiteral("Blue")));
    skin->AllowEdit(false);
    skin->SetButton(QStringLiteral("..."), [this](CPropertyRow& row) {
        rows.SetValue(row, QStringLiteral("Green"));
        rows.NotifyChanged(row);
    });
    QWidget* editor = OpenEditor(*skin);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QLineEdit*>(), nullptr); // not typed into
    Button(editor, QStringLiteral("..."))->click();
    EXPECT_EQ(skin->Value(), "Green");
    EXPECT_EQ(grid->ItemOf(*skin)->text(1), "Green");
    EXPECT_EQ(changed, std::vector<CPropertyRow*> {skin});
}

TEST_F(PropertyGridTest, AnEditThatRebuildsThePageLeavesTheGridOnTheNewRows)
{
    // A type switch empties the grid and builds the page again from inside the notification.
    rows.SetChangedHandler([this](CPropertyRow&) {
        rows.RemoveAll();
        rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, QStringLiteral("Animated")));
    });
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(*choice));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentText(QStringLiteral("animated"));
    FinishEdit(combo);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(grid->Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(grid->Tree()->topLevelItem(0)->text(0), "Animated");
}

} // namespace

TEST(PropertyGridNameColumnTest, NamesShowWholeWhileValuesKeepTheirShare)
{
    CPropertyRows rows;
    CPropertyRow* group = rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, QStringLiteral("Idle")));
    const QStringList names = {"Interaction", "Time Indicator", "Manifest File", "Graphic Type", "Size(width, height)"};
    for (const QString& name : names)
        rows.AddSubRow(*group, std::make_unique<CPropertyRow>(PropertyKind::Text, name, QStringLiteral("value")));
    CPropertyGrid grid(rows);
    grid.resize(250, 400);
    grid.show();
    QCoreApplication::processEvents();
    QTreeWidget& tree = *grid.Tree();
    const int nameColumn = tree.columnWidth(0);
    // A row under a group starts two indentations in.
    for (const QString& name : names) {
        EXPECT_GE(nameColumn, 2 * tree.indentation() + tree.fontMetrics().horizontalAdvance(name))
            << name.toStdString();
    }
    EXPECT_LE(nameColumn, tree.viewport()->width() * CPropertyGrid::kNameShare / 100);
    // The value column takes the rest: nothing to scroll sideways.
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.header()->length(), tree.viewport()->width());

    // A name longer than the share is cut rather than the values squeezed out, also after the pane
    // grows narrower; a new page starts from its own names.
    rows.AddSubRow(*group, std::make_unique<CPropertyRow>(
                               PropertyKind::Text, QStringLiteral("A name far too long for any pane of this width"),
                               QStringLiteral("value")));
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width() * CPropertyGrid::kNameShare / 100);
    grid.resize(200, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width() * CPropertyGrid::kNameShare / 100);
    EXPECT_EQ(tree.header()->length(), tree.viewport()->width());
    rows.RemoveAll();
    rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Text, QStringLiteral("Name"), QStringLiteral("v")));
    EXPECT_LT(tree.columnWidth(0), tree.viewport()->width() / 2);

    EXPECT_EQ(CPropertyGrid::NameColumnWidth(90, 250), 90);
    EXPECT_EQ(CPropertyGrid::NameColumnWidth(400, 250), 165);
}
