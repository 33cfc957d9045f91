#include "Platform/StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

struct StringRow {
    int id;
    std::string_view text;
};

constexpr StringRow kStrings[] = {
#include "Resource/StringTable.inc"
};

constexpr bool SortedById()
{
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    }
    return true;
}
static_assert(SortedById(), "Resource/StringTable.inc must list each id once, in rising order");

} // namespace

std::string_view ResourceString(int id)
{
    const auto row = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const StringRow& r, int wanted) { return r.id < wanted; });
    return row != std::end(kStrings) && row->id == id ? row->text : std::string_view();
}
