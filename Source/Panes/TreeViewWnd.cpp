#include "Panes/TreeViewWnd.h"

#include "Data/FrameSharedValues.h"
#include "Model/ProjectModel.h"
#include "Panes/TreeViewCtrl.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"

#include <QVBoxLayout>

CTreeViewWnd::CTreeViewWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(kStringTreeViewWindow), QStringLiteral("TreeViewWnd"), parent)
{
    m_wndTree = new CTreeViewCtrl(widget());
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_wndTree);
}

void CTreeViewWnd::SetActiveView(ActiveViewMessages view)
{
    m_wndTree->SetActiveView(std::move(view));
}

void CTreeViewWnd::BindProject(const CProjectModel& model)
{
    m_pModel = &model;
    FillTree();
}

::ProjectType CTreeViewWnd::ProjectType() const
{
    return m_pModel ? m_pModel->Type() : PROJECT_NONTOUCH;
}

void CTreeViewWnd::FillTree()
{
    const ::ProjectType type = ProjectType();
    if (!m_pModel || !IsValidProjectType(type)) {
        m_wndTree->DeleteAllItems();
        return;
    }
    const OpenProjectRecords& records = m_pModel->Records();
    const int pages =
        type != PROJECT_NONTOUCH && m_pFrameValues
            ? MainMenuPageCountOf(type, records.pPallatix3Project, records.pPallatix4Project, *m_pFrameValues)
            : 0;
    m_wndTree->Fill(type, pages);
    if (type != PROJECT_NONTOUCH && m_pageCountListener)
        m_pageCountListener(m_wndTree->MainmenuPages());
}

void CTreeViewWnd::DeleteAllItems()
{
    m_wndTree->DeleteAllItems();
}

void CTreeViewWnd::SelectTreeItemByText(std::string_view text, bool silent)
{
    const bool suppressed = m_wndTree->SuppressNotify();
    if (silent)
        m_wndTree->SetSuppressNotify(true);
    m_wndTree->SelectItemByText(text);
    m_wndTree->SetSuppressNotify(suppressed);
}
