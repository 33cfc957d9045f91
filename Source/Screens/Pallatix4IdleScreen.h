#pragma once

// The lock screen and the idle screen of a Pallatix 4.0 theme: one renderer for both scenes, of
// which the canvas shows one at a time (the front screen). The idle wallpaper is the theme's
// image, or the still of a Flash wallpaper ("flash_idle_image.png"); the lock screen likewise
// ("flash_lockscreen_image.png"). The emulator shows eight idle pages over which a wallpaper wider
// than the screen slides. Nothing on these screens is hit-tested.

#include "Screens/IScreenRenderer.h"
#include "Screens/Pallatix4Screen.h"

#include <array>

inline constexpr int kPallatix4IdlePages = 8;
inline constexpr int kPallatix4SwipeFrames = 6;

// The six wallpaper x positions of a swipe from start to target, first shown first: four even
// steps, an overshoot past the target and a rebound before it. All 0 when start equals target.
std::array<int, kPallatix4SwipeFrames> IdleSwipeFrames(int start, int target);

class CPallatix4IdleScreen : public CPallatix4Screen {
public:
    enum class Front : int {
        Lock = 0,
        Idle = 1,
    };

    // Nothing on these screens is selectable by a click: the answer is the front screen's code.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    // Codes 1 and 2 bring the lock screen to the front, 3 and 4 the idle screen; others change
    // nothing.
    int SelectComponent(const ElementChoice& choice) override;
    int GetSelectedComponent() const override;
    ThemeBounds ContentExtent() override;
    Front GetFrontScreen() const { return m_eFront; }

    // The idle and lock previews, the wide idle image, the lock export images and the theme's
    // PreviewLock entry.
    [[nodiscard]] bool SavePreview() override;

    // ---- Emulator
    // DrawEmulatorScreen draws the idle page m_nEmulatorPage with the wallpaper where the drag or
    // the swipe has it, and advances the swipe by one frame.
    void DrawEmulatorLockScreen(QImage& target, float scale, ThemePoint origin);
    // The emulator's pointer in window pixels: pressed on the idle screen, moved while held.
    void PressEmulator(ThemePoint point);
    void MoveEmulator(ThemePoint point);
    // 1 the next page, any other value the previous one; no wrap-around.
    void FlipPage(int direction);
    // The released pointer: the swipe frames from where the wallpaper is to the page's place.
    void StartSwipe(int x, int y);
    int GetEmulatorPage() const { return m_nEmulatorPage; }
    int GetSwipeFramesLeft() const { return m_nSwipeFramesLeft; }
    const std::array<int, kPallatix4SwipeFrames>& GetSwipeFrames() const { return m_anSwipeFrame; }
    // The emulator window clears the swipe when it closes.
    void StopSwipe() { m_nSwipeFramesLeft = 0; }

private:
    // The wallpaper and lock image found by the last Layout.
    struct Images {
        PixelSize lcd;
        std::string wallpaper;
        PixelSize wallpaperSize;
        ThemePoint wallpaperOffset; // centres the wallpaper on the screen
        std::string lock;
        PixelSize lockSize;
        bool lockIsImage = false;
        bool WallpaperIsWide() const { return wallpaperSize.width > lcd.width; }
    };
    void LoadScreen(CPainter& painter) override;
    // The canvas shows the front screen, the preview is the front screen's preview.
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    void DrawEmulatorPage(CPainter& painter);
    void Layout();
    void LoadIdleWallpaper();
    void LoadLockScreen();
    ThemePoint LockImagePlace(bool zeroWidthAtCorner) const;
    // The x of the wallpaper on emulator page (0-based); its centring offset when not wider.
    int PagePosition(int page) const;
    int ClampWallpaperX(int x) const;
    // A distance dragged, in LCD pixels, as wallpaper travel: the screen's width is one page.
    int DragTravel(float lcdDistance) const;

    void DrawIdleScreen(CPainter& painter);
    void DrawLockScreen(CPainter& painter);
    void DrawIdlePreview(CPainter& painter);
    void DrawLockPreview(CPainter& painter);
    QImage ScreenImage(void (CPallatix4IdleScreen::*draw)(CPainter&));
    QImage DrawIdleScreenImage();
    // Status bar, the page indicator in its box form over eight pages, and the dock.
    void DrawIdleChrome(CThemeCommon& chrome, CPainter& painter, int pageFocus) const;
    // Both leave writes running in the batch; its Wait gives their results.
    bool SaveIdleFiles(CImageWriteBatch& batch);
    bool SaveLockFiles(CImageWriteBatch& batch);

    Images m_images;
    Front m_eFront = Front::Lock;
    float m_fEmulatorScale = 1.0f;
    int m_nEmulatorPage = 0;
    int m_nPreviousPage = 0;
    ThemePoint m_ptPress;
    ThemePoint m_ptCurrent;
    ThemePoint m_ptRelease;
    bool m_bDragging = false;
    std::array<int, kPallatix4SwipeFrames> m_anSwipeFrame {};
    int m_nSwipeFramesLeft = 0;
};
