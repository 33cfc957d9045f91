#pragma once

// The list (submenu) screen of a feature-phone theme as a sample messages menu: the base image,
// a title bar, up to eight rows with numbers, the focused row, row lines, a scroll bar and the
// chrome; while the author edits the animation style, a sample of it instead of the list. Its
// elements can be selected but not moved; Up and Down move the focused row.

#include "Screens/NonTouchScreen.h"

#include <array>
#include <string_view>

class CNonTouchListScreen : public CNonTouchScreen {
public:
    static constexpr int kRowCount = 8;
    static constexpr int kHitEntryCount = 31;

    struct HitEntry {
        NonTouchKind kind = NonTouchKind::None;
        ThemeRect rect; // LCD pixels; empty for a row outside the visible window
    };

    // The preview (LCD-sized, the list without frames) into the resource folder's "Preview" folder.
    [[nodiscard]] bool SavePreview() override;

    // The chrome first, then the list's elements as last drawn. While the animation style is
    // selected any point off the chrome keeps it. Both modes hit alike.
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const override;
    // The kind answered becomes the selection.
    int Choose(const ScreenHit& hit) override;
    // From the panes; the view's kind 28 (the animation style) is kept as 84.
    int SelectComponent(const ElementChoice& choice) override;
    int GetSelectedComponent() const override { return ToInt(m_nSelection); }
    NonTouchKind GetSelection() const { return m_nSelection; }
    // Up and Down move the focused row, with or without Shift: true for them unless an animation
    // style sample other than 84 is selected.
    bool HandleKeyDown(int key, bool shiftHeld) override;
    // Also called by the emulator. False when the focus wrapped round.
    bool FocusPreviousRow();
    bool FocusNextRow();
    // (0, 0, LCD width, LCD height).
    ThemeBounds ContentExtent() override { return GetScreenRect(); }
    ThemeBounds GetScreenRect() const;
    // After a project load: the next draw puts the window back to the first rows.
    void ResetForLoad() { m_bReload = true; }

    int GetFocusedRow() const { return m_nFocusedRow; }
    int GetFirstVisibleRow() const { return m_nFirstVisibleRow; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    const std::array<HitEntry, kHitEntryCount>& GetHitEntries() const { return m_aHitEntries; }

    // The styles of the screen, from the theme record.
    struct ListStyles {
        ThemeColor listFocus;
        ThemeColor listEffect;
        ThemeColor titleBackground;
        ThemeColor titleBackgroundEffect;
        ThemeColor titleSoftkeyLine;
        ThemeColor scrollBar;
        ThemeColor listLine;
        ThemeFont listFont;
        ThemeFont focusListFont;
        ThemeFont titleFont;
    };

private:
    void LoadScreen(CPainter& painter) override;
    void DrawScreen(CPainter& painter, DrawPurpose purpose) override;
    void LoadListData(CPainter& painter);
    // The window over the rows: the first rows visible, the first row focused. The window always
    // spans exactly the visible rows inside the eight.
    void ResetWindow();
    void ComputeHitEntries(CPainter& painter);
    void DrawBase(CPainter& painter);
    void DrawList(CPainter& painter);
    void DrawSelectionFrames(CPainter& painter);
    void DrawScrollBar(CPainter& painter);
    void DrawAnimationSample(CPainter& painter);
    bool ShowsAnimationSample() const;

    bool m_bReload = true;
    ThemeImageFile m_BaseImage;
    ListStyles m_Styles;
    int m_nVisibleRows = 6;
    int m_nVisibleFocus = 0;
    int m_nFocusedRow = 0;
    int m_nFirstVisibleRow = 0;
    int m_nLastVisibleRow = 5;
    int m_nScrollOffset = 0;
    ThemeBounds m_rcList;
    ThemeBounds m_rcScrollTrack;
    int m_nRowHeight = 1;
    int m_nNumberIndent = 0;
    int m_nTextIndent = 0;
    NonTouchKind m_nSelection = NonTouchKind::None;
    std::array<HitEntry, kHitEntryCount> m_aHitEntries;
};
