#pragma once

// The one-shot timers an emulator core asks its window for, by id. The window serves them with
// real timers; tests fire them by hand.

class IEmulatorTimers {
public:
    virtual ~IEmulatorTimers() = default;
    // Starts (or restarts) timer id to fire once after milliseconds.
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
};
