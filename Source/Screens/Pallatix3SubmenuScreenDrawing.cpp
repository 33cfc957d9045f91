// The five sample sub-screens of the Pallatix 3.0 submenu, drawn in the theme's images, list
// styles and the project's list settings.
#include "Screens/Pallatix3SubmenuScreen.h"

#include <string>
#include <utility>

namespace {

constexpr int kListRows = 8;
constexpr int kFocusedRow = 3;
constexpr int kMorePanelRows = 4;

// List styles the sub-screens draw with.
constexpr int kStyleWifi = 0;          // Style_B043L5P
constexpr int kStyleBluetooth = 1;     // Style_B043L6P
constexpr int kStyleBack = 2;          // Style_B095L1
constexpr int kStyleDelete = 3;        // Style_B095L4
constexpr int kStyleRowLine = 5;       // Style_B031L1
constexpr int kStyleFocusRow = 14;     // Style_B082L1
constexpr int kStylePressed = 15;      // Style_B083L1
constexpr int kStyleQuickPress = 16;   // Style_B084L1
constexpr int kStyleLighting = 18;     // Style_W283L1
constexpr int kStyleDivider = 19;      // Style_W284L1
constexpr int kStyleDividerShade = 20; // Style_W284L2

} // namespace

CThemeCommon CPallatix3SubmenuScreen::MakeChrome() const
{
    CThemeCommon chrome;
    chrome.SetImageFolder(m_strImageFolder);
    chrome.SetResourceFolder(m_strResourceFolder);
    chrome.m_pPallatix3Theme = m_pThemeRecord;
    chrome.m_pPallatix3Project = m_pProjectRecord;
    // The submenus show the theme's own status bar on every platform.
    const auto slot = [](const ImageSlotRecord& record) {
        const PixelSize size = CThemeCommon::GetImageRecordSize(record);
        return ThemeImageSlot {CThemeCommon::GetImageRecordName(record), size.width, size.height};
    };
    chrome.m_Pallatix3Slots.statusBar = {slot(m_pThemeRecord->StatusBarVertical),
                                         slot(m_pThemeRecord->StatusBarHorizontal)};
    chrome.LoadPallatix3ImageSlots();
    return chrome;
}

void CPallatix3SubmenuScreen::DrawBackground(CPainter& painter) const
{
    const ThemeColor colour =
        CThemeCommon::ParseColorStyleRecord(m_pProjectRecord->TargetInfo.ListInfo.ListBackgroundColorInfo);
    DrawTintedBackground(painter, colour.color, colour.opacity);
}

PixelSize CPallatix3SubmenuScreen::Measure(CPainter& painter, const ThemeFont& font, std::string_view text) const
{
    painter.SetFont(font.face, font.size, font.color, font.style);
    return painter.MeasureText(text);
}

void CPallatix3SubmenuScreen::DrawText(CPainter& painter, const ThemeFont& font, int style, std::string_view text,
                                       int x, int y) const
{
    ThemeFont drawn = font;
    if (style >= 0) {
        drawn.color = m_Styles[style].color;
        drawn.opacity = m_Styles[style].opacity;
    }
    CThemeCommon::SetThemeTextFont(painter, drawn);
    painter.DrawText(text, x, y);
}

void CPallatix3SubmenuScreen::DrawTextInRect(CPainter& painter, const ThemeFont& font, std::string_view text,
                                             ThemeRect box) const
{
    CThemeCommon::SetThemeTextFont(painter, font);
    painter.DrawTextInRect(text, box.x, box.y, box.width, box.height);
}

void CPallatix3SubmenuScreen::DrawThroughStyle(CPainter& painter, std::string_view name, int x, int y, int style) const
{
    DrawImageThroughColor(painter, name, x, y, m_Styles[style].color, m_Styles[style].opacity);
}

void CPallatix3SubmenuScreen::DrawStyledLine(CPainter& painter, int style, int x1, int y1, int x2, int y2) const
{
    painter.SetPen(m_Styles[style].color, 1.0f);
    painter.m_clrPenMask = m_Styles[style].opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(m_Styles[style].opacity);
    painter.DrawLine(x1, y1, x2, y2);
}

