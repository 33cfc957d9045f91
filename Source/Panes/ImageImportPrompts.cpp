#include "Panes/ImageImportPrompts.h"

#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <string>

ImageImportClash AskImageImportClash()
{
    switch (Prompt(ResourceString(kStringOverwriteTarget), PromptButtons::YesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::Yes:
        return ImageImportClash::Replace;
    case PromptAnswer::No:
        return ImageImportClash::KeepBoth;
    default:
        return ImageImportClash::Cancel;
    }
}

void TellImageImportResult(ImageImportResult result, const std::filesystem::path& chosenPath)
{
    if (result == ImageImportResult::ChosenFileMissing)
        Prompt(LoadResourceString(kStringCannotFindImage) + chosenPath.string(), PromptButtons::Ok, PromptIcon::Error);
}
