#include "Panes/PropertyWnd.h"

#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QApplication>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

CPropertyWnd::CPropertyWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(kStringPropertyWindow), QStringLiteral("PropertyWnd"), parent)
{
    m_wndPropList = new CPropertyGrid(m_rows, widget());
    m_wndPropList->setFont(QApplication::font("QMenu"));
    m_wndPropList->SetHeaderVisible(false);
    m_wndPropList->SetDescriptionVisible(true);
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_wndPropList);

    m_rows.SetChangedHandler([this](CPropertyRow& row) { m_pane.OnPropertyChanged(row); });
    QTreeWidget* tree = m_wndPropList->Tree();
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, &CPropertyWnd::ShowContextMenu);
}

CPropertyWnd::~CPropertyWnd()
{
    m_rows.SetChangedHandler(nullptr);
    // The grid watches m_rows, which goes before the pane's children would.
    delete m_wndPropList;
}

void CPropertyWnd::ShowElement(int code)
{
    if (isHidden())
        show();
    // One repaint for the whole page rather than one per row.
    m_wndPropList->setUpdatesEnabled(false);
    m_pane.ShowElement(code);
    m_wndPropList->setUpdatesEnabled(true);
    // The pane's title names the page shown.
    setWindowTitle(m_pane.Caption().isEmpty() ? ResourceText(kStringPropertyWindow) : m_pane.Caption());
}

void CPropertyWnd::RefreshRows()
{
    m_wndPropList->setUpdatesEnabled(false);
    m_pane.RefreshRows();
    m_wndPropList->setUpdatesEnabled(true);
}

void CPropertyWnd::UnbindProject()
{
    m_pane.UnbindProject();
    setWindowTitle(ResourceText(kStringPropertyWindow));
}

void CPropertyWnd::SetCurrentFrame(int frame)
{
    m_pane.SetFrameIndex(frame);
    m_pane.ExpandSelectedFrame();
}

std::unique_ptr<QMenu> CPropertyWnd::MakeContextMenu()
{
    const std::vector<SDeleteMenuEntry> entries = m_ctrl.ContextMenu();
    if (entries.empty())
        return nullptr;
    auto menu = std::make_unique<QMenu>(QStringLiteral("Delete"));
    for (const SDeleteMenuEntry& entry : entries) {
        QAction* action = menu->addAction(ToQString(entry.text));
        action->setEnabled(entry.enabled);
        const int command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { (void)m_ctrl.RunDeleteCommand(command); });
    }
    return menu;
}

void CPropertyWnd::ShowContextMenu(const QPoint& position)
{
    if (std::unique_ptr<QMenu> menu = MakeContextMenu())
        menu->exec(m_wndPropList->Tree()->viewport()->mapToGlobal(position));
}
