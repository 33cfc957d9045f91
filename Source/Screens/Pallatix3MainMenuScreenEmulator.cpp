// The Pallatix 3.0 main menu in the emulator: the pages from their files, following a drag and
// swiping into place, with wrap-around from the last page to the first.
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/Pallatix3MainMenuScreen.h"

#include <QImage>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFrames = 6;
// The shortcut labels of the emulator's KEL3 main menu shrink no further than this.
constexpr int kSmallestShortcutLabel = 10;

struct Overshoot {
    int v;
    int r;
};

Overshoot OvershootOf(int step)
{
    if (std::abs(step) < 6)
        return {step, static_cast<int>(4 * step / 6.0)};
    return {6, 4};
}

} // namespace

void CPallatix3MainMenuScreen::DrawEmulator(CPainter& painter)
{
    DrawEmulatorPage(painter);
    CThemeCommon chrome;
    BindChrome(chrome, PallatixStatusScreen::MainMenu);
    chrome.DrawPallatix3StatusBar(painter, true);
    if (IsKel3()) {
        chrome.DrawPallatix3MainMenuPageBar(m_nEmulatorPage, m_nPageCount, true, painter);
        DrawEmulatorShortcutMenu(painter);
    } else {
        chrome.DrawPallatix3PageBar(m_nEmulatorPage, m_nPageCount, true, painter);
        chrome.DrawPallatix3ShortcutMenuItems(true, true, painter);
    }
}

void CPallatix3MainMenuScreen::DrawEmulatorPage(CPainter& painter)
{
    const int W = m_lcd.width;
    const int P = m_nEmulatorPage + 1;
    const std::string page = EmulatorPageImageName(P);
    const std::string previous = EmulatorPageImageName(P > 1 ? P - 1 : m_nPageCount);
    const std::string next = P < m_nPageCount ? EmulatorPageImageName(P + 1) : PageImageName(1);
    const float zoom = m_fEmulatorScale;

    if (m_nSwipeFramesLeft > 0) {
        const int d = static_cast<int>((m_ptRelease.x - m_ptPress.x) / zoom);
        const int o = d + m_anSwipeFrame[kFrames - m_nSwipeFramesLeft];
        if (m_nSwipeDirection == 1) {
            painter.DrawImage(page, W + o, 0);
            painter.DrawImage(previous, o, 0);
        } else if (m_nSwipeDirection == 2) {
            painter.DrawImage(page, o - W, 0);
            painter.DrawImage(next, o, 0);
        } else if (d < 0) {
            painter.DrawImage(page, o, 0);
            painter.DrawImage(next, o + W, 0);
        } else {
            painter.DrawImage(previous, o - W, 0);
            painter.DrawImage(page, o, 0);
        }
        if (--m_nSwipeFramesLeft == 0)
            m_nSwipeDirection = 0;
        return;
    }
    if (!m_bDragging) {
        painter.DrawImage(page, 0, 0);
        return;
    }
    const int d = static_cast<int>((m_ptCurrent.x - m_ptPress.x) / zoom);
    if (d < 0) {
        painter.DrawImage(page, d, 0);
        painter.DrawImage(next, W + d, 0);
    } else {
        painter.DrawImage(previous, d - W, 0);
        painter.DrawImage(page, d, 0);
        if (IsKel3() && m_nPressedItem >= kMainMenuFirstItemCell)
            DrawPressedIcon(painter);
    }
}

void CPallatix3MainMenuScreen::DrawPressedIcon(CPainter& painter)
{
    const int cell = m_nPressedItem - kMainMenuFirstItemCell;
    if (cell >= GetIconsOnPage(m_nEmulatorPage))
        return;
    DrawIconLook(painter, m_nIconsPerPage * m_nEmulatorPage + cell, cell, true);
}

