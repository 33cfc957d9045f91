// The feature-phone chrome of CThemeCommon: the indicator and soft-key bars around every
// feature-phone screen, the popup and list style samples, and their selection and hit test.
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeFileWords.h"
#include "Platform/StoredPath.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kSignalImage = "RSSIImage.png";
constexpr const char* kWhiteOutlineImage = "RSSIWhiteOutline.png";
constexpr const char* kBlackOutlineImage = "RSSIBlackOutline.png";
constexpr const char* kTimeAndBatteryImage = "TimeAndBatteryImage.png";
constexpr const char* kCentreImage = "CenterCheck.png";

// The style that dims the screen under a sample: black, one step brighter, at 30 percent.
constexpr ThemeColor kSampleDimming {1, 30, 0xFF000000u};

// The share of the sample progress bar that is filled.
constexpr float kSampleProgress = 0.7f;

ArgbColor OpacityMask(int opacity)
{
    return opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(opacity);
}

// The pen of the next shape: the style's colour moved by its brightness, at its opacity.
void SetStylePen(CPainter& painter, const ThemeColor& style)
{
    painter.SetPen(style.color, 1.0f);
    painter.m_clrCurrentPen = AdjustColorBrightness(style.color, style.brightness);
    painter.m_clrPenMask = OpacityMask(style.opacity);
}

void FrameRect(CPainter& painter, ArgbColor colour, const ThemeRect& rect)
{
    painter.SetPen(colour, 1.0f);
    painter.DrawThinRect(rect.x, rect.y, rect.width, rect.height);
}

void FillStyled(const ThemeColor& style, const CPainter& painter, const ThemeRect& rect)
{
    CThemeCommon::FillRectWithColorStyle(style, painter, rect.x, rect.y, rect.width, rect.height);
}

PixelSize Measure(CPainter& painter, const ThemeFont& font, std::string_view text)
{
    painter.SetFont(font.face, font.size, font.color, font.style);
    return painter.MeasureText(text);
}

// Frames of the selected indicator element, in the colour of its style as parsed.
struct IndicatorFrameRow {
    NonTouchKind id;
    ThemeColor NonTouchIndicatorBar::*style;
    bool signalIcon; // around the signal icon rather than the bar
};

constexpr IndicatorFrameRow kIndicatorFrames[] = {
    {NonTouchKind::IndicatorBarFirst, &NonTouchIndicatorBar::background, false},
    {NonTouchKind::IndicatorBar, &NonTouchIndicatorBar::background, false},
    {NonTouchKind::IndicatorEffect, &NonTouchIndicatorBar::backgroundEffect, false},
    {NonTouchKind::SignalIcon, &NonTouchIndicatorBar::icon, true},
};

// Frames of the selected soft-key element: around the texts, the centre image or the bar.
enum class SoftkeyFrame { Texts, Centre, Bar };

struct SoftkeyFrameRow {
    NonTouchKind id;
    SoftkeyFrame around;
};

constexpr SoftkeyFrameRow kSoftkeyFrames[] = {
    {NonTouchKind::SoftkeyTexts, SoftkeyFrame::Texts},  {NonTouchKind::SoftkeyCentre, SoftkeyFrame::Centre},
    {NonTouchKind::SoftkeyBarFirst, SoftkeyFrame::Bar}, {NonTouchKind::SoftkeyBar, SoftkeyFrame::Bar},
    {NonTouchKind::SoftkeyBarLast, SoftkeyFrame::Bar},
};

} // namespace

PixelSize CThemeCommon::ScaledChromeImageSize(std::string_view name) const
{
    const auto path = ResolveStoredName(m_strImageFolder, name);
    const PixelSize size = path ? GetImageSize(*path) : PixelSize {};
    const double scale = m_fChromeScale;
    return {static_cast<int>(std::trunc(size.width * scale)), static_cast<int>(std::trunc(size.height * scale))};
}

