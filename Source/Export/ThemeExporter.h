#pragma once

// The exporter of one theme: on the export worker thread it copies the project's theme file to
// a working copy, loads that into a private export theme record, converts every themed image
// into QMG (encoding them on all cores while it reports them in table order), rewrites the
// record's file names to the packaged ones, and packs the converted and copied files with the
// record as the package's theme XML into the theme file and its export record, all from memory;
// then, when asked, it builds the ormo application package.
//
// The live records are only read. Every failure is told through the notifier, logged, ends in a
// progress line holding "Fail!!" and leaves no partial output: the working copy is removed, an
// existing theme file is kept. Success ends in "Done!!" and the end line.

#include "Export/ExportContext.h"
#include "Export/ExportItems.h"
#include "Export/ThemePackage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDeviceThemeXml;
class CEncodePool;
class CThemeCommon;
struct QmgConversionResult;

class CThemeExporter {
public:
    using ErrorLog = std::function<void(std::string_view text, int line)>;

    CThemeExporter(const ExportContext& context, IProgressSink& progress, INotifier& notifier);
    ~CThemeExporter();
    void SetClock(ExportClock clock) { m_clock = std::move(clock); }
    // Where "Error: " lines go; the application log unless set.
    void SetErrorLog(ErrorLog log) { m_log = std::move(log); }

    // Runs the exporter of the context's family; true when everything asked for was written.
    bool Run();

    ExportTime StartTime() const { return m_startTime; }
    ExportTime EndTime() const { return m_endTime; }

    // The work folder of a project folder (where earlier versions put the package's files; one left
    // there is removed) and its ThemeData folder.
    static std::filesystem::path WorkFolder(const std::filesystem::path& projectFolder);
    static std::filesystem::path ThemeDataFolder(const std::filesystem::path& projectFolder);

private:
    using ExportPlanner = std::function<std::vector<ExportStep>(CDeviceThemeXml& xml)>;
    // What every family does: the folders, the export record loaded, the QMG mode, the steps
    // planned from the record, then the items, the package XML and the theme file.
    bool ExportFamily(bool projectBound, int qmgMode, std::string_view packageXmlName, const ExportPlanner& plan);
    bool ExportNonTouchTheme();
    bool ExportPallatix3Theme();
    bool ExportPallatix4Theme();
    // Everything after the record is loaded: the items, the package XML, the theme file.
    bool ExportSteps(CDeviceThemeXml& xml, std::vector<ExportStep> steps, const CThemeCommon& services,
                     std::string_view packageXmlName);
    bool PrepareExportFolders();
    bool LoadExportRecord(CDeviceThemeXml& xml);
    bool RunSteps(std::vector<ExportStep>& steps, const CThemeCommon& services);
    // Rewrites the record for a finished conversion and puts its file into the package (qmg is
    // taken from).
    bool FinishConversion(Conversion& conversion, const QmgConversionResult& encoded, std::string& qmg);
    bool CopyFlashResource(const Conversion& conversion);
    bool CopyPlainFile(const Conversion& conversion);
    bool SaveAndPack(CDeviceThemeXml& xml, std::string_view packageXmlName);
    // Whether the theme file (and the application) can be written where the user chose.
    bool CheckTargets();
    bool BuildOrmoApplication();

    // Tells the user the messages, logs the last, removes the working copy and the staged theme
    // file, and posts "<name> Fail!!".
    bool Fail(const std::vector<std::string>& messages, std::string_view failedName, int line);
    void Post(const std::string& line) { m_progress.PostProgress(line); }

    ExportContext m_context;
    IProgressSink& m_progress;
    INotifier& m_notifier;
    ExportClock m_clock;
    ErrorLog m_log;
    std::filesystem::path m_themeData;
    std::filesystem::path m_workFolder;
    std::filesystem::path m_workingCopy;
    std::filesystem::path m_themeFile;       // where the theme file goes
    std::filesystem::path m_stagedThemeFile; // where it is made, until the export has succeeded
    ThemePackageContent m_package;           // what the theme file will hold, as it is made
    std::vector<std::string> m_encoded;      // per conversion, the QMG file its encode made
    std::unique_ptr<CEncodePool> m_pool;     // while the images are converted; destroyed first
    ExportTime m_startTime = 0;
    ExportTime m_endTime = 0;
};
