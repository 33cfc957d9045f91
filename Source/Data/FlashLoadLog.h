#pragma once

// The log line of a Flash movie that a player could not load: every player that shows a movie to
// the user (emulator, Flash setting, tutorial) writes it, so a placeholder on screen has its cause
// in the log.

#include "Platform/FlashMovie.h"

#include <filesystem>

// Writes "Error: " and the error's text naming the movie; nothing when error is None.
void LogFlashLoadError(FlashLoadError error, const std::filesystem::path& movie);
