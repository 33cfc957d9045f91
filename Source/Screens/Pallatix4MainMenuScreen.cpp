#include "Screens/Pallatix4MainMenuScreen.h"

#include "Data/FrameSharedValues.h"
#include "Data/ThemeElementCode.h"

#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kStripAlpha = 0.3f;

std::string PageImageName(int page)
{
    char name[32];
    std::snprintf(name, sizeof name, "MainMenuPage%02d.png", page + 1);
    return name;
}

} // namespace

CPallatix4MainMenuScreen::CPallatix4MainMenuScreen()
{
    m_pages.gap = 37;
}

int CPallatix4MainMenuScreen::DockCount() const
{
    return static_cast<int>(DockEntries().size());
}

void CPallatix4MainMenuScreen::RecordDock()
{
    BindChrome(m_Chrome, PallatixStatusScreen::MainMenu);
    m_Chrome.DrawPallatix4ShortcutIcons(DockEntries(), true, true, CPainter(nullptr, m_strImageFolder, 0, 0));
}

PixelSize CPallatix4MainMenuScreen::IconBox() const
{
    const SizeRecord& size = m_pProjectRecord->TargetInfo.MainmenuInfo.MenuIconSize;
    return {Number(size.width), Number(size.height)};
}

ThemeFont CPallatix4MainMenuScreen::TitleFont() const
{
    return CThemeCommon::ParseProjectFont(m_pProjectRecord->TargetInfo.MainmenuInfo.MainmenuTitleFont);
}

bool CPallatix4MainMenuScreen::HasMyApplication() const
{
    const OrmoExportInfoRecord& ormo = m_pProjectRecord->ORMOExportInfo;
    return NamesFile(ormo.MainmenuIcon) && NamesFile(ormo.LaunchImage);
}

ThemeRect CPallatix4MainMenuScreen::IconRect(int position) const
{
    const ThemePoint at = m_iconPositions[std::clamp(position, 0, kMaxIconsPerPage - 1)];
    const PixelSize box = IconBox();
    return {at.x, at.y, box.width, box.height};
}

MenuPages CPallatix4MainMenuScreen::Layout()
{
    m_icons.clear();
    if (const MainMenuLayout* layout = FrameLayout()) {
        for (int i = 0; i < kMainMenuIconCount && static_cast<int>(m_icons.size()) < kMenuPageIconLimit; ++i) {
            if ((*layout)[i] != MENU_ENTRY_PAGE)
                continue;
            const ImageSlotRecord& icon = m_pThemeRecord->MainMenuIcon[i];
            m_icons.push_back({CThemeCommon::GetImageRecordName(icon), CThemeCommon::GetImageRecordSize(icon), i});
        }
    }
    const PallatixMainmenuInfo& menu = m_pProjectRecord->TargetInfo.MainmenuInfo;
    for (int i = 0; i < kMaxIconsPerPage; ++i)
        m_iconPositions[i] = CThemeCommon::ParsePosition(menu.MenuIconPos[i]);
    m_pages = ComputeMenuPages(static_cast<int>(m_icons.size()), Number(menu.MainmenuNum), LcdSize());
    // A page left over from a project with more pages would name no page image.
    m_nCurrentPage = std::min(m_nCurrentPage, m_pages.pageCount - 1);
    return m_pages;
}

std::string CPallatix4MainMenuScreen::SlotImageName(int slot) const
{
    if (slot == 0)
        return PageImageName(m_nCurrentPage);
    return PageImageName(slot <= m_nCurrentPage ? slot - 1 : slot);
}

bool CPallatix4MainMenuScreen::SelectPageByImageName(std::string_view name)
{
    for (int page = 0; page < kMenuPageSlots; ++page) {
        if (PageImageName(page) == name) {
            m_nCurrentPage = page;
            return true;
        }
    }
    return false;
}

void CPallatix4MainMenuScreen::SelectPageByComponent(int code)
{
    if (code >= Pallatix4Code::Mainmenu && code <= Pallatix4Code::MainmenuLast)
        SelectPageByImageName(PageImageName(code - Pallatix4Code::Mainmenu));
}

void CPallatix4MainMenuScreen::LoadScreen(CPainter&)
{
    Layout();
}

void CPallatix4MainMenuScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    switch (purpose) {
    case DrawPurpose::Canvas:
        DrawCanvas(painter);
        break;
    case DrawPurpose::Preview:
        DrawPage(painter, 0, true);
        break;
    case DrawPurpose::Emulator:
        DrawEmulator(painter);
        break;
    }
}

void CPallatix4MainMenuScreen::DrawCanvas(CPainter& painter)
{
    const MenuPages& pages = m_pages;
    // With two pages the other page lies left of the current one; slot 0 is covered by it.
    for (int slot = pages.pageCount == 2 ? 1 : 0; slot < pages.pageCount; ++slot) {
        ColorMatrix faded = painter.GetColorMatrix();
        faded[3][3] = kStripAlpha;
        painter.SetColorMatrix(faded);
        painter.DrawImageStretched(SlotImageName(slot), pages.stripSlots[slot].x, pages.stripSlots[slot].y,
                                   pages.stripWidth, pages.stripHeight);
    }
    painter.DrawImage(SlotImageName(0), 0, 0);
    DrawIconFocus(painter);
    RecordDock();
    m_Chrome.DrawPallatix4ShortcutFocus(painter);
}

void CPallatix4MainMenuScreen::DrawIconFocus(CPainter& painter) const
{
    if (m_nSelectedIcon < 0)
        return;
    const ThemeRect box = IconRect(m_nSelectedIcon % m_pages.iconsPerPage);
    const ThemeFont font = TitleFont();
    painter.SetPen(font.color, 1.0f);
    painter.DrawThinRect(box.x, box.y, box.width, box.height);
    painter.SetFont("", 0, font.color, kFontStyleNormal);
    painter.DrawLabel(std::to_string(m_nSelectedIcon + DockCount() + 1), box.x, box.y - 12);
}

