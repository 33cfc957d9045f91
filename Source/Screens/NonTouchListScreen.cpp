#include "Screens/NonTouchListScreen.h"

#include "Data/ThemeElementCode.h"
#include "Platform/StoredPath.h"
#include "Screens/VirtualKeys.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr std::string_view kTitle = "Messages";
constexpr std::string_view kRows[CNonTouchListScreen::kRowCount] = {
    "Create new messages", "Inbox", "Drafts", "Outbox", "Sentbox", "Email inbox", "My folder", "Settings",
};
constexpr std::string_view kAnimationImage = "AnimationStyle.png";
constexpr std::string_view kAnimationText = "Sending message";

// The first entries of the hit table, then eight row texts, eight row numbers, eight row lines,
// the focused row and its effect.
constexpr int kEntryRowTexts = 5;
constexpr int kEntryRowNumbers = kEntryRowTexts + CNonTouchListScreen::kRowCount;
constexpr int kEntryRowLines = kEntryRowNumbers + CNonTouchListScreen::kRowCount;
constexpr int kEntryFocus = kEntryRowLines + CNonTouchListScreen::kRowCount;

using Styles = CNonTouchListScreen::ListStyles;

// The frame of a selected element takes the colour of its style as parsed.
struct FrameColourRow {
    NonTouchKind kind;
    ArgbColor (*colour)(const Styles&);
};

constexpr FrameColourRow kFrameColours[] = {
    {NonTouchKind::ListTitleText, [](const Styles& s) { return s.titleFont.color; }},
    {NonTouchKind::ListLines, [](const Styles& s) { return s.titleSoftkeyLine.color; }},
    {NonTouchKind::ListTitleBackground, [](const Styles& s) { return s.titleBackground.color; }},
    {NonTouchKind::ListTitleBackgroundEffect, [](const Styles& s) { return s.titleBackgroundEffect.color; }},
    {NonTouchKind::ListRowText, [](const Styles& s) { return s.listFont.color; }},
    {NonTouchKind::ListFocusedRowText, [](const Styles& s) { return s.focusListFont.color; }},
    {NonTouchKind::ListRowNumber, [](const Styles& s) { return s.listFont.color; }},
    {NonTouchKind::ListFocusedRowNumber, [](const Styles& s) { return s.focusListFont.color; }},
    {NonTouchKind::ListRowLine, [](const Styles& s) { return s.listLine.color; }},
    {NonTouchKind::ListFocus, [](const Styles& s) { return s.listFocus.color; }},
    {NonTouchKind::ListEffect, [](const Styles& s) { return s.listEffect.color; }},
};

void FillStyled(const ThemeColor& style, const CPainter& painter, const ThemeRect& rect)
{
    CThemeCommon::FillRectWithColorStyle(style, painter, rect.x, rect.y, rect.width, rect.height);
}

void DrawStyledLine(CPainter& painter, const ThemeColor& style, int x1, int y, int x2)
{
    painter.SetPen(style.color, 1.0f);
    painter.m_clrCurrentPen = AdjustColorBrightness(style.color, style.brightness);
    painter.m_clrPenMask = style.opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(style.opacity);
    painter.DrawLine(x1, y, x2, y);
}

ThemeFont NumberFont(ThemeFont font)
{
    font.size -= 8;
    return font;
}

} // namespace

void CNonTouchListScreen::ResetWindow()
{
    m_nFocusedRow = 0;
    m_nVisibleFocus = 0;
    m_nFirstVisibleRow = 0;
    m_nScrollOffset = 0;
    m_nLastVisibleRow = m_nVisibleRows - 1;
}

