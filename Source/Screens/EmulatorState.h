#pragma once

// The screen an emulator window shows. The feature-phone emulator has no lock screen, the touch
// emulators never dial.
enum class EmulatorState : int {
    Idle = 0,
    MainMenu = 1,
    Dial = 2,
    Submenu = 3,    // the list screen, or the application view of the touch emulators
    LockScreen = 4, // Pallatix 4.0 only
};
