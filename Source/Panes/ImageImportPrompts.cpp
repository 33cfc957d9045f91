#include "Panes/ImageImportPrompts.h"

#include "Data/ImageFile.h"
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

bool CheckUsableImage(const std::filesystem::path& path, ImageStoring storing)
{
    if (CThemeCommon::GetImageFormatName(path).empty()) {
        Prompt(ResourceString(kStringUnsupportedImageFormat), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    const PixelSize size = CThemeCommon::GetImageSize(path);
    // A size the record's fields cannot hold would be stored cut to other numbers.
    const bool usable = storing == ImageStoring::MayScaleDown
                            ? CanReadImageScaled(path)
                            : FitsImageDecoder(size.width, size.height) && FitsImageRecord(size.width, size.height);
    if (!usable) {
        Prompt(LoadResourceString(kStringImageTooLarge) + "\n\n" + std::to_string(size.width) + "X" +
                   std::to_string(size.height),
               PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    return true;
}

void TellImageImportResult(ImageImportResult result, const std::filesystem::path& chosenPath)
{
    if (result == ImageImportResult::ChosenFileMissing)
        Prompt(LoadResourceString(kStringCannotFindImage) + chosenPath.string(), PromptButtons::Ok, PromptIcon::Error);
}
