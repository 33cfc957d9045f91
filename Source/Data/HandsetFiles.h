#pragma once

// The handset's default images: the chrome pictures that the screens of a family draw around a
// theme (signal, time and battery icons, the centre soft key, status bars, page marks). They ship
// in the data folder's "Resources/Handset" folder, one set per family and screen size. The view
// copies them into the project's "ThemeData" folder when it binds a project (after a project is
// created or opened), so that the renderers and their chrome find them beside the theme's own
// images.

#include "Data/DataFolderNames.h"

#include <filesystem>
#include <string>

// The handset folder of a project type and LCD size inside a "Resources" folder, ending with a
// separator:
//   type 0:    Handset/NonTouch/ (one set for every size: the chrome scales it)
//   types 1-2: Handset/Pallatix3.0/{W}X{H}/, type 1 in its KEL3/ folder (screen classes 2, 3;
//              type 2 also 5)
//   type 3:    Handset/Pallatix4.0/{W}X{H}/ (screen classes 3, 4, 5)
// The folder is chosen by the screen class of the size (CThemeCommon::GetScreenClass); a class
// without a folder of its own gives the family folder. Empty for an unknown project type.
std::filesystem::path HandsetFolder(const std::filesystem::path& resourceFolder, ProjectType projectType,
                                    DataFolderNames::ScreenSize lcd);

// Copies every file of the handset folder of the project type and LCD size (not its sub-folders)
// into themeDataFolder under the same name, replacing a file of that name. Each file is replaced
// through a temporary file renamed over it, so a link of that name in the project folder is
// replaced, never written through. False with a message in error when the handset folder cannot
// be read or a file cannot be copied; the files copied before stay.
[[nodiscard]] bool CopyHandsetFiles(const std::filesystem::path& resourceFolder, ProjectType projectType,
                                    DataFolderNames::ScreenSize lcd, const std::filesystem::path& themeDataFolder,
                                    std::string& error);
