// The showcase templates and colour skins of the generated data folder, read with the program's own
// project-file and theme-file objects: every image a file names lies beside it with the size it
// records, the images the export check wants are named, and the files hold every element the
// readers and writers use.

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/MainMenuLayout.h"
#include "Data/ProjectFileFixtures.h"
#include "Data/ProjectType.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeFileFixtures.h"
#include "Data/ThemeProjectXml.h"
#include "DataFolderFixture.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringTable.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace names = DataFolderNames;
namespace fs = std::filesystem;

// "" when folder holds the named file with the given size (any size for a Flash movie); else what
// is wrong.
std::string CheckImage(const fs::path& folder, std::string_view src, std::string_view width, std::string_view height)
{
    if (src.empty())
        return "no file named";
    const auto file = ResolveStoredName(folder, src);
    if (!file || !fs::is_regular_file(*file))
        return std::string(src) + " is missing";
    if (src.ends_with(".swf"))
        return {};
    const names::ScreenSize size = ImageFileSize(*file);
    if (size.width != LeadingDecimal(width) || size.height != LeadingDecimal(height))
        return std::string(src) + " is " + std::to_string(size.width) + "x" + std::to_string(size.height) +
               ", recorded " + std::string(width) + "x" + std::string(height);
    return {};
}

std::string CheckSlot(const fs::path& folder, const ImageSlotRecord& slot)
{
    return CheckImage(folder, slot.src.Text(), slot.width.Text(), slot.height.Text());
}

// Every element of a loaded document with a "src": the file exists beside the document (a
// project file's frames and slots in its ThemeData folder) with the recorded size, and a
// "subDir" names a folder there.
void ExpectNamedFilesExist(const XmlDocument& document, const fs::path& folder, const std::string& where)
{
    std::vector<pugi::xml_node> pending {document.Root().Native()};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                pending.push_back(child);
        }
        const std::string src = node.attribute("src").value();
        if (src.empty())
            continue;
        const pugi::xml_attribute width = node.attribute("width");
        const std::string problem = width ? CheckImage(folder, src, width.value(), node.attribute("height").value())
                                          : (fs::exists(folder / src) ? "" : src + " is missing");
        EXPECT_EQ(problem, "") << where << ": " << node.name();
        const std::string subDir = node.attribute("subDir").value();
        if (!subDir.empty()) {
            EXPECT_TRUE(fs::is_directory(folder / subDir)) << where << ": " << subDir;
        }
    }
}

ProjectType ExpectedTemplateType(const ShowcaseTemplate& t)
{
    return t.projectType == PROJECT_ORMO_1X ? PROJECT_ORMO_1X : t.projectType; // KEL1 templates, KEL3 defaults
}

// The export check of the feature phones: the images it tests, by the theme's and project's types.
void ExpectNonTouchExportImages(const fs::path& themeData, const NonTouchThemeRecord& theme,
                                const NonTouchProjectRecord& project, const std::string& where)
{
    EXPECT_EQ(
        CheckImage(themeData, theme.BaseImage.src.Text(), theme.BaseImage.width.Text(), theme.BaseImage.height.Text()),
        "")
        << where;
    const auto frames = [&](const AnimObjectHeader& header) {
        for (const AnimFrameRecord& frame : header.frames)
            EXPECT_EQ(
                CheckImage(themeData, frame.image.src.Text(), frame.image.width.Text(), frame.image.height.Text()), "")
                << where;
    };
    if (EqualsNoCase(theme.IdleBgType.Text(), "animated")) {
        frames(project.AnimObjectInfo.IdleBgAnimObj);
    } else {
        EXPECT_EQ(CheckImage(themeData, theme.IdleBgImage.src.Text(), theme.IdleBgImage.width.Text(),
                             theme.IdleBgImage.height.Text()),
                  "")
            << where;
    }
    if (EqualsNoCase(theme.TimeInfoType.Text(), "image")) {
        for (const NonTouchTimeImage& image : theme.TimeImage)
            EXPECT_EQ(
                CheckImage(themeData, image.image.src.Text(), image.image.width.Text(), image.image.height.Text()), "")
                << where;
    }
    EXPECT_EQ(CheckImage(themeData, theme.MainMenuBgImage.src.Text(), theme.MainMenuBgImage.width.Text(),
                         theme.MainMenuBgImage.height.Text()),
              "")
        << where;
    const auto& menus = project.AnimObjectInfo.MenuIconAnimObj;
    const long count = LeadingDecimal(menus.MainMenuNum.Text());
    ASSERT_GT(count, 0) << where;
    for (long i = 0; i < count; ++i) {
        ASSERT_FALSE(menus.FocusMenuAnimObj[i].anim.frames.empty()) << where;
        frames(menus.FocusMenuAnimObj[i].anim);
        frames(menus.UnfocusMenuAnimObj[i].anim);
    }
}

