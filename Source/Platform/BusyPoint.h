#pragma once

// Long steps on the UI thread (creating, opening, saving a project) keep the event loop from
// running, so the busy indicator cannot animate by a timer alone. Such a step calls BusyPoint()
// between its parts; while an indicator runs, it shows its next frame there when one is due.
// Without an indicator BusyPoint() does nothing. UI thread only.

#include <functional>

void BusyPoint();

// Installs the function that BusyPoint() calls, or none with an empty function.
void SetBusyPointHandler(std::function<void()> handler);
