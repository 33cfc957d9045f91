#pragma once

// Open of a project: through the file dialog, a recent-list entry or a path. A project is read
// into fresh file objects and checked and migrated before it replaces the open one, so a file
// that cannot be opened leaves the open project as it was. Every refusal is told the user and
// followed in the log by what support needs to know.

#include "Platform/Prompter.h"
#include "Project/ProjectLocation.h"
#include "Project/ProjectMigration.h"
#include "Project/ProjectRoad.h"

#include <filesystem>
#include <source_location>

struct LoadedProject;

class CProjectOpener : private CProjectRoad {
public:
    using CProjectRoad::CProjectRoad;

    // Open through the file dialog; the project already open is refused (6025).
    bool OnThemeOpen();
    // Open the project file at path (command line, drop, recent file); the open project is
    // reloaded when it is the same file.
    bool OpenProject(const std::filesystem::path& path);
    // A recent-list entry: a file that is gone gives 6024 and false.
    bool OpenRecentProject(const std::filesystem::path& path);

private:
    bool OpenLocation(const ProjectLocation& location);
    MigrationResult Migrate(LoadedProject& project) const;
    // Tells the user why the project file at path does not open, logs what support needs (the
    // "Error: " line names the caller), and answers false.
    bool RefuseOpen(int messageId, PromptIcon icon, const std::filesystem::path& path,
                    std::source_location where = std::source_location::current()) const;
};
