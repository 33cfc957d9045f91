#include "Canvas/ElementCodes.h"
#include "Data/ThemeElementCode.h"
#include "Panes/ElementTreeModel.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

int TreeCode(ProjectType type, std::string_view text)
{
    CElementTreeModel tree;
    tree.Fill(type, kMaxMainmenuPages);
    return tree.GetElementCode(text);
}

} // namespace

TEST(ElementCodesTest, FeaturePhoneKindsMapToTheirElementAndTreeText)
{
    struct Case {
        int kind;
        int code;
        std::string text;
    };
    const Case cases[] = {
        {5, -1, ""},
        {6, 2, "Idle Component"},
        {7, -1, ""},
        {8, 4, "Idle Background"},
        {11, 4, "Idle Background"},
        {12, -1, ""},
        {13, 5, "Idle Object"},
        {20, 5, "Idle Object"},
        {21, 6, "Mainmenu Component"},
        {27, 10, "Mainmenu Icon Position"},
        {28, 11, "Mainmenu Icon Title Postion"},
        {29, 12, "Focus Background Animation Position"},
        {31, 14, "Focus Background Animation"},
        {33, 15, "Focus Menu Animation"},
        {35, 16, "Unfocus Menu Animation"},
        {36, 17, "Style"},
        {45, 19, "Popup Softkey"},
        {52, 28, "Animation"},
        {55, 22, "Popup"},
        {64, 24, "Softkey"},
        {72, 25, "Indicator"},
        {80, 26, "List"},
        {83, 27, "Mainmenu"},
        {86, 28, "Animation"},
        {87, 29, "Dialing"},
        {88, 1, "Dialing"},
        {89, 29, "Dialing"},
        {94, 30, "Style"},
        {95, -1, ""},
        {-1, -1, ""},
    };
    for (const Case& c : cases) {
        // Numbers outside the table too: a cast can make any number a kind.
        const NonTouchKind kind = static_cast<NonTouchKind>(c.kind);
        EXPECT_EQ(ElementKindToCode(kind), c.code) << c.kind;
        EXPECT_EQ(TreeTextNonTouch(kind), c.text) << c.kind;
    }
}

TEST(ElementCodesTest, ElementsAreShownInTheirScene)
{
    struct NonTouchCase {
        int code;
        std::optional<Scene> scene;
        int popupStyle;
    };
    const NonTouchCase nonTouch[] = {
        {0, std::nullopt, 0},    {2, Scene::Idle, 0},      {6, Scene::MainMenu, 0}, {17, Scene::Submenu, 0},
        {18, Scene::Submenu, 1}, {19, Scene::Submenu, 2},  {21, Scene::Submenu, 1}, {24, std::nullopt, 0},
        {25, std::nullopt, 0},   {27, Scene::MainMenu, 0}, {29, Scene::Dial, 0},    {31, std::nullopt, 0},
    };
    for (const NonTouchCase& c : nonTouch) {
        EXPECT_EQ(NonTouchPlaceOfCode(c.code).scene, c.scene) << c.code;
        EXPECT_EQ(NonTouchPlaceOfCode(c.code).popupStyle, c.popupStyle) << c.code;
    }

    struct PallatixCase {
        ProjectType type;
        int code;
        std::optional<Scene> scene;
    };
    const PallatixCase pallatix[] = {
        {PROJECT_FEATURE_TOUCH, 0, std::nullopt}, {PROJECT_FEATURE_TOUCH, 4, Scene::Idle},
        {PROJECT_ORMO_1X, 11, Scene::MainMenu},   {PROJECT_ORMO_1X, 17, Scene::Submenu},
        {PROJECT_ORMO_1X, 18, std::nullopt},      {PROJECT_ORMO_2X, 2, Scene::Lock},
        {PROJECT_ORMO_2X, 3, Scene::Idle},        {PROJECT_ORMO_2X, 15, Scene::Submenu},
        {PROJECT_ORMO_2X, 16, std::nullopt},      {PROJECT_ORMO_2X, -1, std::nullopt},
    };
    for (const PallatixCase& c : pallatix)
        EXPECT_EQ(PallatixSceneOfCode(c.type, c.code), c.scene) << ToInt(c.type) << " " << c.code;
}

