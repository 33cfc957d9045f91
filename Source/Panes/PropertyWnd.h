#pragma once

// The property pane, docked on the right of the main window; hidden until an element is chosen.
// Its content is the property grid over the rows of the page shown. The pane's headless core
// (CPropertyPane) builds and applies the pages; the grid control's core (CPropertyCtrl) keeps the
// canvas in step with the selected row and runs the delete commands of the context menu.

#include "Panes/PropertyCtrl.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Platform/PropertyRows.h"
#include "Platform/Widgets/DockablePane.h"

#include <memory>
#include <string>

class CPropertyGrid;
class QMenu;

class CPropertyWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1018;

    explicit CPropertyWnd(QWidget* parent = nullptr);
    ~CPropertyWnd() override;

    // The rows of the page shown: the pages fill them, the grid shows and edits them.
    CPropertyRows& PropertyRows() { return m_rows; }
    CPropertyGrid& PropertyGrid() const { return *m_wndPropList; }
    CPropertyPane& Pane() { return m_pane; }
    CPropertyCtrl& Ctrl() { return m_ctrl; }

    // The view's side of the pane (not owned; it outlives the pane's use). Until it is set, the
    // pane's requests go nowhere.
    void SetHost(IPropertyPaneHost& host) { m_pane.SetHost(host); }
    // Before the host goes: the pane's requests go nowhere again.
    void ClearHost() { m_pane.SetHost(m_noHost); }

    // Shows the pane without activating it and builds the page of code (-1: an empty page).
    void ShowElement(int code);
    void RefreshRows();
    // The records go: no page, and the pane's own title again.
    void UnbindProject();
    void SetMenuItemIndex(int index) { m_pane.SetMenuItemIndex(index); }
    // The frame picked in the strip: its group on the page becomes current.
    void SetCurrentFrame(int frame);
    void ExpandSelectedFrame() { m_pane.ExpandSelectedFrame(); }
    // The "Menu Pos" text of the selected main-menu animation group.
    std::string GetSelectedMenuPos() const { return m_ctrl.GetSelectedMenuPos(); }

    // The context menu of the page shown, its entries wired to the delete commands; nullptr for a
    // page without one.
    std::unique_ptr<QMenu> MakeContextMenu();

private:
    void ShowContextMenu(const QPoint& position);

    CPropertyRows m_rows;
    CNoPropertyPaneHost m_noHost;
    CPropertyPane m_pane {m_rows, m_noHost};
    CPropertyCtrl m_ctrl {m_pane};
    CPropertyGrid* m_wndPropList = nullptr;
};
