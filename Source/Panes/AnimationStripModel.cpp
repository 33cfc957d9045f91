#include "Panes/AnimationStripModel.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixChrome.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Model/ProjectModel.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kPallatix3ShortcutCells = 3;
constexpr int kRssiCells = static_cast<int>(kPallatix3RssiIcons.size());
constexpr int kFirstRssiCell = 1;
constexpr int kFirstBatteryCell = 10;

constexpr const char* kFlashLockPreview = "flash_lockscreen_image.png";
constexpr const char* kFlashIdlePreview = "flash_idle_image.png";

enum class StripContent {
    None,
    Pallatix3Idle,
    MainMenuPage,
    Submenu,
    Pallatix3Etc,
    OrmoExport,
    Pallatix4Lock,
    Pallatix4Idle,
};

struct ContentRow {
    int firstCode;
    int lastCode;
    StripContent content;
    bool multiSlot;
};

constexpr ContentRow kPallatix3Content[] = {
    {1, 4, StripContent::Pallatix3Idle, true}, {5, 11, StripContent::MainMenuPage, true},
    {12, 12, StripContent::Submenu, false},    {18, 18, StripContent::Pallatix3Etc, false},
    {21, 21, StripContent::OrmoExport, false}, {23, 23, StripContent::OrmoExport, false},
};

constexpr ContentRow kPallatix4Content[] = {
    {1, 2, StripContent::Pallatix4Lock, true}, {3, 4, StripContent::Pallatix4Idle, true},
    {5, 11, StripContent::MainMenuPage, true}, {12, 12, StripContent::Submenu, false},
    {16, 16, StripContent::OrmoExport, false},
};

template <std::size_t N>
const ContentRow* FindContent(const ContentRow (&table)[N], int code)
{
    for (const ContentRow& row : table) {
        if (code >= row.firstCode && code <= row.lastCode)
            return &row;
    }
    return nullptr;
}

const ContentRow* ContentOf(ProjectType type, int code)
{
    if (IsPallatix3Family(type))
        return FindContent(kPallatix3Content, code);
    if (type == PROJECT_ORMO_2X)
        return FindContent(kPallatix4Content, code);
    return nullptr;
}

// Codes 5 and 6 show the first page, 7 to 11 the pages after it.
int PageOfCode(int code)
{
    return std::max(code - 6, 0);
}

int Number(std::string_view text)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(text), -9999, 99999));
}

SStripCell SlotCell(ImageSlotRecord& slot, int labelId = 0)
{
    SStripCell cell;
    cell.slot = &slot;
    cell.image = slot.src.Str();
    cell.name = cell.image;
    cell.labelId = labelId;
    return cell;
}

// A wallpaper that may be a Flash movie: the slot itself for an image, else the movie's still.
SStripCell WallpaperCell(bool isImage, ImageSlotRecord& imageSlot, const ImageSlotRecord& movie,
                         const char* moviePreview, int labelId)
{
    SStripCell cell = SlotCell(imageSlot, labelId);
    if (!isImage) {
        cell.image = movie.src.Empty() ? std::string() : moviePreview;
        cell.name = movie.src.Str();
    }
    return cell;
}

} // namespace

// ---- Paging

SMainMenuPaging SMainMenuPaging::Make(int pageSize, int itemCount)
{
    SMainMenuPaging paging;
    if (pageSize < 1 || itemCount < 1)
        return paging;
    paging.pageSize = pageSize;
    paging.itemCount = itemCount;
    paging.pageCount = std::min((itemCount + pageSize - 1) / pageSize, kMaxPages);
    return paging;
}

int SMainMenuPaging::ItemsOnPage(int page) const
{
    if (page < 0 || page >= pageCount)
        return 0;
    return std::clamp(itemCount - page * pageSize, 0, pageSize);
}

// ---- Geometry