TEST(ElementCodesTest, PallatixTreeTextsFallBackOutsideTheirCodes)
{
    struct Case {
        int code;
        std::string pallatix3;
        std::string pallatix4;
    };
    const Case cases[] = {
        {-1, "Version", "Version"},
        {1, "Idle Wallpaper", "Lock Screen"},
        {3, "RSSI Icon", "Idle Wallpaper"},
        {6, "Mainmenu Page 1", "Mainmenu Page 1"},
        {11, "Mainmenu Page 6", "Mainmenu Page 6"},
        {13, "Tab", "Contacts"},
        {15, "List", "My files"},
        {16, "More Panel", "Version"},
        {18, "Etc.", "Version"},
        {19, "Version", "Version"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreeTextPallatix3(c.code), c.pallatix3) << c.code;
        EXPECT_EQ(TreeTextPallatix4(c.code), c.pallatix4) << c.code;
    }
}

TEST(ElementCodesTest, StripContentAndMainMenuLayoutOfFeaturePhoneCodes)
{
    EXPECT_EQ(AnimationContentCode(10, 0), 15);
    EXPECT_EQ(AnimationContentCode(10, 1), 16);
    EXPECT_EQ(AnimationContentCode(12, 1), 14);
    EXPECT_EQ(AnimationContentCode(11, 1), 11);
    EXPECT_EQ(MainMenuTypeOfElement(15), 2);
    EXPECT_EQ(MainMenuTypeOfElement(16), 1);
    EXPECT_EQ(MainMenuTypeOfElement(10), 0);
    EXPECT_EQ(MainMenuKindOfCode(16), NonTouchKind::MenuIcon);
    EXPECT_EQ(MainMenuKindOfCode(11), NonTouchKind::MenuTitle);
    EXPECT_EQ(MainMenuKindOfCode(14), NonTouchKind::MenuFocusBackground);
    EXPECT_EQ(MainMenuKindOfCode(13), std::nullopt);
}

