#include "Panes/TreeViewCtrl.h"

#include "Platform/ResourceText.h"

#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The picture of each level, from the desktop's icon theme: the handset at the root, groups,
// then elements.
constexpr std::array<const char*, 4> kLevelIcons = {"phone-symbolic", "folder", "folder-open", "text-x-generic"};

QIcon LevelIcon(int level)
{
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(level), kLevelIcons.size() - 1);
    return QIcon::fromTheme(QString::fromLatin1(kLevelIcons[index]));
}

QTreeWidgetItem* FindItemByText(QTreeWidgetItem* item, const QString& text)
{
    if (item->text(0) == text)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = FindItemByText(item->child(i), text))
            return found;
    return nullptr;
}

} // namespace

CTreeViewCtrl::CTreeViewCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(true);
    setIconSize(QSize(16, 15));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The pane has no context menu, and the frame's own must not show over the tree either.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnSelChanged(current); });
}

void CTreeViewCtrl::Fill(::ProjectType projectType, int pages)
{
    const bool suppressed = std::exchange(m_bSuppressNotify, true);
    clear();
    m_model.Fill(projectType, pages);
    // The nearest item above of each level, the parent of the next deeper one.
    std::vector<QTreeWidgetItem*> parents;
    for (const SElementTreeItem& entry : m_model.Items()) {
        const std::size_t level = std::min(static_cast<std::size_t>(entry.level), parents.size());
        auto* item = level == 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parents[level - 1]);
        item->setText(0, ToQString(entry.text));
        item->setIcon(0, LevelIcon(entry.level));
        if (entry.level == 0) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
        parents.resize(level);
        parents.push_back(item);
    }
    expandAll();
    m_bSuppressNotify = suppressed;
}

void CTreeViewCtrl::DeleteAllItems()
{
    const bool suppressed = std::exchange(m_bSuppressNotify, true);
    clear();
    m_model.Clear();
    m_bSuppressNotify = suppressed;
}

bool CTreeViewCtrl::SelectItemByText(std::string_view text)
{
    const QString wanted = ToQString(text);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = FindItemByText(topLevelItem(i), wanted)) {
            setCurrentItem(found);
            scrollToItem(found);
            return true;
        }
    }
    return false;
}

void CTreeViewCtrl::OnSelChanged(QTreeWidgetItem* current)
{
    if (m_bSuppressNotify || !current)
        return;
    const int code = GetElementCode(current->text(0).toStdString());
    // An item without an element (the root, a group such as "Popup") has nothing to show.
    if (code != -1)
        Send(WM_SELECT_ELEMENT, code);
}

void CTreeViewCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QTreeWidgetItem* item = itemAt(event->position().toPoint());
    Send(WM_ELEMENT_DBLCLK, GetElementCode(item ? item->text(0).toStdString() : std::string()));
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeViewCtrl::Send(WindowMessage message, int code) const
{
    SendToActiveView(m_view, message, code);
}
