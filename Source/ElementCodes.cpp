#include "ElementCodes.h"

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

constexpr int kIdleComponent = 4005;
constexpr int kIdleBackground = 4007;
constexpr int kIdleObject = 4008;
constexpr int kMainmenuComponent = 4009;
constexpr int kMainmenuType = 4010;
constexpr int kMainmenuBackground = 4011;
constexpr int kFocusBackgroundAnimation = 4013;
constexpr int kFocusMenuAnimation = 4014;
constexpr int kUnfocusMenuAnimation = 4015;
constexpr int kStyle = 4016;
constexpr int kPopup = 4017;
constexpr int kPopupTitle = 4018;
constexpr int kPopupSoftkey = 4019;
constexpr int kPopupList = 4020;
constexpr int kTitle = 4023;
constexpr int kSoftkey = 4024;
constexpr int kIndicator = 4025;
constexpr int kList = 4026;
constexpr int kMainmenu = 4027;
constexpr int kAnimation = 4028;
constexpr int kDialing = 4029;
constexpr int kMainmenuIconPosition = 4206;
constexpr int kMainmenuIconTitlePosition = 4207;
constexpr int kFocusBackgroundAnimationPosition = 4208;

constexpr KindRow kKindRows[] = {
    {6, 6, 2, kIdleComponent},
    {7, 7, kNoElement, 0},
    {8, 11, 4, kIdleBackground},
    {12, 12, kNoElement, 0},
    {13, 20, 5, kIdleObject},
    {21, 21, 6, kMainmenuComponent},
    {22, 22, 7, kMainmenuType},
    {23, 26, 8, kMainmenuBackground},
    {27, 27, 10, kMainmenuIconPosition},
    {28, 28, 11, kMainmenuIconTitlePosition},
    {29, 29, 12, kFocusBackgroundAnimationPosition},
    {30, 31, 14, kFocusBackgroundAnimation},
    {32, 33, 15, kFocusMenuAnimation},
    {34, 35, 16, kUnfocusMenuAnimation},
    {36, 36, 17, kStyle},
    {37, 40, 18, kPopupTitle},
    {41, 45, 19, kPopupSoftkey},
    {46, 51, 20, kPopupList},
    {52, 54, 28, kAnimation},
    {55, 58, 22, kPopup},
    {59, 63, 23, kTitle},
    {64, 68, 24, kSoftkey},
    {69, 72, 25, kIndicator},
    {73, 80, 26, kList},
    {81, 83, 27, kMainmenu},
    {84, 86, 28, kAnimation},
    {87, 87, 29, kDialing},
    {88, 88, 1, kDialing},
    {89, 89, 29, kDialing},
    {90, 94, 30, kStyle},
};

const KindRow* FindKind(int kind)
{
    for (const KindRow& row : kKindRows)
        if (kind >= row.firstKind && kind <= row.lastKind)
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
constexpr int kVersion = 4002;
constexpr int kIdleWallpaper = 4551;
constexpr int kLockScreen = 4422;
constexpr int kPage1 = 4564;
constexpr int kSubmenu = 4598;

constexpr std::array<int, 19> kPallatix3TreeTexts = {
    kVersion, kIdleWallpaper, kIdleWallpaper, 4510, 4503, kPage1, kPage1, 4565, 4566, 4567,
    4568,     4569,           kSubmenu,       4570, 4602, kList,  4552,   4603, 4599,
};
constexpr std::array<int, 16> kPallatix4TreeTexts = {
    kVersion, kLockScreen, kLockScreen, kIdleWallpaper, kIdleWallpaper, kPage1, kPage1, 4565,
    4566,     4567,        4568,        4569,           kSubmenu,       4802,   4803,   4808,
};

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

int ElementKindToCode(int kind)
{
    const KindRow* row = FindKind(kind);
    return row ? row->code : kNoElement;
}

std::string_view TreeTextNonTouch(int kind)
{
    const KindRow* row = FindKind(kind);
    return row && row->treeText ? ResourceString(row->treeText) : std::string_view();
}

std::string_view TreeTextPallatix3(int code)
{
    const bool known = code >= 0 && code < static_cast<int>(kPallatix3TreeTexts.size());
    return ResourceString(known ? kPallatix3TreeTexts[code] : kVersion);
}

std::string_view TreeTextPallatix4(int code)
{
    const bool known = code >= 0 && code < static_cast<int>(kPallatix4TreeTexts.size());
    return ResourceString(known ? kPallatix4TreeTexts[code] : kVersion);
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

std::optional<int> MainMenuKindOfCode(int code)
{
    switch (code) {
    case 10:
    case 15:
    case 16:
        return 27;
    case 11:
        return 28;
    case 12:
    case 14:
        return 29;
    default:
        return std::nullopt;
    }
}

int MainMenuClickKind(int hitKind, int currentCode)
{
    struct Row {
        int hitKind;
        int currentCode;
        int kind;
    };
    static constexpr Row kRows[] = {
        {27, 14, 33}, {27, 15, 33}, {27, 16, 35}, {29, 14, 31}, {29, 15, 31}, {29, 16, 31},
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

bool IsImageElementSelected(Scene scene, int kind)
{
    switch (scene) {
    case Scene::Idle:
        return kind >= 8 && kind <= 11;
    case Scene::MainMenu:
        return (kind >= 23 && kind <= 27) || (kind >= 29 && kind <= 35);
    case Scene::Dial:
        return kind == 88;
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
