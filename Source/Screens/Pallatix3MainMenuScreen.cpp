#include "Screens/Pallatix3MainMenuScreen.h"

#include "Data/ThemeElementCode.h"
#include "Platform/FixedField.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

namespace {

constexpr float kStripOpacity = 0.3f;
constexpr const char* kIconTop = "Mainmenu_Icon_top_BG.png";
constexpr const char* kIconBottom = "Mainmenu_Icon_bottom_BG.png";

// Entries of Pallatix3ThemeRecord::Style of the "KEL3" main menu.
constexpr int kStylePressedBase = 22;   // Style_B111
constexpr int kStyleIconTop = 23;       // Style_B112L1
constexpr int kStyleIconBottom = 24;    // Style_B112L2
constexpr int kStylePressedTop = 25;    // Style_B113L1
constexpr int kStylePressedBottom = 26; // Style_B113L2
constexpr int kStyleIconTitle = 29;     // Style_B116L1

// Page-bar elements of the first icon of a page (component id - 22).
constexpr int kElementIconTop = 1;
constexpr int kElementIconBottom = 2;
constexpr int kElementPressedTop = 3;
constexpr int kElementPressedBottom = 4;
constexpr int kElementBackground = 0;
constexpr int kElementFirstTitle = 7;

// Slot x positions in strides of strip page and gap from the anchor, for 1 to 6 pages; slots a
// count does not use are at (0, 0).
struct SlotRow {
    int used;
    int stride[kMainMenuPageSlots];
};

constexpr SlotRow kSlotRows[] = {
    {1, {0, 0, 0, 0, 0, 0}},  {2, {0, -1, 0, 0, 0, 0}},  {3, {0, -1, 1, 0, 0, 0}},
    {4, {0, -1, 1, 2, 0, 0}}, {5, {0, -2, -1, 1, 2, 0}}, {6, {0, -2, -1, 1, 2, 3}},
};

} // namespace

CPallatix3MainMenuScreen::CPallatix3MainMenuScreen()
{
    ResetPageImageNames();
}

void CPallatix3MainMenuScreen::SetEntryCount(int entries)
{
    m_nEntries = std::clamp(entries, kMainMenuShortcutEntries, kMainMenuMaxEntries);
}

std::string CPallatix3MainMenuScreen::PageImageName(int pageNumber)
{
    char name[32];
    std::snprintf(name, sizeof name, "MainMenuPage%02d.png", pageNumber);
    return name;
}

void CPallatix3MainMenuScreen::ResetPageImageNames()
{
    for (int i = 0; i < kMainMenuPageSlots; ++i)
        m_Slots[i].image = PageImageName(i + 1);
}

ThemeColor CPallatix3MainMenuScreen::StyleOf(int index) const
{
    return CThemeCommon::ParseColorStyleRecord(m_pThemeRecord->Style[index]);
}

ThemeFont CPallatix3MainMenuScreen::TitleFont() const
{
    return CThemeCommon::ParseProjectFont(m_pProjectRecord->TargetInfo.MainmenuInfo.MainmenuTitleFont);
}

void CPallatix3MainMenuScreen::Layout()
{
    m_lcd = LcdSize();
    if (!IsBound())
        return;
    const PallatixMainmenuInfo& menu = m_pProjectRecord->TargetInfo.MainmenuInfo;
    const int icons = m_nEntries - kMainMenuShortcutEntries;
    for (int k = 0; k < kMainMenuIconList; ++k) {
        const ImageSlotRecord& record = m_pThemeRecord->MainMenuIcon[k + kMainMenuShortcutEntries];
        const PixelSize size = CThemeCommon::GetImageRecordSize(record);
        m_Icons[k] =
            k < icons ? IconEntry {CThemeCommon::GetImageRecordName(record), size.width, size.height} : IconEntry {};
    }
    for (int i = 0; i < kMenuIconPositions; ++i)
        m_IconPositions[i] = CThemeCommon::ParsePosition(menu.MenuIconPos[i]);
    m_box = CThemeCommon::ParseSize(menu.MenuIconSize);
    BindChrome(m_Chrome, PallatixStatusScreen::MainMenu);
    m_background = CThemeCommon::ParseColorStyleRecord(m_pProjectRecord->TargetInfo.BackgroundColorInfo);

    // The count divides the icons and indexes the sixteen positions; the pages fill six slots.
    m_nIconsPerPage =
        static_cast<int>(std::clamp<long>(LeadingDecimal(menu.MainmenuNum.Text()), 1, kMenuIconPositions));
    m_nLastPageCount = icons % m_nIconsPerPage;
    m_nPageCount = std::clamp((icons + m_nIconsPerPage - 1) / m_nIconsPerPage, 1, kMainMenuPageSlots);
    if (icons > m_nPageCount * m_nIconsPerPage)
        m_nLastPageCount = 0; // the pages that do not fit are not shown; the last one shown is full
    m_nCurrentPage = std::min(m_nCurrentPage, m_nPageCount - 1);

    const int W = m_lcd.width;
    const int H = m_lcd.height;
    m_nStripWidth = static_cast<int>(W * 0.6);
    m_nStripHeight = static_cast<int>(H * 0.6);
    m_nStripGap = static_cast<int>(static_cast<float>(W / 480.0) * 100);
    const bool centred = m_nPageCount == 3 || m_nPageCount == 5;
    const ThemePoint anchor {centred ? (W - m_nStripWidth) / 2 : (W - m_nStripGap) / 2 - m_nStripWidth,
                             (H - m_nStripHeight) / 2};
    const int stride = m_nStripGap + m_nStripWidth;
    const SlotRow& row = kSlotRows[m_nPageCount - 1];
    for (int i = 0; i < kMainMenuPageSlots; ++i)
        m_Slots[i].position = i < row.used ? ThemePoint {anchor.x + row.stride[i] * stride, anchor.y} : ThemePoint {};
}

