#pragma once

// What the animation and image strip asks of the rest of the program: the view (undo steps, the
// frame message, the canvas selection, the scene preview, repaints, the image commands), the
// property pane and the element tree. The shell implements it over the view and the panes; tests
// use a recording fake. UI thread only.

#include "Panes/ImageSlotEdits.h"
#include "Panes/StripEditResult.h"

#include <string_view>

class IAnimationStripHost {
public:
    virtual ~IAnimationStripHost() = default;

    // An undo step of the open family's records under an action name ("AnimObjectAdd" ...).
    virtual void SaveUndo(std::string_view actionName) = 0;
    // WM_FRAME_SELECTED: family 0's current frame changed (or the frames did).
    virtual void FrameSelected(int frame) = 0;

    // The property pane builds the element's page again.
    virtual void ShowPropertyElement(int code) = 0;
    // The property pane selects the row of (code, item).
    virtual void SelectPropertyElement(int code, int item) = 0;
    // Families 1 to 3: a slot's image row shows a new name and size.
    virtual void SetPropertyItemText(const SSlotItemText& item) = 0;

    // Families 1 to 3: the view selects the slot of (code, item) on the canvas.
    virtual void SelectComponent(int code, int item) = 0;
    // The element tree selects the item of an element without the view showing it anew.
    virtual void SelectTreeItemSilently(int code) = 0;

    // The current scene's preview image is written again.
    virtual void SaveScenePreview() = 0;
    virtual void RepaintView() = 0;
    virtual void RepaintPreviews() = 0;

    // Family 3: runs the Flash setting dialog of a kind modally; true when the author applied it.
    virtual bool OpenFlashSetting(FlashSettingKind kind) = 0;
    // Family 3: the page's Flash item of item shows the movie and resource folder.
    virtual void SetFlashItem(int item, const SFlashItemText& text) = 0;

    // The view's image command (ID_IMAGE_COPY ... ID_IMAGE_CHANGE of Platform/CommandIds.h): it
    // asks for an open project and hands the command back to the strip. And its enabled state.
    virtual void RunImageCommand(int commandId) = 0;
    virtual bool IsImageCommandEnabled(int commandId) const = 0;
};
