#pragma once

// What one export works from, and how it reports: the export worker runs without windows, so it
// reads the open project through this context and reports through the two interfaces below,
// which the dialog serves on the user-interface thread.

#include "Data/MainMenuLayout.h"
#include "Data/ProjectType.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

struct NonTouchProjectRecord;
struct Pallatix3ProjectRecord;
struct Pallatix4ProjectRecord;

// Seconds since 1970-01-01 UTC.
using ExportTime = std::int64_t;

struct ExportContext {
    ProjectType family = PROJECT_NONTOUCH;
    // The live project record of the family; read only, never written by the export.
    const NonTouchProjectRecord* nonTouchProject = nullptr;
    const Pallatix3ProjectRecord* pallatix3Project = nullptr;
    const Pallatix4ProjectRecord* pallatix4Project = nullptr;
    // The live theme record's LCD size.
    int lcdWidth = 0;
    int lcdHeight = 0;
    // The folder that holds the project file and its "ThemeData" folder.
    std::filesystem::path projectFolder;
    // The theme file (".qhx") and the ormo application package (".zip") to write.
    std::filesystem::path themeFilePath;
    std::filesystem::path appFilePath;
    // The data folder's "Resources" folder, which holds the ormo application templates.
    std::filesystem::path resourcesPath;
    // The last main-menu item of a Pallatix 3.0 handset; the layout of a Pallatix 4.0 one (null
    // for a screen class without one).
    int lastMainMenuItem = 0;
    const MainMenuLayout* mainMenuLayout = nullptr;
    // Build the ormo application package too (families 1 to 3).
    bool appMode = false;
    ExportTime termsConsentTime = 0;
    ExportTime storeConsentTime = 0;
    // Threads that encode images at once; 0: one per core.
    unsigned encodeThreads = 0;
};

// The progress lines of an export, in order; called from the worker thread.
class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void PostProgress(const std::string& line) = 0;
    // The export has ended (after its last line) and the dialog may be left.
    virtual void EnableOk() = 0;
};

// Messages for the user; called from the worker thread, shown by the user-interface thread.
// Notify returns once the user has read the message (or at once, where nobody is asked).
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void Notify(const std::string& text) = 0;
};

// The clock of the export's times; the system clock unless a test installs another.
using ExportClock = std::function<ExportTime()>;
ExportTime SystemExportTime();
