#pragma once

// How the strip brings an image file into the project: the copy into the "ThemeData" folder with
// the overwrite question, the frame check that keeps the frames of a feature-phone animation in
// one format and size, and the fit checks that offer to resize an image to the size its slot
// expects. Runs on the UI thread; it asks through the overwrite question and Platform/Prompter.h.
//
// Every result is a bare file name in the ThemeData folder, or empty when nothing was stored:
// the author cancelled or refused, or the file could not be read or written (the user has been
// told). A name that is not a bare file name (a folder step, "..") is refused, so no file is ever
// read or written outside the folders given.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class CAnimationStripModel;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

// The answers of the overwrite question, numbered as the four-button box numbers them.
enum class OverwriteAnswer : int { YesAll = 0, Yes = 1, No = 2, Cancel = 3 };
// Asks the question with its text ("\"pic.png\" The target file name already exists. ...").
using OverwriteQuestion = std::function<OverwriteAnswer(std::string_view text)>;
// The question through the prompter: Yes, No or Cancel (no "Yes all").
OverwriteAnswer AskOverwriteThroughPrompter(std::string_view text);

// The format and size the frames of an animation share: those of its first frame with a file.
struct SReferenceImage {
    std::string format; // "BMP", "PNG", "JPEG", "GIF"; empty when no frame has a file
    int width = 0;
    int height = 0;
};

// The message that refuses an image whose format or size differs from the reference.
std::string FrameMismatchText(std::string_view format, int width, int height, const SReferenceImage& reference);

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

class CStripImageImport {
public:
    void SetThemeDataFolder(std::filesystem::path folder) { m_strThemeDataFolder = std::move(folder); }
    const std::filesystem::path& ThemeDataFolder() const { return m_strThemeDataFolder; }
    // The data folder's "Resources" folder, which holds the transparent canvas.
    void SetResourcesFolder(std::filesystem::path folder) { m_strResourcesFolder = std::move(folder); }
    // The default asks through the prompter.
    void SetOverwriteQuestion(OverwriteQuestion question) { m_askOverwrite = std::move(question); }

    // "Yes all" holds from one batch start (a file drop, the strip's Paste) to the next.
    void StartBatch() { m_bOverwriteAll = false; }
    bool OverwriteAll() const { return m_bOverwriteAll; }

    // Copies the file name of source (a folder, or a full path whose folder is taken) into the
    // ThemeData folder, under name with its extension replaced when newExtension is given. A file
    // of the ThemeData folder itself is not copied, its name is kept. A name that exists there is
    // replaced ("Yes", "Yes all") or kept beside a "copy-" name ("No"); "Cancel" stores nothing.
    std::string ImportImageFile(std::string_view name, const std::filesystem::path& source,
                                std::string_view newExtension = {});

    // True when the image may join the frames of the reference; otherwise tells the user why.
    static bool CheckFrameImage(std::string_view format, int width, int height, const SReferenceImage& reference);

    // The fit check of a slot, then the import of the image (name in folder, width x height).
    std::string FitImageToSlot(const SSlotFit& fit, std::string_view name, const std::filesystem::path& folder,
                               int width, int height);
    // Asks whether to resize; on Yes writes the resized image to a temporary file in the
    // ThemeData folder and imports that under name.
    std::string ResizeImageToFit(std::string_view name, const std::filesystem::path& folder, int targetWidth,
                                 int targetHeight);
    std::string ResizeImageOnCanvas(std::string_view name, const std::filesystem::path& folder, int targetWidth,
                                    int targetHeight);

private:
    // Copies the file at source into the ThemeData folder as name, through the overwrite question.
    std::string CopyIn(const std::filesystem::path& source, std::string name);
    [[nodiscard]] bool CopyOver(const std::filesystem::path& source, const std::filesystem::path& target) const;
    OverwriteAnswer AskOverwrite(std::string_view name) const;
    enum class ResizeKind { ScaleDown, Canvas };
    std::string Resize(ResizeKind kind, std::string_view name, const std::filesystem::path& folder, int targetWidth,
                       int targetHeight);

    std::filesystem::path m_strThemeDataFolder;
    std::filesystem::path m_strResourcesFolder;
    OverwriteQuestion m_askOverwrite;
    bool m_bOverwriteAll = false;
};
