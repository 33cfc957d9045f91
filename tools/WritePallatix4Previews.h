#pragma once

// The write_previews tool's part for Pallatix 4.0 projects: the lock and idle screens, every
// main-menu page and the three list screens as the designer writes them, and the main menu's and
// the submenus' canvas at 100 %.

#include <filesystem>
#include <optional>

// Draws the project (or showcase) file's screens into the output folder and prints each file
// written. The project is drawn from a temporary copy with the handset's images of the data
// folder, so its own files are not changed. 0 on success, else 1 after a message.
int WritePallatix4Previews(const std::filesystem::path& projectFile, const std::filesystem::path& output,
                           const std::optional<std::filesystem::path>& dataFolder);
