#include "Panes/ImageSlotEdits.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Panes/ImageImportPrompts.h"
#include "Panes/StripImageImport.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kUndoAdd = "Add Image";
constexpr std::string_view kUndoChange = "Change Image";
constexpr std::string_view kUndoDelete = "Delete Image";
constexpr std::string_view kUndoPaste = "PasteImage";
constexpr std::string_view kUndoSwap = "Swap Image";
constexpr std::string_view kUndoDrop = "ResourceFileDrop";

// The idle group of families 1 and 2: the wallpaper cell, then the signal and battery rows.
constexpr int kRssiFirstCell = 1;
constexpr int kRssiLastCell = 9;
constexpr int kBatteryFirstCell = 10;
constexpr int kBatteryLastCell = 15;
constexpr int kPallatix3ShortcutCells = 3;

// A row of the paste and drop ranges: a fixed number of slots, or the items of a main-menu page.
constexpr int kNoPage = -1;
struct SRangeRow {
    int code;
    int pallatix3;
    int pallatix4;
    int page;
};
// clang-format off
constexpr SRangeRow kRangeRows[] = {
    {1, 1, 1, kNoPage},
    {2, 1, 1, kNoPage},
    {3, 9, 1, kNoPage},
    {4, 6, 1, kNoPage},
    {5, 0, 0, 0},
    {6, 0, 0, 0},
    {7, 0, 0, 1},
    {8, 0, 0, 2},
    {9, 0, 0, 3},
    {10, 0, 0, 4},
    {11, 0, 0, 5},
};
// clang-format on

bool IsPallatix4(ProjectType type)
{
    return type == PROJECT_ORMO_2X;
}

int SlotRange(ProjectType type, int slotElement, const SSlotPaging& paging, bool withShortcutCells)
{
    const bool pallatix4 = IsPallatix4(type);
    for (const SRangeRow& row : kRangeRows) {
        if (row.code != slotElement)
            continue;
        if (row.page == kNoPage)
            return pallatix4 ? row.pallatix4 : row.pallatix3;
        const int shortcutCells = pallatix4 ? paging.fixedMenuItems : kPallatix3ShortcutCells;
        return paging.pages.ItemsOnPage(row.page) + (withShortcutCells ? shortcutCells : 0);
    }
    return 0;
}

ImageSlotRecord* CellSlot(SlotCells cells, int cell)
{
    return cell >= 0 && cell < static_cast<int>(cells.size()) ? cells[cell] : nullptr;
}

// The selected cells that show a slot.
std::vector<int> SelectedCells(SlotCells cells, const std::vector<int>& selected)
{
    std::vector<int> valid;
    for (int cell : selected) {
        if (CellSlot(cells, cell))
            valid.push_back(cell);
    }
    return valid;
}

// The size of a stored image in "ThemeData"; 0 x 0 for an empty name, a missing file or a name
// that would leave the folder.
PixelSize StoredImageSize(const std::filesystem::path& themeData, std::string_view name)
{
    if (name.empty())
        return {};
    const std::optional<std::filesystem::path> path = ResolveStoredName(themeData, name);
    return path ? CThemeCommon::GetImageSize(*path) : PixelSize {};
}

void WriteSlot(ImageSlotRecord& slot, std::string_view name, PixelSize size)
{
    slot.src.Clear();
    slot.width.Clear();
    slot.height.Clear();
    slot.width.AssignNumber(size.width);
    slot.height.AssignNumber(size.height);
    slot.src.Assign(name);
}

// The fit check and import of the image name in sourceFolder into slot; the name stored. A
// refused resize or a cancelled import leaves the slot empty; a failed import leaves it as it was
// (nullopt).
std::optional<std::string> FitIntoSlot(ImageSlotRecord& slot, std::string_view name,
                                       const std::filesystem::path& sourceFolder, PixelSize size,
                                       IStripImageImport& import)
{
    std::string stored;
    if (!name.empty()) {
        SImportedImage imported = import.FitImageToSlot(name, sourceFolder, size.width, size.height);
        if (!imported.Imported() && !imported.Cancelled())
            return std::nullopt;
        if (!FitsPathField(imported.name)) {
            Prompt(ResourceString(kStringFileNameError), PromptButtons::Ok, PromptIcon::Error);
            return std::nullopt;
        }
        stored = std::move(imported.name);
    }
    const PixelSize storedSize = StoredImageSize(import.ThemeDataFolder(), stored);
    WriteSlot(slot, stored, storedSize);
    return stored;
}

