#pragma once

// Where the Pallatix 4.0 main menu puts its pages and icons: the page icons of the handset's
// layout table spread over pages, the strip of smaller pages around the current one on the canvas,
// the fitting of icon titles, and the offsets of the emulator's page swipe. Plain values and
// functions, so that the renderer, its tests and the new-theme dialog share them.

#include "Data/MainMenuLayout.h"
#include "Data/ThemeValues.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The most pages the strip has slots for, and the most page icons the pages hold.
inline constexpr int kMenuPageSlots = 6;
inline constexpr int kMenuPageIconLimit = 46;
// The most icons a page holds: there are 16 icon positions.
inline constexpr int kMaxIconsPerPage = 16;

struct MenuPageSlot {
    int x = 0;
    int y = 0;
};

struct MenuPages {
    int iconsPerPage = kMaxIconsPerPage;
    int iconCount = 0;     // page icons of the layout
    int lastPageCount = 0; // icons on the last page; 0 when it is full
    int pageCount = 1;
    int stripWidth = 0; // the size of a page in the strip
    int stripHeight = 0;
    int gap = 0;                                            // between pages in the strip
    std::array<MenuPageSlot, kMenuPageSlots> stripSlots {}; // slot 0 is the current page
};

// The pages of a layout: iconCount page icons (at most 46), iconsPerPage as the project gives it,
// an LCD of width x height. The icons per page are held between 1 and 16 and raised where the
// icons would otherwise need more pages than the strip has slots. Always at least one page, so that
// a layout without page icons still shows its page.
MenuPages ComputeMenuPages(int iconCount, int iconsPerPage, PixelSize lcd);

// The text and font size an icon title is drawn in on screen class 3, 4 or 5: a title wider than
// the class's icon box is drawn smaller, and on classes 3 and 4 one still too wide is cut to its
// first 8 characters followed by "...". Other classes draw the title as it is. width(text, size)
// measures a text at a font size.
struct FittedTitle {
    std::string text;
    int size = 0;
    friend bool operator==(const FittedTitle&, const FittedTitle&) = default;
};
FittedTitle FitMenuTitle(int screenClass, std::string_view title, int size,
                         const std::function<int(std::string_view, int)>& width);

// Which way the emulator's page swipe runs.
enum class MenuSwipe : int {
    Back = 0,     // the page springs back to where it was
    Forward = 1,  // to the next page
    Backward = 2, // to the previous page
};

// The six offsets, first shown first, of a swipe released d device pixels (divided by the
// emulator's scale) from where it was pressed, on a screen lcdWidth wide.
std::array<int, 6> MenuSwipeOffsets(MenuSwipe direction, int d, int lcdWidth);
