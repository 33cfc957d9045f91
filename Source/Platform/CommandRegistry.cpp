#include "Platform/CommandRegistry.h"

#include <utility>

void CCommandRegistry::Add(int id, Handler run, Predicate enabled, Predicate checked)
{
    m_commands[id] = {std::move(run), std::move(enabled), std::move(checked)};
}

bool CCommandRegistry::Contains(int id) const
{
    return m_commands.count(id) != 0;
}

bool CCommandRegistry::IsEnabled(int id) const
{
    const auto command = m_commands.find(id);
    if (command == m_commands.end() || !command->second.run)
        return false;
    return !command->second.enabled || command->second.enabled();
}

bool CCommandRegistry::IsCheckable(int id) const
{
    const auto command = m_commands.find(id);
    return command != m_commands.end() && static_cast<bool>(command->second.checked);
}

bool CCommandRegistry::IsChecked(int id) const
{
    const auto command = m_commands.find(id);
    return command != m_commands.end() && command->second.checked && command->second.checked();
}

bool CCommandRegistry::Execute(int id) const
{
    if (!IsEnabled(id))
        return false;
    // A copy: the handler may replace or remove its own command.
    const Handler run = m_commands.at(id).run;
    run();
    return true;
}
