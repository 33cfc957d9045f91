#include "Platform/Widgets/RibbonBar.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kSmallRows = 3;
constexpr int kApplicationButtonSize = 45;
constexpr int kRecentListWidth = 300;

QToolButton* MakeButton(QAction* action, QMenu* menu, Qt::ToolButtonStyle style, int iconSize)
{
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    if (menu) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return button;
}

// The page of one category: its panels side by side. The page may become narrower than its
// panels need (the window's width decides, not the panels); it then folds panels from the last
// one on until the rest fit, so that no button label is ever cut.
class CRibbonCategoryPage : public QWidget {
public:
    CRibbonCategoryPage()
    {
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(2, 2, 2, 2);
        m_layout->setSpacing(3);
        m_layout->addStretch(1);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void AddPanel(CRibbonPanel* panel)
    {
        m_layout->insertWidget(m_layout->count() - 1, panel);
        m_panels.push_back(panel);
    }

    const std::vector<CRibbonPanel*>& Panels() const { return m_panels; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Fold();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        Fold();
    }

private:
    void Fold()
    {
        const QMargins margins = m_layout->contentsMargins();
        const int available = width() - margins.left() - margins.right();
        int needed = m_panels.empty() ? 0 : m_layout->spacing() * static_cast<int>(m_panels.size() - 1);
        for (const CRibbonPanel* panel : m_panels)
            needed += panel->OpenWidth();
        std::size_t open = m_panels.size();
        while (open > 0 && needed > available) {
            --open;
            needed -= m_panels[open]->OpenWidth() - m_panels[open]->FoldedWidth();
        }
        for (std::size_t i = 0; i < m_panels.size(); ++i)
            m_panels[i]->SetFolded(i >= open);
    }

    QHBoxLayout* m_layout = nullptr;
    std::vector<CRibbonPanel*> m_panels;
};

} // namespace

CRibbonPanel::CRibbonPanel(const QString& caption, QWidget* parent) : QFrame(parent), m_caption(caption)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_open = new QWidget;
    auto* openLayout = new QVBoxLayout(m_open);
    openLayout->setContentsMargins(4, 2, 4, 2);
    openLayout->setSpacing(1);
    m_grid = new QGridLayout;
    m_grid->setSpacing(1);
    openLayout->addLayout(m_grid, 1);
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false); // drawn in the palette's muted text colour
    openLayout->addWidget(label);
    layout->addWidget(m_open);

    m_foldedMenu = new QMenu(this);
    m_folded = new QToolButton;
    m_folded->setText(caption);
    m_folded->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_folded->setIconSize(QSize(kLargeIcon, kLargeIcon));
    m_folded->setAutoRaise(true);
    m_folded->setPopupMode(QToolButton::InstantPopup);
    m_folded->setMenu(m_foldedMenu);
    m_folded->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_folded->hide();
    layout->addWidget(m_folded);
}

void CRibbonPanel::SetFolded(bool folded)
{
    if (folded == IsFolded())
        return;
    m_open->setVisible(!folded);
    m_folded->setVisible(folded);
}

bool CRibbonPanel::IsFolded() const
{
    return !m_folded->isHidden();
}

int CRibbonPanel::OpenWidth() const
{
    return WidthAround(*m_open);
}

int CRibbonPanel::FoldedWidth() const
{
    return WidthAround(*m_folded);
}

int CRibbonPanel::WidthAround(const QWidget& content) const
{
    return content.sizeHint().width() + 2 * frameWidth();
}

void CRibbonPanel::RebuildFoldedMenu()
{
    m_foldedMenu->clear(); // the actions and menus belong to their makers
    for (const Entry& entry : m_entries) {
        m_foldedMenu->addAction(entry.action);
        if (entry.menu) {
            QAction* submenu = m_foldedMenu->addMenu(entry.menu);
            submenu->setText(entry.action->text());
            submenu->setIcon(QIcon());
        }
    }
    if (!m_entries.empty())
        m_folded->setIcon(m_entries.front().action->icon());
}

QString CRibbonPanel::Caption() const
{
    return m_caption;
}

QToolButton* CRibbonPanel::AddLarge(QAction* action, QMenu* menu)
{
    if (m_smallRow > 0) {
        ++m_column;
        m_smallRow = 0;
    }
    QToolButton* button = MakeButton(action, menu, Qt::ToolButtonTextUnderIcon, kLargeIcon);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_grid->addWidget(button, 0, m_column++, kSmallRows, 1);
    m_entries.push_back({action, menu});
    RebuildFoldedMenu();
    return button;
}

