#pragma once

// Reads a project's two files into fresh file objects (LoadedProject.h), checked and completed,
// without touching the open project. A theme file name read from a project file is a bare name
// inside its ThemeData folder. Reading sets the frame's platform index and main-menu layout for
// the project's handset.

#include "Data/ProjectType.h"
#include "Project/ProjectLocation.h"

#include <memory>
#include <optional>

class CHandsetModelDB;
class CWorkflowContext;
struct LoadedProject;

// Open: a saved project, which names its theme file; Created: a project just made from a
// showcase or copied by Save As, whose theme file has the standard name.
enum class LoadKind { Open, Created };

class CProjectReader {
public:
    explicit CProjectReader(CWorkflowContext& context) : m_context(context) { }

    // The project type of a file that can be loaded, or nullopt (the file is not touched).
    static std::optional<ProjectType> PreRead(const ProjectLocation& location);
    // Both files read into fresh objects; model is the chosen model's row for a new project.
    // Null when either cannot be read.
    std::unique_ptr<LoadedProject> Load(const ProjectLocation& location, ProjectType type, LoadKind kind,
                                        const CHandsetModelDB* model);
    // The last Load told the user why it failed; the general message would only repeat it.
    bool FailureShown() const { return m_bFailureShown; }

private:
    bool LoadThemeFile(LoadedProject& project, LoadKind kind, const CHandsetModelDB* model);
    static void NormalizeNonTouchTheme(LoadedProject& project);

    CWorkflowContext& m_context;
    bool m_bFailureShown = false;
};