void CNonTouchListScreen::LoadListData(CPainter& painter)
{
    const NonTouchThemeRecord& theme = *m_pThemeRecord;
    const NonTouchTargetInfo& target = m_pProjectRecord->TargetInfo;
    const PixelSize lcd = LcdSize();

    // At least one visible row: the row height divides by their number.
    const int visible = static_cast<int>(std::clamp<long>(LeadingDecimal(target.ListNumber.Text()), 1, kRowCount));
    const bool windowChanged = visible != m_nVisibleRows;
    m_nVisibleRows = visible;
    if (m_bReload || windowChanged)
        ResetWindow();
    const double scale = lcd.width / 240.0;
    m_nNumberIndent = static_cast<int>(std::trunc(scale * 10));
    m_nTextIndent = static_cast<int>(std::trunc(scale * 25));

    const auto font = [](const NonTouchFontItem& item) { return CThemeCommon::ParseThemeFont(item.style, item.font); };
    m_Styles = {CThemeCommon::ParseColorStyle(theme.ListFocus),
                CThemeCommon::ParseColorStyle(theme.ListEffect),
                CThemeCommon::ParseColorStyle(theme.TitleBackground),
                CThemeCommon::ParseColorStyle(theme.TitleBackgroundEffect),
                CThemeCommon::ParseColorStyle(theme.TitleSoftkeyLine),
                CThemeCommon::ParseColorStyle(theme.ScrollBar),
                CThemeCommon::ParseColorStyle(theme.ListLine),
                font(theme.ListFont),
                font(theme.FocusListFont),
                font(theme.TitleFont)};

    const ThemeRect listInfo = CThemeCommon::ParseRect(target.ListInfo);
    m_rcList = {0, listInfo.y + 1, lcd.width, lcd.height - Number(target.SoftkeyInfo.height)};
    m_rcScrollTrack = {lcd.width - 5, m_rcList.top + 1, lcd.width - 1, m_rcList.bottom + 1};
    m_nRowHeight = std::max(listInfo.height, 1) / visible;
    ComputeHitEntries(painter);

    m_BaseImage = CThemeCommon::ParseImageFile(theme.BaseImage);
    BindChrome();
    m_bReload = false;
}

void CNonTouchListScreen::ComputeHitEntries(CPainter& painter)
{
    const NonTouchTargetInfo& target = m_pProjectRecord->TargetInfo;
    const int width = LcdSize().width;
    const auto measure = [&](const ThemeFont& font, std::string_view text) {
        painter.SetFont(font.face, font.size, font.color, font.style);
        return painter.MeasureText(text);
    };

    const ThemeRect title = CThemeCommon::ParseRect(target.TitleInfo);
    const PixelSize titleText = measure(m_Styles.titleFont, kTitle);
    m_aHitEntries[0] = {NonTouchKind::ListTitleText,
                        {title.x + (title.width - titleText.width) / 2, title.y + (title.height - titleText.height) / 2,
                         titleText.width, titleText.height}};
    m_aHitEntries[1] = {NonTouchKind::ListTitleBackground, title};
    m_aHitEntries[2] = {NonTouchKind::ListTitleBackgroundEffect, title};
    m_aHitEntries[3] = {NonTouchKind::ListLines, {m_rcList.left + 1, m_rcList.top - 1, width - 2, 4}};
    const ThemeRect softkey = CThemeCommon::ParseRect(target.SoftkeyInfo);
    m_aHitEntries[4] = {NonTouchKind::ListLines, {softkey.x, softkey.y, width - 2, 4}};

    const int left = m_rcList.left + 1;
    for (int row = 0; row < kRowCount; ++row) {
        const bool focused = row == m_nFocusedRow;
        HitEntry& text = m_aHitEntries[static_cast<std::size_t>(kEntryRowTexts + row)];
        HitEntry& number = m_aHitEntries[static_cast<std::size_t>(kEntryRowNumbers + row)];
        HitEntry& line = m_aHitEntries[static_cast<std::size_t>(kEntryRowLines + row)];
        text = {focused ? NonTouchKind::ListFocusedRowText : NonTouchKind::ListRowText, {}};
        number = {focused ? NonTouchKind::ListFocusedRowNumber : NonTouchKind::ListRowNumber, {}};
        line = {NonTouchKind::ListRowLine, {}};
        if (row < m_nFirstVisibleRow || row > m_nLastVisibleRow)
            continue;
        const int v = row - m_nFirstVisibleRow;
        const int top = m_rcList.top + m_nRowHeight * v + 1;
        const ThemeFont& font = focused ? m_Styles.focusListFont : m_Styles.listFont;
        const PixelSize textSize = measure(font, kRows[row]);
        text.rect = {left + m_nTextIndent, top + (m_nRowHeight - textSize.height) / 2, textSize.width, textSize.height};
        const PixelSize numberSize = measure(NumberFont(font), std::to_string(v + 1));
        number.rect = {left + m_nNumberIndent, top + (m_nRowHeight - numberSize.height) / 2, numberSize.width,
                       numberSize.height};
        line.rect = {left, top + m_nRowHeight - 2, width - 2, 4};
    }
    const ThemeRect focus {left, m_rcList.top + m_nRowHeight * m_nVisibleFocus + 1, width - 2, m_nRowHeight};
    m_aHitEntries[kEntryFocus] = {NonTouchKind::ListFocus, focus};
    m_aHitEntries[kEntryFocus + 1] = {NonTouchKind::ListEffect, focus};
}

void CNonTouchListScreen::DrawBase(CPainter& painter)
{
    painter.DrawImage(m_BaseImage.name, 0, 0);
    m_Chrome.FillNonTouchBackground(1, painter);
    m_Chrome.DrawNonTouchChrome(false, false, painter);
}

