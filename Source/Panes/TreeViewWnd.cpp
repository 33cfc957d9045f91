#include "Panes/TreeViewWnd.h"

#include "Platform/ResourceText.h"

CTreeViewWnd::CTreeViewWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(7029), QStringLiteral("TreeViewWnd"), parent)
{
}
