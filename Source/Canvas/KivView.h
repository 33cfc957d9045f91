#pragma once

// The design view: the frame's canvas and the controller of the open project. It shows the
// current scene's screen true to size at the zoom, centred in a canvas that scrolls by its own
// positions and extents, with corner marks and rulers; it keeps the selection in step with the
// panes, moves elements with the mouse and the arrow keys, keeps the undo history of whole-record
// snapshots and answers the view commands. The project workflow binds a loaded project through
// IProjectCanvas; the frame, the document and the panes talk to it through IFrameView, the
// window messages 2000 to 2007 and its public operations. UI thread only.
//
// The members are split by job: KivView.cpp structure, binding and paint; KivViewSelection.cpp
// selection and the window messages; KivViewInput.cpp mouse, keys, wheel, scrolling and drops;
// KivViewCommands.cpp the commands, zoom and undo.

#include "Canvas/CanvasLayout.h"
#include "Canvas/CanvasPaintCache.h"
#include "Canvas/ViewRenderers.h"
#include "Data/NonTouchElementKind.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Frame/FrameView.h"
#include "Frame/ViewPanes.h"
#include "Model/ProjectModel.h"
#include "Platform/WindowMessage.h"
#include "Project/MenuTextSlots.h"
#include "Project/OpenProject.h"
#include "Screens/CanvasRuler.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CMainFrame;
class INonTouchMainMenu;
class IProjectFiles;
class QMenu;

class CKivView : public QAbstractScrollArea, public IFrameView, public IProjectCanvas {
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

    // ---- Paint (KivView.cpp)
    // The canvas as the next paint shows it, at the viewport's size: background, screen, rulers.
    // Only the exposed rectangle (viewport pixels) is drawn; the rest of the image is background.
    QImage RenderCanvas();
    QImage RenderCanvas(const QRect& exposed);
    // The scaled screen kept between paints; without it every paint draws the screen anew.
    void SetPaintCacheEnabled(bool enabled);
    CCanvasPaintCache& PaintCache() { return m_PaintCache; }
    // Where the last layout put the screen and how far the canvas scrolls.
    const CanvasLayoutResult& Layout() const { return m_Layout; }
    ThemePoint Origin() const { return m_Layout.origin; }
    // The zoom for the handset after a load: by the LCD size of the project's family.
    void SetInitialZoom();
    // Writes the zoom into the ruler; the renderers take it with every call.
    void PropagateZoom();
    float Zoom() const { return m_fZoom; }
    // The preview files of the current scene's screens, and of every screen of the family.
    void SaveScenePreview();
    void SaveAllPreviews();

    // ---- Selection and messages (KivViewSelection.cpp)
    int Scene() const { return m_nScene; }
    int ElementCode() const { return m_nElementCode; }
    int SubItem() const { return m_nSubItem; }
    int ItemIndex() const { return m_nItemIndex; }
    // Family 0: the main-menu item layout the canvas shows (MainMenuTypeOfElement).
    int MainMenuType() const { return m_nMainMenuType; }
    void OnSelectElement(int code);
    void OnShowScreen(int scene);
    void OnPropertyApplied();
    void SelectFrameNonTouch(int frame);
    // A pane is about to select a tree item itself: the next WM_SELECT_ELEMENT only records it.
    void SetSilentTreeSelect() { m_bSilentTreeSelect = true; }
    void SelectComponentPallatix(int code, int item);
    // A property row was chosen: selects on the canvas what its text and number name (family 0:
    // a screen element kind; the others: the item within the element).
    void SelectByPropertyName(const std::string& rowText, int number);
    void ShowElementInPanes(int code);

    // ---- Undo (KivViewCommands.cpp)
    // Takes the step of an edit that already changed the records or files, through the model's
    // door, with the canvas's selection.
    bool SaveUndo(std::string actionName);
    void OnUndo();
    void OnRedo();
    bool CanUndo() const;
    bool CanRedo() const;

    // ---- Commands (KivViewCommands.cpp)
    void OnZoomIn();
    void OnZoomOut();
    void SetFixedZoom(float zoom);
    void OnSceneCommand(::Scene scene);
    void OnImageCommand(StripImageCommand command);
    bool IsImageCommandEnabled(StripImageCommand command) const;
    bool IsImageClipboardFilled() const { return m_bImageClipboardFilled; }
    // Family 0: the selected image element takes the file (imported, or the strip's frame).
    void ChangeImageWithUndo(const std::filesystem::path& file);
    // Family 0, the context menus: select an element by its screen element kind.
    void SelectMainMenuElement(NonTouchKind kind);
    void SelectIdleElement(NonTouchKind kind);

    // ---- Input (KivViewInput.cpp)
    // Files dropped on the canvas or handed over by the frame.
    void DropFiles(const std::vector<std::filesystem::path>& files);
    void ScrollBy(Qt::Orientation orientation, ScrollRequest request, int thumb = 0);
    // The right button at a point of the canvas: selects like the left, then shows the scene's
    // context menu (KivViewContextMenu.cpp).
    void RightClick(QPoint position);
    // Pops up the context menu of the family and scene; nullptr for a scene without one.
    QMenu* ShowContextMenu(QPoint globalPosition);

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
    // KivView.cpp
    // A record number: the field's leading decimal integer, 0 when there is none.
    static int RecordNumber(std::string_view text);
    bool CanPaint() const;
    bool TakesInput() const;
    IScreenRenderer* SceneRenderer() const;
    IScreenRenderer* RendererOf(::Scene scene) const;
    std::vector<IScreenRenderer*> FamilyRenderers() const;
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
    void RunDeferredPaneRefreshes();
    void ResetScroll();
    // Tells the user that the command needs an open project; true when none is open.
    bool RefuseWithoutProject() const;

