#include "Panes/ElementTreeModel.h"

#include "Data/FrameSharedValues.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeElementCode.h"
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
    {1, 4003, NonTouchCode::Name},                             // Name
    {1, 4004, NonTouchCode::BasicComponent},                   // Basic Component
    {1, 4005, NonTouchCode::IdleComponent},                    // Idle Component
    {2, 4006, NonTouchCode::IdleType},                         // Idle Type
    {2, 4007, NonTouchCode::IdleBackground},                   // Idle Background
    {2, 4008, NonTouchCode::IdleObject},                       // Idle Object
    {1, 4009, NonTouchCode::MainmenuComponent},                // Mainmenu Component
    {2, 4010, NonTouchCode::MainmenuType},                     // Mainmenu Type
    {2, 4011, NonTouchCode::MainmenuBackground},               // Mainmenu Background
    {2, 4205, NonTouchCode::MainmenuPosition},                 // Mainmenu Position
    {3, 4206, NonTouchCode::MainmenuIconPosition},             // Mainmenu Icon Position
    {3, 4207, NonTouchCode::MainmenuIconTitlePosition},        // Mainmenu Icon Title Postion
    {3, 4208, NonTouchCode::FocusBackgroundAnimationPosition}, // Focus Background Animation Position
    {2, 4012, NonTouchCode::MainmenuObject},                   // Mainmenu Object
    {3, 4013, NonTouchCode::FocusBackgroundAnimation},         // Focus Background Animation
    {3, 4014, NonTouchCode::FocusMenuAnimation},               // Focus Menu Animation
    {3, 4015, NonTouchCode::UnfocusMenuAnimation},             // Unfocus Menu Animation
    {1, 4016, NonTouchCode::Style},                            // Style
    {2, 4017, kNone},                                          // Popup
    {3, 4018, NonTouchCode::PopupTitle},                       // Popup Title
    {3, 4019, NonTouchCode::PopupSoftkey},                     // Popup Softkey
    {3, 4020, NonTouchCode::PopupList},                        // Popup List
    {3, 4021, NonTouchCode::PopupAnimation},                   // Popup Animation
    {3, 4022, NonTouchCode::PopupMisc},                        // Popup Misc.
    {2, 4023, NonTouchCode::Title},                            // Title
    {2, 4024, NonTouchCode::Softkey},                          // Softkey
    {2, 4025, NonTouchCode::Indicator},                        // Indicator
    {2, 4026, NonTouchCode::List},                             // List
    {2, 4027, NonTouchCode::Mainmenu},                         // Mainmenu
    {2, 4028, NonTouchCode::Animation},                        // Animation
    {2, 4029, NonTouchCode::Dialing},                          // Dialing
    {2, 4050, NonTouchCode::Misc},                             // Misc.
};

// Families 1 and 2; family 2 adds its ormo export rows.
constexpr TreeRow kPallatix3Rows[] = {
    {1, 4003, Pallatix3Code::Name},           // Name
    {1, 4502, Pallatix3Code::Name},           // LCD
    {1, 4597, Pallatix3Code::Idle},           // Idle
    {2, 4551, Pallatix3Code::IdleWallpaper},  // Idle Wallpaper
    {2, 4510, Pallatix3Code::RssiIcon},       // RSSI Icon
    {2, 4503, Pallatix3Code::BatteryIcon},    // Battery Icon
    {1, 4562, Pallatix3Code::Mainmenu},       // Mainmenu
    {2, 4564, Pallatix3Code::Mainmenu, true}, // Mainmenu Page 1 to the last page
    {1, 4598, Pallatix3Code::Submenu},        // Submenu
    {2, 4570, Pallatix3Code::Tab},            // Tab
    {2, 4602, Pallatix3Code::QuickPanel},     // Quick Panel
    {2, 4026, Pallatix3Code::List},           // List
    {2, 4552, Pallatix3Code::MorePanel},      // More Panel
    {2, 4603, Pallatix3Code::Input},          // Input
};
constexpr TreeRow kOrmo1ExportRows[] = {
    {1, 4246, Pallatix3Code::OrmoExport}, // ormo Export
    {2, 4267, Pallatix3Code::Manifest},   // Manifest
    {2, 4319, Pallatix3Code::Images},     // Images
};

constexpr TreeRow kPallatix4Rows[] = {
    {1, 4003, Pallatix4Code::Name},           // Name
    {1, 4502, Pallatix4Code::Name},           // LCD
    {1, 4421, Pallatix4Code::Lock},           // Lock
    {2, 4422, Pallatix4Code::LockScreen},     // Lock Screen
    {1, 4597, Pallatix4Code::Idle},           // Idle
    {2, 4551, Pallatix4Code::IdleWallpaper},  // Idle Wallpaper
    {1, 4562, Pallatix4Code::Mainmenu},       // Mainmenu
    {2, 4564, Pallatix4Code::Mainmenu, true}, // Mainmenu Page 1 to the last page
    {1, 4598, Pallatix4Code::Submenu},        // Submenu
    {2, 7057, Pallatix4Code::Contacts},       // Contacts
    {2, 7058, Pallatix4Code::Messages},       // Messages
    {2, 7059, Pallatix4Code::MyFiles},        // My files
    {1, 4246, Pallatix4Code::OrmoExport},     // ormo Export
    {2, 4267, Pallatix4Code::Manifest},       // Manifest
};

// Texts that the lookup accepts beyond the items of the family's tree.
constexpr TreeRow kFeatureTouchExtraTexts[] = {
    {0, 4002, Pallatix3Code::Name},       // Version
    {0, 4599, Pallatix3Code::Etc},        // Etc.
    {0, 4246, Pallatix3Code::OrmoExport}, // ormo Export
    {0, 4267, Pallatix3Code::Manifest},   // Manifest
    {0, 4319, Pallatix3Code::Images},     // Images
};
constexpr TreeRow kOrmo1ExtraTexts[] = {
    {0, 4002, Pallatix3Code::Name}, // Version
    {0, 4599, Pallatix3Code::Etc},  // Etc.
};
constexpr TreeRow kOrmo2ExtraTexts[] = {
    {0, 4002, Pallatix4Code::Name}, // Version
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
