#pragma once

// The project workflow of the design view: New (from a handset model and a showcase template),
// Open (file dialog, recent file, path), Save, Save As, the save question, migration of old
// projects and the colour skin of Pallatix 3.0 projects.
//
// The workflow owns the open project's file objects and so its records. A project is read into
// fresh file objects and checked, migrated and filled completely before the canvas is bound to
// it; only then are the previous project's objects released, so a file that cannot be opened
// leaves the open project as it was and no holder ever sees a freed record. Names read from a
// project file are bare names inside its folders. Every question goes through the prompter
// (Platform/Prompter.h) and the dialogs of IWorkflowDialogs; everything runs on the UI thread.

#include "Data/ProjectFilePair.h"
#include "Platform/Prompter.h"
#include "Project/ColourSkins.h"
#include "Project/MenuTextSlots.h"
#include "Project/OpenProject.h"
#include "Project/ProjectMigration.h"
#include "Project/WorkflowHost.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

class CDeviceThemeXml;
class CFrameSharedValues;
class CHandsetModelDB;
class CThemeProjectXml;
class IShellLog;

// Where a project lies: {folder}{file} and {folder}ThemeData/.
struct ProjectLocation {
    std::filesystem::path folder; // ends with a separator
    std::string projectFile;      // "{name}.kvproj" (or ".kvtpl")
    std::filesystem::path ThemeDataFolder() const;
    std::filesystem::path ProjectPath() const { return folder / projectFile; }
};

class CProjectWorkflow {
public:
    // host and log may be null. The frame's shared values give the data folder and receive the
    // handset's platform index and main-menu layout; dataBasePath holds the handset workbooks.
    CProjectWorkflow(IProjectCanvas& canvas, IWorkflowDialogs& dialogs, CFrameSharedValues& shared,
                     std::filesystem::path dataBasePath, IWorkflowHost* host = nullptr, IShellLog* log = nullptr);
    ~CProjectWorkflow();
    CProjectWorkflow(const CProjectWorkflow&) = delete;
    CProjectWorkflow& operator=(const CProjectWorkflow&) = delete;

    // The workbook folder, when it changes after construction (the profile is read at start-up).
    void SetDataBasePath(std::filesystem::path folder) { m_dataBasePath = std::move(folder); }

    // ---- Commands. Each tells the user why it did not complete.
    // New: the new-theme dialog, then the project is made from its showcase and model. A name or
    // folder that is refused brings the dialog back with the user's entries. True when a project
    // was created and opened.
    bool OnThemeNew(ProjectType presetType);
    // Open through the file dialog; the project already open is refused (6025).
    bool OnThemeOpen();
    // Open the project file at path (command line, drop, recent file); the open project is
    // reloaded when it is the same file.
    bool OpenProject(const std::filesystem::path& path);
    // A recent-list entry: a file that is gone gives 6024 and false.
    bool OpenRecentProject(const std::filesystem::path& path);
    // Writes the theme file and the project file in place (a showcase template asks for a new
    // name). False when nothing was written; then the modified flag and the old files stay.
    bool OnThemeSave();
    // Copies the project under a new name and location and opens the copy. False when nothing
    // was saved; the open project and its edits are kept.
    bool OnThemeSaveAs();
    // 6000 with Yes, No, Cancel: Yes saves (a failed save counts as Cancel), No puts back the
    // saved colour skin. False when the user cancelled.
    bool AskSaveModified();

    // ---- Colour skins (project types 1 and 2). A refusal is told the user (6032).
    SkinResult ApplySkinByName(std::string_view name);
    SkinResult ApplyProjectSkin();
    SkinResult ApplyDefaultSkin() { return ApplySkinByName(DefaultSkinName()); }
    SkinResult RestoreSavedSkin() { return ApplySkinByName(m_strSkinName); }

