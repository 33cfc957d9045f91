#pragma once

// The property grid: the rows of a CPropertyRows in a two-column tree (name, value) over a
// description area that shows the current row's description. Groups expand and collapse; a value
// is edited in place with the editor of its kind, and the edit goes to the rows, which check it
// and tell the owner once. Colours, fonts and files are picked through choosers that a test can
// replace; the default ones are the Qt dialogs.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

class CPropertyRow;
class CPropertyRows;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// Each returns nullopt when the user cancelled.
struct SPropertyChoosers {
    std::function<std::optional<QColor>(const QColor& current, QWidget* parent)> colour;
    std::function<std::optional<QFont>(const QFont& current, QWidget* parent)> font;
    // filter: a Qt dialog filter ("Images (*.png);;All (*.*)").
    std::function<std::optional<QString>(const QString& current, const QString& filter, QWidget* parent)> file;

    static SPropertyChoosers Dialogs();
};

class CPropertyGrid : public QWidget {
    Q_OBJECT
public:
    // The grid shows rows and sends its edits there; rows outlives the grid.
    explicit CPropertyGrid(CPropertyRows& rows, QWidget* parent = nullptr);
    ~CPropertyGrid() override;

    CPropertyRows& Rows() const { return m_rows; }
    const SPropertyChoosers& Choosers() const { return m_choosers; }
    void SetChoosers(SPropertyChoosers choosers) { m_choosers = std::move(choosers); }

    // The column captions "Property" and "Value", shown or not.
    void SetHeaderVisible(bool visible);
    void SetDescriptionVisible(bool visible);

    // Opens the value editor of row (nothing for a group, a disabled or a read-only row).
    void EditRow(const CPropertyRow& row);
    // The text the value column shows for row.
    static QString DisplayText(const CPropertyRow& row);

    QTreeWidget* Tree() const { return m_tree; }
    QLabel* DescriptionArea() const { return m_description; }
    QTreeWidgetItem* ItemOf(const CPropertyRow& row) const { return m_items.value(&row); }
    CPropertyRow* RowOf(const QTreeWidgetItem* item) const { return m_rowsByItem.value(item); }

    // The user's value for row, from an editor: checked and stored by the rows.
    void Commit(CPropertyRow& row, const QString& value);

    // The name column's width for the widest name (with its indentation) and the width of the
    // tree's viewport: the whole name, but never more than kNameShare percent of the viewport,
    // so that values keep room too (a value cut short shows whole in its tooltip).
    static constexpr int kNameShare = 66;
    static int NameColumnWidth(int widestName, int viewportWidth);

protected:
    // The tree's viewport changed its size: the name column follows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The room row's name takes in the name column: indentation, text and the item's margins.
    int NameWidth(const CPropertyRow& row) const;
    void FitNameColumn();
    // The value column fills the viewport beside the name column.
    void FillValueColumn();
    void Reset();
    void Added(CPropertyRow& row);
    void Refresh(CPropertyRow& row);
    void CurrentChanged(CPropertyRow* row);

    CPropertyRows& m_rows;
    SPropertyChoosers m_choosers;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_description = nullptr;
    QHash<const CPropertyRow*, QTreeWidgetItem*> m_items;
    QHash<const QTreeWidgetItem*, CPropertyRow*> m_rowsByItem;
    // The widest name of the rows shown since the last reset (groups span both columns).
    int m_nWidestName = 0;
    // Set while the tree follows the rows, so its signals do not echo back into them.
    bool m_bFollowing = false;
};