void ExpectPallatix3ExportImages(const fs::path& themeData, const Pallatix3ThemeRecord& r, int lastMenuItem,
                                 const std::string& where)
{
    std::vector<const ImageSlotRecord*> slots;
    for (const ImageSlotRecord& battery : r.BatteryIcon)
        slots.push_back(&battery);
    for (int i = 0; i < lastMenuItem; ++i)
        slots.push_back(&r.MainMenuIcon[i]);
    for (const ImageSlotRecord* slot : {&r.IdleWallpaper,
                                        &r.MorePanelBG,
                                        &r.MorePanelBGClosed,
                                        &r.MorePanelBGPressed,
                                        &r.RssiIcon1,
                                        &r.RssiIcon2,
                                        &r.RssiIcon3,
                                        &r.RssiIcon4,
                                        &r.RssiIcon5,
                                        &r.RssiIcon6_AirplaneMode,
                                        &r.RssiIcon7_NetworkSearch,
                                        &r.RssiIcon8_NosimMode,
                                        &r.RssiIcon9_Noservice,
                                        &r.SoftKeyLeftIcon,
                                        &r.SoftKeyLeftText,
                                        &r.SoftKeyRightIcon,
                                        &r.SoftKeyRightText,
                                        &r.StatusBarBGHeader,
                                        &r.StatusBarBGTitlePage,
                                        &r.StatusBarHorizontal,
                                        &r.StatusBarVertical,
                                        &r.ThumbnailImage})
        slots.push_back(slot);
    for (const ImageSlotRecord* slot : slots)
        EXPECT_EQ(CheckSlot(themeData, *slot), "") << where;
}

void ExpectPallatix4ExportImages(const fs::path& themeData, const Pallatix4ThemeRecord& r,
                                 const Pallatix4ProjectRecord& p, const MainMenuLayout& layout,
                                 const std::string& where)
{
    EXPECT_EQ(CheckSlot(themeData, r.IdleWallpaper), "") << where;
    const bool imageLock = EqualsNoCase(p.TargetInfo.LockScreenInfo.type.Text(), "image");
    EXPECT_EQ(CheckSlot(themeData, imageLock ? r.LockWallpaper : r.LockScreen), "") << where;
    for (int i = 0; i < 49; ++i) {
        if (layout[i] != MENU_ENTRY_NONE) {
            EXPECT_EQ(CheckSlot(themeData, r.MainMenuIcon[i]), "") << where << " icon " << i + 1;
        }
    }
    for (const ImageSlotRecord* slot : {&r.PreviewImage, &r.PreviewLock, &r.PreviewTabrix, &r.ThumbnailImage})
        EXPECT_EQ(CheckSlot(themeData, *slot), "") << where;
    EXPECT_FALSE(EqualsNoCase(r.Style_B072L1.color.Text(), "0x000000")) << where;
    EXPECT_FALSE(EqualsNoCase(r.Style_B072L1P.color.Text(), "0x000000")) << where;
    EXPECT_FALSE(EqualsNoCase(r.Style_B074.color.Text(), "0xFFFFFF")) << where;
}

// The theme files of a template folder and the family each is read as.
std::vector<std::pair<std::string, ProjectType>> ThemeFilesOf(const ShowcaseTemplate& t)
{
    if (t.projectType == PROJECT_NONTOUCH || t.projectType == PROJECT_ORMO_2X)
        return {{std::string(names::kThemeFile), t.projectType}};
    std::vector<std::pair<std::string, ProjectType>> files = {{std::string(names::kThemeFile), t.projectType}};
    if (t.lcd.width == 240)
        files.emplace_back(names::kThemeKel3File, PROJECT_FEATURE_TOUCH);
    if (t.lcd == names::ScreenSize {240, 400})
        files.emplace_back(names::kThemeTambloFile, PROJECT_FEATURE_TOUCH);
    return files;
}