void CThemeCommon::LoadNonTouchSoftkeyStyle()
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    const NonTouchThemeRecord& theme = *m_pNonTouchTheme;
    NonTouchSoftkeyBar& bar = m_SoftkeyBar;
    bar.items[kSoftkeyLeft].text = "Select";
    bar.items[kSoftkeyCentre].text = kCentreImage;
    bar.items[kSoftkeyRight].text = "Back";
    bar.bar = ParseRect(m_pNonTouchProject->TargetInfo.SoftkeyInfo);
    bar.background = ParseColorStyle(theme.SoftkeyBackground);
    bar.backgroundEffect = ParseColorStyle(theme.SoftkeyBackgroundEffect);
    bar.icon = ParseColorStyle(theme.SoftkeyIcon);
    bar.font = ParseThemeFont(theme.SoftkeyFont.style, theme.SoftkeyFont.font);
}

void CThemeCommon::LoadNonTouchIndicatorStyle()
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    const NonTouchThemeRecord& theme = *m_pNonTouchTheme;
    NonTouchIndicatorBar& bar = m_IndicatorBar;
    bar.bar = ParseRect(m_pNonTouchProject->TargetInfo.IndicatorInfo);
    bar.background = ParseColorStyle(theme.IndicatorBackground);
    bar.backgroundEffect = ParseColorStyle(theme.IndicatorBackgroundEffect);
    bar.icon = ParseColorStyle(theme.IndicatorIcon);
    bar.outlineChoice = EqualsNoCase(theme.IndicatorIconOutlineColor.Text(), kWordWhite) ? 0 : 1;
}

void CThemeCommon::LoadNonTouchPopupStyle()
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    const NonTouchThemeRecord& theme = *m_pNonTouchTheme;
    const auto font = [](const NonTouchFontItem& item) { return ParseThemeFont(item.style, item.font); };
    NonTouchPopupStyle& popup = m_PopupStyle;
    popup.background = ParseColorStyle(theme.PopupBackground);
    popup.focus = ParseColorStyle(theme.PopupFocus);
    popup.titleFont = font(theme.PopupTitleFont);
    popup.listFont = font(theme.PopupListFont);
    popup.focusListFont = font(theme.PopupFocusListFont);
    popup.listIcon = ParseColorStyle(theme.PopupListIcon);
    popup.focusListIcon = ParseColorStyle(theme.PopupFocusListIcon);
    popup.animation = ParseColorStyle(theme.PopupAnimation);
    popup.softkeyFont = font(theme.PopupSoftkeyFont);
    popup.listLine = ParseColorStyle(theme.PopupListLine);
    popup.scrollBar = ParseColorStyle(theme.PopupScrollBar);
    popup.softkeyIcon = ParseColorStyle(theme.PopupSoftkeyIcon);
    popup.titleBackground = ParseColorStyle(theme.PopupTitleBackground);
    popup.titleBackgroundEffect = ParseColorStyle(theme.PopupTitleBackgroundEffect);
    popup.softkeyBackground = ParseColorStyle(theme.PopupSoftkeyBackground);
    popup.softkeyBackgroundEffect = ParseColorStyle(theme.PopupSoftkeyBackgroundEffect);
}

void CThemeCommon::FillRectWithColorStyle(const ThemeColor& style, CPainter painter, int x, int y, int width,
                                          int height)
{
    SetStylePen(painter, style);
    painter.FillRect(x, y, width, height);
}

void CThemeCommon::DrawTintedImage(const ThemeColor& style, CPainter painter, std::string_view name, int x, int y,
                                   int width, int height)
{
    ColorMatrix matrix {};
    matrix[0][0] = static_cast<float>((style.color >> 16) & 0xFF) / 255.0f;
    matrix[1][1] = static_cast<float>((style.color >> 8) & 0xFF) / 255.0f;
    matrix[2][2] = static_cast<float>(style.color & 0xFF) / 255.0f;
    // The brightness step below leaves the alpha column alone, so the opacity can go in first.
    matrix[3][3] = 1.0f - static_cast<float>(100 - style.opacity) / 100.0f;
    matrix[4][4] = 1.0f;
    painter.SetColorMatrix(matrix);
    painter.SetImageBrightness(style.brightness);
    painter.DrawImageStretched(name, x, y, width, height);
}

void CThemeCommon::SetThemeTextFont(CPainter& painter, const ThemeFont& font)
{
    painter.SetFont(font.face, font.size, font.color, font.style);
    painter.m_clrText = AdjustColorBrightness(font.color, font.brightness);
    painter.m_clrTextMask = OpacityMask(font.opacity);
}

