#pragma once

// What the design view's image commands and the strip say to each other: the commands, and the
// strip's state that their enabled states read.

// The image commands, numbered as the view numbers them.
enum class StripImageCommand : int {
    Copy = 0,
    Cut = 1,
    Paste = 2,
    Add = 3,
    Delete = 4,
    Change = 5,
};

// What the view's image commands read of the strip to enable themselves.
struct SStripCommandState {
    bool bContent = false;         // the strip shows the element's frames or image slots
    bool bSlotSelection = false;   // slots can be selected and acted on
    bool bEmptySlot = false;       // the target-slot test found an empty slot
    bool bFlashBackground = false; // family 3: the wallpaper or lock screen is a Flash movie
    bool bSeveralFrames = false;   // family 0: the element takes frames
};
