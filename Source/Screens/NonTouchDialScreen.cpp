#include "Screens/NonTouchDialScreen.h"

#include "Screens/VirtualKeys.h"

#include <QImage>

namespace {

constexpr std::string_view kSampleNumber = "0 1 2 3 4 5 6 7 8 9 * #";
constexpr ArgbColor kBackgroundFrameColour = 0xFFFFFFFF;

// The skin's keypad: key indices 8 to 19.
constexpr int kSkinKeyBack = 1;
constexpr int kSkinKeypadFirst = 8;
constexpr std::string_view kSkinKeypad[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
constexpr int kSkinKeypadCount = static_cast<int>(std::size(kSkinKeypad));

constexpr std::string_view kKeyboardDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr int kKeyboardDigitCount = static_cast<int>(std::size(kKeyboardDigits));

ArgbColor OpacityMask(int opacity)
{
    return opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(opacity);
}

} // namespace

CNonTouchDialScreen::Layout CNonTouchDialScreen::LoadLayout() const
{
    const NonTouchTargetInfo& target = m_pProjectRecord->TargetInfo;
    const PixelSize lcd = LcdSize();
    const int indicatorHeight = Number(target.IndicatorInfo.height);
    const int softkeyHeight = Number(target.SoftkeyInfo.height);
    return {CThemeCommon::ParseImageFile(m_pThemeRecord->DialingImage),
            CThemeCommon::ParseColorStyle(m_pThemeRecord->DialingFont),
            CThemeCommon::ParseFontFace(target.DialingInfo.font),
            {10, indicatorHeight, lcd.width - 20, lcd.height - indicatorHeight - softkeyHeight}};
}

void CNonTouchDialScreen::DrawDial(CPainter& painter, const Layout& layout, std::string_view text)
{
    BindChrome();
    const ThemeImageFile& background = layout.background;
    painter.DrawImage(background.name, 0, 0);
    if (m_nSelection == NonTouchKind::DialBackground && !m_bPreview) {
        painter.SetPen(kBackgroundFrameColour, 1.0f);
        painter.DrawThinRect(0, 0, background.width, background.height);
    }
    m_Chrome.FillNonTouchBackground(0, painter);

    const ThemeRect& r = layout.textRect;
    painter.SetFont(layout.font.face, layout.font.size, layout.textColour.color, layout.font.style);
    painter.m_clrText = AdjustColorBrightness(layout.textColour.color, layout.textColour.brightness);
    painter.m_clrTextMask = OpacityMask(layout.textColour.opacity);
    painter.DrawTextInRect(text, r.x, r.y, r.width, r.height);
    if (m_nSelection == NonTouchKind::DialText && !m_bPreview) {
        painter.SetPen(layout.textColour.color, 1.0f);
        painter.DrawThinRect(r.x, r.y, r.width, r.height);
    }

    m_Chrome.DrawNonTouchChrome(true, false, painter);
}

void CNonTouchDialScreen::LoadScreen(CPainter& /*painter*/)
{
    m_Layout = LoadLayout();
}

void CNonTouchDialScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    DrawDial(painter, m_Layout, purpose == DrawPurpose::Emulator ? std::string_view(m_strDialText) : kSampleNumber);
    if (purpose != DrawPurpose::Preview)
        m_Chrome.DrawNonTouchStyleSample(m_StyleSample, painter);
}

ScreenHit CNonTouchDialScreen::QueryPoint(HitMode /*mode*/, ThemePoint point, CanvasZoom zoom) const
{
    return {.nNumber = ToInt(HitKind(point, zoom))};
}

int CNonTouchDialScreen::Choose(const ScreenHit& hit)
{
    const NonTouchKind kind = NonTouchKindFromInt(hit.nNumber).value_or(NonTouchKind::None);
    // A chrome kind selects in the chrome alone; the screen's own kinds clear the chrome's.
    m_Chrome.SetNonTouchChromeSelection({}, kind);
    m_nSelection = kind == NonTouchKind::DialText || kind == NonTouchKind::DialBackground ? kind : NonTouchKind::None;
    return GetSelectedComponent();
}

NonTouchKind CNonTouchDialScreen::HitKind(ThemePoint point, CanvasZoom zoom) const
{
    const auto [x, y] = point;
    if (!IsBound())
        return NonTouchKind::None;
    const Layout layout = LoadLayout();
    const auto holds = [&](const ThemeRect& r) {
        return CThemeCommon::HitTestRect(zoom, x, y, r.x, r.y, r.width, r.height);
    };
    if (!holds({0, 0, layout.background.width, layout.background.height}))
        return NonTouchKind::None;
    if (holds(layout.textRect))
        return NonTouchKind::DialText;
    const NonTouchKind chrome = m_Chrome.HitTestNonTouchChrome(zoom, true, x, y);
    return chrome != NonTouchKind::None ? chrome : NonTouchKind::DialBackground;
}

int CNonTouchDialScreen::SelectComponent(const ElementChoice& choice)
{
    const std::optional<NonTouchKind> chosen = NonTouchKindFromInt(choice.nKind);
    m_Chrome.SetNonTouchChromeSelection(choice.strName, chosen.value_or(NonTouchKind::None));
    if (chosen == NonTouchKind::None)
        m_nSelection = NonTouchKind::None;
    return GetSelectedComponent();
}

int CNonTouchDialScreen::GetSelectedComponent() const
{
    const NonTouchKind chrome = ChromeSelection();
    return ToInt(chrome != NonTouchKind::None ? chrome : m_nSelection);
}

ThemeBounds CNonTouchDialScreen::GetScreenRect() const
{
    const PixelSize lcd = LcdSize();
    return {0, 0, lcd.width, lcd.height};
}

bool CNonTouchDialScreen::SavePreview()
{
    return IsBound() && SavePreviewImage(RenderPreview(), m_strResourceFolder, kDialPreviewFile);
}

void CNonTouchDialScreen::AddDigit(std::string_view digit)
{
    if (m_nDigitCount >= kMaxDigits)
        return;
    m_strDialText.append(digit).push_back(' ');
    ++m_nDigitCount;
}

void CNonTouchDialScreen::RemoveDigit()
{
    if (m_nDigitCount == 0)
        return;
    m_strDialText.resize(m_strDialText.size() - 2);
    --m_nDigitCount;
}

bool CNonTouchDialScreen::EnterDialKey(bool fromSkin, int key)
{
    if (fromSkin) {
        if (key == kSkinKeyBack)
            RemoveDigit();
        else if (key >= kSkinKeypadFirst && key < kSkinKeypadFirst + kSkinKeypadCount)
            AddDigit(kSkinKeypad[key - kSkinKeypadFirst]);
    } else {
        if (key == kKeyBackspace)
            RemoveDigit();
        else if (key >= kKeyNumpad0 && key < kKeyNumpad0 + kKeyboardDigitCount)
            AddDigit(kKeyboardDigits[key - kKeyNumpad0]);
    }
    return m_nDigitCount != 0;
}

void CNonTouchDialScreen::ClearDialText()
{
    m_nDigitCount = 0;
    m_strDialText.clear();
}
