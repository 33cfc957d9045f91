#include "Panes/NonTouchStylePages.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/ThemeElementCode.h"
#include "Panes/NonTouchStyleRows.h"
#include "Panes/PropertyPane.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

namespace {

enum class StyleItemKind {
    BackgroundType,      // a type text shown as "1" to "4"
    IconType,            // a type text shown as "line", "solid", "linesolid" (or "1" to "8")
    ColorOpacity,        // a style item
    ColorOpacityFont,    // a font item
    ColorOpacityOutline, // a style item and the outline colour of its icons
};

using TextField = ShortField NonTouchThemeRecord::*;
using StyleField = NonTouchStyleItem NonTouchThemeRecord::*;
using FontField = NonTouchFontItem NonTouchThemeRecord::*;

// One item of a page: its kind, the name of its row or group, and the record fields it shows.
struct SStyleItem {
    StyleItemKind kind;
    int nameId;
    TextField text = nullptr;   // type rows; the outline colour
    StyleField style = nullptr; // colour groups
    FontField font = nullptr;   // font groups
};

constexpr SStyleItem BackgroundType(int nameId, TextField field)
{
    return {StyleItemKind::BackgroundType, nameId, field};
}
constexpr SStyleItem IconType(int nameId, TextField field)
{
    return {StyleItemKind::IconType, nameId, field};
}
constexpr SStyleItem Colour(int nameId, StyleField field)
{
    return {StyleItemKind::ColorOpacity, nameId, nullptr, field};
}
constexpr SStyleItem ColourFont(int nameId, FontField field)
{
    return {StyleItemKind::ColorOpacityFont, nameId, nullptr, nullptr, field};
}
constexpr SStyleItem ColourOutline(int nameId, StyleField field, TextField outlineColor)
{
    return {StyleItemKind::ColorOpacityOutline, nameId, outlineColor, field};
}

using Theme = NonTouchThemeRecord;

constexpr SStyleItem kPopupTitle[] = {
    BackgroundType(4079, &Theme::PopupTitleBackgroundType),
    Colour(4077, &Theme::PopupTitleBackground),
    Colour(4078, &Theme::PopupTitleBackgroundEffect),
    ColourFont(4076, &Theme::PopupTitleFont),
};
constexpr SStyleItem kPopupSoftkey[] = {
    BackgroundType(4088, &Theme::PopupSoftkeyBackgroundType),
    Colour(4085, &Theme::PopupSoftkeyBackground),
    Colour(4086, &Theme::PopupSoftkeyBackgroundEffect),
    Colour(4087, &Theme::PopupSoftkeyIcon),
    ColourFont(4084, &Theme::PopupSoftkeyFont),
};
constexpr SStyleItem kPopupList[] = {
    Colour(4091, &Theme::PopupListIcon),          Colour(4092, &Theme::PopupFocusListIcon),
    Colour(4093, &Theme::PopupListLine),          ColourFont(4089, &Theme::PopupListFont),
    ColourFont(4090, &Theme::PopupFocusListFont),
};
constexpr SStyleItem kPopupAnimation[] = {
    Colour(4094, &Theme::PopupAnimation),
    Colour(4095, &Theme::PopupAnimationEffect),
    Colour(4096, &Theme::PopupAnimationShadow),
};
constexpr SStyleItem kPopupMisc[] = {
    Colour(4097, &Theme::PopupBackground),
    Colour(4098, &Theme::PopupFocus),
    Colour(4099, &Theme::PopupScrollBar),
};
constexpr SStyleItem kTitle[] = {
    BackgroundType(4104, &Theme::TitleBackgroundType),
    Colour(4100, &Theme::TitleBackground),
    Colour(4101, &Theme::TitleBackgroundEffect),
    Colour(4102, &Theme::TitleSoftkeyLine),
    ColourFont(4103, &Theme::TitleFont),
};
constexpr SStyleItem kSoftkey[] = {
    BackgroundType(4109, &Theme::SoftkeyBackgroundType),
    Colour(4105, &Theme::SoftkeyBackground),
    Colour(4106, &Theme::SoftkeyBackgroundEffect),
    Colour(4107, &Theme::SoftkeyIcon),
    ColourFont(4108, &Theme::SoftkeyFont),
};
constexpr SStyleItem kIndicator[] = {
    BackgroundType(4113, &Theme::IndicatorBackgroundType),
    Colour(4110, &Theme::IndicatorBackground),
    Colour(4111, &Theme::IndicatorBackgroundEffect),
    ColourOutline(4112, &Theme::IndicatorIcon, &Theme::IndicatorIconOutlineColor),
};
constexpr SStyleItem kList[] = {
    IconType(4186, &Theme::ListMenuIconType), IconType(4121, &Theme::ListFocusType),
    Colour(4114, &Theme::ListFocus),          Colour(4115, &Theme::ListEffect),
    Colour(4116, &Theme::ListIcon),           Colour(4117, &Theme::FocusListIcon),
    Colour(4120, &Theme::ListLine),           ColourFont(4118, &Theme::ListFont),
    ColourFont(4119, &Theme::FocusListFont),
};
constexpr SStyleItem kMainmenu[] = {
    IconType(4128, &Theme::FocusIconType),
    IconType(4129, &Theme::UnfocusIconType),
    Colour(4125, &Theme::FocusMainMenuIcon),
    Colour(4126, &Theme::UnfocusMainMenuIcon),
};
constexpr SStyleItem kAnimation[] = {
    Colour(4130, &Theme::Animation),
    Colour(4131, &Theme::AnimationEffect),
    Colour(4132, &Theme::AnimationShadow),
};
constexpr SStyleItem kDialing[] = {
    Colour(4133, &Theme::DialingFont),
    Colour(4134, &Theme::DialingFontBG),
};
constexpr SStyleItem kMisc[] = {
    Colour(4135, &Theme::BackgroundOverlay),
    Colour(4136, &Theme::PatternBackground),
    Colour(4137, &Theme::PatternColor),
    Colour(4138, &Theme::ScrollBar),
};

struct SStylePage {
    int code;
    int captionId;
    std::span<const SStyleItem> items;
};

// clang-format off
constexpr SStylePage kStylePages[] = {
    {NonTouchCode::PopupTitle, 4018, kPopupTitle},
    {NonTouchCode::PopupSoftkey, 4019, kPopupSoftkey},
    {NonTouchCode::PopupList, 4020, kPopupList},
    {NonTouchCode::PopupAnimation, 4021, kPopupAnimation},
    {NonTouchCode::PopupMisc, 4187, kPopupMisc}, // "Popup Misc."
    {NonTouchCode::Title, 4023, kTitle},
    {NonTouchCode::Softkey, 4024, kSoftkey},
    {NonTouchCode::Indicator, 4025, kIndicator},
    {NonTouchCode::List, 4026, kList},
    {NonTouchCode::Mainmenu, 4027, kMainmenu},
    {NonTouchCode::Animation, 4028, kAnimation},
    {NonTouchCode::Dialing, 4029, kDialing},
    {NonTouchCode::Misc, 4050, kMisc}, // "Misc."
};
// clang-format on

// The element tree's group items show the root page too.
constexpr int kRootPageCodes[] = {NonTouchCode::Name,
                                  NonTouchCode::IdleComponent,
                                  NonTouchCode::MainmenuComponent,
                                  NonTouchCode::MainmenuPosition,
                                  NonTouchCode::MainmenuObject,
                                  NonTouchCode::Style};

void BuildItem(CPropertyPane& pane, const NonTouchThemeRecord& theme, const SStyleItem& item)
{
    const QString name = ResourceText(item.nameId);
    switch (item.kind) {
    case StyleItemKind::BackgroundType:
        AddBackgroundTypeItem(pane, name, ToQString((theme.*item.text).Text()));
        break;
    case StyleItemKind::IconType:
        AddIconTypeItem(pane, name, ToQString((theme.*item.text).Text()));
        break;
    case StyleItemKind::ColorOpacity:
        AddColorOpacityItem(pane, theme.*item.style, name, GroupState::Expanded);
        break;
    case StyleItemKind::ColorOpacityFont:
        AddColorOpacityFontItem(pane, theme.*item.font, name, GroupState::Expanded);
        break;
    case StyleItemKind::ColorOpacityOutline:
        AddColorOpacityOutlineItem(pane, theme.*item.style, theme.*item.text, name, GroupState::Expanded);
        break;
    }
}

void BuildStylePage(CPropertyPane& pane, const SStylePage& page)
{
    pane.SetCaption(ResourceText(page.captionId));
    const NonTouchThemeRecord* theme = pane.NonTouchTheme();
    if (theme == nullptr)
        return;
    for (const SStyleItem& item : page.items)
        BuildItem(pane, *theme, item);
}

bool IsInGroup(const CPropertyRow& row, const QString& groupName)
{
    return row.Parent() != nullptr && row.Parent()->Name() == groupName;
}

// The "Font" and "Style" rows sit in the "Font" sub-group of their font group.
bool IsInFontSubGroup(const CPropertyRow& row, const QString& groupName)
{
    return row.Parent() != nullptr && RowPathIs(*row.Parent(), {groupName, ResourceText(kStringFontRow)});
}

// Whether the item took the row.
bool ApplyItem(CPropertyPane& pane, CPropertyRow& row, NonTouchThemeRecord& theme, const SStyleItem& item)
{
    const QString name = ResourceText(item.nameId);
    switch (item.kind) {
    case StyleItemKind::BackgroundType:
    case StyleItemKind::IconType:
        if (row.Name() != name)
            return false;
        (theme.*item.text).Assign(row.Value().toStdString());
        return true;
    case StyleItemKind::ColorOpacity:
        if (!IsInGroup(row, name))
            return false;
        ApplyColorItem(pane, row, theme.*item.style);
        return true;
    case StyleItemKind::ColorOpacityFont:
        if (!IsInGroup(row, name) && !IsInFontSubGroup(row, name))
            return false;
        ApplyFontStyleItem(pane, row, theme.*item.font);
        return true;
    case StyleItemKind::ColorOpacityOutline:
        if (!IsInGroup(row, name))
            return false;
        ApplyColorOpacityOutlineItem(pane, row, theme.*item.style, theme.*item.text);
        return true;
    }
    return false;
}

void ApplyStylePage(CPropertyPane& pane, CPropertyRow& row, const SStylePage& page)
{
    NonTouchThemeRecord* theme = pane.NonTouchTheme();
    if (theme == nullptr)
        return;
    for (const SStyleItem& item : page.items) {
        if (ApplyItem(pane, row, *theme, item))
            return;
    }
}

// A page's functions take only the pane, so each page of the table gets its own pair.
template <std::size_t Index>
void BuildPageAt(CPropertyPane& pane)
{
    BuildStylePage(pane, kStylePages[Index]);
}

template <std::size_t Index>
void ApplyPageAt(CPropertyPane& pane, CPropertyRow& row)
{
    ApplyStylePage(pane, row, kStylePages[Index]);
}

template <std::size_t... Index>
constexpr std::array<SPropertyPage, sizeof...(Index)> MakePages(std::index_sequence<Index...>)
{
    return {SPropertyPage {&BuildPageAt<Index>, &ApplyPageAt<Index>}...};
}

constexpr auto kStylePageFunctions = MakePages(std::make_index_sequence<std::size(kStylePages)>());

void BuildThemeNamePage(CPropertyPane& pane)
{
    pane.SetCaption(ResourceText(kStringThemeCaption));
    const NonTouchThemeRecord* theme = pane.NonTouchTheme();
    if (theme == nullptr)
        return;
    pane.Rows().AddRow(std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringThemeName),
                                                      ToQString(theme->Name.Text()),
                                                      ResourceText(kStringThemeNameDescription)));
}

void ApplyThemeName(CPropertyPane& pane, CPropertyRow& row)
{
    if (row.Name() != ResourceText(kStringThemeName))
        return;
    const std::string name = row.Value().toStdString();
    if (NonTouchThemeRecord* theme = pane.NonTouchTheme())
        theme->Name.Assign(name);
    if (NonTouchProjectRecord* project = pane.NonTouchProject())
        project->ProjectInfo.Name.Assign(name);
}

} // namespace

std::optional<SPropertyPage> NonTouchStylePage(int code)
{
    for (std::size_t n = 0; n < std::size(kStylePages); ++n) {
        if (kStylePages[n].code == code)
            return kStylePageFunctions[n];
    }
    if (std::ranges::find(kRootPageCodes, code) != std::end(kRootPageCodes))
        return NonTouchRootPage();
    return std::nullopt;
}

SPropertyPage NonTouchRootPage()
{
    return {&BuildThemeNamePage, &ApplyThemeName};
}
