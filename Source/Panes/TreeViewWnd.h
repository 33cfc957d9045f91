#pragma once

// The element tree pane, docked on the left of the main window: the tree control over the whole
// pane. The view binds each loaded project to it, which fills the tree for the project's family;
// for the Pallatix families the pane counts the main-menu pages and hands the count on (to the
// property pane and the strip). UI thread only.

#include "Data/ProjectType.h"
#include "Panes/ActiveViewMessages.h"
#include "Platform/Widgets/DockablePane.h"

#include <functional>
#include <string_view>

class CFrameSharedValues;
class CProjectModel;
class CTreeViewCtrl;

class CTreeViewWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 825;

    explicit CTreeViewWnd(QWidget* parent = nullptr);

    CTreeViewCtrl& TreeCtrl() const { return *m_wndTree; }

    // Where the tree sends WM_SELECT_ELEMENT and WM_ELEMENT_DBLCLK.
    void SetActiveView(ActiveViewMessages view);
    // The main frame's main-menu values, which the page count reads; they outlive the pane.
    void SetFrameValues(const CFrameSharedValues* values) { m_pFrameValues = values; }
    // Told the page count after every fill of a Pallatix tree.
    void SetPageCountListener(std::function<void(int pages)> listener) { m_pageCountListener = std::move(listener); }

    // The view's half of binding a project: the model of the open project, whose family and
    // records every fill reads (the model outlives the binding), then fills.
    void BindProject(const CProjectModel& model);
    // Empties the tree and fills it for the bound family; without a project it stays empty.
    void FillTree();
    // Before another project is opened.
    void DeleteAllItems();
    // Selects the first item, depth-first, whose text is text; silent: no WM_SELECT_ELEMENT.
    // Nothing when no item matches.
    void SelectTreeItemByText(std::string_view text, bool silent);

    // The bound family; PROJECT_NONTOUCH while none is bound.
    ::ProjectType ProjectType() const;

private:
    CTreeViewCtrl* m_wndTree = nullptr;
    const CProjectModel* m_pModel = nullptr;
    const CFrameSharedValues* m_pFrameValues = nullptr;
    std::function<void(int)> m_pageCountListener;
};
