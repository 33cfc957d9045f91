#include "Panes/AnimationWnd.h"

#include "Panes/AnimationCtrl.h"

CAnimationWnd::CAnimationWnd(QWidget* parent)
    : CDockablePane(kPaneId, QString(), QStringLiteral("AnimationWnd"), parent), m_wndAnimationCtrl(new CAnimationCtrl)
{
    // The strip takes the place of the pane's empty content and, with it, the pane's colour.
    QWidget* empty = widget();
    setWidget(m_wndAnimationCtrl);
    delete empty;
    SetBackgroundColor(BackgroundColor());
}
