#pragma once

// What the design view asks of the feature-phone main menu beyond the operations of every
// screen: the keys and the item count it draws, the selected item, the frame of the selected
// animation and the look of its items. Items are numbered from 1; -1 stands for none.

#include "Data/CanvasZoom.h"
#include "Data/NonTouchElementKind.h"
#include "Data/ThemeValues.h"
#include "Screens/ScreenHit.h"

#include <string>
#include <vector>

class INonTouchMainMenu {
public:
    // How the items are shown: the normal menu, or every item in its unfocused or focused look.
    enum class DisplayMode : int {
        Normal = 0,
        Unfocused = 1,
        Focused = 2,
    };

    virtual ~INonTouchMainMenu() = default;

    // The application key of each menu position (not owned; must outlive the binding).
    virtual void SetMenuKeys(const std::vector<std::string>* keys) = 0;
    // The item count, held to the screen's slots; returns the change of the count.
    virtual int SetItemCount(int count) = 0;
    virtual int GetItemCount() const = 0;
    // After a project load: every frame 0, and the next draw rebuilds the draw order.
    virtual void ResetItems() = 0;
    // Forgets what the items showed, so the next draw reads them again.
    virtual void ClearItemNames() = 0;
    // The selected item's position number, item number and kind (MenuPartKind); -1 in both
    // numbers and None when none is selected.
    virtual void GetSelectedItem(int& position, int& item, NonTouchKind& kind) const = 0;
    // The item number of the first item whose position number is position; 5 when none is.
    virtual int GetItemPosition(int position) const = 0;
    // The frame chosen in the animation pane becomes the canvas frame of the selected animation.
    virtual void SetAnimationFrame(int frame) = 0;
    virtual void SetDisplayMode(DisplayMode mode) = 0;
    // The release of the left button after a press on the canvas: chooses what the release hit
    // (a query's answer) and returns the kind, as Choose.
    virtual int EndDrag(const ScreenHit& hit) = 0;
};
