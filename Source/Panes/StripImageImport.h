#pragma once

// How the strip brings an image file into the project's "ThemeData" folder: the copy with the
// overwrite question, and the fit checks that offer to resize an image to the size its slot
// expects. The frame and slot edits use it through IStripImageImport; the strip implements it
// with CStripImageImport over its folders, its overwrite-all answer of the current batch and the
// slot element it shows; tests use a fake over a temporary folder. Any question (overwrite,
// resize) and any failure message belongs to the import: the edits only store what it returns.
// UI thread only.
//
// A stored name is a bare file name in the ThemeData folder. A name that is not one (a folder
// step, "..") is refused, so no file is read or written outside the folders given.

#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class CAnimationStripModel;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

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

// The answers of the overwrite question, numbered as the four-button box numbers them.
enum class OverwriteAnswer : int { YesAll = 0, Yes = 1, No = 2, Cancel = 3 };
// Asks the question with its text ("\"pic.png\" The target file name already exists. ...").
using OverwriteQuestion = std::function<OverwriteAnswer(std::string_view text)>;
// The question through the prompter, with its four answers (the overwrite box of the designer).
OverwriteAnswer AskOverwriteThroughPrompter(std::string_view text);

// What a slot expects of an image.
enum class SlotFitRule {
    Any,       // imported as it is
    Within,    // larger than the size in either direction: offered to be scaled into it
    Height,    // higher than the size: offered to be scaled into it (the width is never tested)
    ExactSize, // scaled down when larger, centred on a transparent canvas when smaller
};

struct SSlotFit {
    SlotFitRule rule = SlotFitRule::Any;
    int width = 0;
    int height = 0;
};

// The fit of the slots of a slot element (the strip's slot element code).
SSlotFit SlotFitPallatix3(const Pallatix3ThemeRecord& theme, const Pallatix3ProjectRecord& project, int slotElement);
SSlotFit SlotFitPallatix4(const Pallatix4ThemeRecord& theme, const Pallatix4ProjectRecord& project, int slotElement);
// The fit of the slot element the strip shows; Any for family 0 or without records.
SSlotFit SlotFitOf(const CAnimationStripModel& model);

enum class FitAction { Import, ScaleDown, CentreOnCanvas };
// What the fit check does with an image of width x height. An image of a different size whose
// width and height add up to the slot's is scaled into the slot.
FitAction ChooseFitAction(const SSlotFit& fit, int width, int height);

class CStripImageImport : public IStripImageImport {
public:
    void SetThemeDataFolder(std::filesystem::path folder) { m_strThemeDataFolder = std::move(folder); }
    const std::filesystem::path& ThemeDataFolder() const override { return m_strThemeDataFolder; }
    // The data folder's "Resources" folder, which holds the transparent canvas.
    void SetResourcesFolder(std::filesystem::path folder) { m_strResourcesFolder = std::move(folder); }
    // The default asks through the prompter.
    void SetOverwriteQuestion(OverwriteQuestion question) { m_askOverwrite = std::move(question); }
    // The strip whose slot element decides the fit of FitImageToSlot; not owned.
    void SetModel(const CAnimationStripModel* model) { m_pModel = model; }

    // "Yes all" holds from one batch start (a file drop, the strip's Paste) to the next.
    void StartBatch() { m_bOverwriteAll = false; }
    bool OverwriteAll() const { return m_bOverwriteAll; }

    // Copies fileName of source (a folder, or a full path whose folder is taken) into the
    // ThemeData folder. A file of the ThemeData folder itself is not copied, its name is kept. A
    // name that exists there is replaced ("Yes", "Yes all") or kept beside a "copy-" name ("No");
    // "Cancel" stores nothing.
    SImportedImage ImportImageFile(std::string_view fileName, const std::filesystem::path& source) override;
    // The same under fileName with its extension replaced by newExtension (always copied).
    SImportedImage ImportImageFileAs(std::string_view fileName, const std::filesystem::path& source,
                                     std::string_view newExtension);

    // The fit check of the slot element the model shows.
    SImportedImage FitImageToSlot(std::string_view fileName, const std::filesystem::path& sourceFolder, int width,
                                  int height) override;
    // The fit check of a given slot, then the import of the image (fileName in folder).
    SImportedImage FitImageToSlot(const SSlotFit& fit, std::string_view fileName, const std::filesystem::path& folder,
                                  int width, int height);
    // Asks whether to resize; on Yes writes the resized image to a temporary file in the
    // ThemeData folder and imports that under fileName.
    SImportedImage ResizeImageToFit(std::string_view fileName, const std::filesystem::path& folder, int targetWidth,
                                    int targetHeight);
    SImportedImage ResizeImageOnCanvas(std::string_view fileName, const std::filesystem::path& folder, int targetWidth,
                                       int targetHeight);

private:
    // Copies the file at source into the ThemeData folder as name, through the overwrite question.
    SImportedImage CopyIn(const std::filesystem::path& source, std::string name);
    [[nodiscard]] bool CopyOver(const std::filesystem::path& source, const std::filesystem::path& target) const;
    OverwriteAnswer AskOverwrite(std::string_view name) const;
    enum class ResizeKind { ScaleDown, Canvas };
    SImportedImage Resize(ResizeKind kind, std::string_view name, const std::filesystem::path& folder, int targetWidth,
                          int targetHeight);

    std::filesystem::path m_strThemeDataFolder;
    std::filesystem::path m_strResourcesFolder;
    OverwriteQuestion m_askOverwrite;
    const CAnimationStripModel* m_pModel = nullptr;
    bool m_bOverwriteAll = false;
};
