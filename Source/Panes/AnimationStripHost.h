#pragma once

// What the animation and image strip asks of the rest of the program: the project's edit door,
// the view (the frame message, the canvas selection, the scene preview, repaints, the image
// commands), the property pane's selection and the element tree. The property rows follow the
// door's change notices. The shell implements it over the view and the panes; tests
// use a recording fake. UI thread only.

#include "Panes/ImageSlotEdits.h"
#include "Panes/StripEditResult.h"

#include <functional>

class IAnimationStripHost {
public:
    virtual ~IAnimationStripHost() = default;

    // Runs edit, which changes the records and ThemeData files and says what it changed, through
    // the project's edit door as one undo step under the name the edit gives ("AnimObjectAdd" ...).
    // An edit that changed nothing or names no step is put back and records nothing. What the
    // edit answered, with bChanged false when nothing was recorded.
    virtual SStripEditResult Edit(const std::function<SStripEditResult()>& edit) = 0;
    // WM_FRAME_SELECTED: family 0's current frame changed (or the frames did).
    virtual void FrameSelected(int frame) = 0;

    // The property pane selects the row of (code, item).
    virtual void SelectPropertyElement(int code, int item) = 0;

    // Families 1 to 3: the view selects the slot of (code, item) on the canvas.
    virtual void SelectComponent(int code, int item) = 0;
    // The element tree selects the item of an element without the view showing it anew.
    virtual void SelectTreeItemSilently(int code) = 0;

    // The current scene's preview image is written again.
    virtual void SaveScenePreview() = 0;
    virtual void RepaintView() = 0;
    virtual void RepaintPreviews() = 0;

    // Family 3: runs the Flash setting dialog of a kind modally, which writes the records; true
    // when the author applied it.
    virtual bool OpenFlashSetting(FlashSettingKind kind) = 0;

    // The view's image command (ID_IMAGE_COPY ... ID_IMAGE_CHANGE of Platform/CommandIds.h): it
    // asks for an open project and hands the command back to the strip. And its enabled state.
    virtual void RunImageCommand(int commandId) = 0;
    virtual bool IsImageCommandEnabled(int commandId) const = 0;
};
