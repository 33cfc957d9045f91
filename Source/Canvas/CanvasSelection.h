#pragma once

// What the author has chosen on the canvas, as the canvas, its tool and its commands share it:
// the scene shown, the element (its element code), the item within it and the previous values
// that a press compares with. The model keeps the selection of each undo step; this is the
// canvas's working copy, written back to the model with every step and scene change.

struct CanvasSelection {
    static constexpr int kMainMenuDefaultItem = 5;

    int nScene = 0;
    int nElementCode = 0;
    int nPrevElementCode = 0;
    // Feature phones: the screen element kind selected; the Pallatix families: the item within
    // the element.
    int nSubItem = 0;
    int nPrevSubItem = 0;
    // Feature phones: the main-menu position selected.
    int nItemIndex = kMainMenuDefaultItem;
    int nPrevItemIndex = kMainMenuDefaultItem;
    // Feature phones: the main-menu item layout the canvas shows (MainMenuTypeOfElement).
    int nMainMenuType = 0;
    // The main-menu item that the property pane was last told to show.
    int nPaneMenuItem = kMainMenuDefaultItem;
    bool bElementSelected = false;
    bool bKeepStripSelection = false;
    // A pane is about to select a tree item itself: the next WM_SELECT_ELEMENT only records it.
    bool bSilentTreeSelect = false;
    bool bSelectFromPreview = false;

    // Takes the values of a press as the ones the next press compares with.
    void Settle()
    {
        nPrevElementCode = nElementCode;
        nPrevSubItem = nSubItem;
        nPrevItemIndex = nItemIndex;
    }
};
