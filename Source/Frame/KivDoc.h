#pragma once

// The document of the single-document template. It reads and writes no project file itself: the
// view owns the open project and hands the document copies of its names, folders and file
// objects for the export. The document sets up the data folder at start-up, passes a project
// file that the command line, the recent files or a drop name to the view, runs the busy
// indicator, and carries the commands that do not concern the canvas: Export Theme, help,
// tutorial, the update check and the developer site.
//
// Folders end with a separator, as the view hands them over. Everything runs on the UI thread.

#include "Data/ProjectFilePair.h"
#include "Frame/DocumentParts.h"
#include "Frame/DocumentTemplate.h"
#include "Platform/Profile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CDeviceThemeXml;
class CKivThread;
class CMainFrame;
class CThemeProjectXml;
class IShellLog;
struct NonTouchProjectRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

class CKivDoc : public IFrameDocument {
public:
    // Registers the document's commands with the frame, which must not outlive the document
    // while its commands can still run. log may be null; nothing is logged then.
    CKivDoc(CMainFrame& frame, IShellLog* log, DocumentParts parts = {});
    ~CKivDoc() override;
    CKivDoc(const CKivDoc&) = delete;
    CKivDoc& operator=(const CKivDoc&) = delete;

    // Gives the frame the data folder and creates its "MyProjects" folder when nothing of that
    // name is there. Always true.
    bool OnNewDocument() override;
    // Accepts a project file (".kvproj") that can be read and lets the view open it; true when the
    // view opened it. A missing file, a folder, a device or pipe, or a file of another type is
    // refused with a message naming it (never read, so nothing blocks on a pipe); false then, and
    // when there is no view or the view could not open the project.
    bool OnOpenDocument(const std::string& path) override;
    // True only while OnOpenDocument hands a project to the view.
    bool IsOpenedByShell() const { return m_bOpenedByShell; }
    // The data folder is the profile's "ProgramPath" when it is set; otherwise the per-user data
    // folder, which the first set-up of a run fills from this shipped folder (by default the
    // installation's, Data/DataFolder.h; none: nothing is filled).
    void SetShippedDataFolder(std::optional<std::filesystem::path> folder) { m_shippedDataFolder = std::move(folder); }

    // ---- The open project, as the view binds it. The project path name is its "ThemeData" folder.
    const std::filesystem::path& GetProjectPathName() const { return m_strProjectPathName; }
    void SetProjectPathName(std::filesystem::path folder) { m_strProjectPathName = std::move(folder); }
    const std::string& GetXmlFileName() const { return m_strXmlFileName; }
    void SetXmlFileName(std::string name) { m_strXmlFileName = std::move(name); }
    const std::filesystem::path& GetProjectFolder() const { return m_strProjectFolder; }
    void SetProjectFolder(std::filesystem::path folder) { m_strProjectFolder = std::move(folder); }
    const std::string& GetCurrentProjectName() const { return m_strCurrentProjectName; }
    void SetCurrentProjectName(std::string name) { m_strCurrentProjectName = std::move(name); }
    // The ".kvproj" file the project is saved to.
    const std::string& GetProjectFileName() const { return m_strProjectFileName; }
    void SetProjectFileName(std::string name) { m_strProjectFileName = std::move(name); }
    // The view's theme-file and project-file objects, which own the records (not owned here).
    void SetProjectFiles(CDeviceThemeXml* themeXml, CThemeProjectXml* projectXml);
    ProjectType GetProjectType() const { return m_nProjectType; }
    void SetProjectType(ProjectType projectType) { m_nProjectType = projectType; }
    bool IsProjectOpen() const { return m_bProjectOpen; }
    void SetProjectOpen(bool open) { m_bProjectOpen = open; }
    // A showcase template is open; it cannot be exported.
    bool IsTemplateOpen() const { return m_bTemplateOpen; }
    void SetTemplateOpen(bool open) { m_bTemplateOpen = open; }

    // The records of the open project, owned by the file objects; null for the families that are
    // not open.
    NonTouchThemeRecord* NonTouchTheme() const;
    NonTouchProjectRecord* NonTouchProject() const;
    Pallatix3ThemeRecord* Pallatix3Theme() const;
    Pallatix3ProjectRecord* Pallatix3Project() const;
    Pallatix4ThemeRecord* Pallatix4Theme() const;
    Pallatix4ProjectRecord* Pallatix4Project() const;

