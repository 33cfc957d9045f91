#pragma once

// The rules of the export and terms dialogs, apart from their widgets.

#include "Data/ProjectType.h"

#include <filesystem>
#include <string>

struct ExportPaths {
    std::filesystem::path themeFile; // the project folder + the project's name with ".qhx"
    std::filesystem::path appFile;   // the same with ".zip"
};

// The theme file's name: the project file's name with every "kvproj" made "qhx".
std::string ThemeFileNameOf(const std::string& projectFileName);
ExportPaths InitialExportPaths(const std::filesystem::path& projectFolder, const std::string& projectFileName);

// Whether the dialog offers the ormo application at all (family 0 and KEL3 handsets never).
bool OffersOrmoApplication(ProjectType family, int pallatix3PlatformIndex);

// The string id of the warning that refuses ticking the ormo application, or 0 when it is
// accepted: 4317 for a screen class outside 3 to 5, else 4338 (family 3) or 4318 (families 1
// and 2) when the project lacks what the application needs.
int OrmoOptionRefusal(ProjectType family, int screenClass, bool resourcesComplete);

// Confirm in the terms dialog: the terms ticked, and in application mode the store terms too.
bool IsConfirmEnabled(bool appMode, bool termsTicked, bool storeTicked);
