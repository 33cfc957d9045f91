#include "Panes/ElementTreeModel.h"

#include "Data/FrameSharedValues.h"
#include "Data/PallatixProjectRecords.h"
#include "Platform/FixedField.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kNone = -1;

// One row of a family's tree: its level, its text (a string id) and its element code. A row with
// pages stands for the main-menu page items, page k having the text id + k - 1 and the code
// code + k - 1.
struct TreeRow {
    int level;
    int text;
    int code;
    bool pages = false;
};

constexpr TreeRow kNonTouchRows[] = {
    {1, 4003, 0},     // Name
    {1, 4004, 1},     // Basic Component
    {1, 4005, 2},     // Idle Component
    {2, 4006, 3},     // Idle Type
    {2, 4007, 4},     // Idle Background
    {2, 4008, 5},     // Idle Object
    {1, 4009, 6},     // Mainmenu Component
    {2, 4010, 7},     // Mainmenu Type
    {2, 4011, 8},     // Mainmenu Background
    {2, 4205, 9},     // Mainmenu Position
    {3, 4206, 10},    // Mainmenu Icon Position
    {3, 4207, 11},    // Mainmenu Icon Title Postion
    {3, 4208, 12},    // Focus Background Animation Position
    {2, 4012, 13},    // Mainmenu Object
    {3, 4013, 14},    // Focus Background Animation
    {3, 4014, 15},    // Focus Menu Animation
    {3, 4015, 16},    // Unfocus Menu Animation
    {1, 4016, 17},    // Style
    {2, 4017, kNone}, // Popup
    {3, 4018, 18},    // Popup Title
    {3, 4019, 19},    // Popup Softkey
    {3, 4020, 20},    // Popup List
    {3, 4021, 21},    // Popup Animation
    {3, 4022, 22},    // Popup Misc.
    {2, 4023, 23},    // Title
    {2, 4024, 24},    // Softkey
    {2, 4025, 25},    // Indicator
    {2, 4026, 26},    // List
    {2, 4027, 27},    // Mainmenu
    {2, 4028, 28},    // Animation
    {2, 4029, 29},    // Dialing
    {2, 4050, 30},    // Misc.
};

// Families 1 and 2; family 2 adds its ormo export rows.
constexpr TreeRow kPallatix3Rows[] = {
    {1, 4003, 0},       // Name
    {1, 4502, 0},       // LCD
    {1, 4597, 1},       // Idle
    {2, 4551, 2},       // Idle Wallpaper
    {2, 4510, 3},       // RSSI Icon
    {2, 4503, 4},       // Battery Icon
    {1, 4562, 6},       // Mainmenu
    {2, 4564, 6, true}, // Mainmenu Page 1 to the last page
    {1, 4598, 12},      // Submenu
    {2, 4570, 13},      // Tab
    {2, 4602, 14},      // Quick Panel
    {2, 4026, 15},      // List
    {2, 4552, 16},      // More Panel
    {2, 4603, 17},      // Input
};
constexpr TreeRow kOrmo1ExportRows[] = {
    {1, 4246, 21}, // ormo Export
    {2, 4267, 22}, // Manifest
    {2, 4319, 23}, // Images
};

constexpr TreeRow kPallatix4Rows[] = {
    {1, 4003, 0},       // Name
    {1, 4502, 0},       // LCD
    {1, 4421, 1},       // Lock
    {2, 4422, 2},       // Lock Screen
    {1, 4597, 3},       // Idle
    {2, 4551, 4},       // Idle Wallpaper
    {1, 4562, 6},       // Mainmenu
    {2, 4564, 6, true}, // Mainmenu Page 1 to the last page
    {1, 4598, 12},      // Submenu
    {2, 7057, 13},      // Contacts
    {2, 7058, 14},      // Messages
    {2, 7059, 15},      // My files
    {1, 4246, 16},      // ormo Export
    {2, 4267, 17},      // Manifest
};

