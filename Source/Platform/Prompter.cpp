#include "Platform/Prompter.h"

#include <cstdio>
#include <utility>

namespace {

class CConsolePrompter : public IPrompter {
public:
    PromptAnswer Show(std::string_view text, PromptButtons buttons, PromptIcon) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return SafeAnswer(buttons);
    }
};

CConsolePrompter g_consolePrompter;
IPrompter* g_prompter = nullptr;
std::string g_caption;

} // namespace

IPrompter& CurrentPrompter()
{
    return g_prompter ? *g_prompter : g_consolePrompter;
}

void SetCurrentPrompter(IPrompter* prompter)
{
    g_prompter = prompter;
}

const std::string& CurrentPromptCaption()
{
    return g_caption;
}

CScopedPromptCaption::CScopedPromptCaption(std::string caption)
    : m_strPrevious(std::exchange(g_caption, std::move(caption)))
{
}

CScopedPromptCaption::~CScopedPromptCaption()
{
    g_caption = std::move(m_strPrevious);
}

PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon)
{
    return CurrentPrompter().Show(text, buttons, icon);
}

PromptAnswer SafeAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RetryCancel:
    case PromptButtons::YesAllYesNoCancel:
        break;
    }
    return PromptAnswer::Cancel;
}

PromptAnswer CScriptedPrompter::Show(std::string_view text, PromptButtons buttons, PromptIcon icon)
{
    m_asked.push_back({std::string(text), buttons, icon, CurrentPromptCaption()});
    if (m_script.empty())
        return SafeAnswer(buttons);
    const PromptAnswer answer = m_script.front();
    m_script.pop_front();
    return answer;
}

std::vector<std::string> CScriptedPrompter::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& asked : m_asked)
        texts.push_back(asked.text);
    return texts;
}

void CScriptedPrompter::Reset()
{
    m_script.clear();
    m_asked.clear();
}
