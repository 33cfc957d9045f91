#pragma once

// The frame edits of a feature-phone animation object shown in the strip: add, change, delete,
// copy, cut, paste and move frames, and the file drops. Each edit replaces the object's frame
// array and frame count in place (the object lives in the project record) and returns what
// changed; the strip records the undo step, rebuilds the property page and tells the view.
//
// Frame indices count from 0. The frame count is the object's count text held to its frame array,
// so an edit never reads past the array whatever the file said. Messages go through the prompter
// (Platform/Prompter.h); file imports through the strip's IStripImageImport.

#include "Data/RecordParts.h"
#include "Panes/StripEditResult.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class IStripImageImport;

// The most frames an object holds: the strip keeps a cell for each, the Frame property allows
// no more.
inline constexpr int kMaxAnimFrames = 255;

// The strip's frame selection, read and written by the edits.
struct SFrameSelection {
    int current = 0;           // current frame; -1 for an object left without frames
    std::vector<int> selected; // selected frames, ascending
    bool itemMode = true;      // false while a gap (an insertion point) is selected
    int insertIndex = 0;       // the gap chosen last: before frame i, or after the last frame
    friend bool operator==(const SFrameSelection&, const SFrameSelection&) = default;
};

// The strip's own frame clipboard (not the system's). Paste offers as many records as indices
// lists, from the first record.
struct SFrameClipboard {
    std::vector<int> indices;            // frames copied (during Delete and Cut: to remove)
    std::vector<AnimFrameRecord> frames; // whole copies of the copied frames
};

// The image every frame of an object must match: the first frame with a file. Empty format and
// size 0 x 0 when no frame has one.
struct SFrameImage {
    std::string format; // "BMP", "PNG", "JPEG" or "GIF"; empty when none (or not supported)
    int width = 0;
    int height = 0;
    friend bool operator==(const SFrameImage&, const SFrameImage&) = default;
};

// ---- Reading an object
int FrameCount(const AnimObjectHeader& anim);
SFrameImage FindReferenceImage(const AnimObjectHeader& anim);
// The format and size of an image file (empty format for an unsupported one).
SFrameImage MeasureFrameImage(const std::filesystem::path& path);
// Where a new image goes among the first n frames: one past the last frame with a file, 0 when
// none has one.
int FrameInsertPosition(const AnimObjectHeader& anim, int n);
// Writes i + 1 into every frame's index; the frame count.
int RenumberFrames(AnimObjectHeader& anim);

// ---- The frame check
// True when no frame has a file yet or image has the reference's format and size; otherwise the
// mismatch message (OK button) and false.
bool CheckFrameImage(const SFrameImage& image, const SFrameImage& reference);
// "Selected image is not the same ..." with the information block of both images.
std::string FrameMismatchText(const SFrameImage& image, const SFrameImage& reference);

// ---- Edits
// One image chosen in a file dialog fills the first empty frame after the last filled one, or is
// appended.
SStripEditResult AddFrameImage(AnimObjectHeader& anim, SFrameSelection& selection, const std::filesystem::path& path,
                               IStripImageImport& import);
// The current frame's image is replaced by the file at path, imported as fileName. An object
// without frames receives it as its first frame. No undo step: the callers name theirs.
SStripEditResult ChangeFrameImage(AnimObjectHeader& anim, SFrameSelection& selection, std::string_view fileName,
                                  const std::filesystem::path& path, IStripImageImport& import);
// The selected frames go to the clipboard (Copy), are removed, and the clipboard then offers the
// frame that is current after the removal.
SStripEditResult DeleteSelectedFrames(AnimObjectHeader& anim, SFrameSelection& selection, SFrameClipboard& clipboard);
void CopySelectedFrames(const AnimObjectHeader& anim, const SFrameSelection& selection, SFrameClipboard& clipboard);
// Copy, then the copied frames are removed; the clipboard keeps them all.
SStripEditResult CutSelectedFrames(AnimObjectHeader& anim, SFrameSelection& selection, SFrameClipboard& clipboard);
// The clipboard's frames are inserted at the gap chosen last; the clipboard is then empty.
SStripEditResult PasteFrames(AnimObjectHeader& anim, SFrameSelection& selection, SFrameClipboard& clipboard);
// Several files dropped on the canvas are added in order; the first one sets format and size
// when no frame has a file, and a file that differs is left out (one message for the drop).
SStripEditResult AddDroppedFrames(AnimObjectHeader& anim, SFrameSelection& selection,
                                  std::span<const std::filesystem::path> files, IStripImageImport& import);
// Files dropped on the strip: one replaces the current frame's image, several are added as by
// AddDroppedFrames. anim is null when the element shown is a background that is not animated.
SStripEditResult DropFilesNonTouch(AnimObjectHeader* anim, SFrameSelection& selection,
                                   std::span<const std::filesystem::path> files, IStripImageImport& import);
// The selected frames move, in their order, to the target cell: the block starts there, or ends
// at the last frame when fewer frames follow the target. A target outside the frames moves
// nothing.
SStripEditResult MoveSelectedFrames(AnimObjectHeader& anim, SFrameSelection& selection, int target);
// The frame picked on the canvas (its 1-based number as text) becomes current and alone
// selected; false for a text that names no frame of the object.
bool SelectFrame(const AnimObjectHeader& anim, SFrameSelection& selection, std::string_view frameNumber);
