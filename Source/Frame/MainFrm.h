#pragma once

// The designer's main window: the ribbon, the status bar with the product pane and the zoom
// slider, the four dockable panes and the view in the middle. Commands of the whole program are
// registered with its command registry (Commands()); the ribbon, its menus and the accelerators
// run them from there. It asks the save question when the window is closed.

#include "Data/FrameSharedValues.h"
#include "Data/ProjectType.h"
#include "Frame/RibbonLayout.h"
#include "Platform/CommandRegistry.h"

#include <QMainWindow>
#include <QRgb>

#include <memory>
#include <string>
#include <vector>

class CAnimationWnd;
class CCommandActions;
class CPreviewWnd;
class CProfile;
class CPropertyWnd;
class CRibbonBar;
class CRibbonStatusBar;
class CTreeViewWnd;
class IFrameView;
class IShellLog;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Status-bar panes.
    static constexpr int kProductPane = 120;
    static constexpr int kEmptyPane = 121;
    static constexpr int kWidth = 1152;
    static constexpr int kHeight = 864;

    // log may be null while the program has no log; nothing is logged then.
    CMainFrame(CProfile& profile, IShellLog* log, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CCommandRegistry& Commands() { return m_commands; }
    CProfile& Profile() { return m_profile; }
    CCommandActions& Actions() { return *m_actions; }

    // Makes view's canvas the central widget; the frame asks the view from then on.
    void AttachView(IFrameView& view);
    IFrameView* ActiveView() const { return m_view; }

    // The data-folder paths, the platform index and the main-menu layout that the document, the
    // view, the panes and the export read.
    CFrameSharedValues& SharedValues() { return m_sharedValues; }
    const CFrameSharedValues& SharedValues() const { return m_sharedValues; }

    // The slider's range and position and the zoom pane's text for percent.
    void SyncZoomControls(int percent);
    // The text of the status bar's first pane.
    void SetStatusText(const QString& text);
    // Relabels the animation-window button and gives the working-window button the scene menu
    // of project type 0 to 3; other types change nothing.
    void SetWorkingWindowMenu(ProjectType projectType);
    // The panes' captions once a project of type 0 to 3 is open: the strip's names what it holds
    // for the family, the other three their own names.
    void SetPaneCaptions(ProjectType projectType);
    // The recent files of the application menu, newest first; entry i runs ID_FILE_MRU_FILE1 + i.
    void SetRecentFiles(const std::vector<std::string>& files);

    // The visual style command: widgets, pane and canvas colours; the style is stored.
    void OnApplicationLook(int id);
    int ApplicationLook() const { return m_nAppLook; }
    QRgb CanvasBackgroundColor() const { return m_canvasBackground; }

    CRibbonBar& Ribbon() const { return *m_ribbon; }
    CRibbonStatusBar& StatusBar() const { return *m_statusBar; }
    const RibbonButtons& RibbonParts() const { return m_ribbonButtons; }
    CTreeViewWnd& TreePane() const { return *m_wndTreeView; }
    CPreviewWnd& PreviewPane() const { return *m_wndPreview; }
    CAnimationWnd& AnimationPane() const { return *m_wndAnimation; }
    CPropertyWnd& PropertyPane() const { return *m_wndProperty; }

signals:
    // A file was dropped on the window (outside the canvas, which takes its own drops).
    void FileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PlaceWindow();
    void CreateStatusBar();
    void CreatePanes();
    void RegisterCommands();
    void RegisterPaneCommands();
    void CreateAccelerators();
    void OnZoomSlider();
    void OnZoomPane();
    bool ProjectOpen() const;
    // Asks the save question when it is due; true when the window may close.
    bool CanClose();
    void Log(std::string_view text) const;

    CProfile& m_profile;
    IShellLog* m_log;
    CCommandRegistry m_commands;
    CCommandActions* m_actions = nullptr;
    CRibbonBar* m_ribbon = nullptr;
    RibbonButtons m_ribbonButtons;
    CRibbonStatusBar* m_statusBar = nullptr;
    CTreeViewWnd* m_wndTreeView = nullptr;
    CAnimationWnd* m_wndAnimation = nullptr;
    CPreviewWnd* m_wndPreview = nullptr;
    CPropertyWnd* m_wndProperty = nullptr;
    std::vector<QAction*> m_recentActions;
    IFrameView* m_view = nullptr;
    CFrameSharedValues m_sharedValues;
    int m_nAppLook = 0;
    QRgb m_canvasBackground = 0;
};
