/*
 * Hosts one preview control in a dockable pane and forwards the view's calls to it; binding and
 * repainting first pass on the picture folder, which takes frame values set beforehand.
 */
#include "Panes/PreviewWnd.h"

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Panes/PreviewCtrl.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"

#include <QVBoxLayout>

namespace {

constexpr QSize kSmallestFloating(100, 100);
constexpr QSize kLargestFloating(500, 500);

} // namespace

CPreviewWnd::CPreviewWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(kStringPreviewWindow), QStringLiteral("PreviewWnd"), parent)
{
    // Qt parenting gives the control to the pane's content widget, so nothing here deletes it.
    m_wndPreview = new CPreviewCtrl(widget());
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_wndPreview);
    // The size limits hold for the floating pane; docked, the dock area decides.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        // 0 and QWIDGETSIZE_MAX are Qt's defaults, so docking again lifts both limits; otherwise
        // the 500 pixel cap would stay on the docked pane.
        setMinimumSize(floating ? kSmallestFloating : QSize(0, 0));
        setMaximumSize(floating ? kLargestFloating : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    });
}

void CPreviewWnd::SetActiveView(ActiveViewMessages view)
{
    m_wndPreview->SetActiveView(std::move(view));
}

void CPreviewWnd::TakePreviewFolder()
{
    // Without frame values the control keeps the folder it had.
    if (m_pFrameValues)
        m_wndPreview->SetPreviewFolder(m_pFrameValues->GetResourcesPath() / DataFolderNames::kPreview);
}

void CPreviewWnd::BindProject(ProjectType projectType, const NonTouchProjectRecord* nonTouchProject,
                              const Pallatix3ThemeRecord* pallatix3Theme, const Pallatix4ThemeRecord* pallatix4Theme)
{
    // The folder goes first, so the control has it before the records arrive.
    TakePreviewFolder();
    m_wndPreview->BindProject(projectType, nonTouchProject, pallatix3Theme, pallatix4Theme);
}

void CPreviewWnd::SetProjectOpen(bool open)
{
    m_wndPreview->SetProjectOpen(open);
}

void CPreviewWnd::RepaintPreviews()
{
    TakePreviewFolder();
    m_wndPreview->RepaintPreviews();
}
