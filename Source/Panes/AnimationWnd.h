#pragma once

// The animation and image strip pane, docked at the bottom of the main window. It has no caption.

#include "Platform/Widgets/DockablePane.h"

class CAnimationWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1016;

    explicit CAnimationWnd(QWidget* parent = nullptr);
};
