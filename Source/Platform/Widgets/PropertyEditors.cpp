#include "Platform/Widgets/PropertyEditors.h"

#include "Platform/PropertyRows.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

namespace {

// Any 32-bit number may be typed, so the program's own limits judge it; only the spin buttons
// keep to the row's spin range.
class CNumberEditor : public QSpinBox {
public:
    CNumberEditor(const CPropertyRow& row, QWidget* parent) : QSpinBox(parent), m_row(row)
    {
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        setFrame(false);
        if (!row.HasSpin())
            setButtonSymbols(QAbstractSpinBox::NoButtons);
    }

    void stepBy(int steps) override
    {
        const long long stepped = static_cast<long long>(value()) + steps;
        setValue(static_cast<int>(std::clamp<long long>(stepped, m_row.SpinMinimum(), m_row.SpinMaximum())));
    }

private:
    const CPropertyRow& m_row;
};

// The shown value with the buttons of a chosen kind to its right.
class CChooserEditor : public QWidget {
public:
    explicit CChooserEditor(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
    {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(1);
        setAutoFillBackground(true);
    }

    template <typename Click>
    QToolButton* AddButton(const QString& text, Click click)
    {
        auto* button = new QToolButton(this);
        button->setText(text);
        connect(button, &QToolButton::clicked, this, click);
        m_layout->addWidget(button);
        return button;
    }

    QHBoxLayout* Layout() const { return m_layout; }

private:
    QHBoxLayout* m_layout;
};

QWidget* MakeColourEditor(CPropertyGrid& grid, CPropertyRow& row, QWidget* parent)
{
    auto* editor = new CChooserEditor(parent);
    editor->Layout()->addStretch(1);
    editor->AddButton(QStringLiteral("Default"), [&grid, &row] { grid.Commit(row, row.DefaultColour()); });
    editor->AddButton(QStringLiteral("Other..."), [&grid, &row, editor] {
        const QColor current = QColor::fromRgb(row.ColourValue().value_or(0xffffffu));
        if (const auto chosen = grid.Choosers().colour(current, editor))
            grid.Commit(row, ColourText(chosen->rgb() & 0xffffffu));
    });
    return editor;
}

QWidget* MakeFontEditor(CPropertyGrid& grid, CPropertyRow& row, QWidget* parent)
{
    auto* editor = new CChooserEditor(parent);
    editor->Layout()->addWidget(new QLabel(CPropertyGrid::DisplayText(row), editor), 1);
    editor->AddButton(QStringLiteral("..."), [&grid, &row, editor] {
        QFont current;
        if (row.Value().isEmpty() || !current.fromString(row.Value()))
            current = grid.font();
        if (const auto chosen = grid.Choosers().font(current, editor))
            grid.Commit(row, chosen->toString());
    });
    return editor;
}

// File rows are never typed into: the name is shown and the button chooses another.
QWidget* MakeFileEditor(CPropertyGrid& grid, CPropertyRow& row, QWidget* parent)
{
    auto* editor = new CChooserEditor(parent);
    auto* name = new QLineEdit(row.Value(), editor);
    name->setReadOnly(true);
    name->setFrame(false);
    editor->Layout()->addWidget(name, 1);
    editor->AddButton(QStringLiteral("..."), [&grid, &row, editor] {
        if (const auto chosen =
                grid.Choosers().file(grid.Rows().FileChooserStart(row), ToDialogFilter(row.FileFilter()), editor))
            grid.Commit(row, *chosen);
    });
    return editor;
}

// A custom row: its value as it stands and the button of the program's own dialog.
QWidget* MakeButtonEditor(CPropertyRow& row, QWidget* parent)
{
    auto* editor = new CChooserEditor(parent);
    editor->Layout()->addWidget(new QLabel(CPropertyGrid::DisplayText(row), editor), 1);
    editor->AddButton(row.ButtonCaption(), [&row] { row.ClickButton(); });
    return editor;
}

} // namespace

CPropertyDelegate::CPropertyDelegate(CPropertyGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid)
{
}

QWidget* CPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    CPropertyRow* row = m_grid.RowOf(m_grid.Tree()->itemFromIndex(index));
    if (index.column() != 1 || row == nullptr || !row->IsEnabled())
        return nullptr;
    if (row->HasButton())
        return MakeButtonEditor(*row, parent);
    if (row->IsReadOnly())
        return nullptr;
    switch (row->Kind()) {
    case PropertyKind::Group:
        return nullptr;
    case PropertyKind::Text: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    case PropertyKind::Number:
        return new CNumberEditor(*row, parent);
    case PropertyKind::Boolean:
    case PropertyKind::Choice: {
        auto* combo = new QComboBox(parent);
        combo->addItems(row->Options());
        combo->setEditable(row->AllowsEdit());
        return combo;
    }
    case PropertyKind::Colour:
        return MakeColourEditor(m_grid, *row, parent);
    case PropertyKind::Font:
        return MakeFontEditor(m_grid, *row, parent);
    case PropertyKind::File:
        return MakeFileEditor(m_grid, *row, parent);
    }
    return nullptr;
}

void CPropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const CPropertyRow* row = m_grid.RowOf(m_grid.Tree()->itemFromIndex(index));
    if (row == nullptr)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(row->Value());
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(row->IntValue().value_or(0));
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentText(row->Value());
}

// The tree's own model only mirrors the rows, so the text goes to the rows instead.
void CPropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    CPropertyRow* row = m_grid.RowOf(m_grid.Tree()->itemFromIndex(index));
    if (row == nullptr)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        m_grid.Commit(*row, edit->text());
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
        m_grid.Commit(*row, spin->cleanText());
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        m_grid.Commit(*row, combo->currentText());
}
