#include "Panes/PropertyCtrl.h"

#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixChrome.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeElementCode.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <climits>

namespace {

// A kind that keeps the one last handed to the view.
constexpr int kUnchangedKind = INT_MIN;

// ---- Family 0: one row per name a page's rows are tried against, in the order tried; a row
// without a name is the page's "otherwise".
enum class SelText {
    None,
    Frame,           // the frame group's name (FrameText)
    MenuItem,        // the first sub-row's value of the row's top-level group
    FrameAndMenuPos, // the frame text, and the "Menu Pos" value is kept
    TimeDigits,      // the kind comes from the digit group (kTimeDigitKinds)
};

struct SNonTouchKindRow {
    int code;
    int nameId; // 0: any other row of the page
    int kind;
    SelText text = SelText::None;
};

constexpr SNonTouchKindRow kNonTouchKinds[] = {
    {NonTouchCode::BasicComponent, 4051, 2}, // Basic Component: "Base Image"
    {NonTouchCode::BasicComponent, 4053, 3}, // "Dialing Image"
    {NonTouchCode::BasicComponent, 4054, 4}, // "Popup Image"
    {NonTouchCode::BasicComponent, 4055, 5}, // "Preview Image"
    {NonTouchCode::BasicComponent, 0, 7},
    {NonTouchCode::IdleType, 0, 6},                           // Idle Type
    {NonTouchCode::IdleBackground, 4063, 9},                  // Idle Background: "Background Image"
    {NonTouchCode::IdleBackground, 4064, 10, SelText::Frame}, // "Background Animation"
    {NonTouchCode::IdleBackground, 0, 8},
    {NonTouchCode::IdleObject, 4065, 13},                      // Idle Object: "Plmn Object"
    {NonTouchCode::IdleObject, 4066, 14},                      // "Date Object"
    {NonTouchCode::IdleObject, 4067, 15, SelText::TimeDigits}, // "Time Object"
    {NonTouchCode::IdleObject, 0, 12},
    {NonTouchCode::MainmenuType, 4188, 22}, // Mainmenu Type: "Mainmenu Layout"
    {NonTouchCode::MainmenuType, 0, 21},
    {NonTouchCode::MainmenuBackground, 4072, 24},                 // Mainmenu Background: "Background Image"
    {NonTouchCode::MainmenuBackground, 4073, 25, SelText::Frame}, // "Background Animation"
    {NonTouchCode::MainmenuBackground, 0, 23},
    {NonTouchCode::MainmenuIconPosition, 0, 27, SelText::MenuItem},             // Mainmenu Icon Position
    {NonTouchCode::MainmenuIconTitlePosition, 0, 28, SelText::MenuItem},        // Mainmenu Icon Title Postion
    {NonTouchCode::FocusBackgroundAnimationPosition, 0, 29, SelText::MenuItem}, // Focus Background Animation Position
    {NonTouchCode::FocusBackgroundAnimation, 0, 30, SelText::Frame},            // Focus Background Animation
    {NonTouchCode::FocusMenuAnimation, 0, 32, SelText::FrameAndMenuPos},        // Focus Menu Animation
    {NonTouchCode::UnfocusMenuAnimation, 0, 34, SelText::FrameAndMenuPos},      // Unfocus Menu Animation
    {NonTouchCode::PopupTitle, 4076, 40},                                       // Popup Title: "Popup Title Font"
    {NonTouchCode::PopupTitle, 4077, 38},                                       // "Popup Title Background"
    {NonTouchCode::PopupTitle, 4078, 39},                                       // "Popup Title Background Effect"
    {NonTouchCode::PopupTitle, 0, 37},
    {NonTouchCode::PopupSoftkey, 4084, 45}, // Popup Softkey: "Popup Softkey Font"
    {NonTouchCode::PopupSoftkey, 4085, 42}, // "Popup Softkey Background"
    {NonTouchCode::PopupSoftkey, 4086, 43}, // "Popup Softkey Background Effect"
    {NonTouchCode::PopupSoftkey, 4087, 44}, // "Popup Softkey Icon"
    {NonTouchCode::PopupSoftkey, 0, 41},
    {NonTouchCode::PopupList, 4089, 50}, // Popup List: "Popup List Font"
    {NonTouchCode::PopupList, 4090, 51}, // "Popup Focus List Font"
    {NonTouchCode::PopupList, 4091, 47}, // "Popup List Icon"
    {NonTouchCode::PopupList, 4092, 48}, // "Popup Focus List Icon"
    {NonTouchCode::PopupList, 4093, 49}, // "Popup List Line"
    {NonTouchCode::PopupList, 0, 46},
    {NonTouchCode::PopupAnimation, 4094, 52}, // Popup Animation: "Popup Animation"
    {NonTouchCode::PopupAnimation, 4095, 53}, // "Popup Animation Effect"
    {NonTouchCode::PopupAnimation, 4096, 54}, // "Popup Animation Shadow"
    {NonTouchCode::PopupAnimation, 0, 52},
    {NonTouchCode::PopupMisc, 4097, 56}, // Popup Misc.: "Popup Background"
    {NonTouchCode::PopupMisc, 4098, 57}, // "Popup Focus"
    {NonTouchCode::PopupMisc, 4099, 58}, // "Popup Scrollbar"
    {NonTouchCode::PopupMisc, 0, 55},
    {NonTouchCode::Title, 4100, 62}, // Title: "Title Background"
    {NonTouchCode::Title, 4101, 63}, // "Title Background Effect"
    {NonTouchCode::Title, 4102, 60}, // "Title Softkey Line"
    {NonTouchCode::Title, 4103, 59}, // "Title Font"
    {NonTouchCode::Title, 0, 61},
    {NonTouchCode::Softkey, 4108, 64}, // Softkey: "Softkey Font"
    {NonTouchCode::Softkey, 4105, 67}, // "Softkey Background"
    {NonTouchCode::Softkey, 4106, 68}, // "Softkey Background Effect"
    {NonTouchCode::Softkey, 4107, 65}, // "Softkey Icon"
    {NonTouchCode::Softkey, 0, 66},
    {NonTouchCode::Indicator, 4110, 70}, // Indicator: "Indicator Background"
    {NonTouchCode::Indicator, 4111, 71}, // "Indicator Background Effect"
    {NonTouchCode::Indicator, 4112, 72}, // "Indicator Icon"
    {NonTouchCode::Indicator, 0, 69},
    {NonTouchCode::List, 4114, 78}, // List: "List Focus"
    {NonTouchCode::List, 4115, 79}, // "List Effect"
    {NonTouchCode::List, 4116, 75}, // "List Icon"
    {NonTouchCode::List, 4117, 76}, // "Focus List Icon"
    {NonTouchCode::List, 4118, 73}, // "List Font"
    {NonTouchCode::List, 4119, 74}, // "Focus List Font"
    {NonTouchCode::List, 4120, 77}, // "List Line"
    {NonTouchCode::List, 0, 80},
    {NonTouchCode::Mainmenu, 4125, 82}, // Mainmenu (style): "Focus Mainmenu Icon"
    {NonTouchCode::Mainmenu, 4126, 83}, // "Unfocus Mainmenu Icon"
    {NonTouchCode::Mainmenu, 0, 81},
    {NonTouchCode::Animation, 4130, 84}, // Animation (style): "Animation"
    {NonTouchCode::Animation, 4131, 85}, // "Animation Effect"
    {NonTouchCode::Animation, 4132, 86}, // "Animation Shadow"
    {NonTouchCode::Animation, 0, 84},
    {NonTouchCode::Dialing, 4133, 89}, // Dialing: "Dialing Font"
    {NonTouchCode::Dialing, 4134, 88}, // "Dialing Font Background"
    {NonTouchCode::Dialing, 0, 87},
    {NonTouchCode::Misc, 4135, 91}, // Misc.: "Background Overlay"
    {NonTouchCode::Misc, 4136, 92}, // "Pattern Background"
    {NonTouchCode::Misc, 4137, 93}, // "Pattern Color"
    {NonTouchCode::Misc, 4138, 94}, // "Scroll bar"
    {NonTouchCode::Misc, 0, 90},
};

struct SNameKind {
    int nameId;
    int kind;
};

constexpr SNameKind kTimeDigitKinds[] = {
    {4200, 16}, // "Ten Digit of Hour"
    {4201, 17}, // "First Digit of Hour"
    {4202, 18}, // "Ten Digit of Minute"
    {4203, 19}, // "First Digit of Minute"
    {4204, 20}, // "Delimiter"
};
constexpr int kTimeObjectKind = 15;

// The rows of an animation object itself, outside any frame group.
constexpr int kAnimationHeaderNames[] = {4171, 4170, 4152, 4153, 4154}; // Menu Id, Menu Pos, Frame, Duration, Repeat
// The rows directly inside a frame group.
constexpr int kFrameRowNames[] = {4057, 4148, 4149, 4156}; // Image File, Image Type, Size, Image Position

// ---- Families 1 to 3: one row per range of names of the pages of codes first to last; the name
// at position n of the range gives kind + n. A row without names is the pages' "otherwise".
struct SPallatixKindRow {
    int codeFirst;
    int codeLast;
    int nameFirst;
    int nameCount;
    int kind;
    int element = -1; // the row belongs to this element of the page
};

namespace P3 = Pallatix3Code;
namespace P4 = Pallatix4Code;

constexpr SPallatixKindRow kPallatix3Kinds[] = {
    {P3::Idle, P3::IdleWallpaper, 0, 0, 0},
    {P3::RssiIcon, P3::RssiIcon, 4511, 9, 0}, // "RSSI Level 1" ... "RSSI NoService Mode"
    {P3::RssiIcon, P3::RssiIcon, 0, 0, kUnchangedKind},
    {P3::BatteryIcon, P3::BatteryIcon, 4504, 6, 0}, // "Battery Level 1" ... "Battery Level 6"
    {P3::BatteryIcon, P3::BatteryIcon, 0, 0, kUnchangedKind},
    {P3::Submenu, P3::Input, 4525, 1, 0},                 // "Style"
    {P3::Submenu, P3::Input, 4526, 1, 1, P3::QuickPanel}, // "Quick Panel Focus Text"
    {P3::Submenu, P3::Input, 4527, 1, 2, P3::QuickPanel}, // "Quick Panel Unfocus Text"
    {P3::Submenu, P3::Input, 4528, 1, 3, P3::List},       // "Softkey Normal Text"
    {P3::Submenu, P3::Input, 4529, 1, 4, P3::List},       // "Softkey Pressed Text"
    {P3::Submenu, P3::Input, 0, 0, -1},
    {P3::Etc, P3::Etc, 4600, 2, 0}, // "Thumbnail Image", "Preview Image"
    {P3::Etc, P3::Etc, 0, 0, kUnchangedKind},
    {P3::Images, P3::Images, 4262, 2, 0}, // "Mainmenu Icon", "Launch Image"
    {P3::Images, P3::Images, 0, 0, kUnchangedKind},
};

constexpr SPallatixKindRow kPallatix4Kinds[] = {
    {P4::Lock, P4::IdleWallpaper, 0, 0, 0},
    {P4::Submenu, P4::MyFiles, 7051, 6, 0}, // "Header & Footer Pressed BG Color" ... "Header & Footer Button BG Color"
    {P4::Submenu, P4::MyFiles, 0, 0, -1},
};

constexpr int kPallatix3FixedApplications = 3;
constexpr int kKel3ColourCount = 10;

const CPropertyRow& TopLevel(const CPropertyRow& row)
{
    const CPropertyRow* top = &row;
    while (top->Parent() != nullptr)
        top = top->Parent();
    return *top;
}

bool NameIs(const CPropertyRow& row, int nameId)
{
    return row.Name() == ResourceText(nameId);
}

// A row is named so when its top-level group or the row itself has the name.
bool Named(const CPropertyRow& row, int nameId)
{
    const QString name = ResourceText(nameId);
    return row.Name() == name || TopLevel(row).Name() == name;
}

template <std::size_t N>
bool NameIsOneOf(const CPropertyRow& row, const int (&nameIds)[N])
{
    return std::any_of(std::begin(nameIds), std::end(nameIds), [&](int id) { return NameIs(row, id); });
}

std::string FirstSubRowValue(const CPropertyRow& row)
{
    const CPropertyRow* first = row.SubRow(0);
    return first != nullptr ? first->Value().toStdString() : std::string();
}

int TimeDigitKind(const CPropertyRow& row)
{
    const CPropertyRow& group = row.Parent() != nullptr ? *row.Parent() : row;
    for (const SNameKind& digit : kTimeDigitKinds) {
        if (NameIs(group, digit.nameId) || NameIs(row, digit.nameId))
            return digit.kind;
    }
    return kTimeObjectKind;
}

SSelectionTarget NonTouchTarget(int code, const CPropertyRow& row)
{
    SSelectionTarget target;
    const std::string groupValue = FirstSubRowValue(TopLevel(row));
    target.menuItem = LeadingInt(groupValue);
    for (const SNonTouchKindRow& entry : kNonTouchKinds) {
        if (entry.code != code || (entry.nameId != 0 && !Named(row, entry.nameId)))
            continue;
        target.kind = entry.text == SelText::TimeDigits ? TimeDigitKind(row) : entry.kind;
        switch (entry.text) {
        case SelText::Frame:
            target.text = FrameText(row);
            break;
        case SelText::FrameAndMenuPos:
            target.text = FrameText(row);
            target.hasMenuPos = true;
            target.menuPos = groupValue;
            break;
        case SelText::MenuItem:
            target.text = groupValue;
            break;
        case SelText::None:
        case SelText::TimeDigits:
            break;
        }
        return target;
    }
    return target;
}

// The first row of the table for code whose names hold row's; nullptr when none does.
template <std::size_t N>
const SPallatixKindRow* PallatixKindRow(const SPallatixKindRow (&table)[N], int code, const CPropertyRow& row,
                                        int& position)
{
    for (const SPallatixKindRow& entry : table) {
        if (code < entry.codeFirst || code > entry.codeLast)
            continue;
        if (entry.nameCount == 0) {
            position = 0;
            return &entry;
        }
        for (int n = 0; n < entry.nameCount; ++n) {
            if (Named(row, entry.nameFirst + n)) {
                position = n;
                return &entry;
            }
        }
    }
    return nullptr;
}

template <std::size_t N>
void PallatixTableTarget(const SPallatixKindRow (&table)[N], const SSelectionContext& context, const CPropertyRow& row,
                         SSelectionTarget& target)
{
    int position = 0;
    const SPallatixKindRow* entry = PallatixKindRow(table, context.code, row, position);
    if (entry == nullptr) {
        target.kind = -1;
        return;
    }
    target.kind = entry->kind == kUnchangedKind ? context.previousKind : entry->kind + position;
    if (entry->element >= 0 && entry->element != context.code)
        target.element = entry->element;
}

int MainMenuPageIndex(int code)
{
    return PallatixMainmenuPageOfCode(code);
}

void Pallatix3MainMenuTarget(const SSelectionContext& context, const CPropertyRow& row, SSelectionTarget& target)
{
    const int page = MainMenuPageIndex(context.code);
    bool matched = false;
    bool ranPastLast = false;
    for (int i = 0; i <= context.pageSize + 2; ++i) {
        const int application = page * context.pageSize + i;
        if (application >= context.lastMainMenuItem) {
            ranPastLast = true;
            break;
        }
        const int nameId = kStringPallatix3AppNames + (i < kPallatix3FixedApplications ? i : application);
        if (Named(row, nameId)) {
            target.kind = i;
            matched = true;
            break;
        }
    }
    if (context.platformIndex == kPallatixKel3) {
        // The colour rows follow the fixed applications and the icons of the page shown.
        for (int j = 0; j < kKel3ColourCount; ++j) {
            if (Named(row, kStringMainmenuColours + j)) {
                target.kind = j + kPallatix3FixedApplications + context.pageItemCount;
                break;
            }
        }
    } else if (!matched && ranPastLast) {
        target.callView = false;
    }
}

void Pallatix4MainMenuTarget(const SSelectionContext& context, const CPropertyRow& row, SSelectionTarget& target)
{
    std::vector<int> candidates = context.dockMenuItems;
    const std::size_t first = static_cast<std::size_t>(MainMenuPageIndex(context.code) * context.pageSize);
    for (std::size_t n = first;
         n < first + static_cast<std::size_t>(std::max(context.pageItemCount, 0)) && n < context.pageMenuItems.size();
         ++n)
        candidates.push_back(context.pageMenuItems[n]);
    for (std::size_t position = 0; position < candidates.size(); ++position) {
        if (Named(row, kStringPallatix4AppNames + candidates[position])) {
            target.kind = static_cast<int>(position);
            return;
        }
    }
    // On a last page that is not full the kept kind may name an icon the page does not show.
    target.callView = context.pageItemCount == context.pageSize;
}

// ---- The delete commands
enum class DeleteTarget {
    Ringtone,
    BaseImage,
    DialImage,
    PopupImage,
    EmailRingtone,
    MessageRingtone,
    VideocallRingtone,
    VoicecallRingtone,
};

struct SDeleteCommandRow {
    int command;
    const char* menuText;
    DeleteTarget target;
    int question;
    const char* undoName;
};

constexpr SDeleteCommandRow kDeleteCommands[] = {
    {32807, "Delete Ringtone", DeleteTarget::Ringtone, 6055, "Ringtone"},
    {32832, "Delete Base Image", DeleteTarget::BaseImage, 6063, "BaseImage"},
    {32833, "Delete Dial Image", DeleteTarget::DialImage, 6064, "DialImage"},
    {32834, "Delete Popup Image", DeleteTarget::PopupImage, 6065, "PopupImage"},
    {33001, "Delete EmailRingtone", DeleteTarget::EmailRingtone, 6055, "Email Ringtone"},
    {33002, "Delete MessageRingtone", DeleteTarget::MessageRingtone, 6055, "Message Ringtone"},
    {33003, "Delete VideocallRingtone", DeleteTarget::VideocallRingtone, 6055, "Videocall Ringtone"},
    {33004, "Delete VoicecallRingtone", DeleteTarget::VoicecallRingtone, 6055, "Voicecall Ringtone"},
};

// The right-click menu of the feature-phone "Basic Component" page.
constexpr int kBasicComponentMenu[] = {32832, 32833, 32834};

const SDeleteCommandRow* DeleteCommandRow(int command)
{
    for (const SDeleteCommandRow& row : kDeleteCommands) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

NonTouchImageRecord* NonTouchImage(NonTouchThemeRecord& theme, DeleteTarget target)
{
    switch (target) {
    case DeleteTarget::BaseImage:
        return &theme.BaseImage;
    case DeleteTarget::DialImage:
        return &theme.DialingImage;
    case DeleteTarget::PopupImage:
        return &theme.PopupImage;
    default:
        return nullptr;
    }
}

PathField* Pallatix3Ringtone(Pallatix3ThemeRecord& theme, DeleteTarget target)
{
    switch (target) {
    case DeleteTarget::EmailRingtone:
        return &theme.EmailRingtone;
    case DeleteTarget::MessageRingtone:
        return &theme.MessageRingtone;
    case DeleteTarget::VideocallRingtone:
        return &theme.VideocallRingtone;
    case DeleteTarget::VoicecallRingtone:
        return &theme.VoicecallRingtone;
    default:
        return nullptr;
    }
}

} // namespace

std::string FrameText(const CPropertyRow& row)
{
    const CPropertyRow* parent = row.Parent();
    if (parent == nullptr || NameIs(row, kStringAnimationObject))
        return FirstSubRowValue(row);
    if (NameIs(*parent, kStringAnimationObject))
        return row.Name().toStdString();
    if (NameIsOneOf(row, kAnimationHeaderNames))
        return {};
    if (NameIsOneOf(row, kFrameRowNames))
        return parent->Name().toStdString();
    return parent->Parent() != nullptr ? parent->Parent()->Name().toStdString() : std::string();
}

SSelectionTarget SelectionTarget(const SSelectionContext& context, const CPropertyRow& row)
{
    if (context.family == PROJECT_NONTOUCH)
        return NonTouchTarget(context.code, row);
    SSelectionTarget target;
    target.text = TopLevel(row).Name().toStdString();
    const bool pallatix4 = context.family == PROJECT_ORMO_2X;
    if (IsPallatixMainmenuCode(context.code)) {
        target.kind = context.previousKind;
        if (pallatix4)
            Pallatix4MainMenuTarget(context, row, target);
        else
            Pallatix3MainMenuTarget(context, row, target);
    } else if (pallatix4) {
        PallatixTableTarget(kPallatix4Kinds, context, row, target);
    } else {
        PallatixTableTarget(kPallatix3Kinds, context, row, target);
    }
    return target;
}

CPropertyCtrl::CPropertyCtrl(CPropertyPane& pane) : m_pane(pane)
{
    m_pane.Rows().SetSelectionHandler([this](CPropertyRow*, CPropertyRow*) { SyncSelection(); });
    m_pane.SetSelectionSync([this] { SyncSelection(); });
}

CPropertyCtrl::~CPropertyCtrl()
{
    m_pane.Rows().SetSelectionHandler(nullptr);
    m_pane.SetSelectionSync(nullptr);
}

SSelectionContext CPropertyCtrl::Context() const
{
    const IPropertyPaneHost& host = m_pane.Host();
    SSelectionContext context;
    context.family = m_pane.Type();
    context.code = m_pane.ElementCode();
    context.previousKind = m_nItemKind;
    if (context.family != PROJECT_NONTOUCH) {
        context.pageSize = m_pane.MainMenuPageSize();
        context.pageItemCount = m_pane.MainMenuPageOf(context.code).itemCount;
        context.lastMainMenuItem = host.LastMainMenuItem();
        context.platformIndex = host.PlatformIndex();
        if (context.family == PROJECT_ORMO_2X) {
            context.dockMenuItems = host.DockMenuItems();
            context.pageMenuItems = host.PageMenuItems();
        }
    }
    return context;
}

void CPropertyCtrl::SyncSelection()
{
    const CPropertyRow* row = m_pane.Rows().Current();
    if (row == nullptr || m_pane.IsFollowing())
        return;
    const SSelectionContext context = Context();
    const SSelectionTarget target = SelectionTarget(context, *row);
    IPropertyPaneHost& host = m_pane.Host();
    if (context.family == PROJECT_NONTOUCH) {
        m_nMenuItem = target.menuItem;
        m_pane.SetMenuItemIndex(m_nMenuItem);
        host.ShowStripNonTouchElement(m_nMenuItem, context.code);
        if (target.hasMenuPos)
            m_strMenuPos = target.menuPos;
    }
    m_nItemKind = target.kind;
    m_strSelText = target.text;
    if (target.callView)
        host.SelectByPropertyName(m_strSelText, m_nItemKind);
    if (target.element >= 0) {
        host.SelectTreeElementSilently(target.element);
        m_pane.SetElementCode(target.element);
    }
}

std::vector<SDeleteMenuEntry> CPropertyCtrl::ContextMenu() const
{
    std::vector<SDeleteMenuEntry> entries;
    if (m_pane.Type() != PROJECT_NONTOUCH || m_pane.ElementCode() != NonTouchCode::BasicComponent)
        return entries;
    for (int command : kBasicComponentMenu)
        entries.push_back({command, DeleteCommandRow(command)->menuText, IsDeleteEnabled(command)});
    return entries;
}

bool CPropertyCtrl::IsDeleteEnabled(int command) const
{
    const SDeleteCommandRow* row = DeleteCommandRow(command);
    if (row == nullptr)
        return false;
    if (NonTouchThemeRecord* theme = m_pane.NonTouchTheme()) {
        if (row->target == DeleteTarget::Ringtone)
            return !theme->Ringtone.Empty();
        if (const NonTouchImageRecord* image = NonTouchImage(*theme, row->target))
            return !image->src.Empty();
    }
    if (Pallatix3ThemeRecord* theme = m_pane.Pallatix3Theme()) {
        if (const PathField* ringtone = Pallatix3Ringtone(*theme, row->target))
            return !ringtone->Empty();
    }
    return false;
}

bool CPropertyCtrl::RunDeleteCommand(int command)
{
    if (!IsDeleteEnabled(command))
        return false;
    const SDeleteCommandRow& row = *DeleteCommandRow(command);
    if (Prompt(ResourceString(row.question), PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
        return false;
    return m_pane.Host().Edit(row.undoName, [&] {
        if (NonTouchThemeRecord* theme = m_pane.NonTouchTheme()) {
            if (row.target == DeleteTarget::Ringtone) {
                theme->Ringtone.Clear();
                theme->RingtoneType.Clear();
            } else if (NonTouchImageRecord* image = NonTouchImage(*theme, row.target)) {
                *image = {};
            }
        }
        if (Pallatix3ThemeRecord* theme = m_pane.Pallatix3Theme()) {
            if (PathField* ringtone = Pallatix3Ringtone(*theme, row.target))
                ringtone->Clear();
        }
        return true;
    });
}
