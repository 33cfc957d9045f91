#pragma once

// The main menu of a Pallatix 3.0 theme: pages of application icons with their titles over the
// tinted background, with the chrome. Every page is rendered into an image file of the image
// folder ("MainMenuPage01.png" on), and the canvas shows those files: the current page at full
// size over a strip of all pages, smaller and faded, on which the author clicks to change page.
// The writers need only the records and the folders, so the new-theme dialog can use a renderer
// of its own without a view.

#include "Screens/Pallatix3Screen.h"

#include <array>
#include <string>

inline constexpr int kMainMenuPageSlots = 6; // element codes 6 to 11
inline constexpr int kMainMenuIconList = 31; // entries 4 to 34
inline constexpr int kMainMenuShortcutEntries = 3;
inline constexpr int kMainMenuMaxEntries = kMainMenuIconList + kMainMenuShortcutEntries;
inline constexpr int kMainMenuFirstItemCell = 3; // items 0 to 2 are the shortcut items

class CPallatix3MainMenuScreen : public CPallatix3Screen {
public:
    struct PageSlot {
        ThemePoint position;
        std::string image;
    };

    struct IconEntry {
        std::string name;
        int width = 0;
        int height = 0;
    };

    CPallatix3MainMenuScreen();

    // The number of main-menu entries (the frame's last main-menu item): 34 for a family-1
    // project, 33 for family 2 and the Tamblo model. Held to 3 to 34.
    void SetEntryCount(int entries);
    int GetEntryCount() const { return m_nEntries; }

    // Icons, positions, counts and the strip geometry from the records. Icons per page are held
    // to 1 to 16 and the pages to the six slots.
    void Layout();
    int GetPageCount() const { return m_nPageCount; }
    int GetIconsPerPage() const { return m_nIconsPerPage; }
    int GetLastPageCount() const { return m_nLastPageCount; }
    int GetIconsOnPage(int page) const;
    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetSelectedIcon() const { return m_nSelectedIcon; }
    int GetStripGap() const { return m_nStripGap; }
    PixelSize GetStripPageSize() const { return {m_nStripWidth, m_nStripHeight}; }
    const std::array<PageSlot, kMainMenuPageSlots>& GetSlots() const { return m_Slots; }
    // The canvas extent of the page strip.
    ThemeBounds GetScreenRect() const;
    // "MainMenuPage%02d.png" of page number 1 to 6.
    static std::string PageImageName(int pageNumber);

    // A press on the screen: the icon (nTarget) or the chrome element (nPart) under the point
    // (bBackground); beside it, the page whose strip image is hit (nScreen). The number is the
    // page shown after the click + 6. A release keeps the selection.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    int Choose(const ScreenHit& hit) override;
    int SelectComponent(const ElementChoice& choice) override;
    // The item of the selection: 3 + the cell of the selected icon, a shortcut item, a page-bar
    // element after the page's icons ("KEL3"), or 0.
    int GetSelectedComponent() const override;
    ThemeBounds ContentExtent() override;
    // The page files, "MainMenuPreview.png" with its thumbnail, the export images and the
    // application page.
    [[nodiscard]] bool SavePreview() override;

    // The name is taken by value: it is often a slot's own name, which the call rewrites.
    bool SelectPageByImageName(std::string name);
    void SelectPageByComponent(int code);

    // "Preview_Image.png" with the theme's PreviewImage, and "Thumbnail.png".
    [[nodiscard]] bool SaveExportImages();
    // "ShowcasePreview.png" for the new-theme dialog.
    [[nodiscard]] bool SaveShowcasePreview();
    // The last page with the ormo export application's icon: true when there is none to add.
    [[nodiscard]] bool SaveMyApplicationPage();
    // A page as the files hold it, for the writers.
    QImage RenderPage(int page, bool titles);

    // ---- Emulator (DrawEmulatorScreen shows the emulator page from the page files)
    // True when a "KEL3" icon cell or shortcut item was pressed.
    bool EmulatorMouseDown(float scale, int x, int y);
    bool IsKel3Menu() const { return IsKel3(); }
    void StartSwipe(int x, int y);
    // 1 the next page, any other value the previous one, with wrap-around.
    void FlipPage(int direction);
    bool HitTestMyApplication(ThemePoint point) const;
    int GetEmulatorPage() const { return m_nEmulatorPage; }
    void SetEmulatorPage(int page) { m_nEmulatorPage = page; }
    int GetSwipeFramesLeft() const { return m_nSwipeFramesLeft; }
    // The button is up or the pointer moved: no swipe plays and no item shows pressed.
    void StopSwipe() { m_nSwipeFramesLeft = 0; }
    void ReleasePressedItem() { m_nPressedItem = -1; }
    const std::array<int, 6>& GetSwipeFrames() const { return m_anSwipeFrame; }
    int GetPressedItem() const { return m_nPressedItem; }

    ThemePoint m_ptPress;
    ThemePoint m_ptCurrent;
    bool m_bDragging = false;

protected:
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;

private:
    void DrawCanvas(CPainter& painter);
    void DrawEmulator(CPainter& painter);
    bool HasApplicationPage() const;
    ThemeColor StyleOf(int index) const;
    ThemeFont TitleFont() const;
    void DrawBackground(CPainter& painter, CThemeCommon& chrome) const;
    void DrawPageIcons(int page, bool titles, CPainter& painter, CThemeCommon& chrome) const;
    void DrawPage(int page, bool titles, CPainter& painter);
    void DrawPageStrip(CPainter& painter) const;
    void DrawIconFocus(CPainter& painter);
    void DrawFirstIconElements(CPainter& painter);
    // Icon k0 at a cell of the page with its title in the title style, pressed or not; the title's
    // rectangle becomes the chrome's element 29.
    void DrawIconLook(CPainter& painter, int k0, int cell, bool pressedLook);
    void DrawPressedIcon(CPainter& painter);
    void DrawEmulatorShortcutMenu(CPainter& painter);
    void DrawTitle(CPainter& painter, int entry, ThemePoint position, const ThemeFont& font, int below,
                   ThemeRect* drawn) const;
    // What a press hits on a screen whose layout is current.
    ScreenHit FindPressed(ThemePoint point, CanvasZoom zoom) const;
    // The index of the page whose image name is name; -1 for none.
    int PageOfImage(std::string_view name) const;
    void ResetPageImageNames();
    [[nodiscard]] bool SaveThumbnail();
    std::string EmulatorPageImageName(int pageNumber) const;
    void DrawEmulatorPage(CPainter& painter);

    int m_nEntries = kMainMenuMaxEntries;
    int m_nCurrentPage = 0;
    int m_nPageCount = 5;
    int m_nIconsPerPage = 12;
    int m_nLastPageCount = 0;
    int m_nSelectedIcon = -1;
    int m_nStripGap = 100;
    int m_nStripWidth = 0;
    int m_nStripHeight = 0;
    PixelSize m_lcd;
    PixelSize m_box;
    ThemeColor m_background;
    std::array<PageSlot, kMainMenuPageSlots> m_Slots;
    std::array<ThemePoint, kMenuIconPositions> m_IconPositions {};
    std::array<IconEntry, kMainMenuIconList> m_Icons;

    int m_nPressedItem = -1;
    ThemePoint m_ptRelease;
    int m_nSwipeFramesLeft = 0;
    int m_nSwipeDirection = 0;
    std::array<int, 6> m_anSwipeFrame {};
    int m_nEmulatorPage = 0;
};