int CPallatix3MainMenuScreen::GetIconsOnPage(int page) const
{
    if (page < 0 || page >= m_nPageCount)
        return 0;
    return page == m_nPageCount - 1 && m_nLastPageCount != 0 ? m_nLastPageCount : m_nIconsPerPage;
}

ThemeBounds CPallatix3MainMenuScreen::GetScreenRect() const
{
    const int left = m_Slots[m_nPageCount > 1 ? 1 : 0].position.x;
    return {left - m_nStripGap, 0, left + m_nPageCount * (m_nStripWidth + m_nStripGap), m_lcd.height};
}

void CPallatix3MainMenuScreen::DrawBackground(CPainter& painter, CThemeCommon& chrome) const
{
    DrawTintedBackground(painter, m_background.color, m_background.opacity);
    if (!IsKel3())
        return;
    const PixelSize size = painter.GetImageSize(kPallatixBackgroundImage);
    chrome.m_rcPageBarElements[kElementBackground] = {0, 0, size.width, size.height};
}

void CPallatix3MainMenuScreen::DrawTitle(CPainter& painter, int entry, ThemePoint position, const ThemeFont& font,
                                         int below, ThemeRect* drawn) const
{
    const std::string_view title = ResourceString(kStringPallatix3AppNames + entry);
    CThemeCommon::SetThemeTextFont(painter, font);
    const PixelSize text = painter.MeasureText(title);
    const int x = position.x + (m_box.width - text.width) / 2;
    const int y = position.y + m_box.height + below;
    CThemeCommon::SetThemeTextFont(painter, font);
    painter.DrawText(title, x, y);
    if (drawn)
        *drawn = {x, y, text.width, text.height};
}

void CPallatix3MainMenuScreen::DrawPageIcons(int page, bool titles, CPainter& painter, CThemeCommon& chrome) const
{
    const int platform = PlatformIndex();
    const bool kel3 = platform == kPallatixKel3;
    const int first = m_nIconsPerPage * page + kMainMenuShortcutEntries;
    const int end = std::min(first + m_nIconsPerPage, m_nEntries);
    ThemeFont font = TitleFont();
    if (kel3) {
        const ThemeColor style = StyleOf(kStyleIconTitle);
        font.color = style.color;
        font.opacity = style.opacity;
    }
    const ThemeColor top = StyleOf(kStyleIconTop);
    const ThemeColor bottom = StyleOf(kStyleIconBottom);
    for (int e = first; e < end; ++e) {
        const ThemePoint pos = m_IconPositions[e - first];
        const IconEntry& icon = m_Icons[e - kMainMenuShortcutEntries];
        const ThemePoint centred {pos.x + (m_box.width - icon.width) / 2, pos.y + (m_box.height - icon.height) / 2};
        if (platform == kPallatixKel1) {
            painter.DrawImage(icon.name, centred.x, centred.y);
        } else if (platform == kPallatixKel2) {
            painter.DrawImageStretched(icon.name, pos.x, pos.y, m_box.width, m_box.height);
        } else if (kel3) {
            painter.DrawImageTinted(kIconTop, top.color & 0x00FFFFFFu, top.opacity, pos.x - 14, pos.y - 3);
            painter.DrawImageTinted(kIconBottom, bottom.color & 0x00FFFFFFu, bottom.opacity, pos.x - 14, pos.y + 47);
            painter.DrawImage(icon.name, centred.x, centred.y);
            if (e == first) {
                const PixelSize t = painter.GetImageSize(kIconTop);
                const PixelSize b = painter.GetImageSize(kIconBottom);
                auto& rects = chrome.m_rcPageBarElements;
                rects[kElementIconTop] = rects[kElementPressedTop] = {pos.x - 14, pos.y - 3, t.width, t.height};
                rects[kElementIconBottom] = rects[kElementPressedBottom] = {pos.x - 14, pos.y + 47, b.width, b.height};
            }
        }
        if (titles)
            DrawTitle(painter, e, pos, font, kel3 ? 4 : 1,
                      kel3 && e == first ? &chrome.m_rcPageBarElements[kElementFirstTitle] : nullptr);
    }
}

