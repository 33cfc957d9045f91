#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Export/ExportItems.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

std::vector<std::string> Lines(const std::vector<ExportStep>& steps)
{
    std::vector<std::string> lines;
    for (const ExportStep& step : steps)
        lines.push_back(step.startLine);
    return lines;
}

std::vector<std::string> Names(const std::vector<ExportStep>& steps)
{
    std::vector<std::string> names;
    for (const ExportStep& step : steps)
        for (const Conversion& c : step.conversions)
            names.push_back(c.packagedName);
    return names;
}

TEST(ExportItemsTest, NonTouchPixelTypeFollowsThePlatform)
{
    struct Case {
        const char* platform;
        int pixelType;
    };
    const Case cases[] = {{"TOV1", 3}, {"ZEB2", 3}, {"WUN1", 3}, {"RIQ1", 0}, {"ZEB1", 0}, {"XYZ9", 0}, {"", 0}};
    for (const Case& c : cases) {
        auto project = std::make_unique<NonTouchProjectRecord>();
        project->TargetInfo.Platform.Assign(c.platform);
        EXPECT_EQ(NonTouchPlatformPixelType(*project), c.pixelType) << c.platform;
    }
}

TEST(ExportItemsTest, NonTouchItemsFollowTheTypes)
{
    auto theme = std::make_unique<NonTouchThemeRecord>();
    auto project = std::make_unique<NonTouchProjectRecord>();
    project->TargetInfo.Platform.Assign("RIQ1");
    theme->MainMenuOrderingType.Assign("position");
    project->AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Assign("2");
    theme->IdleBgType.Assign("Animated"); // not "animated": case counts here
    theme->MainMenuBgType.Assign("animated");
    std::vector<ExportStep> steps = PlanNonTouchExport(*theme, *project);
    EXPECT_THAT(Lines(steps),
                ElementsAre("Background Image : Compressing...", "MainMenuBgAnimObj : Compressing...",
                            "Focus Background Animation : Compressing...", "Menu_FocusIconAnimObj : Compressing...",
                            "Menu_UnfocusIconAnimObj : Compressing...", "Base Image : Compressing...",
                            "Dialing Image : Compressing...", "Popup Image : Compressing...",
                            "Preview Image : Compressing...", "Font Data : Compressing..."));
    EXPECT_THAT(Names(steps), Contains("Menu02_UnfocusIconAnimObj.qmg"));
    EXPECT_THAT(Names(steps), Not(Contains("Menu03_FocusIconAnimObj.qmg")));
    EXPECT_EQ(steps[0].conversions[0].pixelType, 0);
    EXPECT_EQ(steps[2].conversions[0].pixelType, 3);
    EXPECT_TRUE(steps.back().doneAfterEach);

    theme->MainMenuOrderingType.Assign("application");
    theme->TimeInfoType.Assign("image");
    project->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[0].menuid.Assign("Camera");
    steps = PlanNonTouchExport(*theme, *project);
    const auto silent =
        std::find_if(steps.begin(), steps.end(), [](const ExportStep& s) { return s.startLine.empty(); });
    ASSERT_NE(silent, steps.end());
    ASSERT_EQ(silent->conversions.size(), 94u);
    EXPECT_EQ(silent->conversions[1].packagedName.rfind("Unfocus", 0), 0u);
    EXPECT_FALSE(silent->conversions[0].clearWhenEmpty);
    EXPECT_THAT(Lines(steps), Contains("Time Image : Compressing..."));
    EXPECT_THAT(Names(steps), Contains("TimeNum10.qmg"));
}

