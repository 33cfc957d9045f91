#include "Platform/Widgets/RibbonStatusBar.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

#include "Platform/Widgets/ZoomSlider.h"

CRibbonStatusBar::CRibbonStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

void CRibbonStatusBar::AddPane(int id, const QString& text, bool stretch)
{
    auto* pane = new QLabel(text);
    addWidget(pane, stretch ? 1 : 0);
    m_panes[id] = pane;
}

void CRibbonStatusBar::AddCommandPane(int id, QAction* action, const QString& sizingText)
{
    auto* pane = new QToolButton;
    pane->setDefaultAction(action);
    pane->setAutoRaise(true);
    pane->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sizingText) + 12);
    addPermanentWidget(pane);
    m_commandPanes[id] = pane;
}

CZoomSlider* CRibbonStatusBar::AddZoomSlider(int width, const QString& label)
{
    m_slider = new CZoomSlider(width);
    m_slider->setToolTip(label);
    m_slider->setAccessibleName(label);
    addPermanentWidget(m_slider);
    return m_slider;
}

void CRibbonStatusBar::SetPaneText(int id, const QString& text)
{
    if (const auto pane = m_panes.find(id); pane != m_panes.end())
        pane->second->setText(text);
    else if (const auto command = m_commandPanes.find(id); command != m_commandPanes.end())
        command->second->defaultAction()->setText(text);
}

QString CRibbonStatusBar::PaneText(int id) const
{
    if (const auto pane = m_panes.find(id); pane != m_panes.end())
        return pane->second->text();
    if (const auto command = m_commandPanes.find(id); command != m_commandPanes.end())
        return command->second->defaultAction()->text();
    return {};
}
