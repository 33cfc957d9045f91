// The main-menu screen's drawing: the canvas, the previews and the emulator.
#include "Screens/NonTouchMainMenuScreen.h"

#include <QImage>

#include <cmath>
#include <cstdlib>

namespace {

constexpr ArgbColor kBackgroundFrameColour = 0xFF4AFFFF;

// A title's colour: the font's colour moved by its brightness and a further step towards the
// same side that shrinks as the brightness grows.
ArgbColor TitleColour(const ThemeFont& font)
{
    const int b = font.brightness;
    const int s = static_cast<int>(std::trunc((20 - std::abs(b)) * 0.1));
    return AdjustColorBrightness(font.color, b >= 0 ? b + s : b - s);
}

ArgbColor OpacityMask(int opacity)
{
    return opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(opacity);
}

// Where a text of the given extent starts inside a box: 0 near, 1 centred, 2 far.
int AlignedOffset(TextAlign alignment, int box, int text)
{
    switch (alignment) {
    case TextAlign::Centre:
        return (box - text) / 2;
    case TextAlign::Far:
        return box - text;
    case TextAlign::Near:
        break;
    }
    return 0;
}

void DrawFrame(CPainter& painter, const AnimFrameRecord* frame, ThemePoint at)
{
    if (frame)
        painter.DrawImage(frame->image.src.Text(), at.x, at.y);
}

void FrameRect(CPainter& painter, ArgbColor colour, const ThemeRect& rect)
{
    painter.SetPen(colour, 1.0f);
    painter.DrawThinRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

int CNonTouchMainMenuScreen::CanvasFocusSlot() const
{
    const int selected = SelectedSlot();
    if (selected >= 0)
        return selected;
    return IsValidSlot(kDefaultFocusSlot) ? kDefaultFocusSlot : -1;
}

void CNonTouchMainMenuScreen::DrawBackground(CPainter& painter, int frame)
{
    ThemeRect drawn;
    if (m_bAnimatedBackground) {
        if (const AnimFrameRecord* shown = FrameAt(BackgroundAnimation(), frame)) {
            const ThemeAnimFrame parsed = CThemeCommon::ParseAnimFrame(*shown);
            painter.DrawImage(parsed.image.name, parsed.x, parsed.y);
            drawn = {0, 0, parsed.image.width, parsed.image.height};
        }
    } else {
        painter.DrawImage(m_BackgroundImage.name, 0, 0);
        drawn = {0, 0, m_BackgroundImage.width, m_BackgroundImage.height};
    }
    if (IsBackgroundSelected() && !m_bPreview)
        FrameRect(painter, kBackgroundFrameColour, drawn);
}

void CNonTouchMainMenuScreen::DrawTitle(CPainter& painter, int slot, bool focusedFont)
{
    const MainMenuItem& item = m_aItems[static_cast<std::size_t>(slot)];
    const ThemeFont& font = focusedFont ? m_FocusedFont : m_UnfocusedFont;
    const NonTouchMainmenuInfo& fonts = m_pProjectRecord->TargetInfo.MainmenuInfo;
    const FontRecord& record = focusedFont ? fonts.FocusIconFont.font : fonts.UnfocusIconFont.font;
    const PixelSize text = CThemeCommon::MeasureMenuItemText(&record, item.name, painter);
    const int x = item.title.x + AlignedOffset(item.alignH, item.titleBox.width, text.width);
    const int y = item.title.y + AlignedOffset(item.alignV, item.titleBox.height, text.height);
    painter.SetFont(font.face, font.size, font.color, font.style);
    painter.m_clrText = TitleColour(font);
    painter.m_clrTextMask = OpacityMask(font.opacity);
    painter.DrawText(item.name, x, y);
}

void CNonTouchMainMenuScreen::DrawItems(CPainter& painter, const MenuView& view)
{
    for (int pair = 0; pair < m_nItemCount; ++pair) {
        const int slot = ItemNumber(m_aDrawOrder[static_cast<std::size_t>(pair)].number) - 1;
        if (!IsValidSlot(slot))
            continue;
        const ThemePoint icon = m_aItems[static_cast<std::size_t>(slot)].icon;
        const bool topmost = pair == m_nItemCount - 1;
        if (view.displayMode == DisplayMode::Unfocused) {
            DrawFrame(painter, FrameAt(UnfocusedAnimation(slot), topmost ? view.frames[kUnfocusedIcon] : 0), icon);
            if (view.titles)
                DrawTitle(painter, slot, false);
        } else if (view.displayMode == DisplayMode::Focused) {
            DrawFrame(painter, FrameAt(FocusedAnimation(slot), topmost ? view.frames[kFocusedIcon] : 0), icon);
            if (view.titles)
                DrawTitle(painter, slot, true);
        } else if (slot == view.focusSlot) {
            DrawFrame(painter, FrameAt(FocusedAnimation(slot), view.frames[kFocusedIcon]), icon);
            if (view.titles)
                DrawTitle(painter, slot, true);
        } else {
            // On the canvas every unfocused item follows the pane's frame (up to its last); in the
            // emulator only the item that lost the focus and the repeating ones animate.
            const ThemeAnimInfo unfocused = UnfocusedAnimation(slot);
            const bool follows = !view.emulator || slot == m_nPreviousFocus || unfocused.repeat == 1;
            DrawFrame(painter, FrameAt(unfocused, follows ? view.frames[kUnfocusedIcon] : FrameCount(unfocused) - 1),
                      icon);
        }
    }
    const int selected = SelectedSlot();
    if (view.displayMode == DisplayMode::Focused && view.titles && selected >= 0)
        DrawTitle(painter, selected, true);
}

void CNonTouchMainMenuScreen::DrawMenu(CPainter& painter, const MenuView& view)
{
    DrawBackground(painter, view.frames[kBackgroundAnimation]);
    m_Chrome.FillNonTouchBackground(0, painter);
    if (IsValidSlot(view.focusSlot)) {
        DrawFrame(painter, FrameAt(FocusBackgroundAnimation(), view.frames[kFocusBackgroundAnimation]),
                  m_aItems[static_cast<std::size_t>(view.focusSlot)].focusBackground);
    }
    DrawItems(painter, view);
}

void CNonTouchMainMenuScreen::DrawSelectionFrame(CPainter& painter)
{
    const int slot = SelectedSlot();
    if (slot < 0 || m_bPreview)
        return;
    const bool unfocusedView = m_DisplayMode == DisplayMode::Unfocused;
    const ThemeFont& font = unfocusedView ? m_UnfocusedFont : m_FocusedFont;
    ThemeRect rect =
        PartRect(slot, m_nSelectedPart, m_anCanvasFrames[kFocusedIcon], m_anCanvasFrames[kFocusBackgroundAnimation]);
    if (m_nSelectedPart == kPartIcon && unfocusedView) {
        // The selected item is on top, so it shows the pane's frame of its unfocused look.
        const AnimFrameRecord* shown = FrameAt(UnfocusedAnimation(slot), m_anCanvasFrames[kUnfocusedIcon]);
        rect.width = shown ? Number(shown->image.width) : 0;
        rect.height = shown ? Number(shown->image.height) : 0;
    }
    FrameRect(painter, font.color, rect);
    painter.SetFont(font.face, font.size, font.color, font.style);
    painter.DrawLabel(m_aItems[static_cast<std::size_t>(slot)].positionNumber, rect.x, rect.y - 12);
}

void CNonTouchMainMenuScreen::LoadScreen(CPainter& /*painter*/)
{
    LoadMenuData();
}

void CNonTouchMainMenuScreen::DrawScreen(CPainter& painter, DrawPurpose purpose)
{
    switch (purpose) {
    case DrawPurpose::Canvas:
        DrawMenu(painter, {m_anCanvasFrames, CanvasFocusSlot(), m_DisplayMode, true, false});
        DrawSelectionFrame(painter);
        break;
    case DrawPurpose::Preview:
        DrawMenu(painter, {m_anCanvasFrames, CanvasFocusSlot(), DisplayMode::Normal, true, false});
        break;
    case DrawPurpose::Emulator:
        DrawMenu(painter, {m_anEmulatorFrames, IsValidSlot(m_nEmulatorFocus) ? m_nEmulatorFocus : -1,
                           DisplayMode::Normal, true, true});
        break;
    }
    m_Chrome.DrawNonTouchChrome(true, HasTransparentSoftkeys(), painter);
    if (purpose != DrawPurpose::Preview)
        m_Chrome.DrawNonTouchStyleSample(m_StyleSample, painter);
}

bool CNonTouchMainMenuScreen::SavePreview()
{
    if (!IsBound())
        return false;
    bool saved = SavePreviewImage(RenderPreview(), m_strResourceFolder, kMainMenuPreviewFile);
    // The image-folder copy starts from a fresh screen, so that nothing of the first image shows
    // where the background does not reach.
    const QImage withoutTitles = RenderPreviewWith([this](CPainter& painter) {
        DrawMenu(painter, {m_anCanvasFrames, CanvasFocusSlot(), DisplayMode::Normal, false, false});
        m_Chrome.DrawNonTouchSoftkeyBar(true, HasTransparentSoftkeys(), painter);
    });
    saved = SaveScreenImage(withoutTitles, m_strImageFolder, kMainMenuPreviewFile) && saved;
    m_Chrome.SetNonTouchPreviewImage();
    return saved;
}