void CThemeCommon::FillNonTouchBackground(int mode, CPainter painter) const
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    const ThemeColor overlay = ParseColorStyle(m_pNonTouchTheme->BackgroundOverlay);
    const NonTouchScreenInfo& screen = m_pNonTouchProject->TargetInfo.ScreenInfo;
    if (mode == 1) {
        FillRectWithColorStyle(overlay, painter, 0, 0, Number(screen.width.Text()), Number(screen.height.Text()));
    } else if (mode == 0) {
        FillStyled(overlay, painter, ParseRect(m_pNonTouchProject->TargetInfo.SoftkeyInfo));
        FillStyled(overlay, painter, ParseRect(m_pNonTouchProject->TargetInfo.IndicatorInfo));
    }
}

void CThemeCommon::DrawNonTouchChrome(bool noCentre, bool transparent, CPainter painter)
{
    DrawNonTouchIndicatorBar(painter);
    DrawNonTouchSoftkeyBar(noCentre, transparent, painter);
}

void CThemeCommon::DrawNonTouchIndicatorBar(CPainter painter)
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    NonTouchIndicatorBar& bar = m_IndicatorBar;
    const ThemeRect& r = bar.bar;
    FillStyled(bar.background, painter, r);
    FillStyled(bar.backgroundEffect, painter, r);

    const PixelSize signal = ScaledChromeImageSize(kSignalImage);
    bar.signalIcon = {r.x, r.y + (r.height - signal.height) / 2, signal.width, signal.height};
    const ThemeRect& icon = bar.signalIcon;
    DrawTintedImage(bar.icon, painter, kSignalImage, icon.x, icon.y, icon.width, icon.height);
    painter.DrawImageStretched(bar.outlineChoice == 0 ? kWhiteOutlineImage : kBlackOutlineImage, icon.x, icon.y,
                               icon.width, icon.height);

    const PixelSize status = ScaledChromeImageSize(kTimeAndBatteryImage);
    painter.DrawImageStretched(kTimeAndBatteryImage, r.x + r.width - status.width - 2,
                               r.y + (r.height - status.height) / 2, status.width, status.height);

    if (m_bNoSelection)
        return;
    for (const IndicatorFrameRow& row : kIndicatorFrames) {
        if (row.id == m_nNonTouchIndicatorSelection)
            FrameRect(painter, (bar.*row.style).color, row.signalIcon ? bar.signalIcon : bar.bar);
    }
}

void CThemeCommon::DrawNonTouchSoftkeyBar(bool noCentre, bool transparent, CPainter painter)
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    NonTouchSoftkeyBar drawn = m_SoftkeyBar;
    if (transparent) {
        drawn.background.opacity = 0;
        drawn.backgroundEffect.opacity = 0;
    }
    const ThemeRect& r = drawn.bar;
    FillStyled(drawn.background, painter, r);
    FillStyled(drawn.backgroundEffect, painter, r);

    auto& items = m_SoftkeyBar.items;
    const PixelSize left = Measure(painter, drawn.font, items[kSoftkeyLeft].text);
    const PixelSize right = Measure(painter, drawn.font, items[kSoftkeyRight].text);
    const int ty = r.y + (r.height - left.height) / 2;
    items[kSoftkeyLeft].rect = {r.x + 10, ty, left.width, left.height};
    items[kSoftkeyRight].rect = {r.x + r.width - right.width - 10, ty, right.width, right.height};
    for (const int item : {kSoftkeyLeft, kSoftkeyRight}) {
        SetThemeTextFont(painter, drawn.font);
        painter.DrawText(items[item].text, items[item].rect.x, items[item].rect.y);
    }

    const PixelSize centre = ScaledChromeImageSize(items[kSoftkeyCentre].text);
    items[kSoftkeyCentre].rect = {r.x + (r.width - centre.width) / 2, r.y + (r.height - centre.height) / 2,
                                  centre.width, centre.height};
    const ThemeRect& c = items[kSoftkeyCentre].rect;
    if (!noCentre)
        DrawTintedImage(drawn.icon, painter, items[kSoftkeyCentre].text, c.x, c.y, c.width, c.height);

    if (!m_bNoSelection)
        DrawSoftkeyFrame(m_SoftkeyBar, noCentre, painter);
}