void CPallatix3MainMenuScreen::DrawPage(int page, bool titles, CPainter& painter)
{
    // The page files must not depend on what the canvas selected, so they are drawn with a
    // chrome of their own; the canvas chrome takes the rectangles it recorded.
    CThemeCommon chrome;
    BindChrome(chrome, PallatixStatusScreen::MainMenu);
    DrawBackground(painter, chrome);
    DrawPageIcons(page, titles, painter, chrome);
    chrome.DrawPallatix3StatusBar(painter, true);
    if (IsKel3()) {
        chrome.DrawPallatix3MainMenuPageBar(page, m_nPageCount, false, painter);
        chrome.DrawPallatix3ShortcutMenu(true, titles, false, painter);
    } else {
        chrome.DrawPallatix3PageBar(page, m_nPageCount, false, painter);
        chrome.DrawPallatix3ShortcutMenuItems(true, titles, painter);
    }
    m_Chrome.m_rcPageBarElements = chrome.m_rcPageBarElements;
    m_Chrome.m_rcShortcutItems = chrome.m_rcShortcutItems;
    m_Chrome.m_rcIndicatorBar = chrome.m_rcIndicatorBar;
    m_Chrome.m_rcSignalIcon = chrome.m_rcSignalIcon;
    m_Chrome.m_rcBatteryIcon = chrome.m_rcBatteryIcon;
}

QImage CPallatix3MainMenuScreen::RenderPage(int page, bool titles)
{
    QImage image = NewScreenImage(m_lcd.width, m_lcd.height);
    if (image.isNull())
        return image;
    CPainter painter = MakePainter(image);
    DrawPage(page, titles, painter);
    return image;
}

void CPallatix3MainMenuScreen::DrawPageStrip(CPainter& painter) const
{
    ColorMatrix faded {};
    for (int i = 0; i < 5; ++i)
        faded[i][i] = 1.0f;
    faded[3][3] = kStripOpacity;
    for (int i = 0; i < m_nPageCount; ++i) {
        painter.SetColorMatrix(faded);
        painter.DrawImageStretched(m_Slots[i].image, m_Slots[i].position.x, m_Slots[i].position.y, m_nStripWidth,
                                   m_nStripHeight);
    }
    painter.DrawImage(m_Slots[0].image, 0, 0);
}

void CPallatix3MainMenuScreen::LoadScreen(CPainter&)
{
    Layout();
}

void CPallatix3MainMenuScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    if (m_lcd.width == 0 || m_lcd.height == 0)
        return;
    switch (purpose) {
    case DrawPurpose::Canvas:
        DrawCanvas(painter);
        break;
    case DrawPurpose::Preview:
        DrawPage(0, true, painter);
        break;
    case DrawPurpose::Emulator:
        DrawEmulator(painter);
        break;
    }
}

void CPallatix3MainMenuScreen::DrawCanvas(CPainter& painter)
{
    DrawPageStrip(painter);
    DrawIconFocus(painter);
    m_Chrome.DrawPallatix3MainMenuFocus(painter);
}

void CPallatix3MainMenuScreen::DrawIconFocus(CPainter& painter)
{
    if (m_nSelectedIcon < 0) {
        if (IsKel3()) {
            DrawFirstIconElements(painter);
            m_Chrome.DrawPallatix3PageBarFocus(painter);
        }
        return;
    }
    const ArgbColor colour =
        CThemeCommon::ParseColor(m_pProjectRecord->TargetInfo.MainmenuInfo.MainmenuTitleFont.color);
    const ThemePoint pos = m_IconPositions[m_nSelectedIcon % m_nIconsPerPage];
    painter.SetPen(colour, 1.0f);
    painter.DrawThinRect(pos.x, pos.y, m_box.width, m_box.height);
    painter.SetFont({}, 0, colour, kFontStyleBold);
    const int number = m_nSelectedIcon + (IsKel3() ? 1 : kMainMenuShortcutEntries + 1);
    painter.DrawLabel(std::to_string(number), pos.x, pos.y - 12);
}

