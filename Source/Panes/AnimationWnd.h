#pragma once

// The animation and image strip pane, docked at the bottom of the main window. It has no caption;
// its content is the strip (CAnimationCtrl), painted in the pane's background colour.

#include "Platform/Widgets/DockablePane.h"

class CAnimationCtrl;

class CAnimationWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1016;

    explicit CAnimationWnd(QWidget* parent = nullptr);

    CAnimationCtrl& Strip() const { return *m_wndAnimationCtrl; }

private:
    CAnimationCtrl* m_wndAnimationCtrl = nullptr;
};
