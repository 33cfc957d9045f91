#pragma once

// The commands of the program keyed by their ids (Platform/CommandIds.h).
//
// The ribbon, the menus and the accelerators only know ids: they run a command through Execute
// and ask for its state through IsEnabled and IsChecked, which call the update callbacks that
// its owner registered. An id that nobody registered is disabled, like a command without a
// handler. Everything here runs on the UI thread.

#include <functional>
#include <map>

class CCommandRegistry {
public:
    using Handler = std::function<void()>;
    using Predicate = std::function<bool()>;

    // Registers or replaces the command. Without an enable callback the command is always
    // enabled; with a check callback it shows a check mark while that answers true.
    void Add(int id, Handler run, Predicate enabled = {}, Predicate checked = {});

    bool Contains(int id) const;
    bool IsEnabled(int id) const;
    bool IsCheckable(int id) const;
    bool IsChecked(int id) const;

    // Runs the command when it is registered and enabled; false when it did not run.
    bool Execute(int id) const;

private:
    struct Command {
        Handler run;
        Predicate enabled;
        Predicate checked;
    };
    std::map<int, Command> m_commands;
};
