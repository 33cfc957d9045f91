#pragma once

// The screen preview pane, docked as a tab beside the element tree: the preview control over the
// whole pane. Floating, it keeps between 100 x 100 and 500 x 500 pixels. UI thread only.

#include "Data/ProjectType.h"
#include "Panes/ActiveViewMessages.h"
#include "Platform/Widgets/DockablePane.h"

class CFrameSharedValues;
class CPreviewCtrl;
struct NonTouchProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ThemeRecord;

class CPreviewWnd : public CDockablePane {
    Q_OBJECT
public:
    static constexpr int kPaneId = 1017;

    explicit CPreviewWnd(QWidget* parent = nullptr);

    CPreviewCtrl& PreviewCtrl() const { return *m_wndPreview; }

    // Where a click on a picture sends WM_SHOW_SCREEN.
    void SetActiveView(ActiveViewMessages view);
    // The main frame's data-folder paths; they outlive the pane. The pictures are read from the
    // "Preview" folder of its resources folder as it is at each bind and repaint.
    void SetFrameValues(const CFrameSharedValues* values) { m_pFrameValues = values; }

    // The view's half of binding a project: its family and the records the screen size comes
    // from (family 0 its project record, the others their theme record; the rest null). The
    // pictures show from then on.
    void BindProject(ProjectType projectType, const NonTouchProjectRecord* nonTouchProject,
                     const Pallatix3ThemeRecord* pallatix3Theme, const Pallatix4ThemeRecord* pallatix4Theme);
    // The view's open flag: without a project only the background shows.
    void SetProjectOpen(bool open);
    // Draws the pictures again from the preview files.
    void RepaintPreviews();

private:
    void TakePreviewFolder();

    CPreviewCtrl* m_wndPreview = nullptr;
    const CFrameSharedValues* m_pFrameValues = nullptr;
};
