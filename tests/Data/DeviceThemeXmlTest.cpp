#include "Data/DeviceThemeXml.h"
#include "Platform/Prompter.h"
#include "Support/FileSizeLimit.h"
#include "Support/TempFolder.h"
#include "ThemeFileFixtures.h"

#include <gtest/gtest.h>

namespace {

class DeviceThemeXmlTest : public ::testing::Test {
protected:
    // Writes a fixture as theme file name, with its images beside it.
    void WriteTheme(const std::string& name, const ProjectFixture& fixture, int salt)
    {
        folder.Write(name, fixture.xml);
        WriteFixtureImages(fixture, salt, folder.Path());
    }
    void Open(CDeviceThemeXml& theme, ProjectType family, const std::string& name,
              const MainMenuLayout* layout = nullptr)
    {
        theme.SetBaseFolder(folder.Path());
        ASSERT_TRUE(theme.Create(family));
        ASSERT_TRUE(theme.Load(name, layout));
    }
    int Count(const CDeviceThemeXml& theme, const std::string& path)
    {
        return static_cast<int>(theme.Document().Root().Native().select_nodes(path.c_str()).size());
    }
    std::string Saved(const std::string& name) { return ReadFileBytes(folder / name); }

    TempFolder folder;
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
};

template <typename Record>
const Record& RecordOf(const CDeviceThemeXml& theme)
{
    if constexpr (std::is_same_v<Record, NonTouchThemeRecord>)
        return *theme.NonTouchRecord();
    else if constexpr (std::is_same_v<Record, Pallatix3ThemeRecord>)
        return *theme.Pallatix3Record();
    else
        return *theme.Pallatix4Record();
}

constexpr const char* kMenuLayout = "/ZorvaneTheme/GraphicComponent/MainMenuComponent/MainMenuLayout";

} // namespace

