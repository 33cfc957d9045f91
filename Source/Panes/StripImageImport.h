#pragma once

// The image import into the project's "ThemeData" folder as the strip's frame and slot edits use
// it. The strip implements it with its folders, its overwrite-all answer of the current batch and
// the slot element it shows (the fit checks depend on it); tests use a fake over a temporary
// folder. Any question (overwrite, resize) and any failure message belongs to the import: the
// edits only store what it returns. UI thread only.

#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"

#include <filesystem>
#include <string>
#include <string_view>

// What an import brought into "ThemeData".
struct SImportedImage {
    // Imported: name is the file's bare name in "ThemeData". Cancelled: the author cancelled the
    // overwrite question or refused a resize. Failed or ChosenFileMissing: nothing was copied and
    // the user was told; name is empty.
    ImageImportResult result = ImageImportResult::Cancelled;
    std::string name;

    bool Imported() const { return result == ImageImportResult::Imported; }
    bool Cancelled() const { return result == ImageImportResult::Cancelled; }
};

class IStripImageImport {
public:
    virtual ~IStripImageImport() = default;

    // The folder of every cell's image: names in the records are relative to it.
    virtual const std::filesystem::path& ThemeDataFolder() const = 0;
    // Copies the image at sourcePath into "ThemeData" under fileName (a file already there is
    // not copied).
    virtual SImportedImage ImportImageFile(std::string_view fileName, const std::filesystem::path& sourcePath) = 0;
    // Image slots: the fit check of the slot element shown (which may offer a resize), then the
    // import of fileName from sourceFolder; width and height are the image's size.
    virtual SImportedImage FitImageToSlot(std::string_view fileName, const std::filesystem::path& sourceFolder,
                                          int width, int height) = 0;
};

// A stored name that the record field would cut no longer names the imported file.
inline bool FitsPathField(std::string_view name)
{
    return name.size() < PathField::Width;
}
