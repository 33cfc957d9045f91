#pragma once

// The prompter of the running designer: every prompt is a modal message box over the active
// window, titled with the application's name unless a CScopedPromptCaption gives another one.

#include "Platform/Prompter.h"

class CMessageBoxPrompter : public IPrompter {
public:
    PromptAnswer Show(std::string_view text, PromptButtons buttons, PromptIcon icon) override;
};