ScreenHit CPallatix4MainMenuScreen::QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const
{
    if (!IsBound())
        return {.nNumber = -1, .bKeeps = true};
    // The layout and the dock come from the records; a copy is laid out so that the canvas's own
    // stay as its last draw left them.
    CPallatix4MainMenuScreen laidOut = *this;
    const MenuPages pages = laidOut.Layout();
    // The view tests both the press and the release; a strip click on the release would pick
    // the page that the press has just moved under the pointer.
    if (mode != HitMode::Press)
        return {.nNumber = laidOut.m_nCurrentPage + Pallatix4Code::Mainmenu, .bKeeps = true};
    return laidOut.FindPressed(pages, point, zoom);
}

ScreenHit CPallatix4MainMenuScreen::FindPressed(const MenuPages& pages, ThemePoint point, CanvasZoom zoom)
{
    ScreenHit hit {.nNumber = m_nCurrentPage + Pallatix4Code::Mainmenu};
    const auto holds = [&](const ThemeRect& r) {
        return CThemeCommon::HitTestRect(zoom, point.x, point.y, r.x, r.y, r.width, r.height);
    };
    const PixelSize lcd = LcdSize();
    if (holds({0, 0, lcd.width, lcd.height})) {
        hit.bBackground = true;
        const int first = m_nCurrentPage * pages.iconsPerPage;
        const int last = std::min(first + pages.iconsPerPage, pages.iconCount);
        for (int icon = first; icon < last; ++icon) {
            if (holds(IconRect(icon - first))) {
                hit.nTarget = icon;
                return hit;
            }
        }
        RecordDock();
        hit.nPart = m_Chrome.HitTestPallatix4ShortcutIcon(zoom, point.x, point.y);
        return hit;
    }
    for (int slot = 0; slot < pages.pageCount; ++slot) {
        const MenuPageSlot& at = pages.stripSlots[slot];
        if (holds({at.x, at.y, pages.stripWidth, pages.stripHeight})) {
            const std::string name = SlotImageName(slot);
            for (int page = 0; page < kMenuPageSlots; ++page) {
                if (PageImageName(page) == name) {
                    hit.nScreen = page;
                    hit.nNumber = page + Pallatix4Code::Mainmenu;
                }
            }
            break;
        }
    }
    return hit;
}

int CPallatix4MainMenuScreen::Choose(const ScreenHit& hit)
{
    if (!IsBound())
        return -1;
    Layout();
    if (hit.bKeeps)
        return m_nCurrentPage + Pallatix4Code::Mainmenu;
    if (hit.nTarget >= 0) {
        m_nSelectedIcon = hit.nTarget;
        m_Chrome.SelectPallatix4ShortcutIcon(kPallatixSelectNone, 0);
    } else if (hit.bBackground) {
        RecordDock();
        m_Chrome.m_nDockSelection = hit.nPart;
        if (hit.nPart != kPallatixSelectNone)
            m_nSelectedIcon = -1;
    } else if (hit.nScreen >= 0) {
        SelectPageByImageName(PageImageName(hit.nScreen));
    }
    return m_nCurrentPage + Pallatix4Code::Mainmenu;
}

int CPallatix4MainMenuScreen::SelectComponent(const ElementChoice& choice)
{
    if (!IsBound())
        return 0;
    const MenuPages pages = Layout();
    const int code = choice.nCode;
    m_Chrome.SelectPallatix4ShortcutIcon(kPallatixSelectNone, 0);
    if (code == -1) {
        m_nSelectedIcon = -1;
        m_nCurrentPage = 0;
        return GetSelectedComponent();
    }
    if (code < Pallatix4Code::MainmenuFirst || code > Pallatix4Code::MainmenuLast)
        return GetSelectedComponent();
    SelectPageByComponent(code);
    if (choice.nItem == -1)
        return GetSelectedComponent();
    const int dock = DockCount();
    if (choice.nItem < dock) {
        // The last fixed entry is drawn in the place of the one before it.
        m_Chrome.SelectPallatix4ShortcutIcon(code, choice.nItem == dock - 1 ? dock - 2 : choice.nItem);
        m_nSelectedIcon = -1;
    } else {
        // An item past the last page icon selects the last one, so that no missing icon is framed.
        const int icon = pages.iconsPerPage * m_nCurrentPage - dock + choice.nItem;
        m_nSelectedIcon = pages.iconCount == 0 ? -1 : std::min(icon, pages.iconCount - 1);
    }
    return GetSelectedComponent();
}

int CPallatix4MainMenuScreen::GetSelectedComponent() const
{
    if (m_nSelectedIcon >= 0)
        return DockCount() + m_nSelectedIcon % m_pages.iconsPerPage;
    return m_Chrome.m_nDockSelection == kPallatixSelectNone ? 0 : m_Chrome.m_nDockSelection;
}

ThemeBounds CPallatix4MainMenuScreen::ContentExtent()
{
    if (!IsBound())
        return {};
    const MenuPages pages = Layout();
    const PixelSize lcd = LcdSize();
    // Every page of the strip with a gap around it, and the current page at full size: a span
    // counted from the leftmost slot alone would cut the current page with two pages and the
    // right-hand page with three.
    ThemeBounds bounds {0, 0, lcd.width, lcd.height};
    for (int slot = 0; slot < pages.pageCount; ++slot) {
        bounds.left = std::min(bounds.left, pages.stripSlots[slot].x - pages.gap);
        bounds.right = std::max(bounds.right, pages.stripSlots[slot].x + pages.stripWidth + pages.gap);
    }
    return bounds;
}