    // ---- The open project
    bool IsProjectOpen() const { return m_pProjectXml != nullptr; }
    ProjectType Type() const { return m_nProjectType; }
    bool IsTemplateOpen() const { return m_bTemplateOpen; }
    const ProjectLocation& Location() const { return m_location; }
    const std::string& ThemeFile() const { return m_strThemeFile; }
    const std::string& SkinName() const { return m_strSkinName; }
    const CMenuTextSlots& TextSlots() const { return m_slots; }
    // The records as the canvas was given them; all null while no project is open.
    OpenProjectRecords Records() const;
    CThemeProjectXml* ProjectXml() const { return m_pProjectXml.get(); }
    CDeviceThemeXml* ThemeXml() const { return m_pThemeXml.get(); }

private:
    struct LoadedProject;
    using SaveFailure = ProjectSaveFailure;
    enum class LoadKind { Open, Created };

    // The project type of a file that can be loaded, or nullopt (the file is not touched).
    std::optional<ProjectType> PreReadProject(const ProjectLocation& location);
    // Reads both files into fresh objects; model is the chosen model's row for a new project.
    std::unique_ptr<LoadedProject> LoadProjectFiles(const ProjectLocation& location, ProjectType type, LoadKind kind,
                                                    const CHandsetModelDB* model);
    bool LoadThemeFile(LoadedProject& project, LoadKind kind, const CHandsetModelDB* model);
    void NormalizeNonTouchTheme(LoadedProject& project) const;
    // Copies the handset's files, hands the records to the canvas and releases the previous
    // project.
    void BindProject(std::unique_ptr<LoadedProject> project, bool copyHandsetFiles);
    bool OpenLocation(const ProjectLocation& location);
    MigrationResult Migrate(LoadedProject& project);

    // Made: both folders exist; Declined: the user would not have the location made; Failed:
    // the user was told that a folder could not be made.
    enum class FolderOutcome { Made, Declined, Failed };
    // Into the folders that MakeProjectFolders made.
    bool CreateProject(const NewProjectChoice& choice, const ProjectLocation& target);
    FolderOutcome MakeProjectFolders(const std::filesystem::path& location, const ProjectLocation& project);
    bool CopyShowcase(const NewProjectChoice& choice, const ProjectLocation& project);
    void FillNewProject(LoadedProject& project, const NewProjectChoice& choice, const CHandsetModelDB& model);
    void ApplyLoadedProjectSkin(LoadedProject& project);
    bool SaveAsInto(const std::filesystem::path& location, const std::string& name);
    bool WriteCopy(const ProjectLocation& target, const std::string& name, SaveFailure& failure);
    // A name typed for a project folder: the user was told when it cannot be one.
    static bool CheckProjectName(const std::string& name);
    // Writes theme file and project file as one step (Data/ProjectFilePair.h): both stay as they
    // were or both are new. A ThemeData folder that is a link is refused.
    static bool WriteFiles(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml, const OpenProjectRecords& records,
                           const ProjectLocation& location, const std::string& themeFile,
                           SaveFailure* failure = nullptr);
    // The save-failed message with the reason after it.
    void ShowSaveFailure(const SaveFailure& failure,
                         std::source_location where = std::source_location::current()) const;

    void ShowError(int id, PromptIcon icon = PromptIcon::None,
                   std::source_location where = std::source_location::current()) const;
    void WriteLog(std::string_view text) const;
    // The log lines that follow a failed open.
    void WriteOpenDump(std::string_view openType, const std::filesystem::path& path) const;

    IProjectCanvas& m_canvas;
    IWorkflowDialogs& m_dialogs;
    CFrameSharedValues& m_shared;
    std::filesystem::path m_dataBasePath;
    IWorkflowHost* m_pHost;
    IShellLog* m_pLog;

    std::unique_ptr<CThemeProjectXml> m_pProjectXml;
    std::unique_ptr<CDeviceThemeXml> m_pThemeXml;
    CMenuTextSlots m_slots;
    ProjectType m_nProjectType = PROJECT_NONTOUCH;
    ProjectLocation m_location;
    std::string m_strThemeFile;
    std::string m_strSkinName;
    bool m_bTemplateOpen = false;
    // The last load told the user why it failed; the general message would only repeat it.
    bool m_bLoadFailureShown = false;
};