void CPallatix3MainMenuScreen::DrawFirstIconElements(CPainter& painter)
{
    const int selection = m_Chrome.m_nPageBarSelection;
    DrawIconLook(painter, m_nIconsPerPage * m_nCurrentPage, 0,
                 selection == kElementPressedTop || selection == kElementPressedBottom);
}

void CPallatix3MainMenuScreen::DrawIconLook(CPainter& painter, int k0, int cell, bool pressedLook)
{
    if (k0 < 0 || k0 >= kMainMenuIconList || cell < 0 || cell >= kMenuIconPositions)
        return;
    const ThemePoint pos = m_IconPositions[cell];
    if (pressedLook) {
        const ThemeColor base = StyleOf(kStylePressedBase);
        for (const auto& [image, style, y] : {std::tuple {kIconTop, kStylePressedTop, pos.y - 3},
                                              std::tuple {kIconBottom, kStylePressedBottom, pos.y + 47}}) {
            const ThemeColor pressed = StyleOf(style);
            painter.DrawImageTinted(image, base.color & 0x00FFFFFFu, base.opacity, pos.x - 14, y);
            painter.DrawImageTinted(image, pressed.color & 0x00FFFFFFu, pressed.opacity, pos.x - 14, y);
        }
        const IconEntry& icon = m_Icons[k0];
        painter.DrawImage(icon.name, pos.x + (m_box.width - icon.width) / 2, pos.y + (m_box.height - icon.height) / 2);
    }
    ThemeFont font = TitleFont();
    const ThemeColor style = StyleOf(kStyleIconTitle);
    font.color = style.color;
    font.opacity = style.opacity;
    DrawTitle(painter, k0 + kMainMenuShortcutEntries, pos, font, 4, &m_Chrome.m_rcPageBarElements[kElementFirstTitle]);
}

ScreenHit CPallatix3MainMenuScreen::QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const
{
    if (!IsBound())
        return {.nNumber = kPallatixSelectNone, .bKeeps = true};
    if (mode != HitMode::Press)
        return {.nNumber = m_nCurrentPage + Pallatix3Code::Mainmenu, .bKeeps = true};
    // The layout comes from the records; a copy is laid out so that the canvas's own stays as
    // its last draw left it.
    CPallatix3MainMenuScreen laidOut = *this;
    laidOut.Layout();
    return laidOut.FindPressed(point, zoom);
}

ScreenHit CPallatix3MainMenuScreen::FindPressed(ThemePoint point, CanvasZoom zoom) const
{
    ScreenHit hit {.nNumber = m_nCurrentPage + Pallatix3Code::Mainmenu};
    const auto holds = [&](ThemePoint at, int width, int height) {
        return CThemeCommon::HitTestRect(zoom, point.x, point.y, at.x, at.y, width, height);
    };
    if (holds({0, 0}, m_lcd.width, m_lcd.height)) {
        hit.bBackground = true;
        const int first = m_nIconsPerPage * m_nCurrentPage;
        const int end = std::min(first + m_nIconsPerPage, m_nEntries - kMainMenuShortcutEntries);
        for (int k = first; k < end; ++k) {
            if (holds(m_IconPositions[k - first], m_box.width, m_box.height)) {
                hit.nTarget = k;
                return hit;
            }
        }
        // The page-bar rectangles are tested unzoomed, so the point goes back to LCD pixels.
        hit.nPart = IsKel3() ? m_Chrome.HitTestPallatix3PageBar(zoom.ToLcd(point.x), zoom.ToLcd(point.y))
                             : m_Chrome.HitTestPallatix3ShortcutMenu(zoom, point.x, point.y);
        return hit;
    }
    for (int i = 0; i < m_nPageCount; ++i) {
        if (holds(m_Slots[i].position, m_nStripWidth, m_nStripHeight)) {
            const int page = PageOfImage(m_Slots[i].image);
            if (page >= 0) {
                hit.nScreen = page;
                hit.nNumber = page + Pallatix3Code::Mainmenu;
            }
            break;
        }
    }
    return hit;
}

