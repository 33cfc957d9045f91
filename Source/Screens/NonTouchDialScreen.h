#pragma once

// The dialling screen of a feature-phone theme: the dialling background, the dialled number in
// the theme's dialling font and colour between the indicator bar and the soft-key bar, and the
// chrome. The canvas shows a fixed sample number; the emulator shows the digits typed on the
// skin's keypad or the keyboard. Nothing on this screen moves.

#include "Screens/NonTouchScreen.h"

#include <string>
#include <string_view>

class CNonTouchDialScreen : public CNonTouchScreen {
public:
    // The most digits the emulator takes.
    static constexpr int kMaxDigits = 10;

    // A point relative to the screen origin in device pixels: 89 the text area, 88 the rest of
    // the background, a chrome kind, or -1 outside the background. Both modes hit alike.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    // From the panes: -1 clears every selection; any other kind selects in the chrome only.
    int SelectComponent(const ElementChoice& choice) override;
    // A chrome kind, 88 or 89, or -1.
    int GetSelectedComponent() const override;
    NonTouchKind GetSelection() const { return m_nSelection; }
    // (0, 0, LCD width, LCD height).
    ThemeBounds ContentExtent() override { return GetScreenRect(); }
    ThemeBounds GetScreenRect() const;

    // The preview (LCD-sized, the sample number, no frames, no style sample) into the resource
    // folder's "Preview" folder.
    [[nodiscard]] bool SavePreview() override;

    // The emulator shows the digits typed instead of the sample number.
    // A key of the skin (its key index: 1 Back, 8 to 19 the keypad) or of the keyboard
    // (Backspace, numeric keypad 0 to 9). False when the typed text has become empty.
    bool EnterDialKey(bool fromSkin, int key);
    void ClearDialText();
    const std::string& GetDialText() const { return m_strDialText; }
    int GetDigitCount() const { return m_nDigitCount; }

private:
    // Where everything lies, from the records.
    struct Layout {
        ThemeImageFile background;
        ThemeColor textColour;
        ThemeFontFace font;
        ThemeRect textRect;
    };
    Layout LoadLayout() const;
    NonTouchKind HitKind(ThemePoint point, CanvasZoom zoom) const;
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    void DrawDial(CPainter& painter, const Layout& layout, std::string_view text);
    void AddDigit(std::string_view digit);
    void RemoveDigit();

    Layout m_Layout; // what the last draw loaded
    NonTouchKind m_nSelection = NonTouchKind::None;
    int m_nDigitCount = 0;
    std::string m_strDialText; // every digit followed by a blank
};
