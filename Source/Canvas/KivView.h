#pragma once

// The design view: the frame's canvas over the open project. It shows the current scene's screen
// true to size at the zoom, centred in a canvas that scrolls by its own positions and extents,
// with corner marks and rulers, and hands the mouse and the keys to its tool. It owns the
// project model; the element selector keeps the selection in step with the panes, the tool
// chooses and moves elements and the commands answer the view's commands, each editing through
// the model's door. The project workflow binds a loaded project through IProjectCanvas; the
// frame, the document and the panes talk to it through IFrameView, the window messages 2000 to
// 2007 and its public operations. UI thread only.

#include "Canvas/CanvasCommands.h"
#include "Canvas/CanvasLayout.h"
#include "Canvas/CanvasMainMenu.h"
#include "Canvas/CanvasPaintCache.h"
#include "Canvas/CanvasScreens.h"
#include "Canvas/CanvasSelection.h"
#include "Canvas/CanvasSurface.h"
#include "Canvas/CanvasTool.h"
#include "Canvas/ElementSelector.h"
#include "Canvas/ViewRenderers.h"
#include "Frame/FrameView.h"
#include "Frame/ViewPanes.h"
#include "Model/ProjectModel.h"
#include "Platform/WindowMessage.h"
#include "Project/OpenProject.h"
#include "Screens/CanvasRuler.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class IProjectFiles;
class QMenu;

class CKivView : public QAbstractScrollArea, public IFrameView, public IProjectCanvas, public ICanvasSurface {
    Q_OBJECT
public:
    // What the view is built from. Missing renderers draw nothing; missing panes ignore requests.
    struct Parts {
        std::unique_ptr<IViewRenderers> renderers;
        std::unique_ptr<IViewPanes> panes;
        // The document's busy flag: while it answers true the view neither paints nor takes input.
        std::function<bool()> isBusy;
        // Asks the author for one image file; an empty path when cancelled. Without it, a file
        // dialog in the project folder.
        std::function<std::filesystem::path()> chooseImageFile;
        // Shows the start-up's intro screen; without it there is none.
        std::function<void()> showIntro;
    };

    CKivView(CMainFrame& frame, Parts parts);
    ~CKivView() override;

    // The workflow's open and save (not owned; nullptr until the workflow takes part).
    void SetProjectFiles(IProjectFiles* files) { m_pProjectFiles = files; }

    // ---- IFrameView
    QWidget* Widget() override { return this; }
    CMessageTarget& Messages() override { return m_messages; }
    bool IsProjectOpen() const override { return m_model.IsOpen(); }
    ::ProjectType ProjectType() const override { return m_model.Type(); }
    [[nodiscard]] bool SaveProject() override;
    [[nodiscard]] bool SaveExportImages() override;
    void RestoreProjectSkin() override;
    // The property pane's skin rows: the default skin or the project's own into the records.
    void ApplyDefaultSkin();
    void ApplyProjectSkin();
    [[nodiscard]] bool OpenProject(const std::string& path) override;
    void SetZoomPercent(float percent) override;
    void OnFrameSized() override;
    void Repaint() override;
    void EndStartup() override { m_bStartup = false; }
    void ShowIntro() override
    {
        if (m_showIntro)
            m_showIntro();
    }

    // ---- IProjectCanvas
    void BindProject(const OpenProjectRecords& project) override;
    // The project bound last; empty records when none is.
    const OpenProjectRecords& BoundProject() const { return m_model.Records(); }
    void UnbindProject() override;
    bool IsModified() const override { return m_model.IsModified(); }
    void SetModified(bool modified) override;
    // The open project: records, selection, the edit door and undo. The panes and the frame
    // listen to it.
    CProjectModel& Model() { return m_model; }

    // ---- Paint and zoom
    // The canvas as the next paint shows it, at the viewport's size: background, screen, rulers.
    // Only the exposed rectangle (viewport pixels) is drawn; the rest of the image is background.
    QImage RenderCanvas();
    QImage RenderCanvas(const QRect& exposed);
    // The scaled screen kept between paints; without it every paint draws the screen anew.
    void SetPaintCacheEnabled(bool enabled);
    CCanvasPaintCache& PaintCache() { return m_PaintCache; }
    ThemePoint Origin() const override { return m_Layout.origin; }
    // The zoom for the handset after a load: by the LCD size of the project's family.
    void SetInitialZoom();
    // Writes the zoom into the ruler; the renderers take it with every call.
    void PropagateZoom() override;
    float Zoom() const override { return m_fZoom; }
    void ZoomTo(float zoom) override;
    void SetFixedZoom(float zoom) { ZoomTo(zoom); }
    void OnZoomIn() { m_commands.ZoomIn(); }
    void OnZoomOut() { m_commands.ZoomOut(); }
    void ResetScroll() override;
    void ScrollBy(Qt::Orientation orientation, ScrollRequest request, int thumb = 0);
    // The preview files of the current scene's screens, and of every screen of the family.
    void SaveScenePreview() override;
    void SaveAllPreviews() override;