QToolButton* CRibbonPanel::AddSmall(QAction* action, QMenu* menu)
{
    QToolButton* button = MakeButton(action, menu, Qt::ToolButtonTextBesideIcon, kSmallIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    PlaceSmall(button);
    m_entries.push_back({action, menu});
    RebuildFoldedMenu();
    return button;
}

QCheckBox* CRibbonPanel::AddCheckBox(QAction* action)
{
    auto* box = new QCheckBox(action->text());
    box->addAction(action); // so that the box can be asked which command it shows
    const auto follow = [box, action] {
        box->setEnabled(action->isEnabled());
        box->setChecked(action->isChecked());
        box->setToolTip(action->toolTip());
    };
    follow();
    connect(action, &QAction::changed, box, follow);
    // The command decides the state; the click only asks for it.
    connect(box, &QCheckBox::clicked, action, [action, follow] {
        action->trigger();
        follow();
    });
    PlaceSmall(box);
    m_entries.push_back({action, nullptr});
    RebuildFoldedMenu();
    return box;
}

void CRibbonPanel::PlaceSmall(QWidget* widget)
{
    m_grid->addWidget(widget, m_smallRow, m_column);
    if (++m_smallRow == kSmallRows) {
        m_smallRow = 0;
        ++m_column;
    }
}

CRibbonBar::CRibbonBar(QWidget* parent) : QWidget(parent)
{
    m_appButton = new QToolButton;
    m_appButton->setFixedSize(kApplicationButtonSize, kApplicationButtonSize);
    m_appButton->setIconSize(QSize(kLargeIcon, kLargeIcon));
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appButton->setAutoRaise(true);
    m_appMenu = new QMenu(this);
    m_appMenu->setMinimumWidth(kRecentListWidth);
    m_appButton->setMenu(m_appMenu);

    m_quickAccess = new QWidget;
    m_quickAccessLayout = new QHBoxLayout(m_quickAccess);
    m_quickAccessLayout->setContentsMargins(0, 0, 0, 0);
    m_quickAccessLayout->setSpacing(0);
    m_quickAccessLayout->addStretch(1);

    m_tabs = new QTabBar;
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabRowButtons = new QHBoxLayout;
    m_tabRowButtons->setSpacing(0);
    auto* tabRow = new QHBoxLayout;
    tabRow->setSpacing(0);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);
    tabRow->addLayout(m_tabRowButtons);

    m_categories = new QStackedWidget;
    connect(m_tabs, &QTabBar::currentChanged, m_categories, &QStackedWidget::setCurrentIndex);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(m_appButton, 0, 0, 2, 1);
    layout->addWidget(m_quickAccess, 0, 1);
    layout->addLayout(tabRow, 1, 1);
    layout->addWidget(m_categories, 2, 0, 1, 2);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CRibbonBar::SetApplicationButton(const QIcon& icon, const QString& tooltip, const QString& description)
{
    m_appButton->setIcon(icon);
    m_appButton->setToolTip(
        QStringLiteral("<b>%1</b><br>%2").arg(tooltip.toHtmlEscaped(), description.toHtmlEscaped()));
    m_appButton->setStatusTip(description);
}

void CRibbonBar::AddApplicationCommand(QAction* action)
{
    m_appCommands.push_back(action);
    RebuildApplicationMenu();
}

void CRibbonBar::AddApplicationSeparator()
{
    m_appCommands.push_back(nullptr);
    RebuildApplicationMenu();
}

void CRibbonBar::SetRecentFiles(const QString& label, const std::vector<QAction*>& files)
{
    m_recentLabel = label;
    m_recentFiles = files;
    RebuildApplicationMenu();
}

void CRibbonBar::SetExitCommand(QAction* action)
{
    m_exit = action;
    RebuildApplicationMenu();
}

void CRibbonBar::RebuildApplicationMenu()
{
    m_appMenu->clear(); // the actions belong to their maker, not to the menu
    for (QAction* action : m_appCommands) {
        if (action)
            m_appMenu->addAction(action);
        else
            m_appMenu->addSeparator();
    }
    if (!m_recentLabel.isEmpty()) {
        m_appMenu->addSection(m_recentLabel);
        for (QAction* file : m_recentFiles)
            m_appMenu->addAction(file);
    }
    if (m_exit) {
        m_appMenu->addSeparator();
        m_appMenu->addAction(m_exit);
    }
}

void CRibbonBar::AddQuickAccess(QAction* action)
{
    QToolButton* button = MakeButton(action, nullptr, Qt::ToolButtonIconOnly, kSmallIcon);
    m_quickAccessLayout->insertWidget(m_quickAccessLayout->count() - 1, button);
}

int CRibbonBar::AddCategory(const QString& name)
{
    m_categories->addWidget(new CRibbonCategoryPage);
    return m_tabs->addTab(name);
}

CRibbonPanel* CRibbonBar::AddPanel(int category, const QString& caption)
{
    auto* panel = new CRibbonPanel(caption);
    static_cast<CRibbonCategoryPage*>(m_categories->widget(category))->AddPanel(panel);
    return panel;
}

std::vector<CRibbonPanel*> CRibbonBar::Panels(int category) const
{
    return static_cast<CRibbonCategoryPage*>(m_categories->widget(category))->Panels();
}

void CRibbonBar::AddTabRowButton(QToolButton* button)
{
    button->setAutoRaise(true);
    m_tabRowButtons->addWidget(button);
}

int CRibbonBar::CategoryCount() const
{
    return m_tabs->count();
}

QString CRibbonBar::CategoryName(int category) const
{
    return m_tabs->tabText(category);
}