    // KivViewSelection.cpp
    void SelectElementNonTouch(int code, int sceneAtEntry);
    void SelectElementPallatix(int code, int sceneAtEntry);
    void ShowScreenNonTouch(int scene);
    void ShowScreenPallatix(int scene);
    void ClearSelections(::Scene keep);
    void SelectTreeItemOfCode(int code);
    void SetUndoScene(int scene);
    void SelectByPropertyNameNonTouch(const std::string& rowText, int number);
    void SelectByPropertyNamePallatix(const std::string& rowText, int item);
    // Family 0: what every screen draws over itself and how the main menu shows its items.
    void SetStyleSample(StyleSample sample);
    void SetMainMenuTypeFromElement(int code);
    void SetPaneMenuItem(int index);
    bool IsMainMenuOrderedByApp() const;

    // The feature-phone main menu (KivViewMainMenu.cpp).
    INonTouchMainMenu* NonTouchMainMenu() const;
    // The theme's MainMenuNum, held to the 47-entry lists.
    int MainMenuCount() const;
    // Hands the main menu the text slots and the item count of the records.
    void BindMainMenuItems();
    // After a property edit: a changed item count gives the added positions their keys and title
    // sizes, and the main menu draws the new count.
    void FollowMainMenuCount();
    // A click on the main menu hit hitKind: the selected item goes into m_nItemIndex and the kind
    // the click selects is returned (MainMenuClickKind).
    NonTouchKind TakeMainMenuClick(NonTouchKind hitKind);

    // KivViewCommands.cpp
    void RegisterCommands();
    void ZoomTo(float zoom);
    // The model's notices: previews, panes and canvas follow every change.
    void OnModelChange(const ModelChange& change);
    // After undo or redo: the canvas and panes show the step the model landed on.
    void ShowRestoredStep();
    // The selection the canvas shows, as the model keeps it.
    ModelSelection CurrentSelection() const;
    const OpenProjectRecords& Records() const { return m_model.Records(); }
    void AddImageNonTouch();
    // Family 0: the frame count of the animation that Add Image appends to; nullopt when the
    // selection names none.
    std::optional<int> AddImageFrameCount() const;
    std::filesystem::path ChooseImageFile();

    // KivViewInput.cpp
    ThemePoint CanvasPoint(const QPointF& position) const;
    void PressNonTouch(ThemePoint point);
    void PressPallatix(ThemePoint point);
    void ReleaseNonTouch(ThemePoint point);
    // Family 0: the kind a click that hit hitKind selects in the current scene.
    NonTouchKind ClickKind(NonTouchKind hitKind);
    // The feature-phone kind that a renderer answered or m_nSubItem holds; None for a number that
    // is no kind (m_nSubItem's 0 before the first selection).
    static NonTouchKind NonTouchKindOf(int value);
    NonTouchKind SubItemKind() const { return NonTouchKindOf(m_nSubItem); }
    // Family 0, after the release: the strip and the property pane show what the click chose.
    void ShowReleasedSelection();
    void DropFilesNonTouch(const std::vector<std::filesystem::path>& files);

    CMainFrame& m_frame;
    std::unique_ptr<IViewRenderers> m_pRenderers;
    std::unique_ptr<IViewPanes> m_pPanes;
    std::function<bool()> m_isBusy;
    std::function<std::filesystem::path()> m_chooseImageFile;
    std::function<void()> m_showIntro;
    IProjectFiles* m_pProjectFiles = nullptr;
    CMessageTarget m_messages;
    CCanvasRuler m_Ruler;

    // The open project; the records belong to the workflow's file objects.
    CProjectModel m_model;
    bool m_bStartup = true;

    // The key of each main-menu position (family 0) or the application names (the others), which
    // the renderers and panes read; a copy of the workflow's, since property edits add keys.
    CMenuTextSlots m_TextSlots;

    // Selection.
    int m_nScene = 0;
    int m_nElementCode = 0;
    int m_nPrevElementCode = 0;
    int m_nSubItem = 0;
    int m_nPrevSubItem = 0;
    int m_nItemIndex = 5;
    int m_nPrevItemIndex = 5;
    int m_nMainMenuType = 0;
    // The main-menu item that the property pane was last told to show.
    int m_nPaneMenuItem = 5;
    bool m_bElementSelected = false;
    bool m_bKeepStripSelection = false;
    bool m_bSilentTreeSelect = false;
    bool m_bSelectFromPreview = false;
    bool m_bImageClipboardFilled = false;

    // Canvas.
    float m_fZoom = 1.0f;
    float m_fPrevZoom = 1.0f;
    bool m_bLayoutDirty = false;
    CanvasLayoutResult m_Layout;
    bool m_bSettingScrollBars = false;
    std::map<int, QImage> m_ResourceImages;
    CCanvasPaintCache m_PaintCache;
    bool m_bPaintCache = true;

    // Mouse and keys (family 0).
    bool m_bPressed = false;
    bool m_bDragMoved = false;
    ThemePoint m_PressPoint;
    // Where the LCD stood in the window while the left button is down.
    std::optional<ThemePoint> m_PressOrigin;

    // Pane refreshes that wait for the next paint, because the renderers compute the selected
    // item while they draw.
    bool m_bUpdatePropertyPage = false;
    bool m_bUpdateStrip = false;
    bool m_bUpdateStripSlot = false;
    bool m_bUpdatePropertySelection = false;
};
