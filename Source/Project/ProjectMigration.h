#pragma once

// Migration of projects saved by an older version: the project file is moved onto the current
// Default showcase template of its family and screen size, keeps its own values and is refilled
// from the row of its handset model. Feature phones (type 0) and Pallatix 3.0 projects (types 1
// and 2) are migrated; Pallatix 4.0 projects never are.
//
// The project file is backed up first, and any way that does not end in a written, migrated file
// puts the backup back, so a project is never left holding the template without its own values.
// Without a backup nothing is changed.

#include "Data/ProjectType.h"

#include <filesystem>
#include <string>

class CMenuTextSlots;
class CThemeProjectXml;
struct NonTouchThemeRecord;
struct Pallatix3ThemeRecord;

enum class MigrationResult {
    Current = 0,  // nothing to do
    Migrated = 1, // the project file now carries the template's structure and the project's values
    Refused = 2,  // too old to open (no handset model, or the migration could not be completed)
};

struct MigrationTarget {
    CThemeProjectXml& projectXml; // loaded; its record is replaced by a migrated one
    ProjectType type;
    std::filesystem::path projectFolder;             // ends with a separator
    std::string projectFile;                         // the file name in it
    NonTouchThemeRecord* pNonTouchTheme = nullptr;   // type 0
    Pallatix3ThemeRecord* pPallatix3Theme = nullptr; // types 1 and 2
    CMenuTextSlots& textSlots;
};

// dataRoot: the data folder with its "Showcase" folder; dataBasePath: the handset workbooks.
MigrationResult MigrateProject(MigrationTarget& target, const std::filesystem::path& dataRoot,
                               const std::filesystem::path& dataBasePath);

// "Showcase/{family}/{W}X{H}/Default/Default.kvtpl" below dataRoot.
std::filesystem::path DefaultTemplateFile(const std::filesystem::path& dataRoot, ProjectType type, int width,
                                          int height);
