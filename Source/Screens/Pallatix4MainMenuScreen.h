#pragma once

// The main menu of a Pallatix 4.0 theme: pages of application icons with their titles over the
// idle wallpaper (or the still of a Flash wallpaper) under a cloudy overlay, with the status bar,
// the page indicator and the dock of fixed entries. The pages are written as image files, and the
// canvas shows those files: the current page at full size, the others as a strip of smaller faded
// pages around it. Which applications are page icons and which are dock entries comes from the
// main-menu layout of the handset's screen class, which the main frame keeps.
//
// The renderer needs no view: bound to records, folders and the frame's values it writes every
// page and preview (the new-theme dialog uses one for its showcase preview).

#include "Screens/IScreenRenderer.h"
#include "Screens/Pallatix4MenuPages.h"
#include "Screens/Pallatix4Screen.h"

#include <array>
#include <string>
#include <vector>

class CPallatix4MainMenuScreen : public CPallatix4Screen {
public:
    CPallatix4MainMenuScreen();

    // The canvas shows the strip, the current page, the icon focus and the dock focus; the
    // preview is page 0 with its titles.
    // On a press: an icon of the current page (nTarget), a dock icon (nPart) on the screen
    // (bBackground), or another page of the strip (nScreen). The number is the current page + 6
    // after the click; a release keeps the selection.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    // From the panes: code -1 clears the selection and shows page 0; codes 6 to 11 show their page
    // and, with an item other than -1, select the dock entry (items below the dock's count) or the
    // icon at that position of the page. Returns GetSelectedComponent.
    int SelectComponent(const ElementChoice& choice) override;
    // The sub-item of the selection: the dock's count + the icon's position on its page, the dock
    // index, or 0 for none.
    int GetSelectedComponent() const override;
    // The strip of pages.
    ThemeBounds ContentExtent() override;

    // Codes 6 to 11 show pages 1 to 6 (0-based 0 to 5); others change nothing.
    void SelectPageByComponent(int code);
    // "MainMenuPage%02d.png" of a page: it becomes the current page. False for a name that is no
    // page's.
    bool SelectPageByImageName(std::string_view name);
    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetSelectedIcon() const { return m_nSelectedIcon; }
    // Where the pages lie, from the records and the frame's values.
    MenuPages Layout();
    // The image name of a strip slot: slot 0 the current page, the others in page order.
    std::string SlotImageName(int slot) const;

    // Every page, transparent and full, the previews, the export image and the thumbnail.
    [[nodiscard]] bool SavePreview() override;
    // "Preview_Image.png", the theme's PreviewImage and the thumbnail, before an export.
    [[nodiscard]] bool SaveExportImages();
    // Page 0 without titles as "ShowcasePreview.png" in the image folder.
    [[nodiscard]] bool SaveShowcasePreview();
    // The last page with the ormo application's icon in its first free position, full and
    // transparent; nothing (and true) unless the project names the icon and the launch image.
    [[nodiscard]] bool SaveMyApplicationPages();

    // ---- Emulator (Pallatix4MainMenuEmulator.cpp)
    // DrawEmulatorScreen draws the background, the pages where the drag or the swipe has them
    // (advancing the swipe by one frame) and the chrome.
    void PressEmulator(ThemePoint point);
    void MoveEmulator(ThemePoint point);
    // 1 the next page (after the last comes the first), any other value the previous one.
    void FlipPage(int direction);
    void StartSwipe(int x, int y);
    // The point, in the emulator's pixels from the screen's corner, lies on the application
    // icon's position of the last page.
    bool HitTestMyApplication(ThemePoint point);
    void SetEmulatorPage(int page) { m_nEmulatorPage = page; }
    int GetEmulatorPage() const { return m_nEmulatorPage; }
    void StopSwipe();
    int GetSwipeFramesLeft() const { return m_nSwipeFramesLeft; }
    const std::array<int, 6>& GetSwipeOffsets() const { return m_anSwipeFrame; }
    // The transparent page image the emulator shows as page k (1-based).
    std::string GetEmulatorPageImageName(int page) const;

private:
    struct MenuIcon {
        std::string name;
        PixelSize size;
        int layoutIndex = 0; // 0 to 49: MainMenuIcon01 to MainMenuIcon50
    };
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    void DrawCanvas(CPainter& painter);
    void DrawEmulator(CPainter& painter);
    int DockCount() const;
    PixelSize IconBox() const;
    ThemeFont TitleFont() const;
    bool HasMyApplication() const;
    ThemeRect IconRect(int position) const;

    // ---- Drawing (Pallatix4MainMenuDrawing.cpp)
    void DrawBackground(CPainter& painter) const;
    void DrawPageIcons(CPainter& painter, int page, bool titles) const;
    void DrawTitle(CPainter& painter, const ThemeRect& box, std::string_view title, bool fit) const;
    void DrawPage(CPainter& painter, int page, bool titles);
    void DrawMenuChrome(CThemeCommon& chrome, CPainter& painter, int pageFocus, bool titles) const;
    // The dock's rectangles as the pages draw it, for the canvas's dock hit test and focus frame.
    void RecordDock();
    // What a press hits once the layout and the dock are current.
    ScreenHit FindPressed(const MenuPages& pages, ThemePoint point, CanvasZoom zoom);
    void DrawIconFocus(CPainter& painter) const;
    QImage PageImage(int page, bool titles);
    QImage TransparentPageImage(int page);
    QImage MyApplicationPage(std::string_view pageFile) const;
    // plain: the first page without titles (PageImage(0, false)).
    bool SaveExportImage(const QImage& plain);
    bool SaveThumbnail();

    void DrawEmulatorPages(CPainter& painter);

    MenuPages m_pages;
    std::vector<MenuIcon> m_icons;
    std::array<ThemePoint, kMaxIconsPerPage> m_iconPositions {};
    int m_nCurrentPage = 0;
    int m_nSelectedIcon = -1;

    float m_fEmulatorScale = 1.0f;
    int m_nEmulatorPage = 0;
    ThemePoint m_ptPress;
    ThemePoint m_ptCurrent;
    ThemePoint m_ptRelease;
    bool m_bDragging = false;
    MenuSwipe m_eSwipe = MenuSwipe::Back;
    std::array<int, 6> m_anSwipeFrame {};
    int m_nSwipeFramesLeft = 0;
};