bool SStripRect::Intersects(const SStripRect& other) const
{
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

SStripImagePlace FitImageInCell(int width, int height)
{
    constexpr int kBoxWidth = CAnimationStripModel::kCellWidth;
    constexpr int kBoxHeight = CAnimationStripModel::kCellHeight;
    constexpr int kTop = CAnimationStripModel::kCellTop;
    if (width <= 0 || height <= 0)
        return {};
    if (width < kBoxWidth && height < kBoxHeight)
        return {static_cast<double>((kBoxWidth - width) / 2), static_cast<double>(kTop + (kBoxHeight - height) / 2),
                static_cast<double>(width), static_cast<double>(height)};
    double scale = 0;
    if (width >= kBoxWidth && height < kBoxHeight)
        scale = 80.0 / width;
    else if (width < kBoxWidth)
        scale = 100.0 / height;
    else
        scale = width >= height ? 80.0 / width : 100.0 / height;
    const double w = width * scale;
    const double h = height * scale;
    // Positions land on whole pixels; the size keeps the scale's fraction.
    return {static_cast<double>(static_cast<int>((kBoxWidth - w) / 2)),
            static_cast<double>(static_cast<int>(kTop + (kBoxHeight - h) / 2)), w, h};
}

// ---- Binding and element entries

void CAnimationStripModel::Bind(const CProjectModel* project, SStripFrameValues frameValues)
{
    m_pProject = project;
    m_frameValues = std::move(frameValues);
    ClearContent();
    m_nElementCode = -1;
    m_nSlotElement = -1;
    m_selection.selected.clear();
    m_selection.current = 0;
    m_nAnchor = 0;
    m_nScrollPos = 0;
}

SStripRecords CAnimationStripModel::Records() const
{
    if (m_pProject == nullptr)
        return {};
    const OpenProjectRecords& open = m_pProject->Records();
    return {open.type,
            open.pNonTouchTheme,
            open.pNonTouchProject,
            open.pPallatix3Theme,
            open.pPallatix3Project,
            open.pPallatix4Theme,
            open.pPallatix4Project};
}

void CAnimationStripModel::ClearContent()
{
    m_pAnimObject = nullptr;
    m_bEditable = false;
    m_bMultiSlot = false;
    m_bNotAnimated = false;
}

void CAnimationStripModel::ShowNonTouchElement(int item, int code)
{
    ClearContent();
    m_nElementCode = code;
    m_selection.itemMode = true;
    NonTouchThemeRecord* theme = Records().pNonTouchTheme;
    NonTouchProjectRecord* project = Records().pNonTouchProject;
    if (Records().type != PROJECT_NONTOUCH || !theme || !project)
        return;
    NonTouchAnimObjectInfo& animations = project->AnimObjectInfo;
    NonTouchMenuIconAnimObj& menu = animations.MenuIconAnimObj;
    const std::string_view animated = ResourceString(kStringWordAnimated);
    // Ordered by position, the files hold the animations of the items in use only: an entry past
    // them would take edits that no save keeps.
    const int entries = CThemeCommon::IsMainMenuOrderedByApp(theme->MainMenuOrderingType.Text())
                            ? kMenuAnimListSize
                            : std::clamp(LeadingInt(menu.MainMenuNum.Text()), 0, kMenuAnimListSize);
    const bool menuItem = item >= 1 && item <= entries;
    // A background that is a still image has no frames to show, yet takes dropped files.
    const auto background = [&](const ShortField& type, AnimObjectHeader& anim) {
        if (type.Text() == animated)
            m_pAnimObject = &anim;
        else
            m_bNotAnimated = true;
    };
    switch (code) {
    case NonTouchCode::IdleBackground:
        background(theme->IdleBgType, animations.IdleBgAnimObj);
        break;
    case NonTouchCode::MainmenuBackground:
        background(theme->MainMenuBgType, animations.MainMenuBgAnimObj);
        break;
    case NonTouchCode::FocusBackgroundAnimation:
        m_pAnimObject = &menu.FocusBgAnimObj;
        break;
    case NonTouchCode::FocusMenuAnimation:
        m_pAnimObject = menuItem ? &menu.FocusMenuAnimObj[item - 1].anim : nullptr;
        break;
    case NonTouchCode::UnfocusMenuAnimation:
        m_pAnimObject = menuItem ? &menu.UnfocusMenuAnimObj[item - 1].anim : nullptr;
        break;
    default:
        break;
    }
    m_bEditable = m_pAnimObject != nullptr;
}

void CAnimationStripModel::ShowPallatix3Element(int code)
{
    const ContentRow* row = ContentOf(Records().type, code);
    ClearContent();
    m_bEditable = row != nullptr;
    m_bMultiSlot = row && row->multiSlot;
    m_nSubItem = 0;
    m_selection.current = 0;
    m_selection.itemMode = true;
    SelectCurrentItem(false);
    m_nScrollPos = 0;
    m_nSlotElement = m_nElementCode = code;
}

void CAnimationStripModel::ShowPallatix4Element(int code)
{
    ShowPallatix3Element(code); // the same steps over the family-3 table
}

void CAnimationStripModel::SelectSlotPallatix3(int item, int code)
{
    const bool page = IsPallatixMainmenuCode(code);
    int cell = -1;
    if (code == Pallatix3Code::Idle || code == Pallatix3Code::IdleWallpaper || code == Pallatix3Code::Etc ||
        code == Pallatix3Code::OrmoExport || code == Pallatix3Code::Images)
        cell = item;
    else if (code == Pallatix3Code::RssiIcon)
        cell = item + kFirstRssiCell;
    else if (code == Pallatix3Code::BatteryIcon)
        cell = item + kFirstBatteryCell;
    else if (page)
        cell = IsKel3() ? item - kPallatix3ShortcutCells : item;
    m_selection.current = cell;
    ScrollToCell(cell);
    m_nSubItem = page && IsKel3() ? item - kPallatix3ShortcutCells : item;
    SelectCurrentItem(false);
}

void CAnimationStripModel::SelectSlotPallatix4(int item, int code)
{
    const bool itemCell =
        (code >= Pallatix4Code::Lock && code <= Pallatix4Code::MainmenuLast) || code == Pallatix4Code::OrmoExport;
    const int cell = itemCell ? item : -1;
    m_selection.current = cell;
    ScrollToCell(cell);
    m_nSubItem = item;
    SelectCurrentItem(false);
}

void CAnimationStripModel::SelectFrame(std::string_view frameNumber)
{
    SFrameSelection selection = FrameSelection();
    if (!m_pAnimObject || !::SelectFrame(*m_pAnimObject, selection, frameNumber))
        return;
    const int moved = selection.current - m_selection.current;
    SetFrameSelection(selection);
    if (moved > 0 && m_nClientWidth / kCellPitch < FrameCount())
        m_nScrollPos = std::min(m_nScrollPos + kCellPitch * moved, ScrollExtent());
    else if (moved < 0)
        m_nScrollPos = std::max(m_nScrollPos + kCellPitch * moved, 0);
}

void CAnimationStripModel::SetFrameSelection(const SFrameSelection& selection)
{
    m_selection = selection;
    SetSelection(selection.selected);
}

// ---- Content

struct CAnimationStripModel::SContent {
    std::vector<SStripCell> cells;
    std::vector<int> separators;

    void Add(SStripCell cell) { cells.push_back(std::move(cell)); }
    void Separate() { separators.push_back(static_cast<int>(cells.size())); }
};

CAnimationStripModel::SContent CAnimationStripModel::BuildContent() const
{
    SContent content;
    if (!m_bEditable || m_bNotAnimated)
        return content;
    if (Records().type == PROJECT_NONTOUCH) {
        for (int i = 0; i < FrameCount(); ++i) {
            SStripCell cell;
            cell.frame = &m_pAnimObject->frames[static_cast<std::size_t>(i)];
            cell.image = cell.frame->image.src.Str();
            cell.name = cell.image;
            content.Add(std::move(cell));
        }
    } else if (Records().type == PROJECT_ORMO_2X) {
        AppendPallatix4Cells(content);
    } else {
        AppendPallatix3Cells(content);
    }
    return content;
}

void CAnimationStripModel::AppendPallatix3Cells(SContent& content) const
{
    Pallatix3ThemeRecord* theme = Records().pPallatix3Theme;
    Pallatix3ProjectRecord* project = Records().pPallatix3Project;
    const ContentRow* row = ContentOf(Records().type, m_nElementCode);
    if (!theme || !project || !row)
        return;
    switch (row->content) {
    case StripContent::Pallatix3Idle:
        content.Add(SlotCell(theme->IdleWallpaper, kStringIdleWallpaper));
        content.Separate();
        for (int i = 0; i < kRssiCells; ++i)
            content.Add(
                SlotCell(theme->*kPallatix3RssiIcons[static_cast<std::size_t>(i)], i == 0 ? kStringRssiIcon : 0));
        content.Separate();
        for (int i = 0; i < kBatteryIconCount; ++i)
            content.Add(SlotCell(theme->BatteryIcon[i], i == 0 ? kStringBatteryIcon : 0));
        break;
    case StripContent::MainMenuPage: {
        if (!IsKel3()) {
            for (int i = 0; i < kPallatix3ShortcutCells; ++i)
                content.Add(SlotCell(theme->MainMenuIcon[i], i == 0 ? kStringPallatix3Shortcuts : 0));
            content.Separate();
        }
        const SMainMenuPaging paging = Paging();
        const int page = PageOfCode(m_nElementCode);
        const int first = kPallatix3ShortcutCells + page * paging.pageSize;
        for (int j = 0; j < paging.ItemsOnPage(page) && first + j < kMainMenuIconCount; ++j)
            content.Add(SlotCell(theme->MainMenuIcon[first + j], j == 0 ? kStringMainmenuPages + page : 0));
        break;
    }
    case StripContent::Pallatix3Etc:
        content.Add(SlotCell(theme->ThumbnailImage, kStringThumbnailImage));
        content.Separate();
        content.Add(SlotCell(theme->PreviewImage, kStringPreviewImage));
        break;
    case StripContent::OrmoExport:
        AppendOrmoExportCells(content, project->ORMOExportInfo);
        break;
    default:
        break;
    }
}

void CAnimationStripModel::AppendOrmoExportCells(SContent& content, OrmoExportInfoRecord& exportInfo)
{
    content.Add(SlotCell(exportInfo.MainmenuIcon, kStringMainmenuIcon));
    content.Separate();
    content.Add(SlotCell(exportInfo.LaunchImage, kStringLaunchImage));
}

void CAnimationStripModel::RecordWallpaperImage() const
{
    Pallatix4ThemeRecord* theme = Records().pPallatix4Theme;
    Pallatix4ProjectRecord* project = Records().pPallatix4Project;
    const ContentRow* row = ContentOf(Records().type, m_nElementCode);
    if (Records().type != PROJECT_ORMO_2X || !theme || !project || !row)
        return;
    const auto record = [](const ShortField& type, const ImageSlotRecord& shown, ImageSlotRecord& kept) {
        if (!EqualsNoCase(type.Text(), "image"))
            return;
        kept.src = shown.src;
        kept.width = shown.width;
        kept.height = shown.height;
    };
    Pallatix4TargetInfo& target = project->TargetInfo;
    if (row->content == StripContent::Pallatix4Lock)
        record(target.LockScreenInfo.type, theme->LockWallpaper, target.LockScreenInfo.LockWallpaperImage);
    else if (row->content == StripContent::Pallatix4Idle)
        record(target.IdleWallpaperInfo.type, theme->IdleWallpaper, target.IdleWallpaperInfo.IdleWallpaperImage);
}

void CAnimationStripModel::AppendPallatix4Cells(SContent& content) const
{
    Pallatix4ThemeRecord* theme = Records().pPallatix4Theme;
    Pallatix4ProjectRecord* project = Records().pPallatix4Project;
    const ContentRow* row = ContentOf(Records().type, m_nElementCode);
    if (!theme || !project || !row)
        return;
    const Pallatix4TargetInfo& target = project->TargetInfo;
    switch (row->content) {
    case StripContent::Pallatix4Lock: {
        const bool image = EqualsNoCase(target.LockScreenInfo.type.Text(), "image");
        content.Add(
            WallpaperCell(image, theme->LockWallpaper, theme->LockScreen, kFlashLockPreview, kStringLockScreen));
        if (!image && theme->LockScreen.src.Empty())
            content.Separate();
        break;
    }
    case StripContent::Pallatix4Idle: {
        const bool image = EqualsNoCase(target.IdleWallpaperInfo.type.Text(), "image");
        content.Add(
            WallpaperCell(image, theme->IdleWallpaper, theme->IdleWallpaper, kFlashIdlePreview, kStringIdleWallpaper));
        break;
    }
    case StripContent::MainMenuPage: {
        const std::vector<int>& dock = m_frameValues.dockEntries;
        for (std::size_t i = 0; i < dock.size(); ++i) {
            if (dock[i] >= 0 && dock[i] < kMainMenuIconCount)
                content.Add(SlotCell(theme->MainMenuIcon[dock[i]], i == 0 ? kStringPallatix4Shortcuts : 0));
        }
        content.Separate();
        const std::vector<int>& pageEntries = m_frameValues.pageEntries;
        const SMainMenuPaging paging = Paging();
        const int page = PageOfCode(m_nElementCode);
        for (int j = 0; j < paging.ItemsOnPage(page); ++j) {
            const int slot = pageEntries[static_cast<std::size_t>(page * paging.pageSize + j)];
            if (slot >= 0 && slot < kMainMenuIconCount)
                content.Add(SlotCell(theme->MainMenuIcon[slot], j == 0 ? kStringMainmenuPages + page : 0));
        }
        break;
    }
    case StripContent::OrmoExport:
        AppendOrmoExportCells(content, project->ORMOExportInfo);
        break;
    default:
        break;
    }
}

std::vector<SStripCell> CAnimationStripModel::Cells() const
{
    return BuildContent().cells;
}

int CAnimationStripModel::CellCount() const
{
    return static_cast<int>(BuildContent().cells.size());
}

std::vector<int> CAnimationStripModel::Separators() const
{
    return BuildContent().separators;
}

ImageSlotRecord* CAnimationStripModel::GetCellSlot(int cell) const
{
    const std::vector<SStripCell> cells = Cells();
    return cell >= 0 && cell < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(cell)].slot : nullptr;
}

