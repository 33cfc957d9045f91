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
class CTreeViewCtrl;
struct Pallatix3ProjectRecord;
struct Pallatix4ProjectRecord;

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

    // The view's half of binding a project: takes its family and the project record of the
    // Pallatix families (the other one null), then fills.
    void BindProject(::ProjectType projectType, const Pallatix3ProjectRecord* pallatix3,
                     const Pallatix4ProjectRecord* pallatix4);
    // Empties the tree and fills it for the bound family; any other family leaves it empty.
    void FillTree();
    // Before another project is opened.
    void DeleteAllItems();
    // Selects the first item, depth-first, whose text is text; silent: no WM_SELECT_ELEMENT.
    // Nothing when no item matches.
    void SelectTreeItemByText(std::string_view text, bool silent);

    ::ProjectType ProjectType() const { return m_nProjectType; }

private:
    CTreeViewCtrl* m_wndTree = nullptr;
    ::ProjectType m_nProjectType = PROJECT_NONTOUCH;
    const Pallatix3ProjectRecord* m_pPallatix3Project = nullptr;
    const Pallatix4ProjectRecord* m_pPallatix4Project = nullptr;
    const CFrameSharedValues* m_pFrameValues = nullptr;
    std::function<void(int)> m_pageCountListener;
};