// Saving the record of B through the document of A must give B's file exactly and read back as
// B's record: a value that the reader missed or the writer forgot would still be A's.
TEST_F(DeviceThemeXmlTest, EveryValueOfEachFamilySurvivesASaveThroughAnotherFile)
{
    struct Case {
        ProjectType family;
        ProjectFixture a;
        ProjectFixture b;
    };
    const Case cases[] = {
        {PROJECT_NONTOUCH, NonTouchThemeFixture(0), NonTouchThemeFixture(1)},
        {PROJECT_FEATURE_TOUCH, Pallatix3ThemeFixture(0, PROJECT_FEATURE_TOUCH),
         Pallatix3ThemeFixture(1, PROJECT_FEATURE_TOUCH)},
        {PROJECT_ORMO_1X, Pallatix3ThemeFixture(0, PROJECT_ORMO_1X), Pallatix3ThemeFixture(1, PROJECT_ORMO_1X)},
        {PROJECT_ORMO_2X, Pallatix4ThemeFixture(0), Pallatix4ThemeFixture(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.family));
        WriteTheme("a.xml", c.a, 0);
        WriteTheme("b.xml", c.b, 1);
        CDeviceThemeXml a, b, again;
        Open(a, c.family, "a.xml");
        Open(b, c.family, "b.xml");
        const auto check = [&](const auto& record) {
            ASSERT_TRUE(a.Save(record, "out.xml"));
            EXPECT_EQ(Saved("out.xml"), NormalisedXml(c.b.xml));
            Open(again, c.family, "out.xml");
            EXPECT_TRUE(RecordOf<std::decay_t<decltype(record)>>(again) == record);
        };
        if (c.family == PROJECT_NONTOUCH)
            check(*b.NonTouchRecord());
        else if (c.family == PROJECT_ORMO_2X)
            check(*b.Pallatix4Record());
        else
            check(*b.Pallatix3Record());
    }
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(DeviceThemeXmlTest, FeaturePhoneThemeTakesImagesFromTheirFiles)
{
    const ProjectFixture fixture = NonTouchThemeFixture(0);
    WriteTheme("theme.xml", fixture, 0);
    // Names the file does not hold as they are on disk, or that would leave the folder.
    std::string xml = fixture.xml;
    const auto replace = [&](const std::string& from, const std::string& to) {
        xml.replace(xml.find(from), from.size(), to);
    };
    replace("src=\"" + fixture.images[0], "src=\"" + std::string("IMG") + fixture.images[0].substr(3));
    replace("src=\"" + fixture.images[1], "src=\"../" + fixture.images[1]);
    replace("src=\"" + fixture.images[2], "src=\"missing.png");
    replace("type=\"PNG\" width=\"2\"", "type=\"BMP\" width=\"99\"");
    folder.Write("theme.xml", xml);

    CDeviceThemeXml theme;
    Open(theme, PROJECT_NONTOUCH, "theme.xml");
    const NonTouchThemeRecord& r = *theme.NonTouchRecord();
    // The fixture's first images: BaseImage, the idle component, IdleBgImage.
    EXPECT_EQ(r.BaseImage.type.Text(), "PNG");
    EXPECT_EQ(r.BaseImage.width.Text(), "2");
    EXPECT_EQ(r.IdleComponent.src.Text(), "") << "a source that leaves the folder is dropped";
    EXPECT_FALSE(r.IdleComponent.gtype.Empty());
    EXPECT_EQ(r.IdleBgImage.src.Text(), "");
    EXPECT_EQ(r.IdleBgImage.width.Text(), "") << "a missing image keeps no stored size";
    EXPECT_FALSE(r.IdleBgImagePos.posx.Empty());
    EXPECT_EQ(r.TimeImage[10].num.Text(), "#");
    EXPECT_EQ(r.TimeImage[10].image.type.Text(), "PNG");
}

TEST_F(DeviceThemeXmlTest, FeaturePhoneValuesAreLimitedAndBadTimeImagesIgnored)
{
    folder.Write(
        "theme.xml",
        "<ZorvaneTheme><GraphicComponent><Style>"
        "<ListFocus><Color red='300' green='-1' blue='7'/><Brightness value='-30'/><Opacity value='150'/></ListFocus>"
        "<TitleFont><Font name='f' size='400' style='bold'/></TitleFont></Style>"
        "<IdleComponent><IdleLayout><IdleInfo><TimeObject>"
        "<TimeImage num='10' src='x.png'/><TimeImage num='3' src='y.png'/><TimeImage num='3' src='z.png'/>"
        "</TimeObject></IdleInfo></IdleLayout></IdleComponent></GraphicComponent></ZorvaneTheme>");
    folder.Write("y.png", "");
    CDeviceThemeXml theme;
    Open(theme, PROJECT_NONTOUCH, "theme.xml");
    NonTouchThemeRecord r = *theme.NonTouchRecord();
    EXPECT_EQ(r.ListFocus.red.Text(), "255");
    EXPECT_EQ(r.ListFocus.green.Text(), "0");
    EXPECT_EQ(r.ListFocus.Brightness.Text(), "-20");
    EXPECT_EQ(r.ListFocus.Opacity.Text(), "100");
    EXPECT_EQ(r.TitleFont.font.size.Text(), "100");
    EXPECT_TRUE(r.TitleFont.style.Brightness.Empty()) << "no Brightness child";
    for (int i = 0; i < kTimeImageCount; ++i)
        EXPECT_EQ(r.TimeImage[i].num.Empty(), i != 3) << "num \"10\" is no digit";
    EXPECT_EQ(r.TimeImage[3].image.src.Text(), "y.png");

    // A save replaces every old time image, the duplicate too, with the eleven entries.
    r.TimeImage[3].image.src.Assign("new.png");
    ASSERT_TRUE(theme.Save(r, "theme.xml"));
    const std::string images = "/ZorvaneTheme/GraphicComponent/IdleComponent/IdleLayout/IdleInfo/TimeObject/TimeImage";
    EXPECT_EQ(Count(theme, images), kTimeImageCount);
    EXPECT_EQ(theme.Document().SelectNode(images + "[@num='3']").Attribute("src"), "new.png");
}

// The position lists hold MainMenuNum items, at most as many as the record's lists; a save
// leaves exactly the items the record holds, whatever the file had before.
TEST_F(DeviceThemeXmlTest, MainMenuListsAreBoundedAndLeaveNoStaleItems)
{
    WriteTheme("theme.xml", NonTouchThemeFixture(0, 50), 0);
    std::string xml = ReadFileBytes(folder / "theme.xml");
    xml.replace(xml.find("<MainMenuNum>50<"), 16, "<MainMenuNum>60<");
    folder.Write("theme.xml", xml);

    CDeviceThemeXml theme;
    Open(theme, PROJECT_NONTOUCH, "theme.xml");
    NonTouchThemeRecord record = *theme.NonTouchRecord();
    EXPECT_EQ(record.MenuTextPos[kMenuAnimListSize - 1].menupos.Text(), "47");
    EXPECT_EQ(record.FocusMenuAnimObj[kMenuAnimListSize - 1].menupos.Text(), "47");

    struct Step {
        const char* ordering;
        const char* count;
        int positions;
        int animations;
    };
    const Step steps[] = {
        {"position", "60", 47, 47},  {"position", "12", 12, 12},    {"position", "9", 9, 9},
        {"application", "9", 9, 47}, {"application", "12", 12, 47}, {"Application", "12", 12, 12},
        {"position", "-3", 0, 0},    {"position", "", 0, 0},
    };
    const std::string positions = std::string(kMenuLayout) + "/MenuPositionObj/";
    const std::string menus = std::string(kMenuLayout) + "/MenuObject/";
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.ordering) + " " + step.count);
        record.MainMenuOrderingType.Assign(step.ordering);
        record.MainMenuNum.Assign(step.count);
        ASSERT_TRUE(theme.Save(record, "theme.xml"));
        for (const char* item : {"MenuPosIconPos", "MenuTextPos", "MenuFocusBgPos"})
            EXPECT_EQ(Count(theme, positions + item), step.positions) << item;
        EXPECT_EQ(Count(theme, menus + "FocusMenuAnimObj"), step.animations);
        EXPECT_EQ(Count(theme, menus + "UnfocusMenuAnimObj"), step.animations);
        EXPECT_EQ(Count(theme, menus + "FocusMenuAnimObj/AnimImage"), step.animations);
    }

    // What a save left out is gone from the file, not just from the record.
    record.MainMenuNum.Assign("9");
    ASSERT_TRUE(theme.Save(record, "theme.xml"));
    CDeviceThemeXml again;
    Open(again, PROJECT_NONTOUCH, "theme.xml");
    const NonTouchThemeRecord& reread = *again.NonTouchRecord();
    EXPECT_EQ(reread.MenuFocusBgPos[8], record.MenuFocusBgPos[8]);
    EXPECT_EQ(reread.MenuFocusBgPos[9], NonTouchMenuPosition {});
    EXPECT_EQ(reread.UnfocusMenuAnimObj[8], record.UnfocusMenuAnimObj[8]);
    EXPECT_EQ(reread.UnfocusMenuAnimObj[9], MenuAnimRecord {});
}

