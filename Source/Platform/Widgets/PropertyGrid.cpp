#include "Platform/Widgets/PropertyGrid.h"

#include "Platform/PropertyRows.h"
#include "Platform/Widgets/PropertyEditors.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;

QIcon ColourSwatch(const CPropertyRow& row)
{
    const auto rgb = row.ColourValue();
    if (!rgb)
        return {};
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(*rgb));
    return QIcon(swatch);
}

} // namespace

SPropertyChoosers SPropertyChoosers::Dialogs()
{
    SPropertyChoosers choosers;
    choosers.colour = [](const QColor& current, QWidget* parent) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    choosers.font = [](const QFont& current, QWidget* parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, current, parent);
        if (!ok)
            return std::nullopt;
        return chosen;
    };
    choosers.file = [](const QString& current, const QString& filter, QWidget* parent) -> std::optional<QString> {
        const QString chosen = QFileDialog::getOpenFileName(parent, QString(), current, filter);
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    return choosers;
}

CPropertyGrid::CPropertyGrid(CPropertyRows& rows, QWidget* parent)
    : QWidget(parent), m_rows(rows), m_choosers(SPropertyChoosers::Dialogs()), m_tree(new QTreeWidget(this)),
      m_description(new QLabel(this))
{
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    m_tree->header()->setSectionResizeMode(kNameColumn, QHeaderView::Interactive);
    // The value column takes what the name column leaves; a stretched last section would not
    // get narrower than its first size and push out of a narrow pane.
    m_tree->header()->setStretchLastSection(false);
    connect(m_tree->header(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section == kNameColumn)
            FillValueColumn();
    });
    m_tree->viewport()->installEventFilter(this);
    m_tree->setAlternatingRowColors(false);
    m_tree->setItemDelegate(new CPropertyDelegate(*this));
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setMinimumHeight(m_description->fontMetrics().lineSpacing() * 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_description);

    // A click on a row's name edits its value, as the name column has nothing to edit.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == kNameColumn && (item->flags() & Qt::ItemIsEditable))
            m_tree->editItem(item, kValueColumn);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_bFollowing)
            m_rows.SetCurrent(RowOf(item));
    });
    const auto expanded = [this](QTreeWidgetItem* item, bool expand) {
        if (CPropertyRow* row = RowOf(item); row != nullptr && !m_bFollowing)
            m_rows.Expand(*row, expand);
    };
    connect(m_tree, &QTreeWidget::itemExpanded, this, [expanded](QTreeWidgetItem* item) { expanded(item, true); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [expanded](QTreeWidgetItem* item) { expanded(item, false); });

    CPropertyRows::SObserver observer;
    observer.rowsReset = [this] { Reset(); };
    observer.rowAdded = [this](CPropertyRow& row) { Added(row); };
    observer.rowUpdated = [this](CPropertyRow& row) { Refresh(row); };
    observer.currentChanged = [this](CPropertyRow* row, CPropertyRow*) { CurrentChanged(row); };
    m_rows.SetObserver(observer);

    // Rows built before the grid.
    for (int n = 0; n < m_rows.RowCount(); ++n)
        Added(*m_rows.Row(n));
    CurrentChanged(m_rows.Current());
}

CPropertyGrid::~CPropertyGrid()
{
    m_rows.SetObserver({});
}

void CPropertyGrid::SetHeaderVisible(bool visible)
{
    m_tree->setHeaderHidden(!visible);
}

void CPropertyGrid::SetDescriptionVisible(bool visible)
{
    m_description->setVisible(visible);
}

void CPropertyGrid::EditRow(const CPropertyRow& row)
{
    if (QTreeWidgetItem* item = ItemOf(row)) {
        m_tree->setCurrentItem(item, kValueColumn);
        m_tree->editItem(item, kValueColumn);
    }
}

QString CPropertyGrid::DisplayText(const CPropertyRow& row)
{
    if (row.Kind() == PropertyKind::Font) {
        QFont font;
        if (!row.Value().isEmpty() && font.fromString(row.Value()))
            return QStringLiteral("%1, %2pt").arg(font.family()).arg(font.pointSize());
    }
    return row.Value();
}

