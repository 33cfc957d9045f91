#include "Canvas/ElementCodes.h"

#include "Data/RecordParts.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// A run of feature-phone kinds that share an element code and a tree text (a string id; 0 for
// no tree item).
struct KindRow {
    int firstKind;
    int lastKind;
    int code;
    int treeText;
};

constexpr KindRow kKindRows[] = {
    {6, 6, NonTouchCode::IdleComponent, kStringIdleComponent},
    {7, 7, kNoElement, 0},
    {8, 11, NonTouchCode::IdleBackground, kStringIdleBackground},
    {12, 12, kNoElement, 0},
    {13, 20, NonTouchCode::IdleObject, kStringIdleObject},
    {21, 21, NonTouchCode::MainmenuComponent, kStringMainmenuComponent},
    {22, 22, NonTouchCode::MainmenuType, kStringMainmenuType},
    {23, 26, NonTouchCode::MainmenuBackground, kStringMainmenuBackground},
    {27, 27, NonTouchCode::MainmenuIconPosition, kStringMainmenuIconPosition},
    {28, 28, NonTouchCode::MainmenuIconTitlePosition, kStringMainmenuIconTitlePosition},
    {29, 29, NonTouchCode::FocusBackgroundAnimationPosition, kStringFocusBgAnimationPosition},
    {30, 31, NonTouchCode::FocusBackgroundAnimation, kStringFocusBgAnimation},
    {32, 33, NonTouchCode::FocusMenuAnimation, kStringFocusMenuAnimation},
    {34, 35, NonTouchCode::UnfocusMenuAnimation, kStringUnfocusMenuAnimation},
    {36, 36, NonTouchCode::Style, kStringStyle},
    {37, 40, NonTouchCode::PopupTitle, kStringPopupTitle},
    {41, 45, NonTouchCode::PopupSoftkey, kStringPopupSoftkey},
    {46, 51, NonTouchCode::PopupList, kStringPopupList},
    {52, 54, NonTouchCode::Animation, kStringAnimationElement},
    {55, 58, NonTouchCode::PopupMisc, kStringPopup},
    {59, 63, NonTouchCode::Title, kStringTitle},
    {64, 68, NonTouchCode::Softkey, kStringSoftkey},
    {69, 72, NonTouchCode::Indicator, kStringIndicator},
    {73, 80, NonTouchCode::List, kStringList},
    {81, 83, NonTouchCode::Mainmenu, kStringMainmenu},
    {84, 86, NonTouchCode::Animation, kStringAnimationElement},
    {87, 87, NonTouchCode::Dialing, kStringDialing},
    {88, 88, NonTouchCode::BasicComponent, kStringDialing},
    {89, 89, NonTouchCode::Dialing, kStringDialing},
    {90, 94, NonTouchCode::Misc, kStringStyle},
};

const KindRow* FindKind(NonTouchKind kind)
{
    for (const KindRow& row : kKindRows)
        if (ToInt(kind) >= row.firstKind && ToInt(kind) <= row.lastKind)
            return &row;
    return nullptr;
}

// Where each feature-phone element code 0 to 30 is shown.
struct PlaceRow {
    int code;
    int scene; // -1: the scene stays
    int popupStyle;
};

constexpr int kKeep = -1;
constexpr int kIdle = static_cast<int>(Scene::Idle);
constexpr int kMain = static_cast<int>(Scene::MainMenu);
constexpr int kDial = static_cast<int>(Scene::Dial);
constexpr int kListScene = static_cast<int>(Scene::Submenu);

// clang-format off
constexpr PlaceRow kNonTouchPlaces[] = {
    {NonTouchCode::Name, kKeep, 0},
    {NonTouchCode::BasicComponent, kKeep, 0},
    {NonTouchCode::IdleComponent, kIdle, 0},
    {NonTouchCode::IdleType, kIdle, 0},
    {NonTouchCode::IdleBackground, kIdle, 0},
    {NonTouchCode::IdleObject, kIdle, 0},
    {NonTouchCode::MainmenuComponent, kMain, 0},
    {NonTouchCode::MainmenuType, kMain, 0},
    {NonTouchCode::MainmenuBackground, kMain, 0},
    {NonTouchCode::MainmenuPosition, kMain, 0},
    {NonTouchCode::MainmenuIconPosition, kMain, 0},
    {NonTouchCode::MainmenuIconTitlePosition, kMain, 0},
    {NonTouchCode::FocusBackgroundAnimationPosition, kMain, 0},
    {NonTouchCode::MainmenuObject, kMain, 0},
    {NonTouchCode::FocusBackgroundAnimation, kMain, 0},
    {NonTouchCode::FocusMenuAnimation, kMain, 0},
    {NonTouchCode::UnfocusMenuAnimation, kMain, 0},
    {NonTouchCode::Style, kListScene, 0},
    {NonTouchCode::PopupTitle, kListScene, 1},
    {NonTouchCode::PopupSoftkey, kListScene, 2},
    {NonTouchCode::PopupList, kListScene, 2},
    {NonTouchCode::PopupAnimation, kListScene, 1},
    {NonTouchCode::PopupMisc, kListScene, 2},
    {NonTouchCode::Title, kListScene, 0},
    {NonTouchCode::Softkey, kKeep, 0},
    {NonTouchCode::Indicator, kKeep, 0},
    {NonTouchCode::List, kListScene, 0},
    {NonTouchCode::Mainmenu, kMain, 0},
    {NonTouchCode::Animation, kListScene, 0},
    {NonTouchCode::Dialing, kDial, 0},
    {NonTouchCode::Misc, kListScene, 0},
};
// clang-format on