std::vector<int> CAnimationStripModel::EmptyCells() const
{
    std::vector<int> empty;
    const std::vector<SStripCell> cells = Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].slot && cells[i].slot->src.Empty())
            empty.push_back(static_cast<int>(i));
    }
    return empty;
}

int CAnimationStripModel::FrameCount() const
{
    return m_pAnimObject ? ::FrameCount(*m_pAnimObject) : 0;
}

bool CAnimationStripModel::IsKel3() const
{
    const bool pallatix3 = IsPallatix3Family(Records().type);
    return pallatix3 && Records().pPallatix3Project &&
           CThemeCommon::GetPallatixPlatformIndex(Records().pPallatix3Project->TargetInfo.Platform.Text()) ==
               kPallatixKel3;
}

int CAnimationStripModel::ItemOfCell(int cell) const
{
    const bool page = IsPallatixMainmenuCode(m_nElementCode);
    return page && IsKel3() ? cell + kPallatix3ShortcutCells : cell;
}

SMainMenuPaging CAnimationStripModel::Paging() const
{
    const int lastItem = m_frameValues.lastMainMenuItem;
    if (Records().type == PROJECT_ORMO_2X && Records().pPallatix4Project) {
        const int pageSize = Number(Records().pPallatix4Project->TargetInfo.MainmenuInfo.MainmenuNum.Text());
        const int lastFixed = static_cast<int>(m_frameValues.dockEntries.size()) - 1;
        const int items = std::min(lastItem - lastFixed, static_cast<int>(m_frameValues.pageEntries.size()));
        return SMainMenuPaging::Make(pageSize, items);
    }
    if (Records().pPallatix3Project && Records().type != PROJECT_NONTOUCH) {
        const int pageSize = Number(Records().pPallatix3Project->TargetInfo.MainmenuInfo.MainmenuNum.Text());
        return SMainMenuPaging::Make(pageSize, lastItem - kPallatix3ShortcutCells);
    }
    return {};
}

