#pragma once

// The image slot edits of the touch families (1 and 2: Pallatix 3.0 records, 3: Pallatix 4.0)
// shown in the strip: add into the empty target slot, change, delete, copy, paste, swap by drag
// and the file drops. Each edit writes the ImageSlotRecords of the records in place and returns
// what changed; the strip records the undo step, updates the property page, rewrites the scene
// preview and repaints.
//
// The strip hands the slots as the cells it painted: cell c shows *cells[c] (nullptr for a cell
// that shows no slot). Cells and items outside them are never written. Files enter "ThemeData"
// through the strip's fit check and import (IStripImageImport); names stored in the records are
// bare names there, and a record's name that would leave the folder is never followed.

#include "Data/ProjectType.h"
#include "Data/RecordParts.h"
#include "Panes/AnimationStripModel.h"
#include "Panes/FlashSettingModel.h"
#include "Panes/StripEditResult.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

class IStripImageImport;
struct Pallatix4ProjectRecord;

using SlotCells = std::span<ImageSlotRecord* const>;

// The strip's slot selection, read by the edits (a drop consumes the empty cells).
struct SSlotSelection {
    int slotElement = -1;        // element code of the selected slot
    int subItem = 0;             // the selected slot within its element (a page's cell on the main menu)
    int current = 0;             // current cell (the dragged one of a swap)
    bool multiSlot = false;      // the element shows several slots
    std::vector<int> selected;   // selected cells, ascending
    std::vector<int> emptyCells; // cells whose slot was empty at the last paint, ascending
};

// The main-menu paging that the ranges of a paste and a drop read.
struct SSlotPaging {
    SMainMenuPaging pages;  // the strip's main-menu pages (CAnimationStripModel::Paging)
    int fixedMenuItems = 0; // family 3: the shortcut entries a page counts first
};

// How many cells from the selected item a paste (which does not count a page's shortcut cells)
// and a drop (which does) may fill: the slots of the idle groups, or the items of the page; 0 for
// an element without slots.
int SlotPasteRange(ProjectType type, int slotElement, const SSlotPaging& paging);
int SlotDropRange(ProjectType type, int slotElement, const SSlotPaging& paging);
// Whether the slot dragged within slotElement may change places with the target cell: never in
// the wallpaper and lock-screen groups, signal and battery icons only within their own row.
bool IsSwapAllowed(ProjectType type, int slotElement, int target);

// The selected cells' slots, whole, in cell order, replace the clipboard.
void CopySlotImages(SlotCells cells, const SSlotSelection& selection, std::vector<ImageSlotRecord>& clipboard);
// The selected cells' slots lose their image (their resource folder stays).
SStripEditResult DeleteSlotImages(SlotCells cells, const SSlotSelection& selection);
// The clipboard's entries go to the selected cells: one entry to the first selected cell; several
// entries to the selected cells in order, or with one cell selected to it and the cells after it
// within the paste range. Each entry's image passes the fit check again.
SStripEditResult PasteSlotImages(ProjectType type, SlotCells cells, const SSlotSelection& selection,
                                 const SSlotPaging& paging, std::span<const ImageSlotRecord> clipboard,
                                 IStripImageImport& import);
// The image chosen at path fills the empty target slot (the strip's target-slot test found it).
SStripEditResult AddSlotImage(ImageSlotRecord* target, const std::filesystem::path& path, IStripImageImport& import);
// The image at path replaces the image of the first selected cell.
SStripEditResult ChangeSlotImage(SlotCells cells, const SSlotSelection& selection, const std::filesystem::path& path,
                                 IStripImageImport& import);
// The dragged cell's slot and the target's exchange all their fields.
SStripEditResult SwapSlots(ProjectType type, SlotCells cells, const SSlotSelection& selection, int target);
// Files dropped on the strip or the canvas fill the selected cell, the selected cells or the
// empty cells; a file of an unsupported format stops the placing.
SStripEditResult DropFilesOnSlots(ProjectType type, SlotCells cells, SSlotSelection& selection,
                                  const SSlotPaging& paging, std::span<const std::filesystem::path> files,
                                  IStripImageImport& import);

// ---- Family 3 with a Flash wallpaper or lock screen: Add, Delete and Change open the Flash
// setting instead of editing slots.
// The kind of setting the dialog edits for the slot element: lock screen for codes 1 and 2, idle
// wallpaper for 3 and 4; nullopt for the others.
std::optional<FlashSettingKind> FlashSettingKindOf(int slotElement);
