#pragma once

// The parts of the document that live in their own modules: the export dialog and the theme-data
// check of the export, the tutorial player and the update check. The document runs them through
// these interfaces; a part that is not given leaves its command disabled.

#include "Data/ProjectType.h"

#include <filesystem>
#include <memory>
#include <string>

class CKivDoc;
class QWidget;
struct NonTouchThemeRecord;

// The export dialog: set up by the document, then run modally.
class IThemePackaging {
public:
    virtual ~IThemePackaging() = default;
    // The project family 0 to 3.
    virtual void SetProjectFamily(ProjectType family) = 0;
    // The handset's screen-size class (families 1 to 3).
    virtual void SetScreenClass(int screenClass) = 0;
    // Whether the ormo application may be offered besides the theme file.
    virtual void SetOrmoApplicationOffered(bool offered) = 0;
    virtual void SetProjectFolder(const std::filesystem::path& folder) = 0;
    // The project file's name; the theme file is named after it with "kvproj" made "qhx".
    virtual void SetThemeFileName(const std::string& projectFileName) = 0;
    // Runs the whole export (its own checks, the terms, the worker and its progress) and returns
    // when the dialog is closed.
    virtual void DoModal() = 0;
};

// What the export checks and prepares in the open project before its dialog is shown.
class IThemeDataCheck {
public:
    virtual ~IThemeDataCheck() = default;
    // The brightness step of every style item of a feature-phone theme, set from its colour.
    virtual void SetExportBrightness(NonTouchThemeRecord& theme) = 0;
    // Checks the themed files of the document's open project for its family and appends one
    // line " -> " + label for every failing item to report; true when a line was appended.
    virtual bool CheckThemeData(CKivDoc& document, std::string& report) = 0;
};

// The tutorial player: a modeless window, created on first use and kept until closed.
class ITutorialPlayer {
public:
    virtual ~ITutorialPlayer() = default;
    virtual bool HasWindow() const = 0;
    // The data folder, under which the movies and the panel images lie.
    virtual void SetTutorialFolders(const std::filesystem::path& dataFolder) = 0;
    // False when the window cannot be made (no movie player).
    [[nodiscard]] virtual bool CreateWindow(QWidget* owner) = 0;
    virtual void ShowWindow() = 0;
};

// The check for a newer release of the program.
class IUpdateCheck {
public:
    virtual ~IUpdateCheck() = default;
    // Silent: no dialog when this release is the latest.
    virtual void CheckNewVersion(bool silent) = 0;
};

struct DocumentParts {
    std::unique_ptr<IThemePackaging> packaging;
    std::unique_ptr<IThemeDataCheck> themeCheck;
    std::unique_ptr<ITutorialPlayer> tutorial;
    std::unique_ptr<IUpdateCheck> updateCheck;
};