void CNonTouchListScreen::DrawList(CPainter& painter)
{
    const ThemeRect& title = m_aHitEntries[1].rect;
    FillStyled(m_Styles.titleBackground, painter, title);
    FillStyled(m_Styles.titleBackgroundEffect, painter, title);
    CThemeCommon::SetThemeTextFont(painter, m_Styles.titleFont);
    painter.DrawText(kTitle, m_aHitEntries[0].rect.x, m_aHitEntries[0].rect.y);
    const int width = LcdSize().width;
    const int left = m_rcList.left + 1;
    DrawStyledLine(painter, m_Styles.titleSoftkeyLine, left, m_rcList.top - 1, left + width - 2);
    DrawStyledLine(painter, m_Styles.titleSoftkeyLine, left, m_aHitEntries[4].rect.y, left + width - 2);

    const ThemeRect& focus = m_aHitEntries[kEntryFocus].rect;
    FillStyled(m_Styles.listFocus, painter, focus);
    FillStyled(m_Styles.listEffect, painter, focus);

    for (int row = m_nFirstVisibleRow; row <= m_nLastVisibleRow; ++row) {
        const ThemeFont& font = row == m_nFocusedRow ? m_Styles.focusListFont : m_Styles.listFont;
        const ThemeRect& text = m_aHitEntries[static_cast<std::size_t>(kEntryRowTexts + row)].rect;
        const ThemeRect& number = m_aHitEntries[static_cast<std::size_t>(kEntryRowNumbers + row)].rect;
        CThemeCommon::SetThemeTextFont(painter, font);
        painter.DrawText(kRows[row], text.x, text.y);
        CThemeCommon::SetThemeTextFont(painter, NumberFont(font));
        painter.DrawText(std::to_string(row - m_nFirstVisibleRow + 1), number.x, number.y);
    }
    for (int row = m_nFirstVisibleRow; row <= m_nLastVisibleRow; ++row) {
        const ThemeRect& line = m_aHitEntries[static_cast<std::size_t>(kEntryRowLines + row)].rect;
        // The line runs through the middle of its hit band, on the row's last pixel row.
        DrawStyledLine(painter, m_Styles.listLine, line.x, line.y + 1, line.x + line.width);
    }
    if (!m_bPreview)
        DrawSelectionFrames(painter);
    if (m_nVisibleRows < kRowCount)
        DrawScrollBar(painter);
}

void CNonTouchListScreen::DrawSelectionFrames(CPainter& painter)
{
    const auto row = std::find_if(std::begin(kFrameColours), std::end(kFrameColours),
                                  [&](const FrameColourRow& r) { return r.kind == m_nSelection; });
    if (row == std::end(kFrameColours))
        return;
    const ArgbColor colour = row->colour(m_Styles);
    for (const HitEntry& entry : m_aHitEntries) {
        if (entry.kind != m_nSelection || entry.rect.width <= 0 || entry.rect.height <= 0)
            continue;
        painter.SetPen(colour, 1.0f);
        painter.DrawThinRect(entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height);
    }
}

void CNonTouchListScreen::DrawScrollBar(CPainter& painter)
{
    const ThemeBounds& track = m_rcScrollTrack;
    const int trackHeight = track.bottom - track.top;
    const int y = trackHeight / kRowCount * m_nScrollOffset + m_rcList.top;
    const int height = static_cast<int>(std::trunc(trackHeight * static_cast<double>(m_nVisibleRows) / kRowCount));
    CThemeCommon::FillRectWithColorStyle(m_Styles.scrollBar, painter, track.left, y, track.right - track.left + 1,
                                         height);
}

void CNonTouchListScreen::DrawAnimationSample(CPainter& painter)
{
    const PixelSize lcd = LcdSize();
    const auto path = ResolveStoredName(m_strImageFolder, kAnimationImage);
    PixelSize image = path ? CThemeCommon::GetImageSize(*path) : PixelSize {};
    const int screenClass = CThemeCommon::GetScreenClass(lcd.width, lcd.height);
    if (screenClass != 2 && screenClass != 3) {
        const double scale = lcd.width / 240.0;
        image = {static_cast<int>(std::trunc(image.width * scale)), static_cast<int>(std::trunc(image.height * scale))};
    }
    CThemeCommon::DrawTintedImage(CThemeCommon::ParseColorStyle(m_pThemeRecord->Animation), painter, kAnimationImage,
                                  (lcd.width - image.width) / 2, (lcd.height - image.height) / 4, image.width,
                                  image.height);
    CThemeCommon::SetThemeTextFont(painter, m_Styles.listFont);
    const PixelSize text = painter.MeasureText(kAnimationText);
    painter.DrawText(kAnimationText, (lcd.width - text.width) / 2, 3 * ((lcd.height - text.height) / 4));
}