int CPallatix3MainMenuScreen::Choose(const ScreenHit& hit)
{
    if (hit.bKeeps)
        return hit.nNumber;
    Layout();
    if (hit.nTarget >= 0) {
        m_nSelectedIcon = hit.nTarget;
        m_Chrome.m_nIndicatorSelection = kPallatixSelectNone;
        m_Chrome.m_nShortcutSelection = kPallatixSelectNone;
        m_Chrome.m_nPageBarSelection = kPallatixSelectNone;
    } else if (hit.bBackground && IsKel3()) {
        // A miss of the page bar leaves its selection.
        if (hit.nPart != kPallatixSelectNone) {
            m_Chrome.m_nPageBarSelection = hit.nPart;
            m_nSelectedIcon = -1;
        }
    } else if (hit.bBackground) {
        m_Chrome.m_nShortcutSelection = hit.nPart;
        if (hit.nPart != kPallatixSelectNone)
            m_nSelectedIcon = -1;
    } else if (hit.nScreen >= 0) {
        SelectPageByImageName(PageImageName(hit.nScreen + 1));
    }
    return m_nCurrentPage + Pallatix3Code::Mainmenu;
}

int CPallatix3MainMenuScreen::PageOfImage(std::string_view name) const
{
    for (int i = 0; i < m_nPageCount; ++i) {
        if (PageImageName(i + 1) == name)
            return i;
    }
    return -1;
}

bool CPallatix3MainMenuScreen::SelectPageByImageName(std::string name)
{
    if (name.empty())
        return false;
    const int page = PageOfImage(name);
    // A name of no page would leave the slots one name short.
    if (page < 0)
        return false;
    ResetPageImageNames();
    m_nCurrentPage = page;
    int slot = 1;
    for (int i = 0; i < m_nPageCount; ++i) {
        if (i != page)
            m_Slots[slot++].image = PageImageName(i + 1);
    }
    m_Slots[0].image = std::move(name);
    return true;
}

void CPallatix3MainMenuScreen::SelectPageByComponent(int code)
{
    if (code >= Pallatix3Code::Mainmenu && code < Pallatix3Code::Mainmenu + kMainMenuPageSlots)
        SelectPageByImageName(PageImageName(code - Pallatix3Code::Mainmenu + 1));
}

int CPallatix3MainMenuScreen::SelectComponent(const ElementChoice& choice)
{
    Layout();
    m_Chrome.m_nIndicatorSelection = kPallatixSelectNone;
    m_Chrome.m_nShortcutSelection = kPallatixSelectNone;
    m_Chrome.m_nPageBarSelection = kPallatixSelectNone;
    const int code = choice.nCode;
    const int item = choice.nItem;
    if (code == kPallatixSelectNone) {
        m_nSelectedIcon = -1;
        m_Chrome.SelectPallatix3Element(kPallatixSelectNone, 0);
        m_nCurrentPage = 0;
    } else if (code == kPallatixSelectSignal || code == kPallatixSelectBattery) {
        m_nSelectedIcon = -1;
        m_Chrome.SelectPallatix3Element(code, item);
    } else if (code >= kPallatixSelectItemFirst && code <= kPallatixSelectItemLast && item != -1) {
        const int onPage = GetIconsOnPage(m_nCurrentPage);
        if (IsKel3())
            m_Chrome.m_nIconsOnPage = onPage;
        if (item < kMainMenuFirstItemCell || (IsKel3() && item >= onPage + kMainMenuFirstItemCell)) {
            m_Chrome.SelectPallatix3Element(code, item);
            m_nSelectedIcon = -1;
        } else {
            const int last = m_nEntries - kMainMenuShortcutEntries - 1;
            m_nSelectedIcon = std::min(m_nIconsPerPage * m_nCurrentPage + item - kMainMenuFirstItemCell, last);
        }
    }
    return GetSelectedComponent();
}

int CPallatix3MainMenuScreen::GetSelectedComponent() const
{
    if (m_nSelectedIcon >= 0)
        return m_nSelectedIcon % m_nIconsPerPage + kMainMenuFirstItemCell;
    if (m_Chrome.m_nShortcutSelection != kPallatixSelectNone)
        return m_Chrome.m_nShortcutSelection;
    if (IsKel3() && m_Chrome.m_nPageBarSelection != kPallatixSelectNone)
        return GetIconsOnPage(m_nCurrentPage) + m_Chrome.m_nPageBarSelection + kMainMenuFirstItemCell;
    return 0;
}

ThemeBounds CPallatix3MainMenuScreen::ContentExtent()
{
    Layout();
    return GetScreenRect();
}
