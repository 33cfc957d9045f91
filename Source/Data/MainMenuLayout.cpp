/*
 * Looks up the main-menu table of a screen class in a short list of class and table pairs, and
 * gives a null pointer when no pair matches.
 */
#include "Data/MainMenuLayout.h"

namespace {

// Position 0 first, in groups of five.
constexpr MainMenuLayout kClass3 = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 0, 2, 2, 2,
                                    2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 2, 0, 2, 2, 1, 1, 0, 0, 0, 0};
// Differs from the class 3 table only at position 2, a dock entry here and a page icon there.
constexpr MainMenuLayout kClass4 = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 0, 2, 2, 2,
                                    2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 2, 0, 2, 2, 1, 1, 0, 0, 0, 0};
// Positions 38, 41 and 46 are page icons here and 0 in the class 4 table.
constexpr MainMenuLayout kClass5 = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 0, 2, 2, 2,
                                    2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 1, 1, 2, 0, 0, 0};

struct LayoutRow {
    int screenClass;
    const MainMenuLayout* layout;
};

constexpr LayoutRow kLayouts[] = {
    {3, &kClass3},
    {4, &kClass4},
    {5, &kClass5},
};

} // namespace

const MainMenuLayout* MainMenuLayoutOfScreenClass(int screenClass)
{
    for (const auto& row : kLayouts) {
        if (row.screenClass == screenClass)
            return row.layout;
    }
    return nullptr;
}