TEST_F(DeviceThemeXmlTest, PositionListsStopAtTheFirstMissingItem)
{
    folder.Write("theme.xml",
                 std::string("<ZorvaneTheme><GraphicComponent><MainMenuComponent><MainMenuLayout>") +
                     "<MainMenuNum>5</MainMenuNum><MenuPositionObj>"
                     "<MenuPosIconPos menupos='1' posx='1' posy='1'/><MenuPosIconPos menupos='2' posx='2' posy='2'/>"
                     "<MenuPosIconPos menupos='3' posx='3' posy='3'/><MenuPosIconPos menupos='5' posx='5' posy='5'/>"
                     "</MenuPositionObj></MainMenuLayout></MainMenuComponent></GraphicComponent></ZorvaneTheme>");
    CDeviceThemeXml theme;
    Open(theme, PROJECT_NONTOUCH, "theme.xml");
    const NonTouchThemeRecord& r = *theme.NonTouchRecord();
    EXPECT_EQ(r.MenuPosIconPos[2].posx.Text(), "3");
    EXPECT_EQ(r.MenuPosIconPos[3], NonTouchMenuPosition {});
    EXPECT_EQ(r.MenuPosIconPos[4], NonTouchMenuPosition {});

    ASSERT_TRUE(theme.Save(r, "theme.xml"));
    const std::string items = std::string(kMenuLayout) + "/MenuPositionObj/MenuPosIconPos";
    EXPECT_EQ(Count(theme, items), 5);
    EXPECT_EQ(theme.Document().SelectNode(items + "[@menupos='5']").Attribute("posx"), "");
}

