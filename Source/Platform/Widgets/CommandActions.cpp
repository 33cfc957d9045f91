#include "Platform/Widgets/CommandActions.h"

#include "Platform/CommandRegistry.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QIcon>
#include <QWidget>

CCommandActions::CCommandActions(CCommandRegistry& commands, QObject* parent) : QObject(parent), m_commands(commands)
{
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CCommandActions::Refresh);
}

QAction* CCommandActions::Make(int id, const QString& text, const QIcon& icon)
{
    auto* action = new QAction(icon, text, this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id, guarded = QPointer<QAction>(action)] {
        m_commands.Execute(id);
        // A checkable action toggled itself on the click; the command says what it shows. The
        // command may have removed the action (a recent-file entry), hence the guard.
        if (guarded)
            RefreshAction(id, *guarded);
    });
    m_actions.emplace_back(id, action);
    RefreshAction(id, *action);
    return action;
}

QAction* CCommandActions::Make(int id, const QString& text)
{
    return Make(id, text, QIcon());
}

void CCommandActions::Bind(int id, QWidget* widget)
{
    m_widgets.emplace_back(id, widget);
    widget->setEnabled(m_commands.IsEnabled(id));
}

void CCommandActions::Refresh()
{
    std::erase_if(m_actions, [](const auto& entry) { return entry.second.isNull(); });
    std::erase_if(m_widgets, [](const auto& entry) { return entry.second.isNull(); });
    for (const auto& [id, action] : m_actions)
        RefreshAction(id, *action);
    for (const auto& [id, widget] : m_widgets)
        widget->setEnabled(m_commands.IsEnabled(id));
}

void CCommandActions::RefreshAction(int id, QAction& action) const
{
    action.setEnabled(m_commands.IsEnabled(id));
    const bool checkable = m_commands.IsCheckable(id);
    action.setCheckable(checkable);
    if (checkable)
        action.setChecked(m_commands.IsChecked(id));
}
