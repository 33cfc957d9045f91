#include "Screens/Pallatix3IdleScreen.h"

#include "Data/ThemeElementCode.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr ArgbColor kWindowFrameColour = 0xFFF5F5F5u;
constexpr ArgbColor kSelectionColour = 0xFF4AFFFFu;

// The top-left corners of the sample widgets of pages 0 to 4, by screen class.
struct WidgetRow {
    int screenClass;
    std::array<ThemePoint, kPallatix3IdlePages> widgets;
};

constexpr WidgetRow kWidgetRows[] = {
    {2, {{{110, 75}, {25, 80}, {25, 70}, {13, 50}, {4, 50}}}},
    {3, {{{110, 75}, {25, 80}, {25, 70}, {13, 50}, {4, 50}}}},
    {5, {{{220, 150}, {50, 160}, {50, 140}, {27, 100}, {8, 100}}}},
};

// The overshoot and rebound that end a swipe of the given step.
struct Overshoot {
    int v;
    int b;
};

Overshoot OvershootOf(int step)
{
    if (std::abs(step) < 6)
        return {step, static_cast<int>(4 * step / 6)};
    return {6, 4};
}

int Truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

} // namespace

CPallatix3IdleScreen::IdleLayout CPallatix3IdleScreen::ComputeLayout() const
{
    IdleLayout l;
    const PixelSize lcd = LcdSize();
    l.W = lcd.width;
    l.H = lcd.height;
    if (!m_pThemeRecord)
        return l;
    l.wallpaper = CThemeCommon::GetImageRecordName(m_pThemeRecord->IdleWallpaper);
    const PixelSize stored = CThemeCommon::GetImageRecordSize(m_pThemeRecord->IdleWallpaper);
    l.ww = std::max(stored.width, 0);
    l.wh = std::max(stored.height, 0);
    l.centre = {(l.ww - l.W) / -2, (l.wh - l.H) / -2};
    l.first = {l.ww > l.W ? (l.ww - l.W) / -6 : l.centre.x, l.centre.y};
    const int screenClass = CThemeCommon::GetScreenClass(l.W, l.H);
    for (const WidgetRow& row : kWidgetRows) {
        if (row.screenClass == screenClass)
            l.widgets = row.widgets;
    }
    return l;
}

int CPallatix3IdleScreen::ChromeOffset() const
{
    const IdleLayout& l = m_Layout;
    return l.ww > l.W ? (l.centre.x - l.first.x) / 2 + l.first.x : 0;
}

int CPallatix3IdleScreen::PageWallpaperX(int page) const
{
    const IdleLayout& l = m_Layout;
    return l.ww > l.W ? (page + 1) * ((l.ww - l.W) / -6) : l.centre.x;
}

void CPallatix3IdleScreen::DrawBackground(CPainter& painter) const
{
    // On KEL3 the background image is a plain black shade, whatever the project's colour says.
    if (IsKel3()) {
        DrawTintedBackground(painter, 0xFF000000u, 100);
        return;
    }
    const ThemeColor colour = CThemeCommon::ParseColorStyleRecord(m_pProjectRecord->TargetInfo.BackgroundColorInfo);
    DrawTintedBackground(painter, colour.color, colour.opacity);
}

void CPallatix3IdleScreen::DrawChrome(CThemeCommon& chrome, int page, bool noFrame, CPainter painter) const
{
    chrome.DrawPallatix3StatusBar(painter, noFrame);
    if (IsKel3()) {
        chrome.DrawPallatix3IdlePageBar(page, kPallatix3IdlePages, painter);
        chrome.DrawPallatix3ShortcutMenu(false, true, false, painter);
    } else {
        chrome.DrawPallatix3PageBar(page, kPallatix3IdlePages, false, painter);
        chrome.DrawPallatix3ShortcutMenuItems(false, true, painter);
    }
}

void CPallatix3IdleScreen::LoadScreen(CPainter&)
{
    Layout();
}

void CPallatix3IdleScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    switch (purpose) {
    case DrawPurpose::Canvas:
        DrawCanvas(painter);
        break;
    case DrawPurpose::Preview:
        DrawPreview(painter);
        break;
    case DrawPurpose::Emulator:
        DrawEmulator(painter);
        break;
    }
}

void CPallatix3IdleScreen::DrawCanvas(CPainter& whole)
{
    const IdleLayout& l = m_Layout;
    const int s = ChromeOffset();
    // The window of idle page 0 over the whole wallpaper.
    CPainter window = whole.Shifted(s, 0);

    DrawBackground(window);
    whole.DrawImage(l.wallpaper, l.centre.x, l.centre.y);
    BindChrome(m_Chrome, PallatixStatusScreen::Idle);
    m_Chrome.m_ptIndicatorOrigin = {s, 0};
    DrawChrome(m_Chrome, 0, false, window);

    if (l.W != l.ww || l.H != l.wh) {
        window.SetPen(kWindowFrameColour, 4.0f);
        window.DrawRect(-2, -2, l.W + 2, l.H + 2);
    }
    if (m_bWallpaperSelected) {
        whole.SetPen(kSelectionColour, 1.0f);
        whole.DrawThinRect(l.centre.x, l.centre.y, l.ww, l.wh);
    }
}