// ---- Queries

bool CAnimationStripModel::AcceptsDrops() const
{
    if (Records().type == PROJECT_NONTOUCH)
        return m_bEditable || m_bNotAnimated;
    return Records().type == PROJECT_ORMO_2X || m_nElementCode != Pallatix3Code::Etc;
}

bool CAnimationStripModel::IsFlashBackground() const
{
    const Pallatix4ProjectRecord* project = Records().pPallatix4Project;
    if (Records().type != PROJECT_ORMO_2X || !project)
        return false;
    if (IsPallatix4LockCode(m_nSlotElement))
        return EqualsNoCase(project->TargetInfo.LockScreenInfo.type.Text(), "flash");
    if (IsPallatix4IdleCode(m_nSlotElement))
        return EqualsNoCase(project->TargetInfo.IdleWallpaperInfo.type.Text(), "flash");
    return false;
}

ImageSlotRecord* CAnimationStripModel::FindEmptySlot() const
{
    ImageSlotRecord* slot = nullptr;
    if (Records().type == PROJECT_ORMO_2X)
        slot = FindEmptySlotPallatix4();
    else if (Records().type != PROJECT_NONTOUCH)
        slot = FindEmptySlotPallatix3();
    return slot && slot->src.Empty() ? slot : nullptr;
}

