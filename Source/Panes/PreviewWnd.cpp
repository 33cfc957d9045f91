#include "Panes/PreviewWnd.h"

#include "Platform/ResourceText.h"

CPreviewWnd::CPreviewWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(7030), QStringLiteral("PreviewWnd"), parent)
{
}
