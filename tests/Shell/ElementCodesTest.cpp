#include "Canvas/ElementCodes.h"

#include <gtest/gtest.h>

#include <string>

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