TEST_F(DeviceThemeXmlTest, FeatureTouchStyleDefaults)
{
    const std::string b111 = "/ZorvaneThemePallatix3/Style_B111";
    struct Case {
        const char* styles;
        const char* style22;
        const char* style27;
        const char* style30;
        const char* style31;
        const char* opacity31;
    };
    const Case cases[] = {
        // None of the list styles: the defaults, opaque.
        {"", "0xE6F5FD", "0x002F67", "0xFFFFFF", "0x6890BC", "100"},
        // All nine black in any case: the defaults too.
        {"<Style_B111 color='0X000000' opacity='5'/><Style_B117L1 color='0x000000' opacity='5'/>", "0xE6F5FD",
         "0x002F67", "0xFFFFFF", "0x6890BC", "100"},
        // One of them coloured: none changes.
        {"<Style_B111 color='0x123456' opacity='5'/>", "0x123456", "0X000000", "0X000000", "0x6890BC", "100"},
        // B118L1 on its own.
        {"<Style_B118L1 color='0x000000' opacity='40'/>", "0xE6F5FD", "0x002F67", "0xFFFFFF", "0x6890BC", "100"},
        {"<Style_B118L1 color='0x0000FF' opacity='40'/>", "0xE6F5FD", "0x002F67", "0xFFFFFF", "0x0000FF", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styles);
        folder.Write("theme.xml", std::string("<ZorvaneThemePallatix3>") + c.styles + "</ZorvaneThemePallatix3>");
        CDeviceThemeXml theme;
        Open(theme, PROJECT_FEATURE_TOUCH, "theme.xml");
        const auto& style = theme.Pallatix3Record()->Style;
        EXPECT_EQ(style[22].color.Text(), c.style22);
        EXPECT_EQ(style[27].color.Text(), c.style27);
        EXPECT_EQ(style[30].color.Text(), c.style30);
        EXPECT_EQ(style[31].color.Text(), c.style31);
        EXPECT_EQ(style[31].opacity.Text(), c.opacity31);
        EXPECT_EQ(style[21], ColorStyleRecord {}) << "no element";
        EXPECT_EQ(style[0].color.Text(), "0X000000") << "a missing style";
        EXPECT_EQ(style[0].opacity.Text(), "100");
    }
    // The defaults stay in the record: a save writes nothing for elements the file lacks.
    CDeviceThemeXml theme;
    folder.Write("theme.xml", "<ZorvaneThemePallatix3><Version>1</Version></ZorvaneThemePallatix3>");
    Open(theme, PROJECT_FEATURE_TOUCH, "theme.xml");
    ASSERT_TRUE(theme.Save(*theme.Pallatix3Record(), "theme.xml"));
    EXPECT_EQ(Saved("theme.xml"), NormalisedXml("<ZorvaneThemePallatix3><Version>1</Version></ZorvaneThemePallatix3>"));
}