// The file at path into slot: the image chosen in a dialog or dropped.
std::optional<std::string> ApplyImageToSlot(ImageSlotRecord& slot, const std::filesystem::path& path,
                                            IStripImageImport& import)
{
    const std::string name = path.filename().string();
    // Stored unchecked, a text file or an image the decoder refuses would fill the slot with 0 x 0.
    if (!name.empty() && !CheckUsableImage(path, ImageStoring::MayScaleDown))
        return std::nullopt;
    const PixelSize size = name.empty() ? PixelSize {} : CThemeCommon::GetImageSize(path);
    return FitIntoSlot(slot, name, path.parent_path(), size, import);
}

// A slot edit that changed the scene: its undo step and the preview.
SStripEditResult SlotsChanged(std::string_view undoAction)
{
    SStripEditResult result;
    result.bChanged = true;
    result.undoAction = undoAction;
    result.bScenePreview = true;
    return result;
}

// Which source (clipboard entry or dropped file) goes to which cell.
struct SPlacement {
    int source;
    int cell;
};

// A run of sources into cell, cell + 1, ...; the run ends at the first cell without a slot.
void PlaceRun(SlotCells cells, int count, int firstCell, std::vector<SPlacement>& placements)
{
    for (int i = 0; i < count && CellSlot(cells, firstCell + i); ++i)
        placements.push_back({i, firstCell + i});
}

void PlaceOnCells(int count, const std::vector<int>& targets, int firstSource, std::vector<SPlacement>& placements)
{
    const int placed = std::min(count, static_cast<int>(targets.size()));
    for (int i = 0; i < placed; ++i)
        placements.push_back({firstSource + i, targets[i]});
}

std::vector<SPlacement> PastePlacement(SlotCells cells, int entries, const std::vector<int>& selected, int subItem,
                                       int range)
{
    std::vector<SPlacement> placements;
    if (entries == 0 || selected.empty())
        return placements;
    if (entries == 1)
        placements.push_back({0, selected.front()});
    else if (selected.size() == 1)
        PlaceRun(cells, std::min(entries, range - subItem), selected.front(), placements);
    else
        PlaceOnCells(entries, selected, 0, placements);
    return placements;
}

std::vector<SPlacement> DropPlacement(SlotCells cells, int files, const SSlotSelection& selection,
                                      const std::vector<int>& selected, int range)
{
    std::vector<SPlacement> placements;
    if (files == 0 || selected.empty())
        return placements;
    const int first = selected.front();
    if (files == 1) {
        placements.push_back({0, first});
        return placements;
    }
    if (selected.size() > 1) {
        PlaceOnCells(files, selected, 0, placements);
        return placements;
    }
    const std::vector<int> empty = SelectedCells(cells, selection.emptyCells);
    if (empty.empty()) {
        PlaceRun(cells, std::min(files, range - selection.subItem), first, placements);
    } else if (!CellSlot(cells, first)->src.Empty()) {
        placements.push_back({0, first});
        PlaceOnCells(files - 1, empty, 1, placements);
    } else {
        PlaceOnCells(files, empty, 0, placements);
    }
    return placements;
}

} // namespace

int SlotPasteRange(ProjectType type, int slotElement, const SSlotPaging& paging)
{
    return SlotRange(type, slotElement, paging, false);
}

int SlotDropRange(ProjectType type, int slotElement, const SSlotPaging& paging)
{
    return SlotRange(type, slotElement, paging, true);
}

bool IsSwapAllowed(ProjectType type, int slotElement, int target)
{
    if (IsPallatix4(type))
        return slotElement < Pallatix4Code::Lock || slotElement > Pallatix4Code::IdleWallpaper;
    switch (slotElement) {
    case Pallatix3Code::Idle:
    case Pallatix3Code::IdleWallpaper:
        return false;
    case Pallatix3Code::RssiIcon:
        return target >= kRssiFirstCell && target <= kRssiLastCell;
    case Pallatix3Code::BatteryIcon:
        return target >= kBatteryFirstCell && target <= kBatteryLastCell;
    default:
        return true;
    }
}

void CopySlotImages(SlotCells cells, const SSlotSelection& selection, std::vector<ImageSlotRecord>& clipboard)
{
    clipboard.clear();
    for (int cell : SelectedCells(cells, selection.selected))
        clipboard.push_back(*cells[cell]);
}

SStripEditResult DeleteSlotImages(SlotCells cells, const SSlotSelection& selection)
{
    if (!selection.multiSlot)
        return {};
    const std::vector<int> selected = SelectedCells(cells, selection.selected);
    bool changed = false;
    for (int cell : selected) {
        ImageSlotRecord& slot = *cells[cell];
        const ImageSlotRecord before = slot;
        slot.src.Clear();
        slot.width.Clear();
        slot.height.Clear();
        changed |= slot != before;
    }
    if (!changed)
        return {};
    return SlotsChanged(kUndoDelete);
}

