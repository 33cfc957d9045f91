#pragma once

// The element tree pane, docked on the left of the main window.

#include "Platform/Widgets/DockablePane.h"

class CTreeViewWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 825;

    explicit CTreeViewWnd(QWidget* parent = nullptr);
};
