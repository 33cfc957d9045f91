// The Pallatix 4.0 main menu in the emulator: the transparent pages over the wallpaper, dragged
// with the pointer and swiped to the next or previous page (or back) in six steps.

#include "Screens/Pallatix4MainMenuScreen.h"

#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kMyApplicationTransparentPage = "MyApplicationIconTransparentPage.png";

std::string TransparentPageName(int page)
{
    char name[48];
    std::snprintf(name, sizeof name, "MainMenuTransparentPage%02d.png", page);
    return name;
}

} // namespace

std::string CPallatix4MainMenuScreen::GetEmulatorPageImageName(int page) const
{
    if (page == m_pages.pageCount && IsBound() && HasMyApplication())
        return std::string(kMyApplicationTransparentPage);
    return TransparentPageName(page);
}

void CPallatix4MainMenuScreen::DrawEmulatorPages(CPainter& painter)
{
    const int width = LcdSize().width;
    const int last = m_pages.pageCount;
    const int page = m_nEmulatorPage + 1;
    const std::string current = GetEmulatorPageImageName(page);
    // Going forward the last page is followed by the first page as it is, without the application.
    const std::string next = page == last ? TransparentPageName(1) : GetEmulatorPageImageName(page + 1);
    const std::string previous = GetEmulatorPageImageName(page == 1 ? last : page - 1);
    const auto drawPair = [&](int offset) {
        if (offset < 0) {
            painter.DrawImageColorKeyed(current, offset, 0);
            painter.DrawImageColorKeyed(next, offset + width, 0);
        } else {
            painter.DrawImageColorKeyed(previous, offset - width, 0);
            painter.DrawImageColorKeyed(current, offset, 0);
        }
    };
    const auto dragged = [&](ThemePoint pointer) {
        return m_fEmulatorScale > 0 ? static_cast<int>((pointer.x - m_ptPress.x) / m_fEmulatorScale) : 0;
    };
    if (m_nSwipeFramesLeft > 0) {
        const int d = dragged(m_ptRelease);
        const int f = m_anSwipeFrame[static_cast<int>(m_anSwipeFrame.size()) - m_nSwipeFramesLeft];
        switch (m_eSwipe) {
        case MenuSwipe::Back:
            drawPair(d + f);
            break;
        case MenuSwipe::Forward:
            painter.DrawImageColorKeyed(previous, d + f, 0);
            painter.DrawImageColorKeyed(current, width + d + f, 0);
            break;
        case MenuSwipe::Backward:
            painter.DrawImageColorKeyed(current, d + f - width, 0);
            painter.DrawImageColorKeyed(next, d + f, 0);
            break;
        }
        if (--m_nSwipeFramesLeft == 0)
            m_eSwipe = MenuSwipe::Back;
    } else if (m_bDragging) {
        drawPair(dragged(m_ptCurrent));
    } else {
        painter.DrawImageColorKeyed(current, 0, 0);
    }
}

void CPallatix4MainMenuScreen::DrawEmulator(CPainter& painter)
{
    m_fEmulatorScale = static_cast<float>(painter.ScaleFactor());
    m_nEmulatorPage = std::clamp(m_nEmulatorPage, 0, m_pages.pageCount - 1);
    DrawBackground(painter);
    DrawEmulatorPages(painter);
    // The emulator's own chrome, so that the canvas keeps its dock rectangles and selection.
    CThemeCommon chrome;
    DrawMenuChrome(chrome, painter, m_nEmulatorPage, true);
}

void CPallatix4MainMenuScreen::PressEmulator(ThemePoint point)
{
    m_ptPress = m_ptCurrent = point;
    m_bDragging = true;
}

void CPallatix4MainMenuScreen::MoveEmulator(ThemePoint point)
{
    m_ptCurrent = point;
}

void CPallatix4MainMenuScreen::FlipPage(int direction)
{
    const int count = m_pages.pageCount;
    if (direction == 1) {
        m_nEmulatorPage = (m_nEmulatorPage + 1) % count;
        m_eSwipe = MenuSwipe::Forward;
    } else {
        m_nEmulatorPage = (m_nEmulatorPage + count - 1) % count;
        m_eSwipe = MenuSwipe::Backward;
    }
}

void CPallatix4MainMenuScreen::StartSwipe(int x, int y)
{
    m_ptRelease = {x, y};
    m_bDragging = false;
    m_nSwipeFramesLeft = static_cast<int>(m_anSwipeFrame.size());
    const int d = m_fEmulatorScale > 0 ? static_cast<int>((x - m_ptPress.x) / m_fEmulatorScale) : 0;
    m_anSwipeFrame = MenuSwipeOffsets(m_eSwipe, d, LcdSize().width);
}

void CPallatix4MainMenuScreen::StopSwipe()
{
    m_nSwipeFramesLeft = 0;
    m_eSwipe = MenuSwipe::Back;
}

bool CPallatix4MainMenuScreen::HitTestMyApplication(ThemePoint point)
{
    if (!IsBound() || !HasMyApplication())
        return false;
    Layout();
    // The emulator hands its own pixels, where the screen is drawn at the emulator's scale.
    const ThemeRect box = IconRect(m_pages.lastPageCount);
    return CThemeCommon::HitTestRect(CanvasZoom::FromFactor(m_fEmulatorScale), point.x, point.y, box.x, box.y,
                                     box.width, box.height);
}