SStripEditResult PasteSlotImages(ProjectType type, SlotCells cells, const SSlotSelection& selection,
                                 const SSlotPaging& paging, std::span<const ImageSlotRecord> clipboard,
                                 IStripImageImport& import)
{
    if (!selection.multiSlot) {
        Prompt(ResourceString(kStringSelectImageObjects));
        return {};
    }
    const std::vector<SPlacement> placements =
        PastePlacement(cells, static_cast<int>(clipboard.size()), SelectedCells(cells, selection.selected),
                       selection.subItem, SlotPasteRange(type, selection.slotElement, paging));
    const std::filesystem::path& themeData = import.ThemeDataFolder();
    SStripEditResult result = SlotsChanged(kUndoPaste);
    result.bChanged = false;
    for (const SPlacement& placement : placements) {
        const std::string name = clipboard[placement.source].src.Str();
        // The entry's name comes from the theme file: it is only followed inside "ThemeData".
        if (!name.empty() && !IsSafeStoredName(name))
            continue;
        ImageSlotRecord& slot = *cells[placement.cell];
        const ImageSlotRecord before = slot;
        (void)FitIntoSlot(slot, name, themeData, StoredImageSize(themeData, name), import);
        result.bChanged |= slot != before;
    }
    return result.bChanged ? result : SStripEditResult {};
}

SStripEditResult AddSlotImage(ImageSlotRecord* target, const std::filesystem::path& path, IStripImageImport& import)
{
    if (!target)
        return {};
    // The target slot is empty: an image that did not come in leaves it as it was.
    ImageSlotRecord slot = *target;
    const std::optional<std::string> stored = ApplyImageToSlot(slot, path, import);
    if (!stored || stored->empty())
        return {};
    *target = slot;
    return SlotsChanged(kUndoAdd);
}

SStripEditResult ChangeSlotImage(SlotCells cells, const SSlotSelection& selection, const std::filesystem::path& path,
                                 IStripImageImport& import)
{
    const std::vector<int> selected = SelectedCells(cells, selection.selected);
    if (selected.empty())
        return {};
    ImageSlotRecord& slot = *cells[selected.front()];
    const ImageSlotRecord before = slot;
    if (!ApplyImageToSlot(slot, path, import) || slot == before)
        return {};
    return SlotsChanged(kUndoChange);
}

SStripEditResult SwapSlots(ProjectType type, SlotCells cells, const SSlotSelection& selection, int target)
{
    const int dragged = selection.current;
    ImageSlotRecord* from = CellSlot(cells, dragged);
    ImageSlotRecord* to = CellSlot(cells, target);
    if (!from || !to || from == to || !IsSwapAllowed(type, selection.slotElement, target) || *from == *to)
        return {};
    std::swap(*from, *to);
    return SlotsChanged(kUndoSwap);
}

SStripEditResult DropFilesOnSlots(ProjectType type, SlotCells cells, SSlotSelection& selection,
                                  const SSlotPaging& paging, std::span<const std::filesystem::path> files,
                                  IStripImageImport& import)
{
    if (!selection.multiSlot) {
        Prompt(ResourceString(kStringSelectImageObjects));
        return {};
    }
    const std::vector<SPlacement> placements =
        DropPlacement(cells, static_cast<int>(files.size()), selection, SelectedCells(cells, selection.selected),
                      SlotDropRange(type, selection.slotElement, paging));
    bool changed = false;
    bool stopped = false;
    for (const SPlacement& placement : placements) {
        const std::filesystem::path& path = files[placement.source];
        if (!CheckUsableImage(path, ImageStoring::MayScaleDown)) {
            stopped = true;
            break;
        }
        ImageSlotRecord& slot = *cells[placement.cell];
        const ImageSlotRecord before = slot;
        (void)ApplyImageToSlot(slot, path, import);
        changed |= slot != before;
    }
    // The painted empty cells are taken or stale now: the next paint records them again.
    selection.emptyCells.clear();
    if (!changed)
        return {};
    // A drop stopped by a file it cannot use keeps the files placed before it, under the step
    // that each of them is.
    return SlotsChanged(stopped ? kUndoChange : kUndoDrop);
}

std::optional<FlashSettingKind> FlashSettingKindOf(int slotElement)
{
    if (IsPallatix4LockCode(slotElement))
        return FlashSettingKind::LockScreen;
    if (IsPallatix4IdleCode(slotElement))
        return FlashSettingKind::IdleWallpaper;
    return std::nullopt;
}
