#pragma once

// The dialling screen of a feature-phone theme: the dialling background, the dialled number in
// the theme's dialling font and colour between the indicator bar and the soft-key bar, and the
// chrome. The canvas shows a fixed sample number; the emulator shows the digits typed on the
// skin's keypad or the keyboard. Nothing on this screen moves.

#include <string>
#include <string_view>

#include "Screens/NonTouchScreen.h"

// Element kinds of the dialling screen; the chrome adds 64 to 72.
inline constexpr int kDialBackground = 88;
inline constexpr int kDialText = 89;

class CNonTouchDialScreen : public CNonTouchScreen {
public:
    // The most digits the emulator takes.
    static constexpr int kMaxDigits = 10;

    // The screen on the canvas, its LCD top-left corner at (originX, originY) of the target.
    void Draw(QImage& target, int originX, int originY);
    // A point relative to the screen origin in device pixels: 89 the text area, 88 the rest of
    // the background, a chrome kind, or -1 outside the background.
    int HitTest(int x, int y);
    // From the panes: -1 clears every selection; any other kind selects in the chrome only.
    void SelectComponent(std::string_view name, int kind);
    int GetSelection() const { return m_nSelection; }
    // (0, 0, LCD width, LCD height).
    ThemeBounds GetScreenRect() const;

    // The preview: LCD-sized, zoom 1.0, the sample number, no frames, no style sample.
    QImage RenderPreview();
    [[nodiscard]] bool SavePreview();

    // The emulator's dialling screen at its scale, with the typed digits.
    void DrawEmulatorScreen(QImage& target, float scale, int originX, int originY);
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
    void DrawScreen(CPainter& painter, const Layout& layout, std::string_view text);
    void AddDigit(std::string_view digit);
    void RemoveDigit();

    int m_nSelection = -1;
    int m_nDigitCount = 0;
    std::string m_strDialText; // every digit followed by a blank
};
