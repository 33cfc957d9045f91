#pragma once

// The main menu of a feature-phone theme: a background image or animation, up to 16 items (an
// icon animation for the unfocused and the focused look, a title, a focus background behind the
// focused item), and the chrome. The author selects an item's icon, title or focus background
// and moves it; positions go straight back into the theme record's three position lists.
//
// Positions are LCD pixels. Items are numbered from 1 (slot = number - 1). The item count is
// bounded by the 16 slots.

#include "Screens/NonTouchMainMenuControls.h"
#include "Screens/NonTouchScreen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CNonTouchMainMenuScreen : public CNonTouchScreen, public INonTouchMainMenu {
public:
    static constexpr int kItemSlots = 16;
    // The item drawn focused while none is selected: item 5.
    static constexpr int kDefaultFocusSlot = 4;

    // The parts of an item.
    static constexpr int kPartIcon = 0;
    static constexpr int kPartTitle = 1;
    static constexpr int kPartFocusBackground = 2;

    struct MainMenuItem {
        std::string positionNumber; // menupos of the item's animation entry; empty for none
        ThemePoint icon;
        ThemePoint title;
        ThemePoint focusBackground;
        std::string key;  // the application key of the menu position
        std::string name; // its display name: the title
        PixelSize titleBox;
        TextAlign alignH = TextAlign::Centre;
        TextAlign alignV = TextAlign::Centre;
        int animationEntry = -1; // entry of the project's menu animation lists; -1 for none
    };

    struct DrawOrderPair {
        std::string number; // the item's number as text; empty for an unused pair
        std::string key;
    };

    // 27 + part, 24 for the background, a chrome kind, or -1; both modes hit alike. The answer
    // names the item's slot (nTarget) and part (nPart).
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    // Selects what a query answered; an item newly chosen is drawn above the others.
    int Choose(const ScreenHit& hit) override;
    // The release of the left button: the choice of what the release hit, then the content
    // rectangle when an item is selected. The kind hit.
    int EndDrag(const ScreenHit& hit) override;
    // Moves the part a query answered; an icon takes its title and focus background along.
    // False when no item's part was answered.
    bool MoveElement(const ScreenHit& element, int dx, int dy) override;
    // Arrow keys move the selected part by 5 LCD pixels, 1 with Shift; true when it moved.
    bool HandleKeyDown(int key, bool shiftHeld) override;
    // A selection from the panes: the name is the item number as text (with the application
    // ordering and the kinds 32 to 35, an animation entry number).
    int SelectComponent(const ElementChoice& choice) override;
    // 27 + part of the selected item, a chrome kind, 24 for the background, or -1.
    int GetSelectedComponent() const override;
    // The selected item's position number, item number and kind (MenuPartKind); -1 in both
    // numbers and None when none is selected.
    void GetSelectedItem(int& position, int& item, NonTouchKind& kind) const override;
    // The frame chosen in the animation pane becomes the canvas frame of the selected animation.
    void SetAnimationFrame(int frame) override;

    // The item count, held to the 16 slots; returns the change of the count.
    int SetItemCount(int count) override;
    int GetItemCount() const override { return m_nItemCount; }
    // After a project load: every frame 0, and the next draw rebuilds the draw order.
    void ResetItems() override;
    void ClearItemNames() override;
    // The item number of the first item whose position number is position; 5 when none is.
    int GetItemPosition(int position) const override;
    // The view's application keys, one per menu position (not owned).
    void SetMenuKeys(const std::vector<std::string>* keys) override { m_pMenuKeys = keys; }
    // Written by the view from the element chosen.
    void SetDisplayMode(DisplayMode mode) override { m_DisplayMode = mode; }
    INonTouchMainMenu* NonTouchMainMenu() override { return this; }
    DisplayMode GetDisplayMode() const { return m_DisplayMode; }

    // The LCD rectangle united with every item's icon, title box and focus background.
    ThemeBounds ContentExtent() override { return UpdateContentRect(); }
    const ThemeBounds& UpdateContentRect();
    const ThemeBounds& GetContentRect() const { return m_rcContent; }

    // The preview (LCD-sized, the normal view with titles and the whole chrome) into the resource folder's "Preview"
    // folder, and a copy without titles and indicator bar into the image folder; records the theme's preview image.
    // False when a file could not be written.
    [[nodiscard]] bool SavePreview() override;

    // True when any of the emulator's animations runs.
    bool StartAnimation();
    // The longest frame duration of the running animations; 0 when none runs.
    int GetAnimationInterval() const;
    // One tick of the emulator's timer: true while any animation runs.
    bool StepAnimation();
    int GetEmulatorFocus() const { return m_nEmulatorFocus; }
    int GetPreviousFocus() const { return m_nPreviousFocus; }
    // A new emulator focus (item index from 0): the old one becomes the previous focus and the
    // emulator's animations start over.
    void SetEmulatorFocus(int item);
    void ClearEmulatorAnimation();

    const MainMenuItem& GetItem(int slot) const { return m_aItems[static_cast<std::size_t>(slot)]; }
    const std::array<DrawOrderPair, kItemSlots>& GetDrawOrder() const { return m_aDrawOrder; }