ImageSlotRecord* CAnimationStripModel::FindEmptySlotPallatix3() const
{
    Pallatix3ThemeRecord* theme = Records().pPallatix3Theme;
    if (!theme)
        return nullptr;
    const int item = m_nSubItem;
    switch (m_nSlotElement) {
    case Pallatix3Code::Idle:
    case Pallatix3Code::IdleWallpaper:
        return item == 0 ? &theme->IdleWallpaper : nullptr;
    case Pallatix3Code::RssiIcon:
        return item >= 0 && item < kRssiCells ? &(theme->*kPallatix3RssiIcons[static_cast<std::size_t>(item)])
                                              : nullptr;
    case Pallatix3Code::BatteryIcon:
        return item >= 0 && item < kBatteryIconCount ? &theme->BatteryIcon[item] : nullptr;
    case Pallatix3Code::MainmenuFirst:
        // The first page's cells show the slots from the first on (after the shortcuts on
        // "KEL3", whose pages hide them): the selected cell's own slot.
        return GetCellSlot(m_selection.current);
    default:
        return IsPallatixMainmenuPageCode(m_nSlotElement) ? GetCellSlot(m_selection.current) : nullptr;
    }
}

ImageSlotRecord* CAnimationStripModel::FindEmptySlotPallatix4() const
{
    Pallatix4ThemeRecord* theme = Records().pPallatix4Theme;
    const Pallatix4ProjectRecord* project = Records().pPallatix4Project;
    if (!theme || !project)
        return nullptr;
    switch (m_nSlotElement) {
    case Pallatix4Code::Lock:
    case Pallatix4Code::LockScreen:
        return IsFlashBackground() ? &theme->LockScreen : &theme->LockWallpaper;
    case Pallatix4Code::Idle:
    case Pallatix4Code::IdleWallpaper:
        return &theme->IdleWallpaper;
    case Pallatix4Code::MainmenuFirst: {
        const int pageSize = std::min(Number(project->TargetInfo.MainmenuInfo.MainmenuNum.Text()), kMainMenuIconCount);
        for (int i = 0; i < pageSize; ++i) {
            if (theme->MainMenuIcon[i].src.Empty())
                return &theme->MainMenuIcon[i];
        }
        return nullptr;
    }
    default:
        return IsPallatixMainmenuPageCode(m_nSlotElement) ? GetCellSlot(m_selection.current) : nullptr;
    }
}

