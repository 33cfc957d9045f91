#pragma once

// Qt actions and widgets bound to the command registry.
//
// Every ribbon button, menu item and accelerator is an action made here: triggering it executes
// its command, and its enabled state and check mark follow the command's update callbacks. The
// states are refreshed whenever the UI thread's event loop is about to wait, which is when a
// change of the program's state could have changed them.

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

class CCommandRegistry;
class QAction;
class QIcon;
class QString;
class QWidget;

class CCommandActions : public QObject {
    Q_OBJECT
public:
    explicit CCommandActions(CCommandRegistry& commands, QObject* parent = nullptr);

    // A new action (owned by this object) that runs command id.
    QAction* Make(int id, const QString& text, const QIcon& icon);
    QAction* Make(int id, const QString& text);
    // widget is enabled while command id is.
    void Bind(int id, QWidget* widget);

    // Brings every action and bound widget up to its command's state.
    void Refresh();

private:
    void RefreshAction(int id, QAction& action) const;

    CCommandRegistry& m_commands;
    std::vector<std::pair<int, QPointer<QAction>>> m_actions;
    std::vector<std::pair<int, QPointer<QWidget>>> m_widgets;
};
