#pragma once

// The property pane, docked on the right of the main window; hidden until an element is chosen.
// Its content is the property grid over the rows of the page shown.

#include "Platform/PropertyRows.h"
#include "Platform/Widgets/DockablePane.h"

class CPropertyGrid;

class CPropertyWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1018;

    explicit CPropertyWnd(QWidget* parent = nullptr);
    ~CPropertyWnd() override;

    // The rows of the page shown: the pages fill them, the grid shows and edits them.
    CPropertyRows& PropertyRows() { return m_rows; }
    CPropertyGrid& PropertyGrid() const { return *m_wndPropList; }

private:
    CPropertyRows m_rows;
    CPropertyGrid* m_wndPropList = nullptr;
};
