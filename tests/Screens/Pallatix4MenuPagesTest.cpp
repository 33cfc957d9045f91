#include "Screens/Pallatix4MenuPages.h"

#include <gtest/gtest.h>

namespace {

// A 320 x 480 screen: strip pages 192 x 288, gap 24, so one step is 216. Slot 0 lies at x 64
// for 3 and 5 pages and at (320 - 24) / 2 - 192 = -44 otherwise.
constexpr PixelSize kLcd {320, 480};

TEST(Pallatix4MenuPagesTest, StripSlotsForTwoToSixPages)
{
    struct Case {
        int pages;
        std::array<int, kMenuPageSlots> x;
    };
    const Case cases[] = {
        {2, {-44, -260, 0, 0, 0, 0}},       {3, {64, -261, 389, 0, 0, 0}},         {4, {-44, -260, 172, 388, 0, 0}},
        {5, {64, -368, -152, 280, 496, 0}}, {6, {-44, -476, -260, 172, 388, 604}},
    };
    for (const Case& c : cases) {
        // Nine icons a page: one icon more than pages - 1 full pages.
        const MenuPages pages = ComputeMenuPages(9 * (c.pages - 1) + 1, 9, kLcd);
        ASSERT_EQ(pages.pageCount, c.pages);
        EXPECT_EQ(pages.stripWidth, 192);
        EXPECT_EQ(pages.stripHeight, 288);
        EXPECT_EQ(pages.gap, 24);
        for (int slot = 0; slot < kMenuPageSlots; ++slot) {
            EXPECT_EQ(pages.stripSlots[slot].x, c.x[slot]) << c.pages << " pages, slot " << slot;
            EXPECT_EQ(pages.stripSlots[slot].y, slot < c.pages ? 96 : 0) << c.pages << " pages, slot " << slot;
        }
    }
}

TEST(Pallatix4MenuPagesTest, PagesAndLastPageByIconCount)
{
    struct Case {
        int icons;
        int perPage; // as the project gives it
        int expectedPerPage;
        int pages;
        int lastPage;
    };
    const Case cases[] = {
        {33, 16, 16, 3, 1},                       // the application icon goes into position 1 of page 3
        {32, 16, 16, 2, 0},                       // a full last page
        {35, 12, 12, 3, 11}, {0, 16, 16, 1, 0},   // no page icons still shows one page
        {35, 0, 6, 6, 5},                         // no count: as few per page as fit the six slots
        {35, -4, 6, 6, 5},   {35, 99, 16, 3, 3},  // no more than the 16 positions
        {46, 9, 9, 6, 1},    {60, 16, 16, 3, 14}, // no more than 46 icons
    };
    for (const Case& c : cases) {
        const MenuPages pages = ComputeMenuPages(c.icons, c.perPage, kLcd);
        EXPECT_EQ(pages.iconsPerPage, c.expectedPerPage) << c.icons << " icons, " << c.perPage << " a page";
        EXPECT_EQ(pages.pageCount, c.pages) << c.icons << " icons, " << c.perPage << " a page";
        EXPECT_EQ(pages.lastPageCount, c.lastPage) << c.icons << " icons, " << c.perPage << " a page";
    }
}

TEST(Pallatix4MenuPagesTest, EmptyScreenPlacesNothingAndDividesByNothing)
{
    const MenuPages pages = ComputeMenuPages(33, 16, {0, 0});
    EXPECT_EQ(pages.stripWidth, 0);
    EXPECT_EQ(pages.gap, 0);
    EXPECT_EQ(pages.pageCount, 3);
}

TEST(Pallatix4MenuPagesTest, TitlesFitTheirClassesBox)
{
    // Every character as wide as the font size.
    const auto width = [](std::string_view text, int size) {
        int characters = 0;
        for (const unsigned char c : text)
            characters += (c & 0xC0) != 0x80;
        return characters * size;
    };
    struct Case {
        int screenClass;
        std::string_view title;
        int size;
        FittedTitle expected;
    };
    const Case cases[] = {
        {3, "Keypad", 9, {"Keypad", 9}},               // 54 fits 56
        {3, "Messages", 8, {"Messages", 7}},           // 64, then 56 at one size less
        {3, "Video player", 8, {"Video pl...", 7}},    // still 84 wide: cut after 8 characters
        {4, "Video player", 7, {"Video player", 5}},   // 84, then 60 fits 76
        {4, "Video player", 10, {"Video pl...", 8}},   // 96 at two sizes less
        {5, "Video player", 12, {"Video player", 9}},  // 144, then 108 fits 112
        {5, "Video player", 20, {"Video player", 17}}, // never cut
        {2, "Video player", 20, {"Video player", 20}},
        {3, "\xC3\x89l\xC3\xA9phants roses", 8, {"\xC3\x89l\xC3\xA9phant...", 7}}, // characters, not bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitMenuTitle(c.screenClass, c.title, c.size, width), c.expected)
            << "class " << c.screenClass << ": " << c.title << " at " << c.size;
}

TEST(Pallatix4MenuPagesTest, SwipeOffsets)
{
    struct Case {
        MenuSwipe direction;
        int d;
        std::array<int, 6> offsets;
    };
    const Case cases[] = {
        // Back: drawn at d + offset the page goes 32, 24, 16, 8, stands at 6 and at -4, rests at 0.
        {MenuSwipe::Back, 40, {-8, -16, -24, -32, -34, -44}},
        // A small step is its own overshoot, and two thirds of it (cut) the rebound.
        {MenuSwipe::Back, 20, {-4, -8, -12, -16, -24, -18}},
        {MenuSwipe::Forward, -100, {-44, -88, -132, -176, -226, -216}},
        {MenuSwipe::Backward, 100, {44, 88, 132, 176, 226, 216}},
        {MenuSwipe::Forward, -300, {-4, -8, -12, -16, -24, -18}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuSwipeOffsets(c.direction, c.d, 320), c.offsets)
            << "direction " << static_cast<int>(c.direction) << ", d " << c.d;
}

} // namespace