ScreenHit CPallatix3IdleScreen::QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const
{
    const ScreenHit keeps {.nNumber = GetSelectedComponent(), .bKeeps = true};
    if (mode != HitMode::Press || !IsBound())
        return keeps;
    const IdleLayout l = ComputeLayout();
    if (!CThemeCommon::HitTestRect(zoom, point.x, point.y, l.centre.x, l.centre.y, l.ww, l.wh))
        return keeps;
    const int hit = m_Chrome.HitTestPallatix3IndicatorBar(zoom, point.x, point.y);
    if (hit == kPallatixSelectNone)
        return {.nNumber = Pallatix3Code::Idle, .bBackground = true};
    return {.nNumber = hit, .nTarget = hit};
}

int CPallatix3IdleScreen::Choose(const ScreenHit& hit)
{
    if (hit.bKeeps)
        return GetSelectedComponent();
    Layout();
    // An icon takes the selection from the wallpaper, so only one of them is framed.
    m_bWallpaperSelected = hit.bBackground;
    if (!hit.bBackground)
        m_Chrome.m_nIndicatorSelection = hit.nTarget;
    return GetSelectedComponent();
}

int CPallatix3IdleScreen::SelectComponent(const ElementChoice& choice)
{
    m_bWallpaperSelected = false;
    m_Chrome.m_nIndicatorSelection = kPallatixSelectNone;
    m_Chrome.m_nShortcutSelection = kPallatixSelectNone;
    m_Chrome.m_nPageBarSelection = kPallatixSelectNone;
    if (choice.nCode == kPallatixSelectNone) {
        m_Chrome.SelectPallatix3Element(kPallatixSelectNone, 0);
    } else if (choice.nCode == Pallatix3Code::RssiIcon || choice.nCode == Pallatix3Code::BatteryIcon) {
        m_Chrome.SelectPallatix3Element(choice.nCode, choice.nItem);
    } else if (choice.nCode == Pallatix3Code::Idle || choice.nCode == Pallatix3Code::IdleWallpaper) {
        m_bWallpaperSelected = true;
    }
    return GetSelectedComponent();
}

int CPallatix3IdleScreen::GetSelectedComponent() const
{
    return m_bWallpaperSelected ? Pallatix3Code::Idle : m_Chrome.m_nIndicatorSelection;
}

ThemeBounds CPallatix3IdleScreen::ContentExtent()
{
    Layout();
    const IdleLayout& l = m_Layout;
    return {std::min(0, l.centre.x), std::min(0, l.centre.y), std::max(l.W, l.centre.x + l.ww),
            std::max(l.H, l.centre.y + l.wh)};
}

void CPallatix3IdleScreen::DrawPreview(CPainter& painter)
{
    painter.DrawImage(m_Layout.wallpaper, m_Layout.first.x, m_Layout.first.y);
    // A chrome of its own: the canvas's chosen signal and battery images stay out of the preview.
    CThemeCommon chrome;
    BindChrome(chrome, PallatixStatusScreen::Idle);
    DrawChrome(chrome, 0, true, painter);
}

bool CPallatix3IdleScreen::SavePreview()
{
    const QImage image = RenderPreview();
    return SavePreviewImage(image, m_strResourceFolder, kIdlePreviewFile) &&
           SaveThumbnailJpeg(kIdlePreviewFile, "IdlePreview.jpg");
}

void CPallatix3IdleScreen::DrawEmulator(CPainter& painter)
{
    DrawBackground(painter);
    DrawWidgets(painter);
    CThemeCommon chrome;
    BindChrome(chrome, PallatixStatusScreen::Idle);
    chrome.SelectPallatix3Element(kPallatixSelectSignal, m_nSignalFrame);
    chrome.SelectPallatix3Element(kPallatixSelectBattery, m_nBatteryFrame);
    DrawChrome(chrome, m_nEmulatorPage, true, painter);
}

void CPallatix3IdleScreen::DrawWidget(CPainter& painter, int page, int x) const
{
    if (page < 1 || page > kPallatix3IdlePages)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "widget_%02d.png", page);
    painter.DrawImage(name, x, m_Layout.widgets[page - 1].y);
}

