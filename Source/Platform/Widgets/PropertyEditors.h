#pragma once

// The in-place editors of the property grid's value column, one per row kind, made by the
// grid's delegate. Typed editors hand their text to the grid when the edit ends; the colour,
// font and file editors hand over what their chooser returned at once.

#include <QStyledItemDelegate>

class CPropertyGrid;

class CPropertyDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CPropertyDelegate(CPropertyGrid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    CPropertyGrid& m_grid;
};