// ---- Selection

void CAnimationStripModel::SetSelection(std::vector<int> cells)
{
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    m_selection.selected = std::move(cells);
}

bool CAnimationStripModel::IsSelected(int cell) const
{
    return std::binary_search(m_selection.selected.begin(), m_selection.selected.end(), cell);
}

void CAnimationStripModel::SelectCurrentItem(bool clearAll, bool control)
{
    if (!m_selection.itemMode || clearAll || !control)
        m_selection.selected.clear();
    if (!m_selection.itemMode || m_selection.current < 0)
        return;
    const auto found = std::lower_bound(m_selection.selected.begin(), m_selection.selected.end(), m_selection.current);
    if (found != m_selection.selected.end() && *found == m_selection.current)
        m_selection.selected.erase(found);
    else
        m_selection.selected.insert(found, m_selection.current);
}

void CAnimationStripModel::SelectRange(int cell)
{
    m_selection.selected.clear();
    for (int i = std::min(m_nAnchor, cell); i <= std::max(m_nAnchor, cell); ++i)
        m_selection.selected.push_back(i);
}

void CAnimationStripModel::SelectInRectangle(int x1, int y1, int x2, int y2)
{
    const SStripRect band {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    m_selection.selected.clear();
    const int count = Records().type == PROJECT_NONTOUCH ? FrameCount() : CellCount();
    bool touched = false;
    for (int i = 0; i < count; ++i) {
        SStripRect cell = CellRect(i);
        cell.x -= m_nScrollPos;
        if (band.width > 0 && band.height > 0 && cell.Intersects(band)) {
            m_selection.selected.push_back(i);
            m_selection.current = i;
            touched = true;
        }
    }
    if (!touched)
        SelectCurrentItem(false);
}

void CAnimationStripModel::RetargetIdleGroup(int cell)
{
    if (cell < kFirstRssiCell) {
        m_nSlotElement = 2;
        m_nSubItem = 0;
    } else if (cell < kFirstBatteryCell) {
        m_nSlotElement = 3;
        m_nSubItem = cell - kFirstRssiCell;
    } else if (cell < kFirstBatteryCell + kBatteryIconCount) {
        m_nSlotElement = 4;
        m_nSubItem = cell - kFirstBatteryCell;
    }
}

// ---- Geometry and scrolling

void CAnimationStripModel::SetClientWidth(int width)
{
    m_nClientWidth = std::max(width, 0);
    SetScrollPos(m_nScrollPos);
}

void CAnimationStripModel::SetScrollPos(int pos)
{
    m_nScrollPos = std::clamp(pos, 0, ScrollExtent());
}

int CAnimationStripModel::ScrollExtent() const
{
    const int count = Records().type == PROJECT_NONTOUCH ? FrameCount() : CellCount();
    if (count == 0)
        return 0;
    return std::max(kCellLeft + kCellPitch * count - m_nClientWidth, 0);
}

SStripRect CAnimationStripModel::CellRect(int cell)
{
    return {kCellLeft + kCellPitch * cell, kCellTop, kCellWidth, kCellHeight};
}

SStripRect CAnimationStripModel::GapRect(int gap)
{
    return {kCellLeft + kCellPitch * gap - 8, kCellTop, 6, kCellHeight};
}

int CAnimationStripModel::CellAt(int x, int y) const
{
    const int count = Records().type == PROJECT_NONTOUCH ? FrameCount() : CellCount();
    for (int i = 0; i < count; ++i) {
        if (CellRect(i).Contains(x + m_nScrollPos, y))
            return i;
    }
    return -1;
}

int CAnimationStripModel::GapAt(int x, int y) const
{
    if (Records().type != PROJECT_NONTOUCH)
        return -1;
    // One gap before every frame and one after the last.
    for (int i = 0; i <= FrameCount(); ++i) {
        if (GapRect(i).Contains(x + m_nScrollPos, y))
            return i;
    }
    return -1;
}

void CAnimationStripModel::ScrollToCell(int cell)
{
    if (cell < 0)
        return;
    const int extent = ScrollExtent();
    int pos = cell * kCellPitch;
    if (extent > 0)
        pos = std::min(pos, extent);
    pos = std::max(pos, 0);
    const bool visible = pos >= m_nScrollPos && pos <= m_nScrollPos + m_nClientWidth;
    if (!visible || pos == extent)
        m_nScrollPos = std::clamp(pos, 0, extent);
}