TEST(ExportItemsTest, Pallatix3IndicatorRowsAreForKel3Only)
{
    auto theme = std::make_unique<Pallatix3ThemeRecord>();
    auto project = std::make_unique<Pallatix3ProjectRecord>();
    project->TargetInfo.Platform.Assign("KEL2");
    std::vector<ExportStep> steps = PlanPallatix3Export(*theme, *project, 3);
    EXPECT_EQ(steps.size(), 12u);
    EXPECT_THAT(
        Names(steps),
        ElementsAre("Battery_Icon_1.qmg", "Battery_Icon_2.qmg", "Battery_Icon_3.qmg", "Battery_Icon_4.qmg",
                    "Battery_Icon_5.qmg", "Battery_Icon_6.qmg", "List_Contact.9.qmg", "Idle_Background.qmg",
                    "Keypad.qmg", "Phonebook.qmg", "Message.qmg", "MorePanelBG.9.qmg", "MorePanelBGClosed.qmg",
                    "MorePanelBGPressed.9.qmg", "Preview_Image.qmg", "RSSI_Icon_1.qmg", "RSSI_Icon_2.qmg",
                    "RSSI_Icon_3.qmg", "RSSI_Icon_4.qmg", "RSSI_Icon_5.qmg", "RSSI_Icon_Airplane.qmg",
                    "RSSI_Icon_Network.qmg", "RSSI_Icon_Nosim.qmg", "RSSI_Icon_NoService.qmg", "SoftKeyLeftIcon.qmg",
                    "SoftKeyLeftText.qmg", "SoftKeyRightIcon.qmg", "SoftKeyRightText.qmg", "StatusBarBGHeader.9.qmg",
                    "StatusBarBGTitlePage.9.qmg", "StatusBarHorizontal.qmg", "StatusBarVertical.qmg", "TabBG.9.qmg",
                    "TabEditBG.9.qmg", "TabEditImage.9.qmg", "TabFocusBG.9.qmg", "TabWcAppTab.qmg", "TabWcHeader.qmg",
                    "TabWcAppTab_W.qmg", "TabWcAppTab_WF.qmg", "TabWcHeader_W.qmg", "EditQwertySoftkeyLeftFix.9.qmg",
                    "EditQwertySoftkeyLeftFixQwertyfix.9.qmg", "EditQwertySoftkeyLeftPressFixFix.9.qmg",
                    "EditQwertySoftkeyLeftPressFixFixQwertyfix.9.qmg", "EditQwertySoftkeyMoreFixQwertyfix.9.qmg",
                    "More_Icon.qmg", "More_Icon_Pressed.qmg", "EditQwertySoftkeyMorePressFixFixQwertyfix.9.qmg",
                    "EditQwertySoftkeyRightFix.9.qmg", "EditQwertySoftkeyRightFixQwertyfix.9.qmg",
                    "EditQwertySoftkeyRightPressFixFix.9.qmg", "EditQwertySoftkeyRightPressFixFixQwertyfix.9.qmg",
                    "EditSoftkeyMoreFixFix.9.qmg", "EditSoftkeyMorePressFixFix.9.qmg", "ThumbnailImage.qmg"));

    project->TargetInfo.Platform.Assign("KEL3");
    steps = PlanPallatix3Export(*theme, *project, 0);
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps[4].startLine, "Mainmenu Indicator : Compressing...");
    // The indicator pairs go under each other's names.
    EXPECT_EQ(steps[4].conversions[0].slot, &theme->MainMenuIndiHorizontal);
    EXPECT_EQ(steps[4].conversions[0].packagedName, "MainMenuIndiIdleHorizontal.qmg");
    EXPECT_EQ(steps[5].conversions[1].slot, &theme->MainMenuIndiIdleVertical);
    EXPECT_EQ(steps[5].conversions[1].packagedName, "MainMenuIndiVertical.qmg");
    EXPECT_TRUE(steps[3].conversions.empty());
}

TEST(ExportItemsTest, Pallatix4ItemsFollowTypesAndScreenClass)
{
    auto theme = std::make_unique<Pallatix4ThemeRecord>();
    auto project = std::make_unique<Pallatix4ProjectRecord>();
    project->TargetInfo.IdleWallpaperInfo.type.Assign("IMAGE");
    project->TargetInfo.LockScreenInfo.type.Assign("image");
    std::vector<ExportStep> steps = PlanPallatix4Export(*theme, *project, 2);
    EXPECT_THAT(Names(steps), ElementsAre("IdleWallpaper.qmg", "LockWallpaper.qmg", "Preview_Image.qmg",
                                          "Preview_Lock.qmg", "Preview_Tabrix.qmg", "ThumbnailImage.qmg"));
    EXPECT_EQ(steps[2].startLine, "Mainmenu Icon : Compressing...");

    project->TargetInfo.IdleWallpaperInfo.type.Assign("flash");
    project->TargetInfo.LockScreenInfo.type.Assign("Flash");
    for (const auto& [screenClass, icon35, icon47] :
         {std::tuple {3, "404276ukne.qmg", "MainMenu47.qmg"}, std::tuple {4, "404276ukne.qmg", "MainMenu47.qmg"},
          std::tuple {5, "1xd3tvpnc5.qmg", "DeskClock.qmg"}}) {
        steps = PlanPallatix4Export(*theme, *project, screenClass);
        ASSERT_EQ(steps[0].conversions.size(), 2u);
        EXPECT_EQ(steps[0].conversions[1].resourceFolder, "IdleSettingRsrc");
        ASSERT_EQ(steps[1].conversions.size(), 3u);
        EXPECT_EQ(steps[1].conversions[0].packagedName, "LockScreen.swf");
        ASSERT_EQ(steps[2].conversions.size(), 49u);
        EXPECT_EQ(steps[2].conversions[34].packagedName, icon35);
        EXPECT_EQ(steps[2].conversions[46].packagedName, icon47);
        EXPECT_EQ(steps[2].conversions[29].packagedName, steps[2].conversions[42].packagedName);
    }
}

} // namespace