// Tree texts of the Pallatix element codes; a code without a row gives the family's fallback.
struct CodeText {
    int code;
    int text;
};

constexpr CodeText kPallatix3TreeTexts[] = {
    {Pallatix3Code::Name, kStringVersion},
    {Pallatix3Code::Idle, kStringIdleWallpaper},
    {Pallatix3Code::IdleWallpaper, kStringIdleWallpaper},
    {Pallatix3Code::RssiIcon, 4510},
    {Pallatix3Code::BatteryIcon, 4503},
    {Pallatix3Code::MainmenuFirst, kStringMainmenuPages},
    {Pallatix3Code::Mainmenu, kStringMainmenuPages},
    {Pallatix3Code::Mainmenu + 1, 4565},
    {Pallatix3Code::Mainmenu + 2, 4566},
    {Pallatix3Code::Mainmenu + 3, 4567},
    {Pallatix3Code::Mainmenu + 4, 4568},
    {Pallatix3Code::MainmenuLast, 4569},
    {Pallatix3Code::Submenu, kStringSubmenu},
    {Pallatix3Code::Tab, 4570},
    {Pallatix3Code::QuickPanel, 4602},
    {Pallatix3Code::List, kStringList},
    {Pallatix3Code::MorePanel, 4552},
    {Pallatix3Code::Input, 4603},
    {Pallatix3Code::Etc, 4599},
};
constexpr CodeText kPallatix4TreeTexts[] = {
    {Pallatix4Code::Name, kStringVersion},
    {Pallatix4Code::Lock, kStringLockScreen},
    {Pallatix4Code::LockScreen, kStringLockScreen},
    {Pallatix4Code::Idle, kStringIdleWallpaper},
    {Pallatix4Code::IdleWallpaper, kStringIdleWallpaper},
    {Pallatix4Code::MainmenuFirst, kStringMainmenuPages},
    {Pallatix4Code::Mainmenu, kStringMainmenuPages},
    {Pallatix4Code::Mainmenu + 1, 4565},
    {Pallatix4Code::Mainmenu + 2, 4566},
    {Pallatix4Code::Mainmenu + 3, 4567},
    {Pallatix4Code::Mainmenu + 4, 4568},
    {Pallatix4Code::MainmenuLast, 4569},
    {Pallatix4Code::Submenu, kStringSubmenu},
    {Pallatix4Code::Contacts, 4802},
    {Pallatix4Code::Messages, 4803},
    {Pallatix4Code::MyFiles, 4808},
};

template <std::size_t N>
std::string_view TreeTextOf(const CodeText (&table)[N], int code)
{
    const auto row = std::ranges::find(table, code, &CodeText::code);
    return ResourceString(row != std::end(table) ? row->text : kStringVersion);
}

constexpr bool IsPallatix4(ProjectType type)
{
    return type == PROJECT_ORMO_2X;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

constexpr std::string_view kImageExtensions[] = {"png", "bmp", "jpg", "jpeg", "gif"};

} // namespace

int ElementKindToCode(NonTouchKind kind)
{
    const KindRow* row = FindKind(kind);
    return row ? row->code : kNoElement;
}

std::string_view TreeTextNonTouch(NonTouchKind kind)
{
    const KindRow* row = FindKind(kind);
    return row && row->treeText ? ResourceString(row->treeText) : std::string_view();
}

std::string_view TreeTextPallatix3(int code)
{
    return TreeTextOf(kPallatix3TreeTexts, code);
}

std::string_view TreeTextPallatix4(int code)
{
    return TreeTextOf(kPallatix4TreeTexts, code);
}

NonTouchElementPlace NonTouchPlaceOfCode(int code)
{
    for (const PlaceRow& row : kNonTouchPlaces) {
        if (row.code != code)
            continue;
        NonTouchElementPlace place;
        if (row.scene != kKeep)
            place.scene = static_cast<Scene>(row.scene);
        place.popupStyle = row.popupStyle;
        return place;
    }
    return {};
}