TEST_F(DeviceThemeXmlTest, OrmoThemesKeepTheFeaturePhoneElementsAsTheyAre)
{
    // An ormo 1.x theme made from a feature-phone file: the feature-phone-only values are neither
    // read nor written, and the 34th icon is the element without an application name.
    const std::string original = Pallatix3ThemeFixture(0, PROJECT_FEATURE_TOUCH).xml;
    const std::string extra = "<MainMenuIcon34 src='ormo34.png' width='1' height='2'/>";
    std::string xml = original;
    xml.insert(xml.find("</ZorvaneThemePallatix3>"), extra);
    folder.Write("theme.xml", xml);
    CDeviceThemeXml theme;
    Open(theme, PROJECT_ORMO_1X, "theme.xml");
    Pallatix3ThemeRecord record = *theme.Pallatix3Record();
    EXPECT_TRUE(record.MainMenuIndiHorizontal.src.Empty());
    EXPECT_EQ(record.Style[22], ColorStyleRecord {});
    EXPECT_EQ(record.Style[31], ColorStyleRecord {});
    EXPECT_EQ(record.MainMenuIcon[33].src.Text(), "ormo34.png");

    record.Style[22].color.Assign("0xABCDEF");
    record.MainMenuIndiHorizontal.src.Assign("changed.png");
    record.MainMenuIcon[33].src.Assign("new34.png");
    ASSERT_TRUE(theme.Save(record, "theme.xml"));
    std::string expected = original;
    expected.insert(expected.find("</ZorvaneThemePallatix3>"),
                    "<MainMenuIcon34 src='new34.png' width='1' height='2'/>");
    EXPECT_EQ(Saved("theme.xml"), NormalisedXml(expected));
}

TEST_F(DeviceThemeXmlTest, Pallatix4IconsFollowTheMainMenuLayout)
{
    const MainMenuLayout& layout = *MainMenuLayoutOfScreenClass(3);
    WriteTheme("a.xml", Pallatix4ThemeFixture(0), 0);
    WriteTheme("b.xml", Pallatix4ThemeFixture(1), 1);
    CDeviceThemeXml a, b, all;
    Open(a, PROJECT_ORMO_2X, "a.xml", &layout);
    Open(b, PROJECT_ORMO_2X, "b.xml", &layout);
    Open(all, PROJECT_ORMO_2X, "b.xml");
    for (int i = 0; i < kMainMenuIconCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Pallatix4Record()->MainMenuIcon[i].src.Empty(), layout[i] == MENU_ENTRY_NONE);
        EXPECT_FALSE(all.Pallatix4Record()->MainMenuIcon[i].src.Empty()) << "no layout: every icon";
    }

    // A save leaves the icons the layout left out as the file has them.
    ASSERT_TRUE(a.Save(*b.Pallatix4Record(), "out.xml"));
    CDeviceThemeXml saved, old;
    Open(saved, PROJECT_ORMO_2X, "out.xml");
    Open(old, PROJECT_ORMO_2X, "a.xml");
    for (int i = 0; i < kMainMenuIconCount; ++i) {
        SCOPED_TRACE(i);
        const auto& from = layout[i] == MENU_ENTRY_NONE ? old : all;
        EXPECT_EQ(saved.Pallatix4Record()->MainMenuIcon[i], from.Pallatix4Record()->MainMenuIcon[i]);
    }
}