void CThemeCommon::DrawSoftkeyFrame(const NonTouchSoftkeyBar& bar, bool noCentre, CPainter& painter) const
{
    for (const SoftkeyFrameRow& row : kSoftkeyFrames) {
        if (row.id != m_nNonTouchSoftkeySelection)
            continue;
        switch (row.around) {
        case SoftkeyFrame::Texts:
            FrameRect(painter, bar.font.color, bar.items[kSoftkeyLeft].rect);
            FrameRect(painter, bar.font.color, bar.items[kSoftkeyRight].rect);
            break;
        case SoftkeyFrame::Centre:
            if (!noCentre)
                FrameRect(painter, bar.icon.color, bar.items[kSoftkeyCentre].rect);
            break;
        case SoftkeyFrame::Bar:
            FrameRect(painter, bar.background.color, bar.bar);
            break;
        }
    }
}

void CThemeCommon::DrawNonTouchStyleSample(StyleSample sample, CPainter painter) const
{
    if (sample == StyleSample::None || !m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    const NonTouchScreenInfo& screen = m_pNonTouchProject->TargetInfo.ScreenInfo;
    const int width = Number(screen.width.Text());
    const int height = Number(screen.height.Text());
    FillRectWithColorStyle(kSampleDimming, painter, 0, 0, width, height);
    if (sample == StyleSample::Popup)
        DrawPopupSample(painter, width, height);
    else
        DrawListSample(painter, width, height);
}

void CThemeCommon::DrawPopupSample(CPainter& painter, int W, int H) const
{
    const NonTouchPopupStyle& style = m_PopupStyle;
    const int bh = m_SoftkeyBar.bar.height;
    const PixelSize title = Measure(painter, style.titleFont, "Sending");
    const PixelSize file = Measure(painter, style.listFont, "Photo001.jpg");

    const int ph = title.height + 2 * file.height + 24;
    const int t = H - ph - bh;
    FillRectWithColorStyle(style.background, painter, 0, t, W, ph);
    FillRectWithColorStyle(style.titleBackground, painter, 0, t + 2, W, title.height + 4);
    FillRectWithColorStyle(style.titleBackgroundEffect, painter, 0, t + 2, W, title.height + 4);

    SetThemeTextFont(painter, style.titleFont);
    painter.DrawText("Sending", W / 2 - title.width / 2, t + 4);
    // The file name is drawn in the list font's colour as stored, opaque.
    painter.SetFont(style.listFont.face, style.listFont.size, style.listFont.color, style.listFont.style);
    painter.DrawText("Photo001.jpg", W / 2 - file.width / 2, t + title.height + 10);

    const double scale = m_fChromeScale;
    const int pw = static_cast<int>(std::trunc(220 * scale));
    const int pbh = static_cast<int>(std::trunc(8 * scale));
    const int x = W / 2 - pw / 2;
    const int y = t + title.height + file.height + 14 + file.height / 2 - pbh / 2;
    SetStylePen(painter, style.animation);
    painter.DrawRect(x, y, pw, pbh);
    // The outline's one-shot colour has gone back to the pen's base: the colour as stored, opaque.
    painter.FillRect(x, y, static_cast<int>(std::trunc(pw * static_cast<double>(kSampleProgress))), pbh);

    DrawSampleSoftkeyBar("Options", "Back", painter);
}

void CThemeCommon::DrawListSample(CPainter& painter, int W, int H) const
{
    const NonTouchPopupStyle& style = m_PopupStyle;
    const int bh = m_SoftkeyBar.bar.height;
    const PixelSize focused = Measure(painter, style.focusListFont, "MENU_01");
    const PixelSize row = Measure(painter, style.listFont, "MENU_02");

    const int height = focused.height + 4 * row.height + 40;
    const int t = H - height - bh;
    FillRectWithColorStyle(style.background, painter, 0, t, W, height);
    FillRectWithColorStyle(style.focus, painter, 0, t + 2, W, focused.height + 2);

    const int indent = static_cast<int>(std::trunc(5 * static_cast<double>(m_fChromeScale)));
    int y = t + 4;
    for (int i = 0; i < 5; ++i) {
        const ThemeFont& font = i == 0 ? style.focusListFont : style.listFont;
        const ThemeColor& icon = i == 0 ? style.focusListIcon : style.listIcon;
        const std::string number = "  " + std::to_string(i + 1);
        painter.SetFont(font.face, font.size, icon.color, font.style);
        const int numberWidth = painter.MeasureText(number).width;
        painter.m_clrText = AdjustColorBrightness(icon.color, icon.brightness);
        painter.m_clrTextMask = OpacityMask(icon.opacity);
        painter.DrawTextInRect(number, 0, y, W, H);
        SetThemeTextFont(painter, font);
        painter.DrawTextInRect("MENU_0" + std::to_string(i + 1), numberWidth + indent, y, W, H);
        y += (i == 0 ? focused.height : row.height) + 8;
    }
    FillRectWithColorStyle(style.scrollBar, painter, W - 5, t + 2, 5, 100);

    DrawSampleSoftkeyBar("Select", "Back", painter);
}

void CThemeCommon::DrawSampleSoftkeyBar(std::string_view left, std::string_view right, CPainter& painter) const
{
    const NonTouchPopupStyle& style = m_PopupStyle;
    const ThemeRect& bar = m_SoftkeyBar.bar;
    const PixelSize leftSize = Measure(painter, style.softkeyFont, left);
    const PixelSize rightSize = Measure(painter, style.softkeyFont, right);
    FillStyled(style.softkeyBackground, painter, bar);
    FillStyled(style.softkeyBackgroundEffect, painter, bar);

    SetThemeTextFont(painter, style.softkeyFont);
    painter.DrawText(left, bar.x + 10, bar.y + (bar.height - leftSize.height) / 2);
    SetThemeTextFont(painter, style.softkeyFont);
    painter.DrawText(right, bar.x + bar.width - rightSize.width - 10, bar.y + (bar.height - rightSize.height) / 2);

    const PixelSize centre = ScaledChromeImageSize(kCentreImage);
    DrawTintedImage(style.softkeyIcon, painter, kCentreImage, bar.x + (bar.width - centre.width) / 2,
                    bar.y + (bar.height - centre.height) / 2, centre.width, centre.height);

    const int screenWidth = Number(m_pNonTouchProject->TargetInfo.ScreenInfo.width.Text());
    SetStylePen(painter, style.listLine);
    painter.DrawLine(bar.x, bar.y, bar.x + screenWidth, bar.y);
}

void CThemeCommon::SetNonTouchChromeSelection(std::string_view, NonTouchKind id)
{
    m_nNonTouchIndicatorSelection = NonTouchKind::None;
    m_nNonTouchSoftkeySelection = NonTouchKind::None;
    if (IsSoftkeyKind(id))
        m_nNonTouchSoftkeySelection = id;
    else if (IsIndicatorKind(id))
        m_nNonTouchIndicatorSelection = id;
}

NonTouchKind CThemeCommon::HitTestNonTouchChrome(CanvasZoom zoom, bool noCentre, int px, int py) const
{
    const auto holds = [&](const ThemeRect& r) { return HitTestRect(zoom, px, py, r.x, r.y, r.width, r.height); };
    if (holds(m_IndicatorBar.bar))
        return holds(m_IndicatorBar.signalIcon) ? NonTouchKind::SignalIcon : NonTouchKind::IndicatorBar;
    if (!holds(m_SoftkeyBar.bar))
        return NonTouchKind::None;
    for (const int item : {kSoftkeyLeft, kSoftkeyCentre, kSoftkeyRight}) {
        if (!holds(m_SoftkeyBar.items[item].rect))
            continue;
        if (item != kSoftkeyCentre)
            return NonTouchKind::SoftkeyTexts;
        if (!noCentre)
            return NonTouchKind::SoftkeyCentre;
        break;
    }
    return NonTouchKind::SoftkeyBar;
}

void CThemeCommon::SetNonTouchPreviewImage()
{
    if (!m_pNonTouchTheme || !m_pNonTouchProject)
        return;
    const bool idle = GetNonTouchPlatformIndex(m_pNonTouchProject->TargetInfo.Platform.Text()) == 2;
    const std::string_view name = idle ? "IdlePreview.png" : "MainMenuPreview.png";
    const auto path = ResolveStoredName(m_strImageFolder, name);
    const PixelSize size = path ? GetImageSize(*path) : PixelSize {};
    NonTouchImageRecord& preview = m_pNonTouchTheme->PreviewImage;
    preview.src.Assign(name);
    preview.type.Assign("PNG");
    preview.width.AssignNumber(size.width);
    preview.height.AssignNumber(size.height);
}
