#pragma once

// The names of the files and folders that the program reads from, or writes into, its data
// folder (profile "Settings"/"ProgramPath"), the data folder's "Resources" folder and the
// workbook folder (profile "Settings"/"DataBasePath"). The data generator (tools/datagen) makes
// the shipped data folder from these same names, and its tests walk them, so the program, the
// generator and the tests cannot drift apart.
//
// Paths are relative, "/" between folders. Where the program spells a name through the string
// table (showcase and skin names, application names) the table's id is given instead of a copy of
// the text. Sizes are pixels.

#include "Data/ProjectType.h"
#include "Platform/StringIds.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace DataFolderNames {

struct ScreenSize {
    int width;
    int height;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// "240X400": the folder of a screen size under "Showcase" and "Resources/Handset".
std::string ScreenFolderName(ScreenSize size);
// "240x400": the folder of a screen size under "Resources/MyApplication".
std::string ApplicationFolderName(ScreenSize size);

// --- The top of the data folder -------------------------------------------------------------

inline constexpr std::string_view kResources = "Resources";
inline constexpr std::string_view kMyProjects = "MyProjects";
inline constexpr std::string_view kShowcase = "Showcase";
inline constexpr std::string_view kTutorialMovie = "Tutorial Movie";
// The workbook folder that "DataBasePath" names by default: the four handset workbooks and one
// picture per handset model.
inline constexpr std::string_view kDataBase = "DataBase";
inline constexpr std::string_view kHelpFile = "Velunor_User_Guide.html";              // string 6039
inline constexpr std::string_view kQuickStartGuide = "Velunor_Quick_Start_Guide.pdf"; // string 6040
inline constexpr std::string_view kLogFile = "LogFile.txt";                           // written by the program

// --- The workbook folder ----------------------------------------------------------------------

inline constexpr std::string_view kWorkbookExtension = ".kvdb";
// Each names the workbook file, its one worksheet and the table that reads it.
inline constexpr std::string_view kEmulatorSkinTable = "EmulatorSkinDB";
inline constexpr std::string_view kNonTouchModelTable = "ZorvaneNonTouchModelDB";
inline constexpr std::string_view kPallatix3ModelTable = "ZorvanePallatix3ModelDB";
inline constexpr std::string_view kPallatix4ModelTable = "ZorvanePallatix4ModelDB";
inline constexpr std::string_view kWorkbookTables[] = {kEmulatorSkinTable, kNonTouchModelTable, kPallatix3ModelTable,
                                                       kPallatix4ModelTable};
// The workbook of a table in the workbook folder: the table's name + ".kvdb".
std::filesystem::path WorkbookFile(const std::filesystem::path& dataBasePath, std::string_view table);
// A model's picture: its display name followed by this.
inline constexpr std::string_view kModelPictureExtension = ".jpg";
inline constexpr ScreenSize kModelPictureSize = {150, 200};

// --- Families and their screen sizes -------------------------------------------------------

// The family folders under "Showcase" and "Resources/Handset".
inline constexpr std::string_view kNonTouchFolder = "NonTouch";
inline constexpr std::string_view kPallatix3Folder = "Pallatix3.0"; // project types 1 and 2
inline constexpr std::string_view kPallatix4Folder = "Pallatix4.0"; // project type 3
// Inside a Pallatix 3.0 screen folder: the handset files of the feature phones with touch.
inline constexpr std::string_view kKel3Folder = "KEL3";

inline constexpr ScreenSize kNonTouchScreens[] = {{128, 160}, {176, 220}, {240, 320}, {240, 400}};
inline constexpr ScreenSize kFeatureTouchScreens[] = {{240, 320}, {240, 400}};
inline constexpr ScreenSize kOrmo1Screens[] = {{240, 320}, {240, 400}, {480, 800}};
inline constexpr ScreenSize kPallatix3Screens[] = {{240, 320}, {240, 400}, {480, 800}};
inline constexpr ScreenSize kPallatix4Screens[] = {{240, 400}, {320, 480}, {480, 800}};

// The family folder of a project type (0 to 3) and the screen sizes it is made for.
std::string_view FamilyFolder(ProjectType projectType);
std::span<const ScreenSize> FamilyScreens(ProjectType projectType);

// --- Showcase templates: Showcase/{family}/{W}X{H}/{showcase}/ ----------------------------------

// Folder names are string-table texts: family 0 ids 4700 to 4704, the others 4709 to 4714.
inline constexpr int kNonTouchShowcaseFirstId = kStringNonTouchShowcases;
inline constexpr int kNonTouchShowcaseCount = 5;
inline constexpr int kPallatixShowcaseFirstId = kStringPallatixShowcases;
inline constexpr int kPallatixShowcaseCount = 6;
// The first showcase of a feature phone with touch lies in "Default" + this; its project file is
// still "Default" + ".kvtpl".
inline constexpr std::string_view kKel3ShowcaseSuffix = "_KEL3";
inline constexpr std::string_view kTemplateExtension = ".kvtpl"; // string 4297 with its dot
inline constexpr std::string_view kProjectExtension = ".kvproj"; // string 4269 with its dot
inline constexpr std::string_view kThemeData = "ThemeData";
inline constexpr std::string_view kThemeFile = "theme.xml";
inline constexpr std::string_view kThemeKel3File = "theme_KEL3.xml";     // family 1
inline constexpr std::string_view kThemeTambloFile = "theme_Tamblo.xml"; // family 1, the special model
inline constexpr std::string_view kTambloModel = "QZ-M7781(Tamblo)";
// Family 0: the picture that the new-theme dialog shows for a showcase.
inline constexpr std::string_view kMainMenuPreviewPng = "MainMenuPreview.png";
// Written into a showcase's ThemeData folder by the new-theme dialog.
inline constexpr std::string_view kShowcasePreview = "ShowcasePreview.png";
// Resource folders of Flash wallpapers (strings 4654 to 4657), copied with a template.
inline constexpr std::string_view kFlashResourceFolders[] = {"IdleRsrc", "IdleSettingRsrc", "LockRsrc",
                                                             "LockSettingRsrc"};

// The showcase folder names of a project type (Default_KEL3 not included).
std::span<const int> ShowcaseNameIds(ProjectType projectType);

// --- Resources/ --------------------------------------------------------------------------------

inline constexpr std::string_view kHandset = "Handset";
inline constexpr std::string_view kPreview = "Preview"; // screen previews, written by the renderers
inline constexpr std::string_view kRuler = "Ruler";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kTutorial = "Tutorial";
inline constexpr std::string_view kEmulator = "Emulator";
inline constexpr std::string_view kSkinSampleImage = "SkinSampleImage";
inline constexpr std::string_view kMyApplication = "MyApplication"; // string 4321
inline constexpr std::string_view kIntro = "Intro";

// The transparent canvas on which images are centred to a fixed size.
inline constexpr std::string_view kTransparentCanvas = "TransparentBG.png";
inline constexpr ScreenSize kTransparentCanvasSize = {1000, 1000};
// Drawn in the bottom corners of the design canvas (strings 3047, 3048).
inline constexpr std::string_view kCanvasLeftImage = "BgImageLeft.png";
inline constexpr std::string_view kCanvasRightImage = "BgImageRight.png";
// The knob of the tutorial player's seek bar lies directly in "Resources".
inline constexpr std::string_view kTutorialKnob = "TutorialPlayPos.png";
inline constexpr ScreenSize kTutorialKnobSize = {9, 9};

// Resources/Preview/: one preview per screen, written by the renderers.
inline constexpr std::string_view kPreviewFiles[] = {"IdlePreview.png", "MainMenuPreview.png", "DialPreview.png",
                                                     "ListPreview.png", "LockScreenPreview.png"};

// Resources/Ruler/: the corner square is shipped, the two rulers are written.
inline constexpr std::string_view kDatumRulerImage = "DatumRulerImage.png";
inline constexpr ScreenSize kDatumRulerSize = {15, 15};
inline constexpr std::string_view kHorizontalRulerImage = "HorizontalRulerImage.png";
inline constexpr std::string_view kVerticalRulerImage = "VerticalRulerImage.png";

// Resources/Loading/: the busy indicator's frames "loading00.png" to "loading09.png".
inline constexpr std::string_view kLoadingFrameFormat = "loading%02d.png";
inline constexpr int kLoadingFrameCount = 10;
inline constexpr ScreenSize kLoadingFrameSize = {248, 33};
std::string LoadingFrameName(int frame);

// Resources/Tutorial/: the tutorial player's control panel, one image per part and state.
struct TutorialPanelImage {
    std::string_view name;
    ScreenSize size;
};
inline constexpr TutorialPanelImage kTutorialPanelImages[] = {
    {"TutorialBG.png", {260, 92}},
    {"TutorialStopNormal.png", {20, 19}},
    {"TutorialStopOnMouse.png", {20, 19}},
    {"TutorialStopPress.png", {20, 19}},
    {"TutorialPrevNormal.png", {9, 9}},
    {"TutorialPrevOnMouse.png", {9, 9}},
    {"TutorialPrevPress.png", {9, 9}},
    {"TutorialRewindNormal.png", {13, 8}},
    {"TutorialRewindOnMouse.png", {13, 8}},
    {"TutorialRewindPress.png", {13, 8}},
    {"TutorialPlayNormal.png", {29, 29}},
    {"TutorialPlayOnMouse.png", {29, 29}},
    {"TutorialPlayPress.png", {29, 29}},
    {"TutorialPauseNormal.png", {29, 29}},
    {"TutorialPauseOnMouse.png", {29, 29}},
    {"TutorialPausePress.png", {29, 29}},
    {"TutorialFastForwardNormal.png", {14, 8}},
    {"TutorialFastForwardOnMouse.png", {14, 8}},
    {"TutorialFastForwardPress.png", {14, 8}},
    {"TutorialNextNormal.png", {8, 9}},
    {"TutorialNextOnMouse.png", {8, 9}},
    {"TutorialNextPress.png", {8, 9}},
};

// Resources/Intro/: the intro screen's pictures, by the number the screen gives each.
struct IntroPicture {
    int id;
    std::string_view name;
    ScreenSize size;
};
inline constexpr IntroPicture kIntroPictures[] = {
    {334, "IntroBackground.png", {700, 480}},      {371, "IntroRecentIcon.png", {16, 16}},
    {392, "IntroNewIcon.png", {16, 16}},           {368, "IntroOpenIcon.png", {16, 16}},
    {376, "IntroRecentFocus.png", {170, 22}},      {377, "IntroRecentFocusPressed.png", {170, 22}},
    {393, "IntroNewFocus.png", {170, 22}},         {391, "IntroNewFocusPressed.png", {170, 22}},
    {374, "IntroOpenFocus.png", {170, 22}},        {375, "IntroOpenFocusPressed.png", {170, 22}},
    {400, "IntroGuideGuide.png", {74, 73}},        {401, "IntroGuideTutorial.png", {74, 73}},
    {402, "IntroGuideHelp.png", {74, 73}},         {403, "IntroGuideUpdate.png", {74, 73}},
    {404, "IntroGuideGuideHot.png", {74, 73}},     {405, "IntroGuideTutorialHot.png", {74, 73}},
    {406, "IntroGuideHelpHot.png", {74, 73}},      {407, "IntroGuideUpdateHot.png", {74, 73}},
    {408, "IntroGuideGuidePressed.png", {74, 73}}, {409, "IntroGuideTutorialPressed.png", {74, 73}},
    {410, "IntroGuideHelpPressed.png", {74, 73}},  {411, "IntroGuideUpdatePressed.png", {74, 73}},
    {344, "IntroBoxTicked.png", {13, 13}},         {345, "IntroBoxClear.png", {13, 13}},
    {343, "IntroRecentTip.png", {380, 20}},        {366, "IntroTip.png", {220, 20}},
};
// The file of an intro picture; empty for a number the screen does not use.
std::string_view IntroPictureName(int id);

// Resources/SkinSampleImage/: one sample per colour skin, the skin's name + ".png".
inline constexpr ScreenSize kSkinSampleSize = {40, 32};

// Resources/Emulator/: a folder per handset model (its display name) holding the four skin images
// that the emulator-skin table names; "Common" holds the lock keys of the ormo 2.x window.
inline constexpr std::string_view kEmulatorCommon = "Common";
inline constexpr std::string_view kLockKeyImage = "Lock.png";
inline constexpr std::string_view kUnlockKeyImage = "Unlock.png";
// The skin of an ormo 2.x handset that the table lacks, by screen size: "240X400(Pallatix4.0)".
std::string FallbackSkinModel(ScreenSize size);

// --- Resources/Handset/: the handset's chrome, copied into ThemeData on every load ----------------

// Family 0: Handset/NonTouch/ (one set; the chrome is scaled by LCD width / 240).
inline constexpr std::string_view kNonTouchHandsetFiles[] = {
    "RSSIImage.png",           "RSSIWhiteOutline.png", "RSSIBlackOutline.png",
    "TimeAndBatteryImage.png", "CenterCheck.png",      "AnimationStyle.png",
};

// Families 1 and 2: Handset/Pallatix3.0/{W}X{H}/ and, for family 1, its KEL3/ folder, which holds
// these and the files below.
inline constexpr std::string_view kPallatix3HandsetFiles[] = {
    "PallatixBG.png",
    "TimeImage.png",
    "StatusBarVertical_Default.png",
    "StatusBarHorizontal_Default.png",
    "StatusBarVerticalIdle_Default.png",
    "StatusBarHorizontalIdle_Default.png",
    "Edit_Button.png",
    "Page_Focus_01.png",
    "Page_Focus_02.png",
    "Page_Focus_03.png",
    "Page_Focus_04.png",
    "Page_Focus_05.png",
    "Page_Focus_06.png",
    "Page_Unfocus.png",
    "ShortCutmenu_BG.png",
    "widget_01.png",
    "widget_02.png",
    "widget_03.png",
    "widget_04.png",
    "widget_05.png",
    "Softkey_Add.png",
    "Softkey_Zoom.png",
    "TabLeftLighting.png",
    "TabRightLighting.png",
    "VerticalInputMode.png",
    "MorePanel_Menu_Press.png",
    "Quickpanel_BG.png",
    "Quickpanel_Press.png",
    "Quickpanel_Noti.png",
    "Idle_Normal.png",
    "Idle_Pressed.png",
    "Menu_Normal.png",
    "Menu_Pressed.png",
    "List_Normal.png",
    "List_Pressed.png",
    "00_button_normal_bg.9.png",
    "00_button_gray_bg.9.png",
};
inline constexpr std::string_view kKel3HandsetFiles[] = {
    "StatusBarVertical_KEL3.png",
    "StatusBarHorizontal_KEL3.png",
    "Edit_Button_Idle.png",
    "Page_Focus_01_Idle.png",
    "Page_Focus_02_Idle.png",
    "Page_Focus_03_Idle.png",
    "Page_Focus_04_Idle.png",
    "Page_Focus_05_Idle.png",
    "Page_Unfocus_Idle.png",
    "ShortCutMenu_Mainmenu_BG.png",
    "ShortCutMenu_Mainmenu_Pressed_BG.png",
    "ShortCutMenu_Mainmenu_Line.png",
    "ShortCutMenu_Idle_BG.png",
    "ShortCutMenu_Idle_Line.png",
    "Mainmenu_Icon_top_BG.png",
    "Mainmenu_Icon_bottom_BG.png",
};

// Family 3: Handset/Pallatix4.0/{W}X{H}/.
inline constexpr std::string_view kPallatix4HandsetFiles[] = {
    "PallatixBG.png",
    "PallatixBGCloudy.png",
    "StatusBarVertical.png",
    "StatusBarHorizontal.png",
    "PageDotFocus.png",
    "PageDotUnfocus.png",
    "PageBoxFocus.png",
    "PageBoxUnfocus.png",
    "LockscreenClock.png",
    "ContactsHeaderBG.png",
    "ContactsHeaderButton.png",
    "ContactsListTop.png",
    "ContactsListBottom.png",
    "ContactsFooterBG.png",
    "ContactsFooterTab.png",
    "MessagesFooterButton.png",
    "MessagesFooterSegmentLeft.png",
    "MessagesFooterSegmentRight.png",
    "MessagesList.png",
    "MyFilesFooterButton.png",
    "MyFilesList.png",
    "Idle_Normal.png",
    "Idle_Pressed.png",
    "Menu_Normal.png",
    "Menu_Pressed.png",
    "List_Normal.png",
    "List_Pressed.png",
    "00_button_normal_bg.9.png",
    "00_button_gray_bg.9.png",
};

// Colour skins of families 1 and 2: Handset/Pallatix3.0/{W}X{H}/Skin/{skin}/ with "Color.xml" (a
// Pallatix 3.0 theme file carrying the skin's styles) and the skin's images. Skin names are
// strings 5501 to 5550; the first 47 are offered to every handset, all 50 to family 1.
inline constexpr std::string_view kSkin = "Skin";
inline constexpr std::string_view kSkinColorFile = "Color.xml";
inline constexpr int kSkinFirstId = kStringSkinNames;
inline constexpr int kSkinCount = 50;
inline constexpr int kSkinCountOfOtherPlatforms = 47;
inline constexpr int kDefaultSkinId = kStringDefaultSkin;

// --- Resources/MyApplication/{platform}/{w}x{h}/: the ormo application templates ---------------

struct ApplicationTemplate {
    std::string_view platform;
    ProjectType projectType;
};
inline constexpr ApplicationTemplate kApplicationTemplates[] = {{"KEL1", PROJECT_ORMO_1X},
                                                                {"KEL2", PROJECT_ORMO_1X},
                                                                {"KEL4", PROJECT_ORMO_2X}};
inline constexpr std::string_view kApplicationFolders[] = {"Bin", "Data", "Info", "Res"};
inline constexpr std::string_view kApplicationThemeFolder = "Res/Theme";                    // family 2
inline constexpr std::string_view kApplicationNormalScreenFolder = "Res/ScreenSize-Normal"; // family 3
inline constexpr std::string_view kApplicationExecutable = "Bin/MyApplication.ex_";         // KEL1, KEL2
inline constexpr std::string_view kApplicationSignature = "signature.xml";                  // KEL2
inline constexpr std::string_view kApplicationHelp = "Info/MyApplication.htb";
inline constexpr std::string_view kApplicationDescription = "Info/application.xml";
inline constexpr std::string_view kApplicationManifest = "Info/manifest.xml";
// The name lists of Info/ and the element that holds the application's name in each.
struct ApplicationNameList {
    std::string_view file;
    std::string_view element;
};
inline constexpr ApplicationNameList kApplicationNameLists[] = {
    {"Info/external.xml", "/external-calls/appname"},
    {"Info/non-open.xml", "/alarms/appname"},
    {"Info/non-priv.xml", "/alarms/appname"},
    {"Info/suspicious_call.xml", "/suspicious_calls/appname"},
    {"Info/vulnerable_api.xml", "/vulnerable_function_calls/appname"},
    {"Info/vulnerable_string.xml", "/vulnerable_strings/appname"},
};

// --- Resources/Manifest/{platform}/{w}x{h}/manifest.xml: manifest templates -----------------
// The manifest an ormo application package needs, for every platform and screen size whose
// manifest the property pane accepts; its "Manifest File" chooser starts in the folder of the
// project's handset, so that the author finds one there.

inline constexpr std::string_view kManifests = "Manifest";
inline constexpr std::string_view kManifestFile = "manifest.xml";
struct ManifestTemplate {
    std::string_view platform;
    ProjectType projectType;
    std::string_view apiVersion; // "/Manifest/DeviceProfile/APIVersion"; "/Manifest/AppType" is "Theme"
};
inline constexpr ManifestTemplate kManifestTemplates[] = {{"KEL1", PROJECT_ORMO_1X, "1.2"},
                                                          {"KEL2", PROJECT_ORMO_1X, "1.2"},
                                                          {"KEL4", PROJECT_ORMO_2X, "2.0"}};
inline constexpr std::string_view kManifestAppType = "Theme";
// The screens whose manifests a family's export takes: 240 x 400 and 480 x 800 for ormo 1.x, and
// 320 x 480 besides for ormo 2.x; none for the other families.
std::span<const ScreenSize> ManifestScreens(ProjectType projectType);
// "Manifest/{platform}/{w}x{h}" for a template the folder holds, else "Manifest".
std::filesystem::path ManifestFolder(std::string_view platform, ScreenSize size);

// --- Tutorial Movie/: the tutorial movies, in the order of the player's chapter table ----------

inline constexpr std::string_view kTutorialMovies[] = {
    "ormo 2.x Phone Intro.swf",
    "ormo 2.x Phone/Step1. Create New/1_Create Showcase Theme.swf",
    "ormo 2.x Phone/Step2. Edit Idle/1_Edit Idle Wallpaper.swf",
    "ormo 2.x Phone/Step2. Edit Idle/2_Edit Lock Screen.swf",
    "ormo 2.x Phone/Step3. Edit Mainmenu/1_Edit Mainmenu Page.swf",
    "ormo 2.x Phone/Step4. Edit Submenu/1_Edit Submenu.swf",
    "ormo 2.x Phone/Step5. Edit ormo Export/1_How to Get Manifest.swf",
    "ormo 2.x Phone/Step5. Edit ormo Export/2_Edit Manifest.swf",
    "ormo 2.x Phone/Step6. Run Emulator/1_Run Normal Emulator.swf",
    "ormo 2.x Phone/Step7. Export/1_Export.swf",
    "ormo 1.x Phone Intro.swf",
    "ormo 1.x Phone/Step1. Create New/1_Create Showcase Theme.swf",
    "ormo 1.x Phone/Step2. Edit Idle/1_Edit Idle Wallpaper.swf",
    "ormo 1.x Phone/Step2. Edit Idle/2_Edit Indicator.swf",
    "ormo 1.x Phone/Step3. Edit Mainmenu/1_Edit Mainmenu Page.swf",
    "ormo 1.x Phone/Step4. Edit Submenu/1_Edit Submenu.swf",
    "ormo 1.x Phone/Step5. Edit ormo Export/1_How to Get Manifest.swf",
    "ormo 1.x Phone/Step5. Edit ormo Export/2_Edit Manifest.swf",
    "ormo 1.x Phone/Step5. Edit ormo Export/3_Edit Images.swf",
    "ormo 1.x Phone/Step6. Run Emulator/1_Run Normal Emulator.swf",
    "ormo 1.x Phone/Step6. Run Emulator/2_Run ormo App. Emulator.swf",
    "ormo 1.x Phone/Step7. Export/1_Export.swf",
    "Feature(Touch) Phone Intro.swf",
    "Feature(Touch) Phone/Step1. Create New/1_Create Showcase Theme.swf",
    "Feature(Touch) Phone/Step2. Edit Idle/1_Edit Idle Wallpaper.swf",
    "Feature(Touch) Phone/Step2. Edit Idle/2_Edit Indicator.swf",
    "Feature(Touch) Phone/Step3. Edit Mainmenu/1_Edit Mainmenu Page.swf",
    "Feature(Touch) Phone/Step4. Edit Submenu/1_Edit Submenu.swf",
    "Feature(Touch) Phone/Step5. Run Emulator/1_Run Normal Emulator.swf",
    "Feature(Touch) Phone/Step6. Export/1_Export.swf",
    "Feature(NonTouch) Phone Intro.swf",
    "Feature(NonTouch) Phone/Step1. Create New/1_Create Showcase Theme.swf",
    "Feature(NonTouch) Phone/Step2. Edit Idle/1_Edit Background Image.swf",
    "Feature(NonTouch) Phone/Step2. Edit Idle/2_Edit Background Animation.swf",
    "Feature(NonTouch) Phone/Step2. Edit Idle/3_Edit Idle Object.swf",
    "Feature(NonTouch) Phone/Step3. Edit Mainmenu/1_Edit Focus Background Animation.swf",
    "Feature(NonTouch) Phone/Step3. Edit Mainmenu/2_Edit Focus Icon Animation.swf",
    "Feature(NonTouch) Phone/Step3. Edit Mainmenu/3_Edit Unfocus Icon Animation.swf",
    "Feature(NonTouch) Phone/Step3. Edit Mainmenu/4_Edit Mainmenu Object Position.swf",
    "Feature(NonTouch) Phone/Step4. Edit Submenu/1_Edit Submenu List.swf",
    "Feature(NonTouch) Phone/Step4. Edit Submenu/2_Edit Submenu Title.swf",
    "Feature(NonTouch) Phone/Step5. Edit Others/1_Edit Dialing.swf",
    "Feature(NonTouch) Phone/Step5. Edit Others/2_Edit Sending Message Animation.swf",
    "Feature(NonTouch) Phone/Step5. Edit Others/3_Edit Indicator.swf",
    "Feature(NonTouch) Phone/Step5. Edit Others/4_Edit Popup.swf",
    "Feature(NonTouch) Phone/Step5. Edit Others/5_Edit Softkey.swf",
    "Feature(NonTouch) Phone/Step5. Edit Others/6_Edit Misc.swf",
    "Feature(NonTouch) Phone/Step6. Run Emulator/1_Run Emulator.swf",
    "Feature(NonTouch) Phone/Step7. Export/1_Export.swf",
};
// The stage of the tutorial movies: the player's movie area.
inline constexpr ScreenSize kTutorialMovieStage = {978, 686};

} // namespace DataFolderNames
