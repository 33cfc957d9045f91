#include "Panes/PropertyWnd.h"

#include "Platform/ResourceText.h"

CPropertyWnd::CPropertyWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(7031), QStringLiteral("PropertyWnd"), parent)
{
}