TEST_F(DeviceThemeXmlTest, ExportSaveDropsSettingElementsWithoutAFile)
{
    WriteTheme("theme.xml", Pallatix4ThemeFixture(0), 0);
    CDeviceThemeXml theme;
    Open(theme, PROJECT_ORMO_2X, "theme.xml");
    Pallatix4ThemeRecord record = *theme.Pallatix4Record();
    EXPECT_FALSE(record.IdleWallpaper.subDir.Empty());
    EXPECT_TRUE(record.LockWallpaper.subDir.Empty());
    record.LockScreenSetting = ImageSlotRecord {};

    ASSERT_TRUE(theme.Save(record, "edit.xml"));
    ASSERT_TRUE(theme.SaveForExport(record, "export.xml"));
    XmlDocument edit, exported;
    ASSERT_TRUE(edit.Load(folder / "edit.xml"));
    ASSERT_TRUE(exported.Load(folder / "export.xml"));
    const XmlNode kept = edit.SelectNode("/ZorvaneThemePallatix3/LockScreenSetting");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.Attribute("src"), "");
    EXPECT_EQ(kept.Attribute("subDir"), "");
    EXPECT_FALSE(exported.SelectNode("/ZorvaneThemePallatix3/LockScreenSetting"));
    EXPECT_TRUE(exported.SelectNode("/ZorvaneThemePallatix3/IdleWallpaperSetting")) << "it has a file";

    // Apart from that element the two files are alike.
    XmlNode setting = edit.SelectNode("/ZorvaneThemePallatix3/LockScreenSetting");
    edit.Root().RemoveChild(setting);
    EXPECT_EQ(edit.ToText(), exported.ToText());
    // The object goes on with the file it loaded.
    EXPECT_TRUE(theme.Document().SelectNode("/ZorvaneThemePallatix3/LockScreenSetting"));
}

TEST_F(DeviceThemeXmlTest, FailedSavesAreReportedAndKeepTheOldFile)
{
    WriteTheme("theme.xml", NonTouchThemeFixture(0), 0);
    const std::string original = ReadFileBytes(folder / "theme.xml");
    CDeviceThemeXml theme;
    Open(theme, PROJECT_NONTOUCH, "theme.xml");
    NonTouchThemeRecord record = *theme.NonTouchRecord();
    record.Name.Assign(std::string(200, 'n'));

    EXPECT_FALSE(theme.Save(record, "missing-folder/theme.xml"));
    EXPECT_FALSE(theme.Save(Pallatix4ThemeRecord {}, "theme.xml")) << "a record of another family";
    EXPECT_FALSE(theme.SaveForExport(Pallatix4ThemeRecord {}, "theme.xml"));

    // A write that fails part-way (a file-size limit stands in for a full disk).
    bool saved = true;
    {
        CScopedFileSizeLimit limit(512);
        ASSERT_TRUE(limit.Active());
        saved = theme.Save(record, "theme.xml");
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(folder / "theme.xml"), original);

    // A file deleted since the load is written again.
    std::filesystem::remove(folder / "theme.xml");
    EXPECT_TRUE(theme.Save(record, "theme.xml"));
    EXPECT_NE(Saved("theme.xml").find(std::string(200, 'n')), std::string::npos);
}

TEST_F(DeviceThemeXmlTest, LoadFailuresReleaseTheRecords)
{
    folder.Write("broken.xml", "<ZorvaneTheme><Name>x</Nam></ZorvaneTheme>");
    CDeviceThemeXml theme;
    theme.SetBaseFolder(folder.Path());
    ASSERT_TRUE(theme.Create(PROJECT_NONTOUCH));
    EXPECT_FALSE(theme.Load("broken.xml"));
    EXPECT_EQ(theme.NonTouchRecord(), nullptr);
    EXPECT_EQ(XmlLoadErrorTexts(theme.LastLoadResult()).size(), 2u) << "the message and the place of the error";
    EXPECT_TRUE(prompter.Texts().empty()) << "for the UI thread to show";
    EXPECT_FALSE(theme.Load("missing.xml"));

    // A family outside 0 to 3 loads nothing and releases nothing.
    ASSERT_TRUE(theme.Create(PROJECT_FEATURE_TOUCH));
    EXPECT_FALSE(theme.Create(ProjectType {4}));
    folder.Write("theme.xml", "<ZorvaneThemePallatix3/>");
    EXPECT_FALSE(theme.Load("theme.xml"));
    EXPECT_NE(theme.Pallatix3Record(), nullptr);

    // base folder + name of 254 bytes loads; 255 does not, and leaves no record behind.
    const std::string base = folder.Path().string() + "/";
    const std::string name254(254 - base.size(), 'a');
    const std::string name255(255 - base.size(), 'b');
    folder.Write(name254, "<ZorvaneThemePallatix3/>");
    folder.Write(name255, "<ZorvaneThemePallatix3/>");
    theme.SetBaseFolder(base);
    ASSERT_TRUE(theme.Create(PROJECT_ORMO_2X));
    EXPECT_TRUE(theme.Load(name254));
    EXPECT_EQ(theme.Pallatix4Record()->Style_B074.color.Text(), "0X000000");
    EXPECT_FALSE(theme.Load(name255));
    EXPECT_EQ(theme.Pallatix4Record(), nullptr);
    EXPECT_EQ(theme.Pallatix3Record(), nullptr);
}