void CPallatix3IdleScreen::DrawWidgets(CPainter& painter)
{
    const IdleLayout& l = m_Layout;
    const int n = m_nEmulatorPage + 1;
    const int d = l.ww - l.W;
    const auto widgetX = [&](int page) { return page >= 1 && page <= kPallatix3IdlePages ? l.widgets[page - 1].x : 0; };
    int px = PageWallpaperX(m_nEmulatorPage);

    if (m_bDragging) {
        const int dx = m_ptCurrent.x - m_ptPress.x;
        // The wallpaper follows at a sixth of its spare width per screen width of drag.
        if (l.ww > l.W && l.W > 0)
            px = std::clamp(px + Truncated(static_cast<double>(dx) / l.W * (d / 6)), l.W - l.ww, 0);
        painter.DrawImage(l.wallpaper, px, l.centre.y);
        const int o = Truncated(dx / m_fEmulatorScale);
        DrawWidget(painter, n, widgetX(n) + o);
        if (o < 0 && n != kPallatix3IdlePages)
            DrawWidget(painter, n + 1, widgetX(n + 1) + l.W + o);
        else if (o > 0 && n != 1)
            DrawWidget(painter, n - 1, widgetX(n - 1) + o - l.W);
        return;
    }
    if (m_nSwipeFramesLeft > 0) {
        const int frame = kPallatix3SwipeFrames - m_nSwipeFramesLeft;
        painter.DrawImage(l.wallpaper, m_anSwipeFrame[frame], l.centre.y);
        const int released = m_ptRelease.x - m_ptPress.x;
        const int o = Truncated(released / m_fEmulatorScale) + m_anWidgetSwipeFrame[frame];
        switch (m_eSwipeDirection) {
        case SwipeDirection::Back:
            DrawWidget(painter, n, widgetX(n) + o);
            if (released < 0 && n != kPallatix3IdlePages)
                DrawWidget(painter, n + 1, widgetX(n + 1) + l.W + o);
            else if (released > 0 && n != 1)
                DrawWidget(painter, n - 1, widgetX(n - 1) + o - l.W);
            break;
        case SwipeDirection::Forward:
            DrawWidget(painter, n, widgetX(n) + l.W + o);
            DrawWidget(painter, n - 1, widgetX(n - 1) + o);
            break;
        case SwipeDirection::Backward:
            DrawWidget(painter, n, widgetX(n) + o - l.W);
            DrawWidget(painter, n + 1, widgetX(n + 1) + o);
            break;
        }
        --m_nSwipeFramesLeft;
        return;
    }
    painter.DrawImage(l.wallpaper, px, l.centre.y);
    DrawWidget(painter, n, widgetX(n));
}

void CPallatix3IdleScreen::FlipPage(int direction)
{
    m_nPreviousPage = m_nEmulatorPage;
    m_nEmulatorPage = std::clamp(m_nEmulatorPage + (direction == 1 ? 1 : -1), 0, kPallatix3IdlePages - 1);
}

void CPallatix3IdleScreen::StartSwipe(int x, int y)
{
    Layout();
    const IdleLayout& l = m_Layout;
    m_ptRelease = {x, y};
    m_bDragging = false;
    m_nSwipeFramesLeft = kPallatix3SwipeFrames;
    const int t = Truncated((x - m_ptPress.x) / m_fEmulatorScale);
    const int d = l.ww - l.W;
    const int q = d / -6;
    const int e = d / 6;

    const int T = (m_nEmulatorPage + 1) * q;
    m_anSwipeFrame.fill(0);
    if (l.ww > l.W && l.W > 0) {
        const int S =
            std::clamp((m_nPreviousPage + 1) * q + Truncated(static_cast<double>(t) / l.W * e), l.W - l.ww, 0);
        const int u = (T - S) / 5;
        if (u == 0) {
            m_anSwipeFrame.fill(T);
        } else {
            const Overshoot o = OvershootOf(u);
            for (int k = 1; k <= 4; ++k)
                m_anSwipeFrame[k - 1] = S + k * u;
            m_anSwipeFrame[4] = S > T ? T - o.v : T + o.v;
            m_anSwipeFrame[5] = S > T ? T + o.b : T - o.b;
        }
    }

    auto& widget = m_anWidgetSwipeFrame;
    if (m_nPreviousPage == m_nEmulatorPage) {
        m_eSwipeDirection = SwipeDirection::Back;
        const int n = m_nEmulatorPage + 1;
        const int xn = l.widgets[n - 1].x;
        const int Sw = xn + t;
        const int Tw = xn;
        const int u = (Tw - Sw) / 5;
        const Overshoot o = OvershootOf(u);
        for (int k = 1; k <= 4; ++k)
            widget[k - 1] = k * u;
        widget[4] = Sw > Tw ? Tw - o.v - Sw : Tw + o.v - Sw;
        widget[5] = Sw > Tw ? Tw + o.b - Sw : Tw - o.b - Sw;
    } else {
        const int rest = l.W - std::abs(t);
        const int u = rest / 5;
        const Overshoot o = OvershootOf(u);
        const bool forward = m_nPreviousPage < m_nEmulatorPage;
        m_eSwipeDirection = forward ? SwipeDirection::Forward : SwipeDirection::Backward;
        for (int k = 1; k <= 4; ++k)
            widget[k - 1] = forward ? -k * u : k * u;
        widget[4] = forward ? -rest - o.v : rest + o.v;
        widget[5] = forward ? -rest + o.b : rest - o.b;
    }
    m_nPreviousPage = m_nEmulatorPage;
}

void CPallatix3IdleScreen::StepIcons()
{
    m_nSignalFrame = (m_nSignalFrame + 1) % kPallatixSignalSlots;
    m_nBatteryFrame = (m_nBatteryFrame + 1) % kPallatixBatterySlots;
}