void CPallatix3SubmenuScreen::DrawSoftkeys(CPainter& painter, SoftkeyMode mode)
{
    const int W = m_lcd.width;
    const int H = m_lcd.height;
    const bool texts = mode == SoftkeyMode::Texts;
    const char* left = texts ? "SoftKeyLeftText.png" : "SoftKeyLeftIcon.png";
    const char* right = texts ? "SoftKeyRightText.png" : "SoftKeyRightIcon.png";
    const PixelSize l = painter.GetImageSize(left);
    const PixelSize r = painter.GetImageSize(right);
    const ThemePoint lp {0, H - l.height + 1};
    const ThemePoint rp {W - r.width, H - r.height + 1};
    painter.DrawImage(left, lp.x, lp.y);
    painter.DrawImage(right, rp.x, rp.y);
    m_rcRightSoftkey = {rp.x, rp.y, r.width, r.height};
    const auto centreText = [&](std::string_view text, int style, ThemePoint at, PixelSize box, ThemeRect& drawn) {
        const PixelSize t = Measure(painter, m_Fonts.softkey, text);
        drawn = {at.x + (box.width - t.width) / 2, at.y + (box.height - t.height) / 2, t.width, t.height};
        DrawText(painter, m_Fonts.softkey, style, text, drawn.x, drawn.y);
    };
    const auto centreImage = [&](const char* name, ThemePoint at, PixelSize box) {
        const PixelSize i = painter.GetImageSize(name);
        painter.DrawImage(name, at.x + (box.width - i.width) / 2, at.y + (box.height - i.height) / 2);
    };
    if (texts) {
        centreText("Delete", kStyleDelete, lp, l, m_rcDelete);
        centreText("Back", kStyleBack, rp, r, m_rcBack);
    } else {
        centreImage("Softkey_Add.png", lp, l);
        centreImage("Softkey_Zoom.png", rp, r);
    }
    constexpr const char* kClosed = "MorePanelBGClosed.png";
    const PixelSize c = painter.GetImageSize(kClosed);
    m_rcClosedMorePanel = {(W - c.width) / 2, H - c.height + 1, c.width, c.height};
    painter.DrawImage(kClosed, m_rcClosedMorePanel.x, m_rcClosedMorePanel.y);
}

void CPallatix3SubmenuScreen::DrawListScreen(CPainter& painter)
{
    const int W = m_lcd.width;
    const int H = m_lcd.height;
    const int indH = m_Metrics.indicatorHeight;
    const int itemH = m_Metrics.itemHeight;
    const int x0 = static_cast<int>(W / 480.0 * 18);
    DrawBackground(painter);
    painter.DrawNinePatch("StatusBarBGHeader.9.png", 0, indH, W, itemH);
    const PixelSize header = Measure(painter, m_Fonts.header, "Header");
    DrawText(painter, m_Fonts.header, -1, "Header", x0, indH + (itemH - header.height) / 2);
    for (int r = 0; r < kListRows; ++r) {
        const int t = indH + itemH + r * itemH;
        const std::string text = "LIST " + std::to_string(r + 1);
        if (r == kFocusedRow)
            CThemeCommon::FillRectWithColorStyle({0, m_Styles[kStyleFocusRow].opacity, m_Styles[kStyleFocusRow].color},
                                                 painter, 0, t, W, itemH);
        const int ty = t + (itemH - Measure(painter, m_Fonts.list, text).height) / 2;
        if (ty > H)
            continue;
        DrawTextInRect(painter, m_Fonts.list, text, {x0, ty, W - x0, itemH});
        if (t + itemH < H)
            DrawStyledLine(painter, kStyleRowLine, 0, t + itemH, W, t + itemH);
    }
    DrawSoftkeys(painter, SoftkeyMode::Texts);
    MakeChrome().DrawPallatix3StatusBar(painter, true);
}

void CPallatix3SubmenuScreen::DrawTabScreen(CPainter& painter)
{
    const int W = m_lcd.width;
    const int H = m_lcd.height;
    const int indH = m_Metrics.indicatorHeight;
    const int itemH = m_Metrics.itemHeight;
    const int tabW = W / 3;
    DrawBackground(painter);
    painter.DrawNinePatch("TabBG.9.png", 0, indH, W, itemH);
    const int bottom = indH + itemH - static_cast<int>(H / 800.0 * 10);
    DrawStyledLine(painter, kStyleDivider, 2 * tabW, indH, 2 * tabW, bottom);
    DrawStyledLine(painter, kStyleDividerShade, 2 * tabW + 1, indH, 2 * tabW + 1, bottom);
    painter.DrawNinePatch("TabFocusBG.9.png", 0, indH, tabW, itemH);
    for (int i = 0; i < 3; ++i) {
        const ThemeFont& font = i == 0 ? m_Fonts.focusTab : m_Fonts.unfocusTab;
        const std::string text = "Tab " + std::to_string(i + 1);
        const PixelSize t = Measure(painter, font, text);
        DrawText(painter, font, -1, text, i * tabW + (tabW - t.width) / 2, indH + (itemH - t.height) / 2);
    }
    const PixelSize lighting = painter.GetImageSize("TabLeftLighting.png");
    const int ly = indH + (itemH - lighting.height) / 2;
    DrawThroughStyle(painter, "TabLeftLighting.png", 0, ly, kStyleLighting);
    DrawThroughStyle(painter, "TabRightLighting.png", W - lighting.width, ly, kStyleLighting);
    const int titleH = m_Metrics.pageTitleHeight;
    painter.DrawNinePatch("StatusBarBGTitlePage.9.png", 0, indH + itemH, W, titleH);
    const PixelSize title = Measure(painter, m_Fonts.pageTitle, "Page Title");
    DrawText(painter, m_Fonts.pageTitle, -1, "Page Title", (W - title.width) / 2,
             indH + itemH + (titleH - title.height) / 2);
    DrawSoftkeys(painter, SoftkeyMode::Icons);
    MakeChrome().DrawPallatix3StatusBar(painter, true);
}

