#include "Panes/AnimationFrameEdits.h"

#include "Data/ThemeCommon.h"
#include "Panes/ImageImportPrompts.h"
#include "Panes/StripImageImport.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kUndoAdd = "AnimObjectAdd";
constexpr std::string_view kUndoDelete = "AnimObjectDelete";
constexpr std::string_view kUndoMove = "Animation";

int Number(std::string_view text)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(text), -1000000, 1000000));
}

void WriteFrameCount(AnimObjectHeader& anim, int count)
{
    anim.frame.Clear();
    anim.frame.AssignNumber(count);
}

AnimFrameRecord EmptyFrame()
{
    AnimFrameRecord frame;
    frame.posx.Assign("0");
    frame.posy.Assign("0");
    return frame;
}

// The selected entries that are frames of the object, ascending and each once.
std::vector<int> SelectedFrames(const std::vector<int>& entries, int count)
{
    std::vector<int> frames;
    for (int entry : entries) {
        if (entry >= 0 && entry < count)
            frames.push_back(entry);
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

// The selection after an edit: the current frame alone, none while a gap is selected.
void SelectCurrentFrame(SFrameSelection& selection)
{
    selection.selected.clear();
    if (selection.itemMode && selection.current >= 0)
        selection.selected.push_back(selection.current);
}

// The imported file's name, or nothing when the import stored none (cancelled, or failed and
// told). A name the record field would cut is refused: it would name another file.
std::optional<std::string> ImportFrameFile(IStripImageImport& import, std::string_view fileName,
                                           const std::filesystem::path& path)
{
    SImportedImage imported = import.ImportImageFile(fileName, path);
    if (!imported.Imported())
        return std::nullopt;
    if (!FitsPathField(imported.name)) {
        Prompt(ResourceString(kStringFileNameError), PromptButtons::Ok, PromptIcon::Error);
        return std::nullopt;
    }
    return std::move(imported.name);
}

void WriteFrame(AnimFrameRecord& frame, const SFrameImage& image, std::string_view name)
{
    frame.posx.Assign("0");
    frame.posy.Assign("0");
    frame.image.type.Assign(image.format);
    frame.image.width.AssignNumber(image.width);
    frame.image.height.AssignNumber(image.height);
    frame.image.src.Assign(name);
}

// Writes frame position, appending a frame when position is the frame count; the written frame
// becomes current.
void StoreFrame(AnimObjectHeader& anim, SFrameSelection& selection, int position, const SFrameImage& image,
                std::string_view name)
{
    const int count = FrameCount(anim);
    if (position >= count) {
        anim.frames.resize(count);
        anim.frames.push_back(EmptyFrame());
        WriteFrameCount(anim, count + 1);
        position = count;
    }
    WriteFrame(anim.frames[position], image, name);
    selection.current = position;
}

// Frames were added, removed or moved: the view is told the new selection.
SStripEditResult FramesChanged(std::string_view undoAction)
{
    SStripEditResult result;
    result.bChanged = true;
    result.undoAction = undoAction;
    result.bFrameSelected = true;
    return result;
}

bool IsFull(int position, int count)
{
    return position >= count && count >= kMaxAnimFrames;
}

void TellFull()
{
    Prompt(ResourceString(kStringDataInvalid), PromptButtons::Ok, PromptIcon::Warning);
}

// Removes the listed frames (the common core of Delete and Cut); the only frame of an object is
// cleared instead. True when the object changed.
bool RemoveFrames(AnimObjectHeader& anim, SFrameSelection& selection, const std::vector<int>& indices)
{
    const int count = FrameCount(anim);
    const std::vector<int> removed = SelectedFrames(indices, count);
    const int removedCount = static_cast<int>(removed.size());
    if (count >= 2 && removedCount >= 1) {
        std::vector<AnimFrameRecord> kept;
        for (int i = 0; i < count; ++i) {
            if (!std::binary_search(removed.begin(), removed.end(), i))
                kept.push_back(anim.frames[i]);
        }
        anim.frames = std::move(kept);
        const int remaining = count - removedCount;
        WriteFrameCount(anim, remaining);
        if (selection.current >= remaining)
            selection.current = remaining - 1;
        selection.selected.clear();
        if (selection.current >= 0)
            selection.selected.push_back(selection.current);
        RenumberFrames(anim);
        return true;
    }
    if (count == 1) {
        anim.frames.resize(1);
        anim.frames[0] = AnimFrameRecord {};
        return true;
    }
    return false;
}

enum class DropStep {
    Added,
    Skipped,     // the import stored nothing (cancelled, or failed and told)
    Refused,     // another format or size than the reference
    Unsupported, // not an image of a supported format (told)
    Full,        // the object holds the most frames it can
};

// One file of a multi-file drop, without the frame check's message: the first file sets the
// reference when no frame has a file yet.
DropStep AddFrameFromFile(AnimObjectHeader& anim, SFrameSelection& selection, const std::filesystem::path& path,
                          SFrameImage& reference, IStripImageImport& import)
{
    const SFrameImage image = MeasureFrameImage(path);
    if (!reference.format.empty() && image != reference)
        return DropStep::Refused;
    if (reference.format.empty())
        reference = image;
    const int count = FrameCount(anim);
    const int position = FrameInsertPosition(anim, count);
    if (!CheckUsableImage(path, ImageStoring::AsItIs))
        return DropStep::Unsupported;
    if (IsFull(position, count))
        return DropStep::Full;
    const std::optional<std::string> name = ImportFrameFile(import, path.filename().string(), path);
    if (!name)
        return DropStep::Skipped;
    StoreFrame(anim, selection, position, image, *name);
    return DropStep::Added;
}

} // namespace

int FrameCount(const AnimObjectHeader& anim)
{
    return std::clamp(Number(anim.frame.Text()), 0, static_cast<int>(anim.frames.size()));
}

SFrameImage FindReferenceImage(const AnimObjectHeader& anim)
{
    const int count = FrameCount(anim);
    for (int i = 0; i < count; ++i) {
        const NonTouchImageRecord& image = anim.frames[i].image;
        if (!image.src.Empty())
            return {image.type.Str(), Number(image.width.Text()), Number(image.height.Text())};
    }
    return {};
}

SFrameImage MeasureFrameImage(const std::filesystem::path& path)
{
    const PixelSize size = CThemeCommon::GetImageSize(path);
    return {CThemeCommon::GetImageFormatName(path), size.width, size.height};
}

int FrameInsertPosition(const AnimObjectHeader& anim, int n)
{
    const int last = std::min(n, FrameCount(anim));
    for (int i = last - 1; i >= 0; --i) {
        if (!anim.frames[i].image.src.Empty())
            return i + 1;
    }
    return 0;
}

int RenumberFrames(AnimObjectHeader& anim)
{
    const int count = FrameCount(anim);
    for (int i = 0; i < count; ++i)
        anim.frames[i].index.AssignNumber(i + 1);
    return count;
}

std::string FrameMismatchText(const SFrameImage& image, const SFrameImage& reference)
{
    const auto line = [](int id, const SFrameImage& frame) {
        return std::string("   - ") + std::string(ResourceString(id)) + " : " + std::to_string(frame.width) + "X" +
               std::to_string(frame.height) + " (" + frame.format + ")\n";
    };
    return std::string(ResourceString(kStringFrameImageMismatch)) + "\n\n[" +
           std::string(ResourceString(kStringImageInformation)) + "]\n" + line(kStringSelectedImage, image) +
           line(kStringOtherFrameImage, reference);
}

bool CheckFrameImage(const SFrameImage& image, const SFrameImage& reference)
{
    if (reference.format.empty() || image == reference)
        return true;
    Prompt(FrameMismatchText(image, reference), PromptButtons::Ok, PromptIcon::None);
    return false;
}

SStripEditResult AddFrameImage(AnimObjectHeader& anim, SFrameSelection& selection, const std::filesystem::path& path,
                               IStripImageImport& import)
{
    const SFrameImage image = MeasureFrameImage(path);
    if (!CheckFrameImage(image, FindReferenceImage(anim)))
        return {};
    const int count = FrameCount(anim);
    const int position = FrameInsertPosition(anim, count);
    if (!CheckUsableImage(path, ImageStoring::AsItIs))
        return {};
    if (IsFull(position, count)) {
        TellFull();
        return {};
    }
    const std::optional<std::string> name = ImportFrameFile(import, path.filename().string(), path);
    if (!name)
        return {};
    StoreFrame(anim, selection, position, image, *name);
    SelectCurrentFrame(selection);
    RenumberFrames(anim);
    return FramesChanged(kUndoAdd);
}

SStripEditResult ChangeFrameImage(AnimObjectHeader& anim, SFrameSelection& selection, std::string_view fileName,
                                  const std::filesystem::path& path, IStripImageImport& import)
{
    const SFrameImage image = MeasureFrameImage(path);
    if (!CheckFrameImage(image, FindReferenceImage(anim)) || image.format.empty())
        return {};
    const int count = FrameCount(anim);
    // After every frame was deleted there is no current frame to replace: the image becomes the
    // first frame.
    const bool append = count == 0;
    if (!append && (selection.current < 0 || selection.current >= count))
        return {};
    const std::optional<std::string> name = ImportFrameFile(import, fileName, path);
    if (!name)
        return {};
    if (!append) {
        WriteFrame(anim.frames[selection.current], image, *name);
        SStripEditResult result;
        result.bChanged = true;
        return result;
    }
    StoreFrame(anim, selection, 0, image, *name);
    SelectCurrentFrame(selection);
    RenumberFrames(anim);
    return FramesChanged({});
}

void CopySelectedFrames(const AnimObjectHeader& anim, const SFrameSelection& selection, SFrameClipboard& clipboard)
{
    clipboard.indices = SelectedFrames(selection.selected, FrameCount(anim));
    clipboard.frames.clear();
    for (int index : clipboard.indices)
        clipboard.frames.push_back(anim.frames[index]);
}

SStripEditResult DeleteSelectedFrames(AnimObjectHeader& anim, SFrameSelection& selection, SFrameClipboard& clipboard)
{
    CopySelectedFrames(anim, selection, clipboard);
    const bool removed = RemoveFrames(anim, selection, clipboard.indices);
    // The clipboard keeps the copied records but offers only as many as are selected now.
    clipboard.indices = selection.selected;
    if (!removed)
        return {};
    return FramesChanged(kUndoDelete);
}

SStripEditResult CutSelectedFrames(AnimObjectHeader& anim, SFrameSelection& selection, SFrameClipboard& clipboard)
{
    CopySelectedFrames(anim, selection, clipboard);
    if (!RemoveFrames(anim, selection, clipboard.indices))
        return {};
    return FramesChanged(kUndoDelete);
}

SStripEditResult PasteFrames(AnimObjectHeader& anim, SFrameSelection& selection, SFrameClipboard& clipboard)
{
    const int count = FrameCount(anim);
    const int pasted = static_cast<int>(std::min(clipboard.indices.size(), clipboard.frames.size()));
    if (count == 0 || pasted == 0)
        return {};
    if (count + pasted > kMaxAnimFrames) {
        TellFull();
        return {};
    }
    const int position = std::clamp(selection.insertIndex, 0, count);
    std::vector<AnimFrameRecord> frames(anim.frames.begin(), anim.frames.begin() + position);
    frames.insert(frames.end(), clipboard.frames.begin(), clipboard.frames.begin() + pasted);
    frames.insert(frames.end(), anim.frames.begin() + position, anim.frames.begin() + count);
    anim.frames = std::move(frames);
    WriteFrameCount(anim, count + pasted);
    clipboard.indices.clear();
    if (selection.current == count - 1)
        selection.current = std::max(0, selection.current - 1);
    RenumberFrames(anim);
    // Pasted frames are an edit like any other: without a step they could not be undone and the
    // project would not count as modified.
    SStripEditResult result = FramesChanged(kUndoAdd);
    result.bFrameSelected = false;
    return result;
}

SStripEditResult AddDroppedFrames(AnimObjectHeader& anim, SFrameSelection& selection,
                                  std::span<const std::filesystem::path> files, IStripImageImport& import)
{
    SFrameImage reference = FindReferenceImage(anim);
    bool added = false;
    bool refused = false;
    bool full = false;
    for (const std::filesystem::path& path : files) {
        const DropStep step = AddFrameFromFile(anim, selection, path, reference, import);
        added |= step == DropStep::Added;
        refused |= step == DropStep::Refused || step == DropStep::Unsupported;
        if (step == DropStep::Full) {
            full = true;
            break;
        }
    }
    if (refused && !files.empty()) {
        Prompt(FrameMismatchText(MeasureFrameImage(files.back()), reference), PromptButtons::Ok, PromptIcon::Warning);
    }
    if (full)
        TellFull();
    SelectCurrentFrame(selection);
    RenumberFrames(anim);
    if (!added)
        return {};
    return FramesChanged(kUndoAdd);
}

SStripEditResult DropFilesNonTouch(AnimObjectHeader* anim, SFrameSelection& selection,
                                   std::span<const std::filesystem::path> files, IStripImageImport& import)
{
    if (!anim) {
        Prompt(ResourceString(kStringNotAnimation));
        return {};
    }
    if (files.empty())
        return {};
    SStripEditResult result =
        files.size() == 1 ? ChangeFrameImage(*anim, selection, files.front().filename().string(), files.front(), import)
                          : AddDroppedFrames(*anim, selection, files, import);
    SelectCurrentFrame(selection);
    RenumberFrames(*anim);
    if (result.bChanged) {
        result.undoAction = kUndoAdd;
        result.bFrameSelected = true;
    }
    return result;
}

SStripEditResult MoveSelectedFrames(AnimObjectHeader& anim, SFrameSelection& selection, int target)
{
    const int count = FrameCount(anim);
    const std::vector<int> block = selection.itemMode ? SelectedFrames(selection.selected, count) : std::vector<int> {};
    if (block.empty() || target < 0 || target >= count)
        return {};
    std::vector<AnimFrameRecord> rest;
    for (int i = 0; i < count; ++i) {
        if (!std::binary_search(block.begin(), block.end(), i))
            rest.push_back(anim.frames[i]);
    }
    const int lead = std::min(target, static_cast<int>(rest.size()));
    std::vector<AnimFrameRecord> frames(rest.begin(), rest.begin() + lead);
    for (int index : block)
        frames.push_back(anim.frames[index]);
    frames.insert(frames.end(), rest.begin() + lead, rest.end());

    selection.current = target;
    SelectCurrentFrame(selection);
    if (std::equal(frames.begin(), frames.end(), anim.frames.begin()))
        return {};
    std::copy(frames.begin(), frames.end(), anim.frames.begin());
    RenumberFrames(anim);
    return FramesChanged(kUndoMove);
}

bool SelectFrame(const AnimObjectHeader& anim, SFrameSelection& selection, std::string_view frameNumber)
{
    const int frame = Number(frameNumber) - 1;
    if (frame < 0 || frame >= FrameCount(anim))
        return false;
    selection.current = frame;
    selection.selected.assign(1, frame);
    return true;
}
