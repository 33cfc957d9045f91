#pragma once

// The idle screen of a feature-phone theme: a background image or frame animation, the network
// name, the date and the clock (a text or five images) that the author places freely, and the
// chrome. Positions are LCD pixels, written straight back into the theme record.

#include "Screens/NonTouchScreen.h"

#include <array>
#include <string>
#include <string_view>

class CNonTouchIdleScreen : public CNonTouchScreen {
public:
    // Objects: 0 network name, 1 date, 2 clock.
    static constexpr int kObjectCount = 3;
    static constexpr int kDigitCount = 5;

    struct IdleTextObject {
        std::string face;
        int size = 0;
        int style = kFontStyleNormal;
        ArgbColor color = 0;
        ThemeRect rect; // LCD pixels
        std::string text;
    };

    struct IdleTimeDigit {
        ThemeImageFile image;
        ThemePoint position;
    };

    // What the last data load parsed from the records.
    struct CNonTouchIdleData {
        bool animated = false; // the background is a frame animation ("animated")
        ThemeImageFile backgroundImage;
        ThemePoint backgroundPosition;
        std::array<IdleTextObject, kObjectCount> objects; // network name, date, clock
        bool clockImages = false;                         // the clock is drawn from images ("image")
        std::array<IdleTimeDigit, kDigitCount> digits;
    };

    // The kind hit (13 to 20, 9, a chrome kind) or -1; the chrome is only hit inside the
    // background. Both modes hit alike. The answer names the object (nTarget), the clock digit
    // (nPart) and whether the point lies on the background.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    // Selects what a query answered; an object chosen is drawn above the others.
    int Choose(const ScreenHit& hit) override;
    // A selection from the panes by the element's kind.
    int SelectComponent(const ElementChoice& choice) override;
    int GetSelectedComponent() const override;
    // Moves the object a query answered; false for the background, the chrome, and a clock hit
    // as a whole while the theme draws it from images.
    bool MoveElement(const ScreenHit& element, int dx, int dy) override;
    // Arrow keys move the selected object by 5 LCD pixels, 1 with Shift; true when it moved.
    bool HandleKeyDown(int key, bool shiftHeld) override;
    // The LCD rectangle united with the three objects' rectangles, for the view's layout.
    ThemeBounds ContentExtent() override { return UpdateContentRect(); }
    const ThemeBounds& UpdateContentRect();
    const ThemeBounds& GetContentRect() const { return m_rcContent; }

    // Writes the preview (LCD-sized, no frames, no style sample) into the resource folder's
    // "Preview" folder and into the image folder, and records the theme's preview image. False
    // when a file could not be written.
    [[nodiscard]] bool SavePreview() override;

    // One tick of the emulator's timer: true while the background animation goes on.
    bool StepAnimation();
    // Leaving the idle screen: the animation stops at frame 0.
    void StopAnimation();
    // The background animation's frame duration, for the emulator's timer.
    int GetAnimationInterval() const;

    // The background frame shown on the canvas and in previews, chosen in the animation pane.
    void SetCanvasFrame(int frame) { m_nCanvasFrame = frame; }
    // After a project load: frames 0, and the next draw puts the z-order and content back.
    void ResetForLoad();

    int GetSelectedObject() const { return m_nSelectedObject; }
    int GetSelectedDigit() const { return m_nSelectedDigit; }
    const CNonTouchIdleData& GetData() const { return m_Data; }

private:
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    // The emulator's timer starts when the background animation has just been started.
    bool EmulatorScreenDrawn() override;
    // The project record's background animation (not the theme record's), read where it is used
    // so that no frame is kept across a change of the records.
    ThemeAnimInfo BackgroundAnimation() const;
    void LoadClock(const LocalTime& now);
    ThemeRect BackgroundRect(int frame) const;
    ThemeRect DigitRect(int digit) const;
    ThemeBounds ComputeContentRect() const;
    void BringToFront(int object);
    // The kind of the selected object or clock digit; only while one is selected.
    NonTouchKind SelectedObjectKind() const;
    void DrawBackground(CPainter& painter, int frame);
    void DrawObject(CPainter& painter, int object);
    void DrawChrome(CPainter& painter, bool styleSample);
    // Moves object (its digit for a clock drawn from images) from where the record places it.
    bool MoveObject(int object, int digit, int dx, int dy);

    ThemeBounds m_rcContent;
    std::array<int, kObjectCount> m_anZOrder {0, 1, 2}; // first drawn first
    int m_nSelectedObject = -1;
    int m_nSelectedDigit = -1;
    int m_nCanvasFrame = 0;
    int m_nEmulatorFrame = 0;
    bool m_bReset = true;
    bool m_bBackgroundHit = false;
    bool m_bAnimationRunning = false;
    CNonTouchIdleData m_Data;
};
