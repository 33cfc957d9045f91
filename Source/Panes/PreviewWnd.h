#pragma once

// The screen preview pane, docked as a tab beside the element tree.

#include "Platform/Widgets/DockablePane.h"

class CPreviewWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1017;

    explicit CPreviewWnd(QWidget* parent = nullptr);
};
