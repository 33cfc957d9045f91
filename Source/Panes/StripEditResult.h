#pragma once

// What one edit of the animation and image strip changed, for the strip to finish it: the step it
// is recorded as, the frame message, the scene preview, repaints. The property rows follow the
// project's change notice. An edit that changed nothing records nothing.

#include <string>
#include <string_view>

struct SStripEditResult {
    bool bChanged = false;       // records were written
    std::string_view undoAction; // the undo step to record under this name; empty: none
    bool bFrameSelected = false; // family 0: WM_FRAME_SELECTED with the current frame
    bool bScenePreview = false;  // families 1 to 3: the scene's preview is written again
};