std::optional<Scene> PallatixSceneOfCode(ProjectType type, int code)
{
    if (IsPallatix4(type)) {
        if (IsPallatix4LockCode(code))
            return Scene::Lock;
        if (IsPallatix4IdleCode(code))
            return Scene::Idle;
    } else if (IsPallatix3IdleCode(code)) {
        return Scene::Idle;
    }
    if (IsPallatixMainmenuCode(code))
        return Scene::MainMenu;
    if (IsPallatixSubmenuCode(type, code))
        return Scene::Submenu;
    return std::nullopt;
}

bool IsPallatixSubmenuCode(ProjectType type, int code)
{
    return code >= Pallatix3Code::Submenu &&
           code <= (IsPallatix4(type) ? Pallatix4Code::MyFiles : Pallatix3Code::Input);
}

int AnimationContentCode(int code, int mainMenuType)
{
    if (code == NonTouchCode::MainmenuIconPosition)
        return mainMenuType == 1 ? NonTouchCode::UnfocusMenuAnimation : NonTouchCode::FocusMenuAnimation;
    if (code == NonTouchCode::FocusBackgroundAnimationPosition)
        return NonTouchCode::FocusBackgroundAnimation;
    return code;
}

int MainMenuTypeOfElement(int code)
{
    if (code == NonTouchCode::FocusMenuAnimation)
        return 2;
    if (code == NonTouchCode::UnfocusMenuAnimation)
        return 1;
    return 0;
}

std::optional<NonTouchKind> MainMenuKindOfCode(int code)
{
    switch (code) {
    case NonTouchCode::MainmenuIconPosition:
    case NonTouchCode::FocusMenuAnimation:
    case NonTouchCode::UnfocusMenuAnimation:
        return NonTouchKind::MenuIcon;
    case NonTouchCode::MainmenuIconTitlePosition:
        return NonTouchKind::MenuTitle;
    case NonTouchCode::FocusBackgroundAnimationPosition:
    case NonTouchCode::FocusBackgroundAnimation:
        return NonTouchKind::MenuFocusBackground;
    default:
        return std::nullopt;
    }
}

NonTouchKind MainMenuClickKind(NonTouchKind hitKind, int currentCode)
{
    struct Row {
        NonTouchKind hitKind;
        int currentCode;
        NonTouchKind kind;
    };
    using enum NonTouchKind;
    static constexpr Row kRows[] = {
        {MenuIcon, NonTouchCode::FocusBackgroundAnimation, MenuFocusedLook},
        {MenuIcon, NonTouchCode::FocusMenuAnimation, MenuFocusedLook},
        {MenuIcon, NonTouchCode::UnfocusMenuAnimation, MenuUnfocusedLook},
        {MenuFocusBackground, NonTouchCode::FocusBackgroundAnimation, MenuFocusAnimation},
        {MenuFocusBackground, NonTouchCode::FocusMenuAnimation, MenuFocusAnimation},
        {MenuFocusBackground, NonTouchCode::UnfocusMenuAnimation, MenuFocusAnimation},
    };
    for (const Row& row : kRows)
        if (row.hitKind == hitKind && row.currentCode == currentCode)
            return row.kind;
    return hitKind;
}

std::optional<int> MenuAnimationEntry(int itemIndex, int mainMenuNum)
{
    if (itemIndex < 1 || itemIndex > std::min(mainMenuNum, kMenuAnimListSize))
        return std::nullopt;
    return itemIndex - 1;
}

bool IsImageElementSelected(Scene scene, NonTouchKind kind)
{
    using enum NonTouchKind;
    switch (scene) {
    case Scene::Idle:
        return IsKindBetween(kind, IdleBackgroundFirst, IdleBackgroundLast);
    case Scene::MainMenu:
        // The background, the icon, the focus background and the animations: not the title.
        return IsKindBetween(kind, MenuBackgroundFirst, MenuIcon) ||
               IsKindBetween(kind, MenuFocusBackground, MenuUnfocusedLook);
    case Scene::Dial:
        return kind == DialBackground;
    default:
        return false;
    }
}

DroppedFileKind ClassifyDroppedFile(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return DroppedFileKind::Other;
    const std::string extension = Lowered(name.substr(dot + 1));
    if (extension == Lowered(ResourceString(kStringProjectExtension)))
        return DroppedFileKind::Project;
    if (std::ranges::find(kImageExtensions, std::string_view(extension)) != std::end(kImageExtensions))
        return DroppedFileKind::Image;
    return DroppedFileKind::Other;
}
