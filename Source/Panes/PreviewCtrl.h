#pragma once

// The screen preview control: paints the preview picture of every screen of the open project,
// laid out for the control's size (Panes/PreviewLayout.h), with scroll bars when they do not fit,
// and sends WM_SHOW_SCREEN with a picture's scene to the active view when the author clicks it.
// The pictures are the files that the renderers write into the data folder's
// "Resources/Preview" folder; the control only reads and scales them. A file that cannot be read
// shows as an empty frame. Before a project is open only the background shows. UI thread only.

#include "Panes/ActiveViewMessages.h"
#include "Panes/PreviewLayout.h"

#include <QWidget>

#include <filesystem>

class QScrollBar;
struct NonTouchProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ThemeRecord;

class CPreviewCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CPreviewCtrl(QWidget* parent = nullptr);

    void SetActiveView(ActiveViewMessages view) { m_view = std::move(view); }
    // The folder the preview files are read from.
    void SetPreviewFolder(std::filesystem::path folder);

    // The open project's family and the records its screen size is read from (family 0: the
    // project record, the others: the theme record; the records of other families null).
    void BindProject(ProjectType projectType, const NonTouchProjectRecord* nonTouchProject,
                     const Pallatix3ThemeRecord* pallatix3Theme, const Pallatix4ThemeRecord* pallatix4Theme);
    void SetProjectOpen(bool open);
    bool IsProjectOpen() const { return m_bProjectOpen; }

    // Lays the pictures out anew (the screen size may have changed) and repaints them from their
    // files.
    void RepaintPreviews();

    // The layout of the last change of size, scroll position or project.
    const SPreviewLayout& Layout() const { return m_layout; }
    int HScrollPos() const { return m_nHScrollPos; }
    int VScrollPos() const { return m_nVScrollPos; }
    // The handset's screen size from the bound records; 0 x 0 without a project.
    PixelSize ScreenSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Relayout();
    void UpdateScrollBar(QScrollBar& bar, int range, int position);
    void OnScrollAction(PreviewAxis axis, int action);
    void OnScrollValue(PreviewAxis axis, int value);
    void DrawPreviews(QImage& target) const;

    ActiveViewMessages m_view;
    std::filesystem::path m_strPreviewFolder;
    bool m_bProjectOpen = false;
    ProjectType m_nProjectType = PROJECT_NONTOUCH;
    const NonTouchProjectRecord* m_pNonTouchProject = nullptr;
    const Pallatix3ThemeRecord* m_pPallatix3Theme = nullptr;
    const Pallatix4ThemeRecord* m_pPallatix4Theme = nullptr;
    int m_nHScrollPos = 0;
    int m_nVScrollPos = 0;
    SPreviewLayout m_layout;
    QScrollBar* m_pHScrollBar = nullptr;
    QScrollBar* m_pVScrollBar = nullptr;
    bool m_bSettingScrollBars = false;
};
