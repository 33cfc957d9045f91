#pragma once

// The property pane, docked on the right of the main window; hidden until an element is chosen.

#include "Platform/Widgets/DockablePane.h"

class CPropertyWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1018;

    explicit CPropertyWnd(QWidget* parent = nullptr);
};