    // ---- The selection, the tool and the commands
    int Scene() const { return m_selection.nScene; }
    int ElementCode() const { return m_selection.nElementCode; }
    int SubItem() const { return m_selection.nSubItem; }
    int ItemIndex() const { return m_selection.nItemIndex; }
    int MainMenuType() const { return m_selection.nMainMenuType; }
    CElementSelector& Selector() { return m_selector; }
    CCanvasCommands& Commands() { return m_commands; }
    void OnSelectElement(int code) { m_selector.OnSelectElement(code); }
    void OnShowScreen(int scene) { m_selector.OnShowScreen(scene); }
    void SetSilentTreeSelect() { m_selection.bSilentTreeSelect = true; }
    void SelectComponentPallatix(int code, int item) { m_selector.SelectComponentPallatix(code, item); }
    void SelectByPropertyName(const std::string& rowText, int number)
    {
        m_selector.SelectByPropertyName(rowText, number);
    }
    void SelectIdleElement(NonTouchKind kind) { m_selector.SelectIdleElement(kind); }
    // Runs change through the model's door as the step stepName, with the canvas's selection as
    // the step's; a change that fails is put back. False when no step was taken.
    bool Edit(std::string stepName, const CProjectModel::Change& change)
    {
        return m_selector.Edit(std::move(stepName), change);
    }
    void OnUndo() { m_commands.OnUndo(); }
    void OnRedo() { m_commands.OnRedo(); }
    bool CanUndo() const { return m_model.CanUndo(); }
    bool CanRedo() const { return m_model.CanRedo(); }
    void OnSceneCommand(::Scene scene) { m_commands.OnSceneCommand(scene); }
    void OnImageCommand(StripImageCommand command) { m_commands.OnImageCommand(command); }
    bool IsImageCommandEnabled(StripImageCommand command) const { return m_commands.IsImageCommandEnabled(command); }
    bool IsImageClipboardFilled() const { return m_commands.IsImageClipboardFilled(); }
    void DropFiles(const std::vector<std::filesystem::path>& files) { m_commands.DropFiles(files); }
    // The right button at a point of the canvas: selects like the left, then shows the scene's
    // context menu.
    void RightClick(QPoint position);
    QMenu* ShowContextMenu(QPoint globalPosition) { return m_commands.ShowContextMenu(globalPosition); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FocusCanvas() override { setFocus(); }
    bool CanPaint() const;
    bool TakesInput() const;
    PixelSize LcdSize() const;
    ThemeBounds ContentLcd() const;
    void LayoutCanvas();
    void UpdateScrollBars();
    void DrawBackground(QImage& canvas);
    // The pictures at the client's lower corners, and where they lie (viewport pixels).
    void DrawBackgroundPictures(QPainter& painter, QSize client);
    std::vector<QRect> BackgroundPictureRects(QSize client);
    void DrawCornerMarks(QPainter& painter) const;
    // The scene's screen over what lies under it, within exposed, through the paint cache.
    void DrawScreenCached(QImage& canvas, const QRect& exposed, IScreenRenderer& renderer);
    const QImage& ResourceImage(int nameString);
    void BindMessages();
    // The model's notices: previews, panes and canvas follow every change.
    void OnModelChange(const ModelChange& change);
    const OpenProjectRecords& Records() const { return m_model.Records(); }

    CMainFrame& m_frame;
    std::unique_ptr<IViewRenderers> m_pRenderers;
    std::unique_ptr<IViewPanes> m_pPanes;
    std::function<bool()> m_isBusy;
    std::function<void()> m_showIntro;
    IProjectFiles* m_pProjectFiles = nullptr;
    CMessageTarget m_messages;
    CCanvasRuler m_Ruler;

    // The open project; the records belong to the workflow's file objects.
    CProjectModel m_model;
    bool m_bStartup = true;
    CanvasSelection m_selection;
    CCanvasScreens m_screens;
    CCanvasMainMenu m_mainMenu;
    CElementSelector m_selector;
    CCanvasTool m_tool;
    CCanvasCommands m_commands;

    // Canvas.
    float m_fZoom = 1.0f;
    float m_fPrevZoom = 1.0f;
    bool m_bLayoutDirty = false;
    CanvasLayoutResult m_Layout;
    bool m_bSettingScrollBars = false;
    std::map<int, QImage> m_ResourceImages;
    CCanvasPaintCache m_PaintCache;
    bool m_bPaintCache = true;
};
