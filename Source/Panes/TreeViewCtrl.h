#pragma once

// The element tree control: shows the items of the element tree model and tells the active view
// which element the author chose. A selection change sends WM_SELECT_ELEMENT with the element
// code of the new item's text, a double-click WM_ELEMENT_DBLCLK; neither is sent while the
// control selects an item on the view's behalf with notifications suppressed. UI thread only.

#include "Panes/ActiveViewMessages.h"
#include "Panes/ElementTreeModel.h"

#include <QTreeWidget>

#include <string_view>

class CTreeViewCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CTreeViewCtrl(QWidget* parent = nullptr);

    void SetActiveView(ActiveViewMessages view) { m_view = std::move(view); }

    // Empties the tree and fills it with the family's items and pages main-menu page items, all
    // expanded; no message is sent while it fills. A family outside 0 to 3 leaves it empty.
    void Fill(::ProjectType projectType, int pages);
    void DeleteAllItems();

    int GetElementCode(std::string_view text) const { return m_model.GetElementCode(text); }
    ::ProjectType ProjectType() const { return m_model.Type(); }
    int MainmenuPages() const { return m_model.MainmenuPages(); }

    // While set, a selection change sends nothing.
    void SetSuppressNotify(bool suppress) { m_bSuppressNotify = suppress; }
    bool SuppressNotify() const { return m_bSuppressNotify; }

    // Selects the first item, depth-first from the root, whose text equals text; false when no
    // item matches (the selection stays).
    bool SelectItemByText(std::string_view text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OnSelChanged(QTreeWidgetItem* current);
    void Send(WindowMessage message, int code) const;

    CElementTreeModel m_model;
    ActiveViewMessages m_view;
    bool m_bSuppressNotify = false;
};
