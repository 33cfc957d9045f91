#pragma once

// Message boxes, behind an interface so that every flow that asks the user runs in tests.
//
// The designer installs a prompter that shows a real message box; tests install a
// CScriptedPrompter that answers from a list and records what was asked. Prompts are shown by
// the UI thread only.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// YesAllYesNoCancel: the overwrite question of an import of several files, whose "Yes all" holds
// for the rest of them.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesAllYesNoCancel };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, YesAll };

class IPrompter {
public:
    virtual ~IPrompter() = default;
    virtual PromptAnswer Show(std::string_view text, PromptButtons buttons, PromptIcon icon) = 0;
};

// The prompter in use. Without one installed, prompts go to the standard error stream and are
// answered with the choice that changes nothing (Ok, Cancel or No).
IPrompter& CurrentPrompter();
// Installs a prompter (not owned) or, with nullptr, goes back to the default one.
void SetCurrentPrompter(IPrompter* prompter);

// The caption prompts carry: empty while no CScopedPromptCaption lives, and the prompter then
// shows the program's name.
const std::string& CurrentPromptCaption();

// Gives the prompts shown while it lives a caption of their own (a dialog's title rather than
// the program's name), and puts the previous one back when it ends. UI thread only.
class CScopedPromptCaption {
public:
    explicit CScopedPromptCaption(std::string caption);
    ~CScopedPromptCaption();
    CScopedPromptCaption(const CScopedPromptCaption&) = delete;
    CScopedPromptCaption& operator=(const CScopedPromptCaption&) = delete;

private:
    std::string m_strPrevious;
};

// Shorthand for CurrentPrompter().Show(...).
PromptAnswer Prompt(std::string_view text, PromptButtons buttons = PromptButtons::Ok,
                    PromptIcon icon = PromptIcon::None);

// The answer that changes nothing for a set of buttons.
PromptAnswer SafeAnswer(PromptButtons buttons);

// Answers prompts from a script; once the script is used up, answers with SafeAnswer.
class CScriptedPrompter : public IPrompter {
public:
    struct Asked {
        std::string text;
        PromptButtons buttons;
        PromptIcon icon;
        std::string caption; // CurrentPromptCaption() when it was asked
    };

    void Answer(PromptAnswer answer) { m_script.push_back(answer); }
    PromptAnswer Show(std::string_view text, PromptButtons buttons, PromptIcon icon) override;

    const std::vector<Asked>& AskedPrompts() const { return m_asked; }
    std::vector<std::string> Texts() const;
    void Reset();

private:
    std::deque<PromptAnswer> m_script;
    std::vector<Asked> m_asked;
};

// Installs a prompter for the life of a scope (tests).
class CScopedPrompter {
public:
    explicit CScopedPrompter(IPrompter& prompter) { SetCurrentPrompter(&prompter); }
    ~CScopedPrompter() { SetCurrentPrompter(nullptr); }
    CScopedPrompter(const CScopedPrompter&) = delete;
    CScopedPrompter& operator=(const CScopedPrompter&) = delete;
};
