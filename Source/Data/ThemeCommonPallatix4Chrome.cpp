// The Pallatix 4.0 chrome of CThemeCommon: the status bar, the page indicator, the fixed row of
// shortcut icons (the dock), its selection, focus frame and hit test.
#include "Data/Painter.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMaxDockEntries = kPallatix4DockIcons + 1;

// Dot pitch and the row's distance below the indicator bar, by LCD width.
struct IndicatorRow {
    int lcdWidth; // 0: any other width
    int pitch;
    int below;
};

constexpr IndicatorRow kIndicatorRows[] = {
    {240, 18, 8},
    {320, 22, 8},
    {0, 36, 15},
};

const IndicatorRow& IndicatorRowFor(int lcdWidth)
{
    for (const IndicatorRow& row : kIndicatorRows) {
        if (row.lcdWidth == lcdWidth)
            return row;
    }
    return kIndicatorRows[std::size(kIndicatorRows) - 1];
}

} // namespace

void CThemeCommon::SetPallatix4StatusBarImages(PallatixStatusScreen screen, const std::filesystem::path& folder)
{
    if (screen == PallatixStatusScreen::Keep)
        return;
    m_Pallatix4StatusBar = {MeasuredSlot("StatusBarVertical.png", folder),
                            MeasuredSlot("StatusBarHorizontal.png", folder)};
}

void CThemeCommon::DrawPallatix4StatusBar(CPainter painter) const
{
    if (!HasPallatix4Records())
        return;
    const ThemeRect r = ParseRect(m_pPallatix4Project->TargetInfo.IndicatorInfo);
    painter.DrawImage(m_Pallatix4StatusBar[0].name, r.x, r.y);
}

void CThemeCommon::DrawPallatix4PageIndicator(CPainter painter, int focusedPage, int pageCount, bool box) const
{
    if (!HasPallatix4Records())
        return;
    const int n = box ? kPallatix4MaxIndicatorDots : pageCount;
    if (n < 2 || n > kPallatix4MaxIndicatorDots)
        return;
    const ThemeRect r = ParseRect(m_pPallatix4Project->TargetInfo.IndicatorInfo);
    const IndicatorRow& row = IndicatorRowFor(ParseSize(m_pPallatix4Theme->Lcd).width);
    const int y = r.y + r.height + row.below;
    for (int i = 0; i < n; ++i) {
        const int x = r.width / 2 + i * row.pitch - (n - 1) * row.pitch / 2;
        const bool focused = i == focusedPage;
        const char* name = focused ? "PageDotFocus.png" : "PageDotUnfocus.png";
        if (box && i == 0)
            name = focused ? "PageBoxFocus.png" : "PageBoxUnfocus.png";
        painter.DrawImage(name, x, y);
    }
}

void CThemeCommon::DrawPallatix4ShortcutIcons(std::span<const int> dockEntries, bool lastIcon, bool titles,
                                              CPainter painter)
{
    m_nDockIconsDrawn = 0;
    if (!HasPallatix4Records())
        return;
    // Position c - 2 shows one of the last two entries, so a row of fewer than two has nothing
    // to show there.
    const int c = std::min(static_cast<int>(dockEntries.size()), kMaxDockEntries);
    if (c < 2)
        return;
    const Pallatix4TargetInfo& target = m_pPallatix4Project->TargetInfo;
    const PixelSize box = ParseSize(target.MainmenuInfo.MenuIconSize);
    const ThemeFont font = ParseProjectFont(target.ShortCutMenu.ShortCutMenuTitleFont);
    for (int i = 0; i < c - 1; ++i) {
        const int entry = i < c - 2 ? i : (lastIcon ? c - 2 : c - 1);
        const int k = dockEntries[entry];
        const ThemePoint pos = ParsePosition(target.ShortCutMenu.ShortCutMenuIconPos[i]);
        m_rcDockIcons[i] = {pos.x, pos.y, box.width, box.height};
        if (k < 0 || k >= kMainMenuIconCount)
            continue;
        const ImageSlotRecord& icon = m_pPallatix4Theme->MainMenuIcon[k];
        const PixelSize iconSize = ChromeImageSize(icon.src.Text());
        painter.DrawImage(icon.src.Text(), pos.x + (box.width - iconSize.width) / 2,
                          pos.y + (box.height - iconSize.height) / 2);
        if (!titles)
            continue;
        const std::string_view title = ResourceString(kStringPallatix4AppNames + k);
        SetThemeTextFont(painter, font);
        const PixelSize text = painter.MeasureText(title);
        SetThemeTextFont(painter, font);
        painter.DrawText(title, pos.x + (box.width - text.width) / 2, pos.y + box.height);
    }
    m_nDockIconsDrawn = c - 1;
}

void CThemeCommon::SelectPallatix4ShortcutIcon(int type, int value)
{
    if (type == kPallatixSelectNone)
        m_nDockSelection = kPallatixSelectNone;
    else if (type >= kPallatixSelectItemFirst && type <= kPallatixSelectItemLast && value >= 0 &&
             value < kPallatix4DockIcons)
        m_nDockSelection = value;
}

void CThemeCommon::DrawPallatix4ShortcutFocus(CPainter painter) const
{
    if (!HasPallatix4Records() || m_nDockSelection < 0 || m_nDockSelection >= kPallatix4DockIcons)
        return;
    const ArgbColor colour = ParseProjectFont(m_pPallatix4Project->TargetInfo.ShortCutMenu.ShortCutMenuTitleFont).color;
    const ThemeRect& r = m_rcDockIcons[m_nDockSelection];
    painter.SetPen(colour, 1.0f);
    painter.DrawThinRect(r.x, r.y, r.width, r.height);
    painter.SetFont({}, 0, colour, kFontStyleBold);
    painter.DrawLabel(std::to_string(m_nDockSelection + 1), r.x, r.y - 12);
}

int CThemeCommon::HitTestPallatix4ShortcutIcon(CanvasZoom zoom, int px, int py) const
{
    for (int i = 0; i < m_nDockIconsDrawn; ++i) {
        const ThemeRect& r = m_rcDockIcons[i];
        if (HitTestRect(zoom, px, py, r.x, r.y, r.width, r.height))
            return i;
    }
    return kPallatixSelectNone;
}
