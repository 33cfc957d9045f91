#pragma once

// The key codes the screens and emulators take: the virtual-key numbers that project files,
// key maps and the emulator's keyboard table were written with. Widgets turn their key events
// into these before they call a screen.

#include "Data/ThemeValues.h"

#include <optional>

inline constexpr int kKeyBackspace = 0x08;
inline constexpr int kKeyEnter = 0x0D;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;
inline constexpr int kKeyNumpad0 = 0x60; // to 0x69 for the numeric keypad's 9
inline constexpr int kKeyNumpad9 = 0x69;

inline constexpr bool IsNumpadDigit(int key)
{
    return key >= kKeyNumpad0 && key <= kKeyNumpad9;
}

struct ArrowKeyRow {
    int key;
    int dx;
    int dy;
};

inline constexpr ArrowKeyRow kArrowKeys[] = {
    {kKeyLeft, -1, 0},
    {kKeyUp, 0, -1},
    {kKeyRight, 1, 0},
    {kKeyDown, 0, 1},
};

// The move of an arrow key in LCD pixels: 5, or 1 with Shift held; nullopt for any other key.
inline std::optional<ThemePoint> ArrowKeyStep(int key, bool shiftHeld)
{
    const int step = shiftHeld ? 1 : 5;
    for (const ArrowKeyRow& row : kArrowKeys) {
        if (row.key == key)
            return ThemePoint {row.dx * step, row.dy * step};
    }
    return std::nullopt;
}
