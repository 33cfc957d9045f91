#pragma once

// The application profile: QSettings of the organisation "Zorvane" and the application
// "Velunor", with the sections and keys the program has always used.
//
//   "Settings"/"ProgramPath"      string  ""  the data folder, ending with a separator
//   "Settings"/"DataBasePath"     string  ""  folder of the handset and emulator-skin workbooks
//   "Settings"/"Version"          string  ""  the version ("%d.%d.%d") the stored style is for
//   "Workspace"/"ApplicationLook" integer 0   command id of the visual style, 210 to 218
//   "Workspace"/"State"           bytes   -   pane layout and visibility of the main window
//   "Intro"/"CreateIntro"         integer 0   0: always show the intro screen at start
//   "Intro"/"Show"                integer 0   show the intro screen at start
//   "CheckUpdate"/"Auto"          integer 0   run the update check silently at start
//   "Recent File List"/"File1".."File5"       the most recently opened projects, newest first
//
// Nothing in the program writes "ProgramPath", "DataBasePath", "Version" or "CreateIntro": they
// come with the installation. Each call reads or writes the settings store afresh, so every
// CProfile sees the same values. Texts are UTF-8.

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

class CProfile {
public:
    std::string ProgramPath() const;
    std::string DataBasePath() const;
    std::string StoredVersion() const;

    int ApplicationLook() const;
    void SetApplicationLook(int look);

    QByteArray WorkspaceState() const;
    void SetWorkspaceState(const QByteArray& state);

    int CreateIntro() const;
    int ShowIntro() const;
    void SetShowIntro(int show);

    int AutoCheckUpdate() const;
    void SetAutoCheckUpdate(int automatic);

    // At most kRecentFileCount paths, newest first, no empty entries.
    std::vector<std::string> RecentFiles() const;
    // Puts path first, dropping an equal older entry and the oldest beyond the count.
    void AddRecentFile(std::string_view path);
    void RemoveRecentFile(std::string_view path);

private:
    void StoreRecentFiles(const std::vector<std::string>& files);
};
