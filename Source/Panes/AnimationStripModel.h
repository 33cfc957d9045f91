#pragma once

// The animation and image strip without its window: which record fields the selected element
// puts into the strip's cells, which slot or frame each cell stands for, the selection, the
// target slot of Add Image, the Flash test of family 3, and the cell geometry that painting and
// hit tests share.
//
// Geometry is in strip client pixels before scrolling: cell k is the 90 x 120 box at
// x = 10 + 100 k, y = 20; family 0 has an insertion gap 6 pixels wide left of every frame and one
// after the last. Every position the model answers for a point takes the scroll position off.
//
// The cell index is the painting order. On the main-menu pages the item index the view and the
// property pane use counts the three shortcut positions first, also on "KEL3" handsets whose
// pages do not show them: there item = cell + 3. The model keeps cells and items apart; the
// current of its selection is always a cell.
//
// The records are read from the open project's model whenever they are needed, and cells are
// built from them when asked, so they always show the records as they are.

#include "Data/ProjectType.h"
#include "Panes/AnimationFrameEdits.h"

#include <string>
#include <string_view>
#include <vector>

class CProjectModel;
struct ImageSlotRecord;
struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct OrmoExportInfoRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

// Main-menu pages of families 1 to 3 (element codes 6 to 11), computed once from the page size
// and the number of page items. A page size below 1 gives no pages; every page is full but the
// last, which holds the remaining items.
struct SMainMenuPaging {
    static constexpr int kMaxPages = 6;

    int pageSize = 0;
    int itemCount = 0;
    int pageCount = 0;

    static SMainMenuPaging Make(int pageSize, int itemCount);
    // Items shown on page k; 0 for a page past the last.
    int ItemsOnPage(int page) const;
};

// What the main frame holds for the open handset.
struct SStripFrameValues {
    int lastMainMenuItem = 33;    // the number of main-menu applications minus 1
    std::vector<int> dockEntries; // family 3: MainMenuIcon slots of the fixed row, at most 5
    std::vector<int> pageEntries; // family 3: MainMenuIcon slots of the page icons, in page order
};

struct SStripRecords {
    ProjectType type = PROJECT_NONTOUCH;
    NonTouchThemeRecord* pNonTouchTheme = nullptr;
    NonTouchProjectRecord* pNonTouchProject = nullptr;
    Pallatix3ThemeRecord* pPallatix3Theme = nullptr;
    Pallatix3ProjectRecord* pPallatix3Project = nullptr;
    Pallatix4ThemeRecord* pPallatix4Theme = nullptr;
    Pallatix4ProjectRecord* pPallatix4Project = nullptr;
};

// One cell of the strip.
struct SStripCell {
    ImageSlotRecord* slot = nullptr;  // families 1 to 3: the slot the cell shows and edits
    AnimFrameRecord* frame = nullptr; // family 0: the frame
    std::string image;                // file drawn, in the ThemeData folder; empty draws none
    std::string name;                 // shown under the current cell
    int labelId = 0;                  // string id of the label over a group's first cell, 0 none
};

struct SStripRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool Intersects(const SStripRect& other) const;
};

// Where an image of width x height is drawn in the cell box at x = 0 (add the cell's x).
struct SStripImagePlace {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};
SStripImagePlace FitImageInCell(int width, int height);

class CAnimationStripModel {
public:
    static constexpr int kCellPitch = 100;
    static constexpr int kCellLeft = 10;
    static constexpr int kCellTop = 20;
    static constexpr int kCellWidth = 90;
    static constexpr int kCellHeight = 120;

    // The open project's model, whose records the cells show and edit (nullptr: none); it
    // outlives the binding.
    void Bind(const CProjectModel* project, SStripFrameValues frameValues);
    // The records of the open project as the model holds them now; none while none is bound.
    SStripRecords Records() const;
    ProjectType Type() const { return Records().type; }
    const SStripFrameValues& FrameValues() const { return m_frameValues; }

    // ---- Element entries
    // Family 0: the animation of the element (content code) and main-menu item (from 1).
    void ShowNonTouchElement(int item, int code);
    // Families 1, 2 and 3: the slots of the element; cell 0 becomes current and selected.
    void ShowPallatix3Element(int code);
    void ShowPallatix4Element(int code);
    // A slot chosen on the canvas: item as the view counts it (see the header comment).
    void SelectSlotPallatix3(int item, int code);
    void SelectSlotPallatix4(int item, int code);
    // Family 0: the frame a property row names (its number from 1 as text) becomes current and
    // alone selected, and is scrolled towards; a text that names no frame changes nothing.
    void SelectFrame(std::string_view frameNumber);