TEST(ElementCodesTest, DroppedFilesAreClassifiedByTheirWholeExtensionWithoutCase)
{
    struct Case {
        const char* path;
        DroppedFileKind kind;
    };
    const Case cases[] = {
        {"/a/b.png", DroppedFileKind::Image},     {"B.PNG", DroppedFileKind::Image},
        {"c.Jpeg", DroppedFileKind::Image},       {"d.jpg", DroppedFileKind::Image},
        {"e.bmp", DroppedFileKind::Image},        {"f.GIF", DroppedFileKind::Image},
        {"g.g", DroppedFileKind::Other},          {"h.Files", DroppedFileKind::Other},
        {"i.", DroppedFileKind::Other},           {"noextension", DroppedFileKind::Other},
        {"j.png.txt", DroppedFileKind::Other},    {"dir.png/file", DroppedFileKind::Other},
        {"k.kvproj", DroppedFileKind::Project},   {"L.KVPROJ", DroppedFileKind::Project},
        {"m.kvproj.bak", DroppedFileKind::Other}, {"n.pn", DroppedFileKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyDroppedFile(c.path), c.kind) << c.path;
}

TEST(ElementCodesTest, ImageElementsAreTheBackgroundsAndAnimationsOfTheirScene)
{
    EXPECT_TRUE(IsImageElementSelected(Scene::Idle, NonTouchKind::IdleBackgroundFirst));
    EXPECT_FALSE(IsImageElementSelected(Scene::Idle, NonTouchKind::IdleNetworkName));
    EXPECT_TRUE(IsImageElementSelected(Scene::MainMenu, NonTouchKind::MenuIcon));
    EXPECT_FALSE(IsImageElementSelected(Scene::MainMenu, NonTouchKind::MenuTitle));
    EXPECT_TRUE(IsImageElementSelected(Scene::MainMenu, NonTouchKind::MenuUnfocusedLook));
    EXPECT_TRUE(IsImageElementSelected(Scene::Dial, NonTouchKind::DialBackground));
    EXPECT_FALSE(IsImageElementSelected(Scene::Dial, NonTouchKind::IdleBackgroundFirst));
    EXPECT_FALSE(IsImageElementSelected(Scene::Submenu, NonTouchKind::IdleBackgroundFirst));
}

TEST(ElementCodesTest, AMenuAnimationEntryIsLookedUpOnlyWithinTheListAndTheItemCount)
{
    struct Case {
        int itemIndex;
        int mainMenuNum;
        std::optional<int> entry;
    };
    const Case cases[] = {
        {-1, 12, std::nullopt}, {0, 12, std::nullopt},  {1, 12, 0},
        {12, 12, 11},           {13, 12, std::nullopt}, {47, 60, 46},
        {48, 60, std::nullopt}, {1, 0, std::nullopt},   {1, -5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuAnimationEntry(c.itemIndex, c.mainMenuNum), c.entry) << c.itemIndex << " of " << c.mainMenuNum;
}

// The names keep the numbers that projects and the element tree are tied to, and the tree gives
// each name's element for its text.
TEST(ElementCodesTest, TheNamedCodesAreTheElementTreesCodes)
{
    struct Case {
        ProjectType type;
        int named;
        int number;
        const char* text;
    };
    using namespace NonTouchCode;
    const Case nonTouch[] = {
        {PROJECT_NONTOUCH, Name, 0, "Name"},
        {PROJECT_NONTOUCH, BasicComponent, 1, "Basic Component"},
        {PROJECT_NONTOUCH, IdleComponent, 2, "Idle Component"},
        {PROJECT_NONTOUCH, IdleType, 3, "Idle Type"},
        {PROJECT_NONTOUCH, IdleBackground, 4, "Idle Background"},
        {PROJECT_NONTOUCH, IdleObject, 5, "Idle Object"},
        {PROJECT_NONTOUCH, MainmenuComponent, 6, "Mainmenu Component"},
        {PROJECT_NONTOUCH, MainmenuType, 7, "Mainmenu Type"},
        {PROJECT_NONTOUCH, MainmenuBackground, 8, "Mainmenu Background"},
        {PROJECT_NONTOUCH, MainmenuPosition, 9, "Mainmenu Position"},
        {PROJECT_NONTOUCH, MainmenuIconPosition, 10, "Mainmenu Icon Position"},
        {PROJECT_NONTOUCH, MainmenuIconTitlePosition, 11, "Mainmenu Icon Title Postion"},
        {PROJECT_NONTOUCH, FocusBackgroundAnimationPosition, 12, "Focus Background Animation Position"},
        {PROJECT_NONTOUCH, MainmenuObject, 13, "Mainmenu Object"},
        {PROJECT_NONTOUCH, FocusBackgroundAnimation, 14, "Focus Background Animation"},
        {PROJECT_NONTOUCH, FocusMenuAnimation, 15, "Focus Menu Animation"},
        {PROJECT_NONTOUCH, UnfocusMenuAnimation, 16, "Unfocus Menu Animation"},
        {PROJECT_NONTOUCH, Style, 17, "Style"},
        {PROJECT_NONTOUCH, PopupTitle, 18, "Popup Title"},
        {PROJECT_NONTOUCH, PopupSoftkey, 19, "Popup Softkey"},
        {PROJECT_NONTOUCH, PopupList, 20, "Popup List"},
        {PROJECT_NONTOUCH, PopupAnimation, 21, "Popup Animation"},
        {PROJECT_NONTOUCH, PopupMisc, 22, "Popup Misc."},
        {PROJECT_NONTOUCH, Title, 23, "Title"},
        {PROJECT_NONTOUCH, Softkey, 24, "Softkey"},
        {PROJECT_NONTOUCH, Indicator, 25, "Indicator"},
        {PROJECT_NONTOUCH, List, 26, "List"},
        {PROJECT_NONTOUCH, Mainmenu, 27, "Mainmenu"},
        {PROJECT_NONTOUCH, Animation, 28, "Animation"},
        {PROJECT_NONTOUCH, Dialing, 29, "Dialing"},
        {PROJECT_NONTOUCH, Misc, 30, "Misc."},
    };
    const Case pallatix[] = {
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Name, 0, "LCD"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Idle, 1, "Idle"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::IdleWallpaper, 2, "Idle Wallpaper"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::RssiIcon, 3, "RSSI Icon"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::BatteryIcon, 4, "Battery Icon"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Mainmenu, 6, "Mainmenu Page 1"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::MainmenuLast, 11, "Mainmenu Page 6"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Submenu, 12, "Submenu"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Tab, 13, "Tab"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::QuickPanel, 14, "Quick Panel"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::List, 15, "List"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::MorePanel, 16, "More Panel"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Input, 17, "Input"},
        {PROJECT_FEATURE_TOUCH, Pallatix3Code::Etc, 18, "Etc."},
        {PROJECT_ORMO_1X, Pallatix3Code::OrmoExport, 21, "ormo Export"},
        {PROJECT_ORMO_1X, Pallatix3Code::Manifest, 22, "Manifest"},
        {PROJECT_ORMO_1X, Pallatix3Code::Images, 23, "Images"},
        {PROJECT_ORMO_2X, Pallatix4Code::Name, 0, "Version"},
        {PROJECT_ORMO_2X, Pallatix4Code::Lock, 1, "Lock"},
        {PROJECT_ORMO_2X, Pallatix4Code::LockScreen, 2, "Lock Screen"},
        {PROJECT_ORMO_2X, Pallatix4Code::Idle, 3, "Idle"},
        {PROJECT_ORMO_2X, Pallatix4Code::IdleWallpaper, 4, "Idle Wallpaper"},
        {PROJECT_ORMO_2X, Pallatix4Code::Mainmenu, 6, "Mainmenu"},
        {PROJECT_ORMO_2X, Pallatix4Code::MainmenuLast, 11, "Mainmenu Page 6"},
        {PROJECT_ORMO_2X, Pallatix4Code::Submenu, 12, "Submenu"},
        {PROJECT_ORMO_2X, Pallatix4Code::Contacts, 13, "Contacts"},
        {PROJECT_ORMO_2X, Pallatix4Code::Messages, 14, "Messages"},
        {PROJECT_ORMO_2X, Pallatix4Code::MyFiles, 15, "My files"},
        {PROJECT_ORMO_2X, Pallatix4Code::OrmoExport, 16, "ormo Export"},
        {PROJECT_ORMO_2X, Pallatix4Code::Manifest, 17, "Manifest"},
    };
    for (const auto& cases : {std::span<const Case>(nonTouch), std::span<const Case>(pallatix)}) {
        for (const Case& c : cases) {
            EXPECT_EQ(c.named, c.number) << c.text;
            EXPECT_EQ(TreeCode(c.type, c.text), c.named) << ToInt(c.type) << " " << c.text;
        }
    }
}

// A code's tree text, looked up again, names the element the canvas shows for it: the code
// itself, or the one item that stands for its group (the wallpaper, the first page); a code
// without an item of its own falls back to the root's "Version".
TEST(ElementCodesTest, APallatixCodesTreeTextLeadsBackToItsElement)
{
    struct Case {
        int code;
        int pallatix3;
        int pallatix4;
    };
    const Case cases[] = {
        {-1, Pallatix3Code::Name, Pallatix4Code::Name},
        {Pallatix3Code::Idle, Pallatix3Code::IdleWallpaper, Pallatix4Code::LockScreen},
        {Pallatix3Code::IdleWallpaper, Pallatix3Code::IdleWallpaper, Pallatix4Code::LockScreen},
        {Pallatix3Code::RssiIcon, Pallatix3Code::RssiIcon, Pallatix4Code::IdleWallpaper},
        {Pallatix3Code::BatteryIcon, Pallatix3Code::BatteryIcon, Pallatix4Code::IdleWallpaper},
        {PallatixMainmenuCode::First, PallatixMainmenuCode::Page1, PallatixMainmenuCode::Page1},
        {PallatixMainmenuCode::Page1 + 2, PallatixMainmenuCode::Page1 + 2, PallatixMainmenuCode::Page1 + 2},
        {PallatixMainmenuCode::Last, PallatixMainmenuCode::Last, PallatixMainmenuCode::Last},
        {Pallatix3Code::Submenu, Pallatix3Code::Submenu, Pallatix4Code::Submenu},
        {Pallatix3Code::QuickPanel, Pallatix3Code::QuickPanel, Pallatix4Code::Messages},
        {Pallatix3Code::Input, Pallatix3Code::Input, Pallatix4Code::Name},
        {Pallatix3Code::Etc, Pallatix3Code::Etc, Pallatix4Code::Name},
        {Pallatix3Code::Images, Pallatix3Code::Name, Pallatix4Code::Name},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreeCode(PROJECT_FEATURE_TOUCH, TreeTextPallatix3(c.code)), c.pallatix3) << c.code;
        EXPECT_EQ(TreeCode(PROJECT_ORMO_2X, TreeTextPallatix4(c.code)), c.pallatix4) << c.code;
    }
}

TEST(ElementCodesTest, MainMenuCodesGiveTheirPage)
{
    struct Case {
        int code;
        bool mainMenu;
        bool page;
        int index;
    };
    const Case cases[] = {
        {4, false, false, 0}, {5, true, false, 0}, {6, true, true, 0},
        {7, true, true, 1},   {11, true, true, 5}, {12, false, false, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPallatixMainmenuCode(c.code), c.mainMenu) << c.code;
        EXPECT_EQ(IsPallatixMainmenuPageCode(c.code), c.page) << c.code;
        EXPECT_EQ(PallatixMainmenuPageOfCode(c.code), c.index) << c.code;
    }
}
