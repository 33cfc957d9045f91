#pragma once

// The part that the four feature-phone screens share: their records, the LCD size, the chrome
// binding, the style sample over the screen, and the animation and position helpers.

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Screens/ScreenRenderer.h"

#include <string_view>

class CNonTouchScreen : public CScreenRenderer<NonTouchThemeRecord, NonTouchProjectRecord> {
public:
    // What the chrome draws over the screen. Written by the view when the author picks a style
    // element or changes the scene.
    void SetStyleSampleMode(StyleSample sample) override { m_StyleSample = sample; }
    StyleSample GetStyleSampleMode() const { return m_StyleSample; }

protected:
    // The project's TargetInfo/ScreenInfo; a negative side reads as 0.
    PixelSize LcdSize() const override;
    // The soft-key bar is drawn without its background on this handset's platform (index 2).
    bool HasTransparentSoftkeys() const;
    // Hands the chrome the records, both folders and the image scale LCD width / 240, and lets it
    // load its three styles.
    void BindChrome();
    // The chrome's selected component (64 to 72), or None.
    NonTouchKind ChromeSelection() const;

    // The number of frames an animation can show: its frame count (at least 1), bounded by the
    // frames held; 0 without frames.
    static int FrameCount(const ThemeAnimInfo& animation);
    // The frame at index, moved inside the frames that can be shown; nullptr when there are none.
    static const AnimFrameRecord* FrameAt(const ThemeAnimInfo& animation, int index);
    // Writes a moved position as decimal text, held inside what the 5-character fields can take
    // (-999 to 9999), and returns the position stored.
    static ThemePoint StorePosition(int x, int y, NumberField& posx, NumberField& posy);
    // A record number: its leading decimal integer, 0 when there is none.
    static int Number(const NumberField& field);

    StyleSample m_StyleSample = StyleSample::None;
};
