#include "Screens/Pallatix4MenuPages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The slots of the strip for 2 to 6 pages, as steps of (page width + gap) from slot 0, plus a
// fixed spread in LCD pixels that keeps three pages apart.
struct SlotStep {
    int steps;
    int spread;
};
struct StripRow {
    int pages;
    std::array<SlotStep, kMenuPageSlots> steps; // by slot index; unused slots are never read
};
constexpr StripRow kStripRows[] = {
    {2, {{{0, 0}, {-1, 0}}}},
    {3, {{{0, 0}, {-1, -109}, {1, 109}}}},
    {4, {{{0, 0}, {-1, 0}, {1, 0}, {2, 0}}}},
    {5, {{{0, 0}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}}}},
    {6, {{{0, 0}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}, {3, 0}}}},
};

struct TitleFit {
    int screenClass;
    int boxWidth; // the icon box the title must fit
    int shrink;   // font size steps taken off a title too wide
    bool cut;     // a title still too wide is cut
};
constexpr TitleFit kTitleFits[] = {
    {3, 56, 1, true},
    {4, 76, 2, true},
    {5, 112, 3, false},
};
constexpr int kTitleKeptCharacters = 8;

// The first count characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int kept = 0; end < text.size() && kept < count; ++kept) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

} // namespace

MenuPages ComputeMenuPages(int iconCount, int iconsPerPage, PixelSize lcd)
{
    MenuPages pages;
    pages.iconCount = std::clamp(iconCount, 0, kMenuPageIconLimit);
    const int fewestPerPage = (pages.iconCount + kMenuPageSlots - 1) / kMenuPageSlots;
    pages.iconsPerPage = std::max(std::clamp(iconsPerPage, 1, kMaxIconsPerPage), fewestPerPage);
    pages.lastPageCount = pages.iconCount % pages.iconsPerPage;
    pages.pageCount = std::clamp((pages.iconCount + pages.iconsPerPage - 1) / pages.iconsPerPage, 1, kMenuPageSlots);

    const int w = lcd.width;
    const int h = lcd.height;
    pages.stripWidth = static_cast<int>(w * 0.6);
    pages.stripHeight = static_cast<int>(0.6 * h);
    pages.gap = static_cast<int>(static_cast<float>(w / 480.0) * 37);

    const bool centred = pages.pageCount == 3 || pages.pageCount == 5;
    const int anchorX = centred ? (w - pages.stripWidth) / 2 : (w - pages.gap) / 2 - pages.stripWidth;
    const int anchorY = (h - pages.stripHeight) / 2;
    pages.stripSlots[0] = {anchorX, anchorY};
    const int step = pages.gap + pages.stripWidth;
    for (const StripRow& row : kStripRows) {
        if (row.pages != pages.pageCount)
            continue;
        for (int slot = 1; slot < row.pages; ++slot)
            pages.stripSlots[slot] = {anchorX + row.steps[slot].steps * step + row.steps[slot].spread, anchorY};
    }
    return pages;
}

FittedTitle FitMenuTitle(int screenClass, std::string_view title, int size,
                         const std::function<int(std::string_view, int)>& width)
{
    FittedTitle fitted {std::string(title), size};
    for (const TitleFit& fit : kTitleFits) {
        if (fit.screenClass != screenClass || width(fitted.text, fitted.size) <= fit.boxWidth)
            continue;
        fitted.size -= fit.shrink;
        if (fit.cut && width(fitted.text, fitted.size) > fit.boxWidth)
            fitted.text = FirstCharacters(title, kTitleKeptCharacters) + "...";
    }
    return fitted;
}

std::array<int, 6> MenuSwipeOffsets(MenuSwipe direction, int d, int lcdWidth)
{
    const int travel = lcdWidth - std::abs(d);
    const int s = direction == MenuSwipe::Back ? -d / 5 : travel / 5;
    const bool small = std::abs(s) < 6;
    const int o = small ? s : 6;
    const int r = small ? static_cast<int>(4 * s / 6.0) : 4;
    switch (direction) {
    case MenuSwipe::Forward:
        return {-s, -2 * s, -3 * s, -4 * s, std::abs(d) - o - lcdWidth, std::abs(d) + r - lcdWidth};
    case MenuSwipe::Backward:
        return {s, 2 * s, 3 * s, 4 * s, lcdWidth + o - std::abs(d), lcdWidth - std::abs(d) - r};
    case MenuSwipe::Back:
        break;
    }
    return {s, 2 * s, 3 * s, 4 * s, o - d, -(d + r)};
}
