#pragma once

// What the application object, the main frame and the document ask of the design view. The
// view implements it; CKivApp gets it from the document template and attaches it to the frame,
// where the document finds it (CMainFrame::ActiveView).

#include "Data/ProjectType.h"

#include <string>

class CMessageTarget;
class QWidget;

class IFrameView {
public:
    virtual ~IFrameView() = default;

    // The canvas. The frame makes it its central widget and owns it from then on, so a view
    // that is itself this widget lives exactly as long as the frame.
    virtual QWidget* Widget() = 0;
    // Where panes and dialogs send their window messages (Platform/WindowMessage.h).
    virtual CMessageTarget& Messages() = 0;

    virtual bool IsProjectOpen() const = 0;
    virtual bool IsModified() const = 0;
    virtual ::ProjectType ProjectType() const = 0;

    // Saves the open project; false when it was not saved (the view has told the user why).
    [[nodiscard]] virtual bool SaveProject() = 0;
    // Writes the preview images that an export packs (into the project's "ThemeData" folder);
    // false when one could not be written.
    [[nodiscard]] virtual bool SaveExportImages() = 0;
    // Puts back the colour skin saved with the project (project types 1 and 2).
    virtual void RestoreProjectSkin() = 0;
    // Opens the project file at path (a full path), replacing the open project; true when the
    // project opened, false when it did not (the view has told the user why). The document's open
    // hands it the files of the command line, the recent files and drops.
    [[nodiscard]] virtual bool OpenProject(const std::string& path) = 0;

    // The previous zoom becomes the current one, the zoom becomes percent / 100 and goes to the
    // renderers and the ruler; the next paint lays the canvas out anew.
    virtual void SetZoomPercent(float percent) = 0;
    // The frame changed its size: the canvas is laid out and centred anew and repainted.
    virtual void OnFrameSized() = 0;
    virtual void Repaint() = 0;

    // Start-up has shown the main window.
    virtual void EndStartup() = 0;
    virtual void ShowIntro() = 0;
};