void CheckTemplate(const ShowcaseTemplate& t)
{
    const fs::path folder = t.Folder();
    const fs::path themeData = folder / names::kThemeData;
    const std::string projectFile = t.name + std::string(names::kTemplateExtension);
    const std::string where = folder.lexically_relative(GeneratedDataFolder()).string();

    CThemeProjectXml detector;
    detector.SetBaseFolder(folder);
    ProjectType type {-1}; // no family, so that one the detector does not set shows
    ASSERT_TRUE(detector.DetectProjectType(projectFile, type)) << where;
    EXPECT_EQ(type, ExpectedTemplateType(t)) << where;

    CThemeProjectXml project;
    project.SetBaseFolder(folder);
    ASSERT_TRUE(project.Create(type) && project.Load(projectFile)) << where;
    ExpectNamedFilesExist(project.Document(), themeData, where + "/" + projectFile);

    const int screenClass = CThemeCommon::GetScreenClass(t.lcd.width, t.lcd.height);
    for (const auto& [file, family] : ThemeFilesOf(t)) {
        CDeviceThemeXml theme;
        theme.SetBaseFolder(themeData);
        const MainMenuLayout* layout = family == PROJECT_ORMO_2X ? MainMenuLayoutOfScreenClass(screenClass) : nullptr;
        ASSERT_TRUE(theme.Create(family) && theme.Load(file, layout)) << where << "/" << file;
        ExpectNamedFilesExist(theme.Document(), themeData, where + "/" + file);
        const std::string what = where + "/" + file;
        switch (family) {
        case PROJECT_NONTOUCH:
            ExpectNonTouchExportImages(themeData, *theme.NonTouchRecord(), *project.NonTouchRecord(), what);
            break;
        case PROJECT_FEATURE_TOUCH:
        case PROJECT_ORMO_1X: {
            const auto& r = *theme.Pallatix3Record();
            EXPECT_EQ(LeadingDecimal(r.Lcd.width.Text()), t.lcd.width) << what;
            const bool tambloOrOrmo1 = family == PROJECT_ORMO_1X || file == names::kThemeTambloFile;
            ExpectPallatix3ExportImages(themeData, r, tambloOrOrmo1 ? 33 : 34, what);
            break;
        }
        case PROJECT_ORMO_2X:
            ASSERT_TRUE(layout) << what;
            ExpectPallatix4ExportImages(themeData, *theme.Pallatix4Record(), *project.Pallatix4Record(), *layout, what);
            break;
        }
    }
}

} // namespace

TEST(ShowcaseTemplateTest, EveryTemplateLoadsAndNamesItsImagesWithTheirSizes)
{
    const auto templates = ShowcaseTemplates();
    ASSERT_EQ(templates.size(), 4u * 5u + 3u * 6u + 3u * 6u + 2u);
    for (const ShowcaseTemplate& t : templates)
        CheckTemplate(t);
}

TEST(ShowcaseTemplateTest, ColorSkinsCarryTheirStylesForBothFamilies)
{
    for (const names::ScreenSize& lcd : names::kPallatix3Screens) {
        for (int skin = 0; skin < names::kSkinCount; ++skin) {
            const fs::path folder = GeneratedDataFolder() / names::kResources / names::kHandset /
                                    names::kPallatix3Folder / names::ScreenFolderName(lcd) / names::kSkin /
                                    std::string(ResourceString(names::kSkinFirstId + skin));
            for (ProjectType family : {PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X}) {
                CDeviceThemeXml color;
                color.SetBaseFolder(folder);
                ASSERT_TRUE(color.Create(family) && color.Load(std::string(names::kSkinColorFile))) << folder;
                const auto& r = *color.Pallatix3Record();
                for (int k = 3; k < (family == PROJECT_FEATURE_TOUCH ? kPallatix3StyleCount : kFeatureTouchFirstStyle);
                     ++k) {
                    if (k != 21) {
                        EXPECT_EQ(r.Style[k].color.Text().size(), 8u) << folder << " style " << k;
                    }
                }
            }
            // The skin's images replace theme slots of the same names and sizes.
            const fs::path themeData = GeneratedDataFolder() / names::kShowcase / names::kPallatix3Folder /
                                       names::ScreenFolderName(lcd) / "Default" / names::kThemeData;
            for (const char* image : {"TabBG.9.png", "SoftKeyLeftText.png", "MorePanelBGClosed.png"})
                EXPECT_EQ(ImageFileSize(folder / image).width, ImageFileSize(themeData / image).width)
                    << folder << image;
        }
    }
}

