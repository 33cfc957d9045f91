#include "Canvas/ElementCodes.h"

#include "Data/RecordParts.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <array>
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
    {6, 6, 2, kStringIdleComponent},
    {7, 7, kNoElement, 0},
    {8, 11, 4, kStringIdleBackground},
    {12, 12, kNoElement, 0},
    {13, 20, 5, kStringIdleObject},
    {21, 21, 6, kStringMainmenuComponent},
    {22, 22, 7, kStringMainmenuType},
    {23, 26, 8, kStringMainmenuBackground},
    {27, 27, 10, kStringMainmenuIconPosition},
    {28, 28, 11, kStringMainmenuIconTitlePosition},
    {29, 29, 12, kStringFocusBgAnimationPosition},
    {30, 31, 14, kStringFocusBgAnimation},
    {32, 33, 15, kStringFocusMenuAnimation},
    {34, 35, 16, kStringUnfocusMenuAnimation},
    {36, 36, 17, kStringStyle},
    {37, 40, 18, kStringPopupTitle},
    {41, 45, 19, kStringPopupSoftkey},
    {46, 51, 20, kStringPopupList},
    {52, 54, 28, kStringAnimationElement},
    {55, 58, 22, kStringPopup},
    {59, 63, 23, kStringTitle},
    {64, 68, 24, kStringSoftkey},
    {69, 72, 25, kStringIndicator},
    {73, 80, 26, kStringList},
    {81, 83, 27, kStringMainmenu},
    {84, 86, 28, kStringAnimationElement},
    {87, 87, 29, kStringDialing},
    {88, 88, 1, kStringDialing},
    {89, 89, 29, kStringDialing},
    {90, 94, 30, kStringStyle},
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

constexpr PlaceRow kNonTouchPlaces[] = {
    {0, kKeep, 0},       {1, kKeep, 0},       {2, kIdle, 0},       {3, kIdle, 0},       {4, kIdle, 0},
    {5, kIdle, 0},       {6, kMain, 0},       {7, kMain, 0},       {8, kMain, 0},       {9, kMain, 0},
    {10, kMain, 0},      {11, kMain, 0},      {12, kMain, 0},      {13, kMain, 0},      {14, kMain, 0},
    {15, kMain, 0},      {16, kMain, 0},      {17, kListScene, 0}, {18, kListScene, 1}, {19, kListScene, 2},
    {20, kListScene, 2}, {21, kListScene, 1}, {22, kListScene, 2}, {23, kListScene, 0}, {24, kKeep, 0},
    {25, kKeep, 0},      {26, kListScene, 0}, {27, kMain, 0},      {28, kListScene, 0}, {29, kDial, 0},
    {30, kListScene, 0},
};

// Tree texts of the Pallatix element codes, by code; 0 where the family's fallback applies.
// clang-format off
constexpr std::array<int, 19> kPallatix3TreeTexts = {
    kStringVersion, kStringIdleWallpaper, kStringIdleWallpaper, 4510, 4503, kStringMainmenuPages, kStringMainmenuPages,
    4565, 4566, 4567, 4568, 4569, kStringSubmenu, 4570, 4602, kStringList, 4552, 4603, 4599,
};
constexpr std::array<int, 16> kPallatix4TreeTexts = {
    kStringVersion, kStringLockScreen, kStringLockScreen, kStringIdleWallpaper, kStringIdleWallpaper,
    kStringMainmenuPages, kStringMainmenuPages, 4565, 4566, 4567, 4568, 4569, kStringSubmenu, 4802, 4803, 4808,
};
// clang-format on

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
    const bool known = code >= 0 && code < static_cast<int>(kPallatix3TreeTexts.size());
    return ResourceString(known ? kPallatix3TreeTexts[code] : kStringVersion);
}

std::string_view TreeTextPallatix4(int code)
{
    const bool known = code >= 0 && code < static_cast<int>(kPallatix4TreeTexts.size());
    return ResourceString(known ? kPallatix4TreeTexts[code] : kStringVersion);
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
        if (code == 1 || code == 2)
            return Scene::Lock;
        if (code == 3 || code == 4)
            return Scene::Idle;
    } else if (code >= 1 && code <= 4) {
        return Scene::Idle;
    }
    if (code >= 5 && code <= 11)
        return Scene::MainMenu;
    if (IsPallatixSubmenuCode(type, code))
        return Scene::Submenu;
    return std::nullopt;
}

bool IsPallatixSubmenuCode(ProjectType type, int code)
{
    return code >= 12 && code <= (IsPallatix4(type) ? 15 : 17);
}

int AnimationContentCode(int code, int mainMenuType)
{
    if (code == 10)
        return mainMenuType == 1 ? 16 : 15;
    if (code == 12)
        return 14;
    return code;
}

int MainMenuTypeOfElement(int code)
{
    if (code == 15)
        return 2;
    if (code == 16)
        return 1;
    return 0;
}

std::optional<NonTouchKind> MainMenuKindOfCode(int code)
{
    switch (code) {
    case 10:
    case 15:
    case 16:
        return NonTouchKind::MenuIcon;
    case 11:
        return NonTouchKind::MenuTitle;
    case 12:
    case 14:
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
        {MenuIcon, 14, MenuFocusedLook},
        {MenuIcon, 15, MenuFocusedLook},
        {MenuIcon, 16, MenuUnfocusedLook},
        {MenuFocusBackground, 14, MenuFocusAnimation},
        {MenuFocusBackground, 15, MenuFocusAnimation},
        {MenuFocusBackground, 16, MenuFocusAnimation},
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