void CPallatix3MainMenuScreen::DrawEmulatorShortcutMenu(CPainter& painter)
{
    const int W = m_lcd.width;
    const int H = m_lcd.height;
    auto& rects = m_Chrome.m_rcPageBarElements;
    const auto tint = [&](const char* image, int style, int x, int y) {
        const ThemeColor colour = StyleOf(style);
        painter.DrawImageTinted(image, colour.color & 0x00FFFFFFu, colour.opacity, x, y);
    };
    constexpr const char* kBar = "ShortCutMenu_Mainmenu_BG.png";
    constexpr const char* kPressed = "ShortCutMenu_Mainmenu_Pressed_BG.png";
    constexpr const char* kLine = "ShortCutMenu_Mainmenu_Line.png";
    const PixelSize bg = painter.GetImageSize(kBar);
    tint(kBar, kStyleShortcutBar, 0, H - bg.height);
    rects[kPageBarShortcutBar - kPageBarFirstId] = {0, H - bg.height, bg.width, bg.height};
    if (m_nPressedItem >= 0 && m_nPressedItem < kMainMenuShortcutEntries) {
        const PixelSize p = painter.GetImageSize(kPressed);
        tint(kPressed, kStyleShortcutPressed, m_nPressedItem * p.width, H - bg.height);
        rects[kPageBarPressedIndex] = {m_nPressedItem * p.width, H - bg.height, p.width, p.height};
    }
    const int lineHeight = painter.GetImageSize(kLine).height;
    painter.DrawImage(kLine, W / 3, H - lineHeight);
    painter.DrawImage(kLine, 2 * (W / 3), H - lineHeight);

    const ThemeFont title =
        CThemeCommon::ParseProjectFont(m_pProjectRecord->TargetInfo.ShortCutMenu.ShortCutMenuTitleFont);
    const ThemeColor colour = StyleOf(kStyleShortcutLabel);
    for (int i = 0; i < kMainMenuShortcutEntries; ++i) {
        const std::string_view label = ResourceString(kStringPallatix3AppNames + i);
        const int x = i * (W / 3) + 10;
        const int y = H - lineHeight + 10;
        // At 16 pixels a long label of the last third would run off the screen's edge: the size
        // steps down until the label fits its third.
        ThemeFont font {0, colour.opacity, colour.color, title.face, 16, title.style};
        CThemeCommon::SetThemeTextFont(painter, font);
        PixelSize size = painter.MeasureText(label);
        while (font.size > kSmallestShortcutLabel && x + size.width > (i + 1) * (W / 3)) {
            --font.size;
            CThemeCommon::SetThemeTextFont(painter, font);
            size = painter.MeasureText(label);
        }
        CThemeCommon::SetThemeTextFont(painter, font);
        painter.DrawText(label, x, y);
        if (i == 0)
            rects[kPageBarFirstLabel - kPageBarFirstId] = {x, y, size.width, size.height};
    }
}

bool CPallatix3MainMenuScreen::EmulatorMouseDown(float scale, int x, int y)
{
    if (!IsBound())
        return false;
    if (!IsKel3()) {
        m_ptPress = m_ptCurrent = {x, y};
        m_bDragging = true;
        return false;
    }
    m_nPressedItem = -1;
    const CanvasZoom zoom = CanvasZoom::FromFactor(scale);
    CPainter measure(nullptr, m_strImageFolder, 0, 0);
    const PixelSize top = measure.GetImageSize("Mainmenu_Icon_top_BG.png");
    const PixelSize bottom = measure.GetImageSize("Mainmenu_Icon_bottom_BG.png");
    for (int j = 0; j < kMenuIconPositions && m_nPressedItem < 0; ++j) {
        const ThemePoint pos = m_IconPositions[j];
        if (CThemeCommon::HitTestRect(zoom, x, y, pos.x - 14, pos.y - 3, top.width, top.height + bottom.height))
            m_nPressedItem = j + kMainMenuFirstItemCell;
    }
    const PixelSize pressed = measure.GetImageSize("ShortCutMenu_Mainmenu_Pressed_BG.png");
    for (int i = 0; i < kMainMenuShortcutEntries && m_nPressedItem < 0; ++i) {
        if (CThemeCommon::HitTestRect(zoom, x, y, i * (m_lcd.width / 3), m_lcd.height - pressed.height, pressed.width,
                                      pressed.height))
            m_nPressedItem = i;
    }
    if (m_nPressedItem < 0)
        return false;
    m_ptPress = m_ptCurrent = {x, y};
    m_bDragging = true;
    return true;
}

void CPallatix3MainMenuScreen::StartSwipe(int x, int y)
{
    m_ptRelease = {x, y};
    m_bDragging = false;
    m_nPressedItem = -1;
    m_nSwipeFramesLeft = kFrames;
    const int d = static_cast<int>((x - m_ptPress.x) / m_fEmulatorScale);
    const int W = m_lcd.width;
    auto& f = m_anSwipeFrame;
    if (m_nSwipeDirection == 0) {
        const int s = d / -5;
        const Overshoot o = OvershootOf(s);
        f = {s, 2 * s, 3 * s, 4 * s, o.v - d, -(d + o.r)};
        return;
    }
    const int rest = W - std::abs(d);
    const int s = rest / 5;
    const Overshoot o = OvershootOf(s);
    if (m_nSwipeDirection == 1)
        f = {-s, -2 * s, -3 * s, -4 * s, std::abs(d) - o.v - W, std::abs(d) + o.r - W};
    else
        f = {s, 2 * s, 3 * s, 4 * s, W + o.v - std::abs(d), W - std::abs(d) - o.r};
}

void CPallatix3MainMenuScreen::FlipPage(int direction)
{
    if (direction == 1) {
        m_nEmulatorPage = m_nEmulatorPage + 1 >= m_nPageCount ? 0 : m_nEmulatorPage + 1;
        m_nSwipeDirection = 1;
    } else {
        m_nEmulatorPage = m_nEmulatorPage - 1 < 0 ? m_nPageCount - 1 : m_nEmulatorPage - 1;
        m_nSwipeDirection = 2;
    }
}
