#pragma once

// Qt's key events as the virtual-key numbers the emulator cores take (Screens/VirtualKeys.h).

class QKeyEvent;

// The virtual key of an event, or -1 for a key the emulators do not use. The digits of the main
// keyboard count as the numeric keypad's, so a keyboard without a keypad can dial.
int EmulatorVirtualKey(const QKeyEvent& event);
