#pragma once

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Export/ExportContext.h"
#include "Export/ExportItems.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

// Progress lines and messages as the worker sent them.
class CRecordingSink : public IProgressSink, public INotifier {
public:
    void PostProgress(const std::string& line) override;
    void EnableOk() override;
    void Notify(const std::string& text) override;

    std::vector<std::string> lines;
    std::vector<std::string> messages;
    int okEnabled = 0;
    bool EndsInFail() const;

private:
    std::mutex m_lock;
};

// A showcase of the generated data folder copied into a temporary project folder and opened
// the way the view opens a project: project file and theme file loaded into live records.
class CShowcaseProject {
public:
    // showcase: relative to the data folder's "Showcase" folder, e.g. "NonTouch/240X320/Default".
    explicit CShowcaseProject(const std::string& showcase);

    bool IsOpen() const { return m_bOpen; }
    ProjectType Family() const { return m_nFamily; }
    const std::filesystem::path& ProjectFolder() const { return m_projectFolder; }
    std::filesystem::path ThemeData() const { return m_projectFolder / "ThemeData"; }
    std::filesystem::path OutputFolder() const { return m_output.Path(); }
    CThemeProjectXml& ProjectXml() { return m_projectXml; }
    CDeviceThemeXml& ThemeXml() { return m_themeXml; }
    // Writes the live theme record back to "theme.xml" (after a test changed it).
    bool SaveTheme();

    // A context for an export to OutputFolder()/<stem>.qhx (and .zip).
    ExportContext Context(const std::string& stem = "MyTheme");

private:
    TempFolder m_folder;
    TempFolder m_output;
    std::filesystem::path m_projectFolder;
    CThemeProjectXml m_projectXml;
    CDeviceThemeXml m_themeXml;
    ProjectType m_nFamily = PROJECT_NONTOUCH;
    bool m_bOpen = false;
};

// The export's steps for an open showcase, planned on its own theme record as the exporter plans
// them on its copy.
std::vector<ExportStep> PlanShowcaseExport(CShowcaseProject& project, const ExportContext& context);

std::filesystem::path DataFolder();
// Every showcase of the data folder as "Family/Size/Name".
std::vector<std::string> AllShowcases();
// A file's path under a folder listing: every file and folder below root, relative, sorted.
std::vector<std::string> FolderListing(const std::filesystem::path& root);
