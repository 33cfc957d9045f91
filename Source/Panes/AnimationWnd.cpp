#include "Panes/AnimationWnd.h"

CAnimationWnd::CAnimationWnd(QWidget* parent)
    : CDockablePane(kPaneId, QString(), QStringLiteral("AnimationWnd"), parent)
{
}