    // "KEL1" 0, "KEL2" 1, "KEL3" 2, any other code 4 (also before the first call). The new-theme
    // dialog sets it for the chosen Pallatix 3.0 model and reads it back.
    void SetPlatformIndex(std::string_view platformCode);
    int GetPlatformIndex() const { return m_nPlatformIndex; }

    // ---- The busy indicator around creating, opening and saving under a new name. One stop for
    // every start; a start while it runs and a stop while none runs do nothing. The view neither
    // paints nor takes clicks while the document is busy.
    void StartBusyThread();
    void StopBusyThread();
    bool IsBusy() const { return m_bBusy; }
    CKivThread* BusyThread() const { return m_pBusyThread.get(); }

    // ---- The log
    // "Error: " and the text of string id, with this module's name and the caller's line.
    void LogError(int id, int line);
    // Gives the export dialog the project folder and name, and writes the document's paths.
    void LogExportPaths();

    // ---- Commands (the intro screen reaches the help commands through the view)
    void OnThemeExport();
    void OnHelpContents();
    void OnHelpUserGuide();
    void OnHelpTutorial();
    void OnCheckUpdate();
    void OnConnectHome();
    void OnUpdateAutoCheck();
    void OnUpdateManualCheck();

private:
    void RegisterCommands();
    bool CanExport() const;
    bool HasTutorial() const { return m_parts.tutorial != nullptr; }
    bool HasUpdateCheck() const { return m_parts.updateCheck != nullptr; }
    bool IsAutoCheckUpdate() const;
    bool IsManualCheckUpdate() const;

    // Gives the frame the data folder in force, filling the per-user one on the first call.
    void SetUpDataFolder();
    // Shows text as a warning and logs it as an error.
    void TellDataFolderProblem(const std::string& text) const;
    // Opens a file of the data folder with the desktop's program; missingId is shown when it is
    // not there, failedId when it cannot be opened.
    void OpenDataFolderFile(std::string_view name, int missingId, int failedId) const;
    // Writes the open project's files and sets the export dialog up for its family; false when a
    // file could not be written.
    [[nodiscard]] bool SaveForExport(IThemePackaging& packaging);
    // Tells the user why the export does not run, logs it and writes the paths.
    // reason, when not empty, follows the message on a line of its own.
    void RefuseExport(int messageId, int line, const std::string& reason = {});
    // Why the last save of the theme or project file could not write it, naming the file; empty
    // when neither was refused for a reason the user can act on.
    std::string SaveFailureReason() const;
    // The theme file and the project file of one family as one step; false when a record is
    // missing or the files could not be written (m_lastSaveFailure says why).
    template <class ThemeRecord, class ProjectRecord>
    [[nodiscard]] bool SaveBoth(const ThemeRecord* theme, const ProjectRecord* project);

    void Log(std::string_view text) const;
    void LogWithSource(std::string_view text, int line) const;

    CMainFrame& m_frame;
    IShellLog* m_log;
    CProfile m_profile;
    DocumentParts m_parts;
    std::optional<std::filesystem::path> m_shippedDataFolder;
    bool m_bDataFolderFilled = false;

    CDeviceThemeXml* m_pThemeXml = nullptr;
    CThemeProjectXml* m_pProjectXml = nullptr;
    std::filesystem::path m_strProjectPathName; // the project's "ThemeData" folder
    std::string m_strXmlFileName;               // the theme file's name
    bool m_bProjectOpen = false;
    std::filesystem::path m_strProjectFolder;
    ProjectSaveFailure m_lastSaveFailure;
    std::string m_strCurrentProjectName;
    bool m_bOpenedByShell = false;
    bool m_bTemplateOpen = false;
    bool m_bBusy = false;
    ProjectType m_nProjectType = PROJECT_NONTOUCH;
    std::unique_ptr<CKivThread> m_pBusyThread;
    int m_nPlatformIndex = 4;
    std::string m_strProjectFileName;
};