    // ---- Content
    std::vector<SStripCell> Cells() const;
    int CellCount() const;
    // Cells before which a group separator is drawn (a value may equal the cell count).
    std::vector<int> Separators() const;
    // Families 1 to 3: the slot a cell shows; nullptr for a cell without one.
    ImageSlotRecord* GetCellSlot(int cell) const;
    // Cells whose slot holds no file, ascending.
    std::vector<int> EmptyCells() const;
    // Family 0: the frames shown (bounded by the frame array); nullptr when none is bound.
    AnimObjectHeader* AnimObject() const { return m_pAnimObject; }
    int FrameCount() const;
    // The item index of a cell (see the header comment).
    int ItemOfCell(int cell) const;
    bool IsKel3() const;
    // Families 1 to 3 on codes 5 to 11.
    SMainMenuPaging Paging() const;

    // ---- Queries
    bool IsEditable() const { return m_bEditable; }
    bool IsNotAnimated() const { return m_bNotAnimated; }
    bool IsMultiSlot() const { return m_bMultiSlot; }
    void SetMultiSlot(bool multi) { m_bMultiSlot = multi; }
    bool AcceptsDrops() const;
    bool IsFlashBackground() const;
    // The target-slot test: the empty slot Add Image fills, or nullptr.
    ImageSlotRecord* FindEmptySlot() const;
    // Family 3: the project record keeps the still image of the lock screen and of the idle
    // wallpaper beside the theme's, and switching the graphic type back to an image takes it from
    // there. After a slot edit of either in image mode, the project's slot holds the cell's image.
    void RecordWallpaperImage() const;

    // ---- State
    int ElementCode() const { return m_nElementCode; }
    void SetElementCode(int code) { m_nElementCode = code; }
    int SlotElement() const { return m_nSlotElement; }
    void SetSlotElement(int code) { m_nSlotElement = code; }
    int SubItem() const { return m_nSubItem; }
    void SetSubItem(int item) { m_nSubItem = item; }
    int Current() const { return m_selection.current; }
    void SetCurrent(int cell) { m_selection.current = cell; }
    int Anchor() const { return m_nAnchor; }
    void SetAnchor(int cell) { m_nAnchor = cell; }
    bool ItemMode() const { return m_selection.itemMode; }
    void SetItemMode(bool frames) { m_selection.itemMode = frames; }
    int InsertIndex() const { return m_selection.insertIndex; }
    void SetInsertIndex(int gap) { m_selection.insertIndex = gap; }
    // Family 0: the selection as the frame edits read and write it.
    const SFrameSelection& FrameSelection() const { return m_selection; }
    void SetFrameSelection(const SFrameSelection& selection);

    // ---- Selection (kept sorted ascending, without repeats)
    const std::vector<int>& Selection() const { return m_selection.selected; }
    void SetSelection(std::vector<int> cells);
    bool IsSelected(int cell) const;
    // Empties the selection in gap mode; otherwise empties it unless control is held (always
    // with clearAll), then toggles the current cell.
    void SelectCurrentItem(bool clearAll, bool control = false);
    void SelectRange(int cell);
    // Selects the cells that the rectangle (client pixels, any two corners) touches, the last
    // becoming current; touching none selects as a click on the current cell does.
    void SelectInRectangle(int x1, int y1, int x2, int y2);
    // Families 1, 2: a click on an idle-group cell makes its row the slot element.
    void RetargetIdleGroup(int cell);

    // ---- Geometry and scrolling
    void SetClientWidth(int width);
    int ClientWidth() const { return m_nClientWidth; }
    int ScrollPos() const { return m_nScrollPos; }
    void SetScrollPos(int pos);
    // Pixels by which the cells overflow the window, 0 when they fit.
    int ScrollExtent() const;
    static SStripRect CellRect(int cell);
    static SStripRect GapRect(int gap);
    // The cell or family-0 gap under a client point; -1 for none.
    int CellAt(int x, int y) const;
    int GapAt(int x, int y) const;
    // Scrolls so that the cell shows, as a canvas selection does.
    void ScrollToCell(int cell);

private:
    struct SContent;
    void ClearContent();
    SContent BuildContent() const;
    void AppendPallatix3Cells(SContent& content) const;
    void AppendPallatix4Cells(SContent& content) const;
    // The export icon and launch image, the cells of both touch families' export element.
    static void AppendOrmoExportCells(SContent& content, OrmoExportInfoRecord& exportInfo);
    ImageSlotRecord* FindEmptySlotPallatix3() const;
    ImageSlotRecord* FindEmptySlotPallatix4() const;

    const CProjectModel* m_pProject = nullptr;
    SStripFrameValues m_frameValues;
    AnimObjectHeader* m_pAnimObject = nullptr;
    int m_nElementCode = -1;
    int m_nSlotElement = -1;
    int m_nSubItem = 0;
    // The current cell, the selected cells, and (family 0) whether frames or a gap are chosen.
    SFrameSelection m_selection;
    int m_nAnchor = 0;
    bool m_bEditable = false;
    bool m_bMultiSlot = false;
    bool m_bNotAnimated = false;
    int m_nClientWidth = 0;
    int m_nScrollPos = 0;
};