int CPropertyGrid::NameColumnWidth(int widestName, int viewportWidth)
{
    const int largest = viewportWidth * kNameShare / 100;
    return std::max(1, std::min(widestName, largest));
}

int CPropertyGrid::NameWidth(const CPropertyRow& row) const
{
    int depth = m_tree->rootIsDecorated() ? 1 : 0;
    for (const CPropertyRow* parent = row.Parent(); parent != nullptr; parent = parent->Parent())
        ++depth;
    const int margin = 2 * (m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1);
    return depth * m_tree->indentation() + m_tree->fontMetrics().horizontalAdvance(row.Name()) + 2 * margin;
}

void CPropertyGrid::FitNameColumn()
{
    const int width = NameColumnWidth(m_nWidestName, m_tree->viewport()->width());
    if (m_nWidestName > 0 && m_tree->columnWidth(kNameColumn) != width)
        m_tree->setColumnWidth(kNameColumn, width); // the value column follows
    else
        FillValueColumn();
}

void CPropertyGrid::FillValueColumn()
{
    const int rest = m_tree->viewport()->width() - m_tree->columnWidth(kNameColumn);
    m_tree->setColumnWidth(kValueColumn, std::max(rest, m_tree->header()->minimumSectionSize()));
}

bool CPropertyGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::Resize)
        FitNameColumn();
    return QWidget::eventFilter(watched, event);
}

void CPropertyGrid::Commit(CPropertyRow& row, const QString& value)
{
    // The rows tell the owner; a refusal puts the stored value back through Refresh.
    (void)m_rows.EditValue(row, value);
}

void CPropertyGrid::Reset()
{
    const bool following = std::exchange(m_bFollowing, true);
    // An editor closed by the clear finds no row to write to.
    m_items.clear();
    m_rowsByItem.clear();
    m_tree->clear();
    m_description->clear();
    m_nWidestName = 0;
    m_bFollowing = following;
}

void CPropertyGrid::Added(CPropertyRow& row)
{
    if (m_items.contains(&row))
        return;
    QTreeWidgetItem* parentItem = row.Parent() != nullptr ? ItemOf(*row.Parent()) : nullptr;
    if (row.Parent() != nullptr && parentItem == nullptr)
        return; // comes with its parent
    const bool following = std::exchange(m_bFollowing, true);
    auto* item = parentItem != nullptr ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
    m_items.insert(&row, item);
    m_rowsByItem.insert(item, &row);
    m_bFollowing = following;
    Refresh(row);
    for (int n = 0; n < row.SubRowCount(); ++n)
        Added(*row.SubRow(n));
}

void CPropertyGrid::Refresh(CPropertyRow& row)
{
    QTreeWidgetItem* item = ItemOf(row);
    if (item == nullptr)
        return;
    const bool following = std::exchange(m_bFollowing, true);
    item->setText(kNameColumn, row.Name());
    item->setText(kValueColumn, DisplayText(row));
    item->setIcon(kValueColumn, row.Kind() == PropertyKind::Colour ? ColourSwatch(row) : QIcon());
    item->setToolTip(kNameColumn, row.Description());
    item->setToolTip(kValueColumn, DisplayText(row));
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (row.Kind() != PropertyKind::Group && (!row.IsReadOnly() || row.HasButton()))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setDisabled(!row.IsEnabled());
    item->setHidden(!row.IsVisible());
    item->setExpanded(row.IsExpanded());
    QFont valueFont = m_tree->font();
    valueFont.setBold(row.IsModified());
    item->setFont(kValueColumn, valueFont);
    if (row.Kind() == PropertyKind::Group) {
        item->setFirstColumnSpanned(true);
    } else if (const int width = NameWidth(row); width > m_nWidestName) {
        m_nWidestName = width;
        FitNameColumn();
    }
    m_bFollowing = following;
}

void CPropertyGrid::CurrentChanged(CPropertyRow* row)
{
    const bool following = std::exchange(m_bFollowing, true);
    m_tree->setCurrentItem(row != nullptr ? ItemOf(*row) : nullptr);
    m_description->setText(row != nullptr ? row->Name() + QLatin1Char('\n') + row->Description() : QString());
    m_bFollowing = following;
}
