#pragma once

// What one edit of the animation and image strip changed, for the strip to finish it: record the
// undo step, rebuild or update the property page, tell the view, repaint. An edit that changed
// nothing records nothing.

#include <string>
#include <string_view>
#include <vector>

// A property item of the page shown that names a slot's image anew: the image row of item
// (families 1 and 2 show the size as "%3d, %3d", family 3 takes the two numbers).
struct SSlotItemText {
    int item = 0;
    std::string name;
    int width = 0;
    int height = 0;
    friend bool operator==(const SSlotItemText&, const SSlotItemText&) = default;
};

struct SStripEditResult {
    bool bChanged = false;            // records were written
    std::string_view undoAction;      // the undo step to record under this name; empty: none
    bool bRebuildPage = false;        // the property pane builds the element's page again
    bool bFrameSelected = false;      // family 0: WM_FRAME_SELECTED with the current frame
    bool bScenePreview = false;       // families 1 to 3: the scene's preview is written again
    std::vector<SSlotItemText> items; // families 1 to 3: rows to show anew (without a rebuild)
};