bool CNonTouchListScreen::ShowsAnimationSample() const
{
    return IsListAnimationStyleKind(m_nSelection);
}

void CNonTouchListScreen::LoadScreen(CPainter& painter)
{
    LoadListData(painter);
}

void CNonTouchListScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    DrawBase(painter);
    // A preview shows the list even while the animation style is edited.
    if (purpose != DrawPurpose::Preview && ShowsAnimationSample()) {
        DrawAnimationSample(painter);
        return;
    }
    DrawList(painter);
    if (purpose != DrawPurpose::Preview)
        m_Chrome.DrawNonTouchStyleSample(m_StyleSample, painter);
}

bool CNonTouchListScreen::SavePreview()
{
    return IsBound() && SavePreviewImage(RenderPreview(), m_strResourceFolder, kListPreviewFile);
}

ScreenHit CNonTouchListScreen::QueryPoint(HitMode /*mode*/, ThemePoint point, CanvasZoom zoom) const
{
    const auto [x, y] = point;
    const NonTouchKind chrome = m_Chrome.HitTestNonTouchChrome(zoom, false, x, y);
    if (chrome != NonTouchKind::None)
        return {.nNumber = ToInt(chrome)};
    if (m_nSelection == NonTouchKind::ListAnimationStyle)
        return {.nNumber = ToInt(NonTouchKind::ListAnimationStyle)};
    const auto hit = std::find_if(m_aHitEntries.begin(), m_aHitEntries.end(), [&](const HitEntry& entry) {
        return CThemeCommon::HitTestRect(zoom, x, y, entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height);
    });
    return {.nNumber = ToInt(hit != m_aHitEntries.end() ? hit->kind : NonTouchKind::None)};
}

int CNonTouchListScreen::Choose(const ScreenHit& hit)
{
    m_nSelection = NonTouchKindFromInt(hit.nNumber).value_or(NonTouchKind::None);
    // A chrome kind selects in the chrome too; the list's own kinds clear the chrome's selection.
    m_Chrome.SetNonTouchChromeSelection({}, m_nSelection);
    return ToInt(m_nSelection);
}

int CNonTouchListScreen::SelectComponent(const ElementChoice& choice)
{
    const NonTouchKind kind = NonTouchKindFromInt(choice.nKind).value_or(NonTouchKind::None);
    m_Chrome.SetNonTouchChromeSelection(choice.strName, kind);
    m_nSelection = choice.nKind == NonTouchCode::Animation ? NonTouchKind::ListAnimationStyle : kind;
    return ToInt(m_nSelection);
}

bool CNonTouchListScreen::HandleKeyDown(int key, bool /*shiftHeld*/)
{
    // The samples 85 and 86 keep the keys; the view does not pass them while 84 is selected.
    const bool sampleKeepsKeys =
        IsListAnimationStyleKind(m_nSelection) && m_nSelection != NonTouchKind::ListAnimationStyle;
    if ((key != kKeyUp && key != kKeyDown) || sampleKeepsKeys)
        return false;
    if (key == kKeyUp)
        FocusPreviousRow();
    else
        FocusNextRow();
    return true;
}

bool CNonTouchListScreen::FocusNextRow()
{
    if (m_nFocusedRow < kRowCount - 1) {
        ++m_nFocusedRow;
        if (m_nVisibleFocus == m_nVisibleRows - 1) {
            ++m_nFirstVisibleRow;
            ++m_nLastVisibleRow;
            ++m_nScrollOffset;
        } else {
            ++m_nVisibleFocus;
        }
        return true;
    }
    ResetWindow();
    return false;
}

bool CNonTouchListScreen::FocusPreviousRow()
{
    if (m_nFocusedRow > 0) {
        --m_nFocusedRow;
        if (m_nVisibleFocus == 0) {
            --m_nFirstVisibleRow;
            --m_nLastVisibleRow;
            --m_nScrollOffset;
        } else {
            --m_nVisibleFocus;
        }
        return true;
    }
    m_nFocusedRow = kRowCount - 1;
    m_nVisibleFocus = m_nVisibleRows - 1;
    m_nFirstVisibleRow = kRowCount - m_nVisibleRows;
    m_nScrollOffset = m_nFirstVisibleRow;
    m_nLastVisibleRow = kRowCount - 1;
    return false;
}

ThemeBounds CNonTouchListScreen::GetScreenRect() const
{
    const PixelSize lcd = LcdSize();
    return {0, 0, lcd.width, lcd.height};
}
