#pragma once

// The Flash lock screen of the Pallatix 4.0 emulator: a movie player laid over the phone screen.
// The emulator core decides when it is made, shown and torn down; the window layer supplies the
// player (tests record the calls).

#include "Data/ThemeValues.h"

#include <filesystem>

class IEmulatorFlashScreen {
public:
    virtual ~IEmulatorFlashScreen() = default;
    // Makes the player over area (window pixels), hidden, with the movie loaded.
    virtual void Load(const std::filesystem::path& movie, ThemeRect area) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void ShowAndPlay() = 0;
    // Stops the movie, hides the player and destroys it.
    virtual void Close() = 0;
};
