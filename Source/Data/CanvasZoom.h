#pragma once

// The design canvas zoom as a whole percent, with the one mapping between LCD pixels and device
// pixels that drawing, hit tests, drags and rulers share, so that they agree to the pixel:
//   device = lcd x percent / 100,   lcd = device x 100 / percent,   both truncated toward zero.
// Offsets (the screen origin) are added or subtracted by the caller. The zoom controls, the zoom
// dialog and the view's zoom steps keep their single-precision factor; it becomes a percent here,
// truncated as the zoom controls show it.

class CanvasZoom {
public:
    static constexpr int kMinPercent = 1;

    constexpr CanvasZoom() = default;
    // A percent below 1 is held at 1, so the mapping never divides by zero.
    constexpr explicit CanvasZoom(int percent) : m_nPercent(percent < kMinPercent ? kMinPercent : percent) { }
    // trunc(factor x 100), as the zoom controls show a factor.
    static constexpr CanvasZoom FromFactor(float factor) { return CanvasZoom(static_cast<int>(factor * 100.0f)); }

    constexpr int Percent() const { return m_nPercent; }
    constexpr float Factor() const { return static_cast<float>(m_nPercent) / 100.0f; }

    // An LCD length or position in device pixels.
    constexpr int ToDevice(int lcd) const { return lcd * m_nPercent / 100; }
    // A device length or position in LCD pixels.
    constexpr int ToLcd(int device) const { return device * 100 / m_nPercent; }

    friend constexpr bool operator==(CanvasZoom, CanvasZoom) = default;

private:
    int m_nPercent = 100;
};

inline constexpr CanvasZoom kUnitZoom {100};
