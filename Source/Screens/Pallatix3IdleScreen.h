#pragma once

// The idle screen of a Pallatix 3.0 theme: the wallpaper, which may be wider than the screen so
// that it scrolls across five idle pages, the tinted background image and the chrome (status
// bar, page bar, shortcut menu). The canvas shows the whole wallpaper with the window of the first
// page framed on it; the emulator shows one page at a time with a sample widget on each and
// slides wallpaper and widgets at different speeds when a page is swiped.

#include "Screens/Pallatix3Screen.h"

#include <array>
#include <string>

inline constexpr int kPallatix3IdlePages = 5;
inline constexpr int kPallatix3SwipeFrames = 6;

// Where a swipe goes once the button is up.
enum class SwipeDirection { Back = 0, Forward = 1, Backward = 2 };

class CPallatix3IdleScreen : public CPallatix3Screen {
public:
    // What the last Layout computed, LCD pixels.
    struct IdleLayout {
        int W = 0;
        int H = 0;
        std::string wallpaper;
        int ww = 0; // the wallpaper's stored size
        int wh = 0;
        ThemePoint centre; // the wallpaper position that centres it on the screen
        ThemePoint first;  // the wallpaper position of idle page 0
        std::array<ThemePoint, kPallatix3IdlePages> widgets {};
    };

    void Layout() { m_Layout = ComputeLayout(); }
    IdleLayout ComputeLayout() const;
    const IdleLayout& GetLayout() const { return m_Layout; }
    // The offset of page 0's window on the canvas wallpaper.
    int ChromeOffset() const;
    // The wallpaper's x on emulator page 0 to 4 while nothing moves.
    int PageWallpaperX(int page) const;

    // A press on the wallpaper: an indicator icon (nTarget), else the wallpaper (bBackground).
    // A release, or a press beside the wallpaper, keeps the selection.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    int SelectComponent(const ElementChoice& choice) override;
    int GetSelectedComponent() const override;
    ThemeBounds ContentExtent() override;
    // "IdlePreview.png" in the resource folder's "Preview" folder and "IdlePreview.jpg" in the
    // image folder.
    [[nodiscard]] bool SavePreview() override;

    // ---- Emulator
    // The emulator draw (DrawEmulatorScreen) shows one idle page, following a drag or a swipe.
    // 1 the next page, any other value the previous one; pages stay within 0 to 4.
    void FlipPage(int direction);
    // After every drag on the idle screen: the swipe frames from the release point.
    void StartSwipe(int x, int y);
    // The clock timer's step of the signal (0 to 8) and battery (0 to 5) images.
    void StepIcons();
    void StopSwipe() { m_nSwipeFramesLeft = 0; }

    int GetEmulatorPage() const { return m_nEmulatorPage; }
    const std::array<int, kPallatix3SwipeFrames>& GetSwipeFrames() const { return m_anSwipeFrame; }
    const std::array<int, kPallatix3SwipeFrames>& GetWidgetSwipeFrames() const { return m_anWidgetSwipeFrame; }
    int GetSwipeFramesLeft() const { return m_nSwipeFramesLeft; }
    SwipeDirection GetSwipeDirection() const { return m_eSwipeDirection; }

    // Written by the emulator window while its button is held.
    ThemePoint m_ptPress;
    ThemePoint m_ptCurrent;
    bool m_bDragging = false;
    int m_nSignalFrame = 0;
    int m_nBatteryFrame = 0;

protected:
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;

private:
    void DrawCanvas(CPainter& painter);
    void DrawEmulator(CPainter& painter);
    void DrawBackground(CPainter& painter) const;
    void DrawChrome(CThemeCommon& chrome, int page, bool noFrame, CPainter painter) const;
    void DrawWidgets(CPainter& painter);
    void DrawWidget(CPainter& painter, int page, int x) const;
    void DrawPreview(CPainter& painter);

    IdleLayout m_Layout;
    bool m_bWallpaperSelected = false;
    int m_nEmulatorPage = 0;
    int m_nPreviousPage = 0;
    ThemePoint m_ptRelease;
    std::array<int, kPallatix3SwipeFrames> m_anSwipeFrame {};
    std::array<int, kPallatix3SwipeFrames> m_anWidgetSwipeFrame {};
    int m_nSwipeFramesLeft = 0;
    SwipeDirection m_eSwipeDirection = SwipeDirection::Back;
};
