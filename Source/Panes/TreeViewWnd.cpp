#include "Panes/TreeViewWnd.h"

#include "Data/FrameSharedValues.h"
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

void CTreeViewWnd::BindProject(::ProjectType projectType, const Pallatix3ProjectRecord* pallatix3,
                               const Pallatix4ProjectRecord* pallatix4)
{
    m_nProjectType = projectType;
    m_pPallatix3Project = pallatix3;
    m_pPallatix4Project = pallatix4;
    FillTree();
}

void CTreeViewWnd::FillTree()
{
    if (!IsValidProjectType(m_nProjectType)) {
        m_wndTree->DeleteAllItems();
        return;
    }
    const ::ProjectType type = m_nProjectType;
    const int pages = type != PROJECT_NONTOUCH && m_pFrameValues
                          ? MainMenuPageCountOf(type, m_pPallatix3Project, m_pPallatix4Project, *m_pFrameValues)
                          : 0;
    m_wndTree->Fill(m_nProjectType, pages);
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
