#pragma once

// What lies under a point, as a renderer answers it. nNumber is what the author's selection
// becomes (a screen element kind on feature phones, an element code on the Pallatix screens; -1
// for nothing selectable); the other fields are the renderer's own names for the thing hit (an
// object or item and its part, the screen or page a click brings to the front), read back only
// by the same renderer's Choose and MoveElement.
struct ScreenHit {
    int nNumber = -1;
    int nTarget = -1;
    int nPart = -1;
    bool bBackground = false;
    // The page or screen a click brings to the front; -1 for none.
    int nScreen = -1;
    // The choice draws the target above the elements that overlap it.
    bool bRaise = false;
    // The point chooses nothing: the selection stays as it is.
    bool bKeeps = false;

    friend bool operator==(const ScreenHit&, const ScreenHit&) = default;
};