private:
    // The four animations of the screen: frame indices and running flags are held in this order.
    enum Animation { kBackgroundAnimation, kFocusBackgroundAnimation, kFocusedIcon, kUnfocusedIcon, kAnimations };
    using Frames = std::array<int, kAnimations>;

    // What one drawing of the items shows.
    struct MenuView {
        Frames frames;
        int focusSlot; // the item drawn focused; -1 for none
        DisplayMode displayMode;
        bool titles;
        bool emulator; // unfocused items follow the emulator's rule for their frame
    };

    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    void SelectFromPanes(std::string_view name, std::optional<NonTouchKind> chosen);
    void LoadMenuData();
    void LoadItem(int slot, bool orderedByApplication);
    std::string MenuKey(int slot) const;
    ThemeAnimInfo BackgroundAnimation() const;
    ThemeAnimInfo FocusBackgroundAnimation() const;
    ThemeAnimInfo FocusedAnimation(int slot) const;
    ThemeAnimInfo UnfocusedAnimation(int slot) const;
    const MenuAnimRecord* AnimationEntry(const MenuAnimRecord (&list)[kMenuAnimListSize], int slot) const;

    // The number a text holds when it is an item or position number; 0 for an empty text.
    static int ItemNumber(std::string_view text);
    int SelectedSlot() const;
    bool IsValidSlot(int slot) const { return slot >= 0 && slot < m_nItemCount; }
    bool IsBackgroundSelected() const { return m_bBackgroundHit && SelectedSlot() < 0; }
    void ClearSelectedItem();
    void BringToFront(int number);
    ThemeRect BackgroundRect(int frame) const;
    // A part's rectangle: the icon with the size of the focused look's frame iconFrame, the title
    // box, or the focus background with the size of its frame focusFrame.
    ThemeRect PartRect(int slot, int part, int iconFrame, int focusFrame) const;
    ThemeBounds ComputeContentRect() const;
    // Moves a part from where the record places it; false for no valid slot.
    bool MovePart(int slot, int part, int dx, int dy);

    int CanvasFocusSlot() const;
    void DrawMenu(CPainter& painter, const MenuView& view);
    void DrawBackground(CPainter& painter, int frame);
    void DrawItems(CPainter& painter, const MenuView& view);
    void DrawTitle(CPainter& painter, int slot, bool focusedFont);
    void DrawSelectionFrame(CPainter& painter);

    ThemeBounds m_rcContent;
    Frames m_anCanvasFrames {};
    Frames m_anEmulatorFrames {};
    std::array<bool, kAnimations> m_abRunning {};
    bool m_bReset = true;
    bool m_bBackgroundHit = false;
    DisplayMode m_DisplayMode = DisplayMode::Normal;
    bool m_bItemSelected = false; // the selected part may be moved
    std::string m_strSelectedItem;
    int m_nSelectedPart = kPartIcon;
    std::array<DrawOrderPair, kItemSlots> m_aDrawOrder;
    int m_nEmulatorFocus = 4;
    int m_nPreviousFocus = 4;
    bool m_bAnimatedBackground = false;
    bool m_bOrderedByApplication = false;
    ThemeImageFile m_BackgroundImage;
    ThemeFont m_UnfocusedFont;
    ThemeFont m_FocusedFont;
    std::array<MainMenuItem, kItemSlots> m_aItems;
    const std::vector<std::string>* m_pMenuKeys = nullptr;
    int m_nItemCount = 0;
};
