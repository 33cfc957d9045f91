#pragma once

// The standard screens below the main menu of a Pallatix 3.0 theme, in the theme's images and
// list styles: five sample sub-screens (Tab, Quick panel, List, More panel, Input) saved into
// image files of the image folder and composed on the canvas, the front one at full size over a
// strip of the four others, faded. On the Quick panel and the List a part can be selected: the
// index of the list style its framed texts use.

#include "Screens/Pallatix3Screen.h"

#include <array>
#include <string>

inline constexpr int kSubmenuScreens = 5;
inline constexpr int kSubmenuListStyles = 21;

enum class SubScreen { Tab = 0, QuickPanel = 1, List = 2, MorePanel = 3, Input = 4 };

// What the emulator shows over the List.
enum class SubmenuEmulatorState { List = 0, MorePanel = 1, QuickPanel = 2 };

class CPallatix3SubmenuScreen : public CPallatix3Screen {
public:
    struct Slot {
        ThemePoint position;
        std::string image;
    };

    CPallatix3SubmenuScreen();

    // The title of the application view.
    void SetProjectFileName(std::string name) { m_strProjectFileName = std::move(name); }

    // The settings of the sub-screens and the strip from the records.
    void LoadListStyles();
    const std::array<Slot, kSubmenuScreens>& GetSlots() const { return m_Slots; }
    ThemeBounds GetScreenRect() const { return m_rcExtent; }
    static const char* SubScreenImage(SubScreen screen);

    // A press: the side image under the point (nScreen, the sub-screen it brings to the front)
    // and the part of the front screen hit (nPart); the number is the code of the front
    // sub-screen after the click. A release keeps the selection.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    int SelectComponent(const ElementChoice& choice) override;
    // 13 + the front sub-screen.
    int GetSelectedComponent() const override;
    ThemeBounds ContentExtent() override;
    // "ListPreview.png" with its thumbnail and the five sub-screen images.
    [[nodiscard]] bool SavePreview() override;
    // Set by a click on a side image: the next canvas draw rewrites the sub-screen images.
    bool IsDirty() const { return m_bDirty; }
    int GetQuickPanelPart() const { return m_nQuickPanelPart; }
    int GetListPart() const { return m_nListPart; }

    // ---- Emulator (DrawEmulatorScreen draws the List, or a panel slid by the offset)
    SubmenuEmulatorState m_eEmulatorState = SubmenuEmulatorState::List;
    int m_nPanelOffset = 0;
    // Hit areas of the emulator, recorded by the last preview.
    ThemeRect GetRightSoftkeyRect() const { return m_rcRightSoftkey; }
    ThemeRect GetClosedMorePanelRect() const { return m_rcClosedMorePanel; }

    // ---- Application view of the ormo theme application (Pallatix3ApplicationView.cpp)
    enum class AppView { Idle = 0, MainMenu = 1, List = 2 };
    static constexpr int kNoButton = 3;
    // Where the view's parts lie on a screen class.
    struct AppLayout;
    // The launch image fading in while the counter runs (1 to 9), else the application view.
    void DrawAppEmulatorScreen(QImage& target, float scale, ThemePoint origin);
    // The launch timer's step: 9 wraps to 0, which shows the view; the new counter.
    int StepAppLaunch();
    // A start in application mode: the view shows the idle preview and the launch begins.
    void StartAppLaunch();
    // The emulator opens on the view's idle preview with no button pressed; closing the view also
    // ends the launch.
    void ResetAppView();
    void CloseAppView();
    // Point relative to the emulator's screen in window pixels, tested at the scale.
    bool AppEmulatorMouseDown(float scale, int x, int y);
    bool AppEmulatorMouseMove(float scale, int x, int y);
    void AppEmulatorMouseUp();
    AppView GetShownView() const { return m_eShownView; }
    int GetPressedButton() const { return m_nPressedButton; }
    int GetLaunchCounter() const { return m_nLaunchCounter; }

protected:
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;

private:
    struct Style {
        int opacity = 0;
        ArgbColor color = 0;
    };
    struct Metrics {
        int pageTitleHeight = 0;
        int quickPanelFontSize = 0;
        int quickPanelMenuY = 0;
        int notificationY = 0;
        int notificationHeight = 0;
        int itemHeight = 0;
        int indicatorHeight = 0;
        int morePanelItemHeight = 0;
        PixelSize inputSoftkey;
    };
    struct Fonts {
        ThemeFont focusTab, unfocusTab, pageTitle, header, list, morePanel, softkey;
    };
    enum class SoftkeyMode { Icons = 0, Texts = 1 };

    CThemeCommon MakeChrome() const;
    void DrawBackground(CPainter& painter) const;
    void DrawText(CPainter& painter, const ThemeFont& font, int style, std::string_view text, int x, int y) const;
    void DrawTextInRect(CPainter& painter, const ThemeFont& font, std::string_view text, ThemeRect box) const;
    PixelSize Measure(CPainter& painter, const ThemeFont& font, std::string_view text) const;
    void DrawThroughStyle(CPainter& painter, std::string_view name, int x, int y, int style) const;
    void DrawStyledLine(CPainter& painter, int style, int x1, int y1, int x2, int y2) const;
    void DrawSoftkeys(CPainter& painter, SoftkeyMode mode);
    void DrawListScreen(CPainter& painter);
    void DrawTabScreen(CPainter& painter);
    void DrawInputScreen(CPainter& painter) const;
    void DrawMorePanelScreen(CPainter& painter, int offset) const;
    void DrawQuickPanelScreen(CPainter& painter, int offset);
    void DrawSubScreens(CPainter& painter) const;
    void DrawPartFrames(CPainter& painter) const;
    int FrontIndex() const;
    // The sub-screen whose image a slot shows; the List for an image of none.
    static int ScreenIndexOf(const std::string& image);
    // Where the strip's side slots stand, from the screen size.
    struct Strip {
        int width = 0;
        int height = 0;
        std::array<ThemePoint, kSubmenuScreens> positions {};
    };
    static Strip ComputeStrip(PixelSize lcd);
    // The side slots take the four names not in front, in table order.
    void RefillSides();
    // A sub-screen as its file holds it; null when the screen has no size.
    QImage DrawSubScreen(SubScreen screen, int offset);

    std::string m_strProjectFileName;
    PixelSize m_lcd;
    int m_nStripWidth = 0;
    int m_nStripHeight = 0;
    std::array<Slot, kSubmenuScreens> m_Slots; // 0 to 3 the sides, 4 the front at (0, 0)
    ThemeBounds m_rcExtent;
    bool m_bDirty = false;
    std::array<Style, kSubmenuListStyles> m_Styles {};
    Fonts m_Fonts;
    Metrics m_Metrics;
    int m_nQuickPanelPart = -1; // 0 Wi-Fi, 1 Bluetooth and Sound
    int m_nListPart = -1;       // 2 Back, 3 Delete
    ThemeRect m_rcWifi, m_rcBluetooth, m_rcSound, m_rcDelete, m_rcBack;
    ThemeRect m_rcRightSoftkey;
    ThemeRect m_rcClosedMorePanel;

    const AppLayout& AppLayoutOfScreen() const;
    void DrawAppView(CPainter& painter);
    AppView m_eShownView = AppView::Idle;
    int m_nPressedButton = kNoButton;
    int m_nLaunchCounter = 0;
};
