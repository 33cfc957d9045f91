#pragma once

// The text slots of the open project: the key (family 0) or the application name (families 1 to
// 3) of each main-menu position, which the main-menu renderers draw and measure. The slots are
// allocated for the family whose records are loaded and carry their own count, so freeing them
// never depends on which family is open by then.

#include "Data/ProjectType.h"

#include <string>
#include <string_view>
#include <vector>

struct NonTouchProjectRecord;
struct NonTouchThemeRecord;

class CMenuTextSlots {
public:
    static constexpr int kNonTouchSlots = 16;
    static constexpr int kPallatixSlots = 50;
    // A slot holds what a key field holds: at most 127 bytes, cut at a character boundary.
    static constexpr std::size_t kSlotBytes = 127;

    // count empty slots; the previous slots are dropped.
    void Alloc(int count);
    void Free() { m_slots.clear(); }
    int Count() const { return static_cast<int>(m_slots.size()); }
    const std::vector<std::string>& Slots() const { return m_slots; }
    std::string_view Slot(int index) const;
    void SetSlot(int index, std::string_view text);

    // The slot count of a project type: 16 for family 0, 50 for the others.
    static int CountForType(ProjectType projectType);

    // Family 0: slot i holds the key of main-menu position i (the theme's focus list names it,
    // else the position's default application key), for the positions below the project's
    // MainMenuNum and the slot count; each key is written back into the four key lists.
    void FillNonTouch(NonTouchProjectRecord& project, NonTouchThemeRecord& theme);
    // Families 1 to 3: the application names of the family from the string table.
    void FillPallatix(ProjectType projectType);

private:
    std::vector<std::string> m_slots;
};

// Writes the key of each position below count into the menuid of the theme's and the project's
// focus and unfocus lists.
void WriteMenuKeys(const CMenuTextSlots& textSlots, int count, NonTouchProjectRecord& project,
                   NonTouchThemeRecord& theme);