void CPallatix3SubmenuScreen::DrawInputScreen(CPainter& painter) const
{
    const int W = m_lcd.width;
    const int H = m_lcd.height;
    const PixelSize key = m_Metrics.inputSoftkey;
    painter.DrawImage("VerticalInputMode.png", 0, 0);
    const auto keyWithText = [&](const char* image, int x, std::string_view text) {
        painter.DrawNinePatch(image, x, H - key.height, key.width, key.height);
        const PixelSize t = Measure(painter, m_Fonts.softkey, text);
        DrawText(painter, m_Fonts.softkey, -1, text, x + (key.width - t.width) / 2,
                 H - key.height + (key.height - t.height) / 2);
    };
    keyWithText("EditQwertySoftkeyLeftFix.9.png", 0, "Send");
    // Drawn as it is stored, border pixels and all.
    constexpr const char* kMore = "EditSoftkeyMoreFixFix.9.png";
    const PixelSize more = painter.GetImageSize(kMore);
    painter.DrawImage(kMore, (W - more.width) / 2, H - more.height);
    keyWithText("EditQwertySoftkeyRightFix.9.png", W - key.width + 1, "Back");
    MakeChrome().DrawPallatix3StatusBar(painter, true);
}

void CPallatix3SubmenuScreen::DrawMorePanelScreen(CPainter& painter, int offset) const
{
    const int W = m_lcd.width;
    const int H = m_lcd.height;
    const int ih = m_Metrics.morePanelItemHeight;
    const int panelH = 5 * ih;
    constexpr const char* kPanel = "MorePanelBG.9.png";
    painter.DrawImage(SubScreenImage(SubScreen::List), 0, 0);
    painter.DrawNinePatch(kPanel, 0, H - panelH + offset, W, panelH);
    const PixelSize file = painter.GetImageSize(kPanel);
    const PixelSize content = painter.GetNinePatchSize(kPanel).value_or(file);
    const int t0 = H - panelH + (file.height - content.height);
    for (int r = 0; r < kMorePanelRows; ++r) {
        const int t = t0 + r * ih;
        if (r == 1) {
            constexpr const char* kPressed = "MorePanel_Menu_Press.png";
            const PixelSize p = painter.GetImageSize(kPressed);
            DrawThroughStyle(painter, kPressed, static_cast<int>(0.25 * W - p.width / 2),
                             t + (ih - p.height) / 2 + offset, kStylePressed);
        }
        for (const auto& [number, centre] : {std::pair {2 * r + 1, 0.25}, std::pair {2 * r + 2, 0.75}}) {
            const std::string text = "Option " + std::to_string(number);
            const PixelSize s = Measure(painter, m_Fonts.morePanel, text);
            DrawText(painter, m_Fonts.morePanel, -1, text, static_cast<int>(centre * W - s.width / 2),
                     t + (ih - s.height) / 2 + offset);
        }
    }
}

void CPallatix3SubmenuScreen::DrawQuickPanelScreen(CPainter& painter, int offset)
{
    const int W = m_lcd.width;
    painter.DrawImage(SubScreenImage(SubScreen::List), 0, 0);
    painter.DrawImage("Quickpanel_BG.png", 0, offset);
    const int y = offset + m_Metrics.quickPanelMenuY;
    const ThemeFont font {0, 100, 0xFFFFFFFFu, painter.FontName(), m_Metrics.quickPanelFontSize, kFontStyleNormal};
    const auto place = [&](std::string_view text, int style, int centre, ThemeRect& drawn) {
        const PixelSize s = Measure(painter, font, text);
        drawn = {centre - s.width / 2, y, s.width, s.height};
        DrawText(painter, font, style, text, drawn.x, drawn.y);
    };
    place("Wi-Fi", kStyleWifi, W / 6, m_rcWifi);
    place("Bluetooth", kStyleBluetooth, 3 * (W / 6), m_rcBluetooth);
    place("Sound", kStyleBluetooth, 5 * (W / 6), m_rcSound);
    DrawThroughStyle(painter, "Quickpanel_Press.png", 0,
                     offset + m_Metrics.notificationY + m_Metrics.notificationHeight, kStyleQuickPress);
    painter.DrawImage("Quickpanel_Noti.png", 0, offset);
    MakeChrome().DrawPallatix3StatusBar(painter, true);
}
