#pragma once

// Where a project lies: {folder}{file} and {folder}ThemeData/.

#include "Data/DataFolderNames.h"

#include <filesystem>
#include <string>

struct ProjectLocation {
    std::filesystem::path folder; // ends with a separator
    std::string projectFile;      // "{name}.kvproj" (or ".kvtpl")
    std::filesystem::path ThemeDataFolder() const { return folder / DataFolderNames::kThemeData / ""; }
    std::filesystem::path ProjectPath() const { return folder / projectFile; }
};