TEST(ShowcaseTemplateTest, TemplatesHoldEveryElementOfTheFileCode)
{
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    TempFolder temp;
    const fs::path root = GeneratedDataFolder() / names::kShowcase;
    const struct {
        ProjectType type;
        fs::path project;
        fs::path theme;
        std::string platform;
    } cases[] = {
        {PROJECT_NONTOUCH, root / "NonTouch/240X320/Default/Default.kvtpl",
         root / "NonTouch/240X320/Default/ThemeData/theme.xml", "TOV1"},
        {PROJECT_FEATURE_TOUCH, root / "Pallatix3.0/240X400/Default_KEL3/Default.kvtpl",
         root / "Pallatix3.0/240X400/Default_KEL3/ThemeData/theme_KEL3.xml", "KEL3"},
        {PROJECT_ORMO_1X, root / "Pallatix3.0/480X800/Lattice/Lattice.kvtpl",
         root / "Pallatix3.0/480X800/Lattice/ThemeData/theme.xml", "KEL1"},
        {PROJECT_ORMO_2X, root / "Pallatix4.0/320X480/Waterdrop/Waterdrop.kvtpl",
         root / "Pallatix4.0/320X480/Waterdrop/ThemeData/theme.xml", "KEL4"},
    };
    for (const auto& c : cases) {
        const fs::path folder = temp / std::to_string(ToInt(c.type));
        const fs::path themeData = folder / "ThemeData";
        const ProjectFixture projectFixture =
            c.type == PROJECT_NONTOUCH ? NonTouchProjectFixture(1, c.platform) : PallatixProjectFixture(1, c.platform);
        const ProjectFixture themeFixture = c.type == PROJECT_NONTOUCH  ? NonTouchThemeFixture(1)
                                            : c.type == PROJECT_ORMO_2X ? Pallatix4ThemeFixture(1)
                                                                        : Pallatix3ThemeFixture(1, c.type);
        WriteFixtureImages(projectFixture, 1, themeData);
        WriteFixtureImages(themeFixture, 1, themeData);
        temp.Write(std::to_string(ToInt(c.type)) + "/fixture.kvproj", projectFixture.xml);
        temp.Write(std::to_string(ToInt(c.type)) + "/ThemeData/fixture.xml", themeFixture.xml);
        fs::copy_file(c.project, folder / "template.kvproj");
        fs::copy_file(c.theme, themeData / "template.xml");

        // Project file: the fixture's record saved through the template's document.
        CThemeProjectXml fixture, through, back;
        for (CThemeProjectXml* object : {&fixture, &through, &back})
            object->SetBaseFolder(folder);
        ASSERT_TRUE(fixture.Create(c.type) && fixture.Load("fixture.kvproj")) << c.project;
        ASSERT_TRUE(through.Create(c.type) && through.Load("template.kvproj")) << c.project;
        const bool savedProject =
            c.type == PROJECT_NONTOUCH  ? through.Save(*fixture.NonTouchRecord(), "template.kvproj")
            : c.type == PROJECT_ORMO_2X ? through.Save(*fixture.Pallatix4Record(), "template.kvproj")
                                        : through.Save(*fixture.Pallatix3Record(), "template.kvproj");
        ASSERT_TRUE(savedProject) << c.project;
        ASSERT_TRUE(back.Create(c.type) && back.Load("template.kvproj")) << c.project;
        if (c.type == PROJECT_NONTOUCH)
            EXPECT_TRUE(*back.NonTouchRecord() == *fixture.NonTouchRecord()) << c.project;
        else if (c.type == PROJECT_ORMO_2X)
            EXPECT_TRUE(*back.Pallatix4Record() == *fixture.Pallatix4Record()) << c.project;
        else
            EXPECT_TRUE(*back.Pallatix3Record() == *fixture.Pallatix3Record()) << c.project;

        // Theme file, the same way.
        CDeviceThemeXml themeFixtureXml, themeThrough, themeBack;
        for (CDeviceThemeXml* object : {&themeFixtureXml, &themeThrough, &themeBack})
            object->SetBaseFolder(themeData);
        ASSERT_TRUE(themeFixtureXml.Create(c.type) && themeFixtureXml.Load("fixture.xml")) << c.theme;
        ASSERT_TRUE(themeThrough.Create(c.type) && themeThrough.Load("template.xml")) << c.theme;
        const bool savedTheme =
            c.type == PROJECT_NONTOUCH  ? themeThrough.Save(*themeFixtureXml.NonTouchRecord(), "template.xml")
            : c.type == PROJECT_ORMO_2X ? themeThrough.Save(*themeFixtureXml.Pallatix4Record(), "template.xml")
                                        : themeThrough.Save(*themeFixtureXml.Pallatix3Record(), "template.xml");
        ASSERT_TRUE(savedTheme) << c.theme;
        ASSERT_TRUE(themeBack.Create(c.type) && themeBack.Load("template.xml")) << c.theme;
        if (c.type == PROJECT_NONTOUCH)
            EXPECT_TRUE(*themeBack.NonTouchRecord() == *themeFixtureXml.NonTouchRecord()) << c.theme;
        else if (c.type == PROJECT_ORMO_2X)
            EXPECT_TRUE(*themeBack.Pallatix4Record() == *themeFixtureXml.Pallatix4Record()) << c.theme;
        else
            EXPECT_TRUE(*themeBack.Pallatix3Record() == *themeFixtureXml.Pallatix3Record()) << c.theme;
    }
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}