TEST_F(DeviceThemeXmlTest, ManifestsOfBothOrmoFamilies)
{
    const std::string manifest = "<Manifest><AppType>widget</AppType><DeviceProfile><APIVersion>" +
                                 std::string(200, 'v') + "</APIVersion></DeviceProfile></Manifest>";
    folder.Write("app/Manifest.XML", manifest);
    folder.Write("app/bare.xml", "<Manifest><DeviceProfile><APIVersion>2.0</APIVersion></DeviceProfile></Manifest>");
    struct Case {
        ProjectType family;
        const char* name;
        bool loaded;
        std::string apiVersion;
        const char* appType;
    };
    const Case cases[] = {
        {PROJECT_ORMO_2X, "manifest.xml", true, std::string(127, 'v'), "widget"},
        {PROJECT_ORMO_1X, "manifest.xml", true, std::string(127, 'v'), ""},
        {PROJECT_ORMO_2X, "bare.xml", true, "2.0", ""},
        {PROJECT_ORMO_2X, "../app/bare.xml", false, "", ""},
        {PROJECT_ORMO_2X, "absent.xml", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDeviceThemeXml reader;
        ASSERT_TRUE(reader.CreateManifest(c.family));
        EXPECT_EQ(reader.LoadManifest(folder / "app", c.name), c.loaded);
        if (!c.loaded) {
            EXPECT_EQ(reader.Manifest(), nullptr);
            continue;
        }
        EXPECT_EQ(reader.Manifest()->APIVersion.Text(), c.apiVersion);
        EXPECT_EQ(reader.Manifest()->AppType.Text(), c.appType);
        reader.FreeManifest();
        EXPECT_EQ(reader.Manifest(), nullptr);
    }
    CDeviceThemeXml other;
    EXPECT_FALSE(other.CreateManifest(PROJECT_FEATURE_TOUCH));
    EXPECT_FALSE(other.LoadManifest(folder / "app", "bare.xml"));
}

TEST_F(DeviceThemeXmlTest, NamesThatLeaveTheBaseFolderAreNeitherReadNorWritten)
{
    const std::string victim = "<ZorvaneTheme><Name>victim</Name></ZorvaneTheme>";
    const auto victimFile = folder.Write("victim.xml", victim);
    WriteTheme("project/ThemeData/theme.xml", NonTouchThemeFixture(0), 0);
    const std::string names[] = {
        "../../victim.xml",
        "..\\..\\victim.xml",
        "sub/../../../victim.xml",
        victimFile.string(),
    };

    CDeviceThemeXml theme;
    theme.SetBaseFolder(folder / "project/ThemeData");
    ASSERT_TRUE(theme.Create(PROJECT_NONTOUCH));
    ASSERT_TRUE(theme.Load("theme.xml"));
    NonTouchThemeRecord record = *theme.NonTouchRecord();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(theme.Save(record, name));
        EXPECT_EQ(ReadFileBytes(victimFile), victim);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(theme.Create(PROJECT_NONTOUCH));
        EXPECT_FALSE(theme.Load(name));
        EXPECT_EQ(theme.NonTouchRecord(), nullptr);
    }
}
