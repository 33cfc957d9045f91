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

} // namespace

CRibbonPanel::CRibbonPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(caption)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    m_grid = new QGridLayout;
    m_grid->setSpacing(1);
    layout->addLayout(m_grid, 1);
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);  // drawn in the palette's muted text colour
    layout->addWidget(label);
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
    return button;
}

QToolButton* CRibbonPanel::AddSmall(QAction* action, QMenu* menu)
{
    QToolButton* button = MakeButton(action, menu, Qt::ToolButtonTextBesideIcon, kSmallIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    PlaceSmall(button);
    return button;
}

QCheckBox* CRibbonPanel::AddCheckBox(QAction* action)
{
    auto* box = new QCheckBox(action->text());
    box->addAction(action);  // so that the box can be asked which command it shows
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

void CRibbonBar::SetApplicationButton(const QIcon& icon, const QString& tooltip,
                                      const QString& description)
{
    m_appButton->setIcon(icon);
    m_appButton->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(tooltip.toHtmlEscaped(),
                                                                  description.toHtmlEscaped()));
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
    m_appMenu->clear();  // the actions belong to their maker, not to the menu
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
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addStretch(1);
    m_categories->addWidget(page);
    return m_tabs->addTab(name);
}

CRibbonPanel* CRibbonBar::AddPanel(int category, const QString& caption)
{
    QWidget* page = m_categories->widget(category);
    auto* layout = static_cast<QHBoxLayout*>(page->layout());
    auto* panel = new CRibbonPanel(caption);
    layout->insertWidget(layout->count() - 1, panel);
    return panel;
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