// Texts that the lookup accepts beyond the items of the family's tree.
constexpr TreeRow kFeatureTouchExtraTexts[] = {
    {0, 4002, 0},  // Version
    {0, 4599, 18}, // Etc.
    {0, 4246, 21}, // ormo Export
    {0, 4267, 22}, // Manifest
    {0, 4319, 23}, // Images
};
constexpr TreeRow kOrmo1ExtraTexts[] = {
    {0, 4002, 0},  // Version
    {0, 4599, 18}, // Etc.
};
constexpr TreeRow kOrmo2ExtraTexts[] = {
    {0, 4002, 0}, // Version
};

struct FamilyTree {
    int rootText;
    std::span<const TreeRow> rows;
    std::span<const TreeRow> moreRows; // appended to the tree
    std::span<const TreeRow> extraTexts;
};

constexpr FamilyTree kFamilyTrees[] = {
    {4001, kNonTouchRows, {}, {}},
    {4500, kPallatix3Rows, {}, kFeatureTouchExtraTexts},
    {4501, kPallatix3Rows, kOrmo1ExportRows, kOrmo1ExtraTexts},
    {4420, kPallatix4Rows, {}, kOrmo2ExtraTexts},
};

const FamilyTree* FamilyTreeOf(ProjectType projectType)
{
    return IsValidProjectType(projectType) ? &kFamilyTrees[ToInt(projectType)] : nullptr;
}

int ItemsPerPageOf(const PallatixMainmenuInfo& menu)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(menu.MainmenuNum.Text()), 0, kMenuIconPositions));
}

} // namespace

int MainMenuPageCount(int itemsOnPages, int itemsPerPage)
{
    const int perPage = std::clamp(itemsPerPage, 1, kMenuIconPositions);
    const int items = std::max(itemsOnPages, 0);
    return std::min((items + perPage - 1) / perPage, kMaxMainmenuPages);
}

int MainMenuPageCountOf(ProjectType type, const Pallatix3ProjectRecord* pallatix3,
                        const Pallatix4ProjectRecord* pallatix4, const CFrameSharedValues& frame)
{
    switch (type) {
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        // The first three applications are the fixed entries below the pages.
        return pallatix3 ? MainMenuPageCount(frame.GetLastMainMenuItem() - 3,
                                             ItemsPerPageOf(pallatix3->TargetInfo.MainmenuInfo))
                         : 0;
    case PROJECT_ORMO_2X: {
        if (!pallatix4)
            return 0;
        const int lastFixedItem = frame.GetDockEntryCount() - 1;
        return MainMenuPageCount(frame.GetLastMainMenuItem() - lastFixedItem,
                                 ItemsPerPageOf(pallatix4->TargetInfo.MainmenuInfo));
    }
    case PROJECT_NONTOUCH:
        break;
    }
    return 0;
}

void CElementTreeModel::Fill(ProjectType projectType, int pages)
{
    Clear();
    m_nProjectType = projectType;
    const FamilyTree* family = FamilyTreeOf(projectType);
    if (!family)
        return;
    m_nMainmenuPages = projectType == PROJECT_NONTOUCH ? 0 : std::clamp(pages, 0, kMaxMainmenuPages);
    m_items.push_back({std::string(ResourceString(family->rootText)), 0});
    for (std::span<const TreeRow> rows : {family->rows, family->moreRows}) {
        for (const TreeRow& row : rows) {
            const int count = row.pages ? m_nMainmenuPages : 1;
            for (int k = 0; k < count; ++k)
                m_items.push_back({std::string(ResourceString(row.text + k)), row.level});
        }
    }
}

void CElementTreeModel::Clear()
{
    m_items.clear();
    m_nMainmenuPages = 0;
}

int CElementTreeModel::GetElementCode(std::string_view text) const
{
    const FamilyTree* family = FamilyTreeOf(m_nProjectType);
    if (!family)
        return kNone;
    for (std::span<const TreeRow> rows : {family->extraTexts, family->rows, family->moreRows}) {
        for (const TreeRow& row : rows) {
            const int count = row.pages ? m_nMainmenuPages : 1;
            for (int k = 0; k < count; ++k)
                if (ResourceString(row.text + k) == text)
                    return row.code + k;
        }
    }
    return kNone;
}
