#pragma once

// The animation and image strip: a row of numbered cells under the canvas that shows the frames
// of a feature-phone animation or the image slots of a Pallatix element (CAnimationStripModel
// decides what), and turns clicks, drags, keys, menus and dropped files into selections and
// edits (Panes/AnimationFrameEdits.h for frames). Each edit runs through the host's edit door as
// one undo step, whose notice brings the property rows up to date; the strip then tells the view
// the frame, has the scene preview written and repaints. Painting goes through CPainter with the project's ThemeData
// folder, so images come from the decoded-image cache and no name leaves that folder.

#include "Panes/AnimationFrameEdits.h"
#include "Panes/AnimationStripModel.h"
#include "Panes/ImageSlotEdits.h"
#include "Panes/StripCommands.h"
#include "Panes/StripImageImport.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

class CPainter;
class CProjectModel;
class IAnimationStripHost;
class QScrollBar;

// Asks for an image file, starting in a folder; empty when the author cancelled.
using ImageFileChooser = std::function<std::filesystem::path(const std::filesystem::path& startFolder)>;

// A project as the strip takes it: the open project's model (nullptr: none), whose records,
// "ThemeData" folder and project folder (the start of the strip's file dialogs) the strip reads
// from it; the model outlives the binding.
struct SStripBinding {
    const CProjectModel* project = nullptr;
    SStripFrameValues frameValues;
    std::filesystem::path resourcesFolder; // the data folder's "Resources" folder
};

class CAnimationCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CAnimationCtrl(QWidget* parent = nullptr);
    ~CAnimationCtrl() override;

    // Not owned; without a host the strip edits and repaints itself only.
    void SetHost(IAnimationStripHost* host) { m_pHost = host; }
    void SetOverwriteQuestion(OverwriteQuestion question) { m_import.SetOverwriteQuestion(std::move(question)); }
    // The file dialog of the slots' Add and Change (a file dialog by default).
    void SetImageFileChooser(ImageFileChooser chooser) { m_chooseImageFile = std::move(chooser); }

    void BindProject(const SStripBinding& binding);
    void UnbindProject();

    const CAnimationStripModel& Model() const { return m_model; }
    CStripImageImport& Import() { return m_import; }

    // ---- What the view asks
    // Family 0: the content code's animation of the main-menu item; other families the element.
    void ShowElement(ProjectType type, int code, int item);
    // Families 1 to 3: the slot of item (as the view counts items) chosen on the canvas.
    void SelectSlot(ProjectType type, int item, int code);
    // Family 0: the frame a property row names ("Animation 3").
    void SelectFrame(std::string_view rowText);
    SStripCommandState CommandState() const;
    void RunCommand(StripImageCommand command);
    // Family 0: the file fills the first empty frame after the last filled one, or is appended.
    bool AddFrameImage(const std::filesystem::path& file);
    // Family 0: the current frame takes the file's image; the caller records the undo step.
    bool ChangeFrameImage(const std::filesystem::path& file);
    // Files dropped on the canvas or the strip; true when the records changed.
    bool DropFiles(const std::vector<std::filesystem::path>& files);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Delete is the strip's own while it has the focus, ahead of the window's shortcut.
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // ---- Painting (AnimationCtrl.cpp)
    void DrawFrames(CPainter& painter) const;
    void DrawSlots(CPainter& painter) const;
    void DrawCellImage(CPainter& painter, const std::string& image, int x) const;
    void DrawGhost(CPainter& painter, const std::string& image, QPoint centre) const;
    // The scroll bar and the drop acceptance follow the model.
    void Refresh();
    void OnScrollBar(int position);

    // ---- Mouse (AnimationCtrlInput.cpp)
    void PressFrames(QPoint point, Qt::KeyboardModifiers modifiers);
    void PressSlots(QPoint point, Qt::KeyboardModifiers modifiers);
    void ReleaseFrames(QPoint point, Qt::KeyboardModifiers modifiers);
    void ReleaseSlots(QPoint point);
    // Selects the slot row and the canvas object of the cell clicked, by family and element.
    void TargetReleasedSlot();
    void RightPress(QPoint point, Qt::KeyboardModifiers modifiers);
    void ShowContextMenu(QPoint point);
    void OnAutoScroll();
    // The view's image command, as the context menu and the accelerators run it.
    void RunViewCommand(int commandId);
    bool CanDragCurrent() const;

    // ---- Slot edits (AnimationCtrlSlots.cpp)
    std::vector<ImageSlotRecord*> SlotCellList() const;
    SSlotSelection SlotSelection() const;
    SSlotPaging SlotPaging() const;
    void RunSlotCommand(StripImageCommand command);
    void DeleteSlots();
    void SwapSlotWith(int target);
    bool DropFilesOnSlotCells(const std::vector<std::filesystem::path>& files);
    // Family 3 with a Flash background: the setting dialog instead of a slot edit.
    void OpenFlashSetting();
    std::filesystem::path ChooseImageFile() const;

    // ---- Edits (AnimationCtrlCommands.cpp)
    // Runs a slot edit through the host's door (without a host, as it stands) and finishes it.
    SStripEditResult RunEdit(const std::function<SStripEditResult()>& edit);
    // The same for a frame edit, which works on the strip's frame selection; false when nothing
    // was recorded.
    bool RunFrameEdit(const std::function<SStripEditResult(AnimObjectHeader&, SFrameSelection&)>& edit);
    SStripEditResult ThroughDoor(const std::function<SStripEditResult()>& edit);
    // Finishes an edit: frame message, preview, repaints.
    void Finish(const SStripEditResult& result);
    void FinishFrameEdit(const SFrameSelection& selection, const SStripEditResult& result);
    void DeleteFrames();
    void FrameSelected();
    void RepaintAll();

    CAnimationStripModel m_model;
    CStripImageImport m_import;
    SFrameClipboard m_frameClipboard;
    std::vector<ImageSlotRecord> m_slotClipboard;
    ImageFileChooser m_chooseImageFile;
    IAnimationStripHost* m_pHost = nullptr;
    std::filesystem::path m_strProjectFolder;
    QScrollBar* m_pScrollBar = nullptr;
    QTimer m_autoScroll;
    QPoint m_ptPress;
    QPoint m_ptMouse;
    bool m_bButtonDown = false;
    bool m_bDragging = false;
    bool m_bRubberBand = false;
    bool m_bPressOnItem = true;
    bool m_bPressOnSelected = false;
    bool m_bRightPressed = false;
    bool m_bAutoScrollLeft = false;
    int m_nPressSlotElement = -1; // the slot element when the button went down
};
