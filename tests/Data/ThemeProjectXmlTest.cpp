/*
 * Exercises loading, saving and type detection of theme project files with real files in a
 * temporary folder. A typical test writes a fixture and its images, opens it through Open, saves a
 * record, and then looks at the document in memory, the bytes on disk or a second load. The record
 * accessors give access to the project's own record, so tests that edit take a copy first. A
 * scripted prompter stands in for the user interface, and some tests check that no text reached
 * it.
 */
#include "Data/ThemeProjectXml.h"
#include "Platform/Prompter.h"
#include "ProjectFileFixtures.h"
#include "Support/FileSizeLimit.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ThemeProjectXmlTest : public ::testing::Test {
protected:
    // Writes a fixture as project file name (and its images into ThemeData).
    void WriteProject(const std::string& name, const ProjectFixture& fixture, int salt)
    {
        folder.Write(name, fixture.xml);
        WriteFixtureImages(fixture, salt, folder / "ThemeData");
    }
    void Open(CThemeProjectXml& project, ProjectType type, const std::string& name)
    {
        // Create chooses the family before Load reads the file, and the base folder is what the
        // relative name is resolved against. A failed ASSERT here ends this helper only, not the
        // test that called it.
        project.SetBaseFolder(folder.Path());
        ASSERT_TRUE(project.Create(type));
        ASSERT_TRUE(project.Load(name));
    }
    int Count(const CThemeProjectXml& project, const std::string& path)
    {
        return static_cast<int>(project.Document().Root().Native().select_nodes(path.c_str()).size());
    }

    TempFolder folder;
    // Must stay declared before scoped, which is built from it: members are destroyed in reverse
    // order, so the prompter outlives the object that put it in use.
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
};

// A value of the fixture's XML: an attribute, or the element's text when attribute is empty.
std::string FixtureValue(const ProjectFixture& fixture, const std::string& path, const std::string& attribute)
{
    XmlDocument document;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(document.LoadText(fixture.xml));
    const XmlNode node = document.SelectNode(path);
    return attribute.empty() ? node.Text() : node.Attribute(attribute);
}

// Saving record B through the document of A, then loading the result, must give B exactly: a
// field the writer skipped would still hold A's value.
template <typename Record>
void ExpectWriterCoversEveryField(CThemeProjectXml& a, const Record& b, const std::filesystem::path& base)
{
    ASSERT_TRUE(a.Save(b, "out.kvproj"));
    // A fresh object, so that the comparison rests on the file alone and not on anything a still
    // holds in memory. It is created with the type of a, even when b was loaded under another type
    // of the same record family.
    CThemeProjectXml again;
    again.SetBaseFolder(base);
    ASSERT_TRUE(again.Create(a.ProjectType()));
    ASSERT_TRUE(again.Load("out.kvproj"));
    // Picks the accessor that fits Record at compile time; the other comparisons are discarded and
    // never instantiated.
    if constexpr (std::is_same_v<Record, NonTouchProjectRecord>)
        EXPECT_TRUE(*again.NonTouchRecord() == b);
    else if constexpr (std::is_same_v<Record, Pallatix3ProjectRecord>)
        EXPECT_TRUE(*again.Pallatix3Record() == b);
    else
        EXPECT_TRUE(*again.Pallatix4Record() == b);
}

} // namespace

TEST_F(ThemeProjectXmlTest, NonTouchProjectRoundTripsEveryField)
{
    // Salt 1 here against salt 0 for a.kvproj, so that a value left over from a can be told from
    // one of b.
    const ProjectFixture fixture = NonTouchProjectFixture(1, "RIQ1");
    WriteProject("a.kvproj", NonTouchProjectFixture(0), 0);
    WriteProject("b.kvproj", fixture, 1);
    CThemeProjectXml a, b;
    Open(a, PROJECT_NONTOUCH, "a.kvproj");
    Open(b, PROJECT_NONTOUCH, "b.kvproj");
    const NonTouchProjectRecord& record = *b.NonTouchRecord();

    // The file lists the idle fonts as Plmn, Date, Time; each lands in its own field.
    const auto idleFont = [&](const char* name) {
        return FixtureValue(fixture, "/ThemeProject/TargetInfo/IdleInfo/" + std::string(name) + "/Font", "name");
    };
    EXPECT_EQ(record.TargetInfo.IdleInfo.PlmnFont.font.name.Text(), idleFont("PlmnFont"));
    EXPECT_EQ(record.TargetInfo.IdleInfo.DateFont.font.name.Text(), idleFont("DateFont"));
    EXPECT_EQ(record.TargetInfo.IdleInfo.TimeFont.font.name.Text(), idleFont("TimeFont"));
    EXPECT_EQ(record.TargetInfo.Platform.Text(), "RIQ1");
    // Frames take type and size from their image files.
    const auto& idle = record.AnimObjectInfo.IdleBgAnimObj;
    ASSERT_EQ(idle.frames.size(), 3u);
    EXPECT_EQ(idle.frames[2].image.type.Text(), "PNG");
    const auto image = std::find(fixture.images.begin(), fixture.images.end(), idle.frames[2].image.src.Str());
    ASSERT_NE(image, fixture.images.end());
    // The expected width is the image's place in fixture.images plus 2, so an image at index 5
    // would have to be 7 wide. Because the width depends on the place, a size taken from a
    // different image file shows up here.
    EXPECT_EQ(idle.frames[2].image.width.Text(), std::to_string(image - fixture.images.begin() + 2));
    EXPECT_EQ(idle.frames[2].image.height.Text(), "4");
    EXPECT_EQ(record.AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[2].anim.frames.size(), 2u);
    EXPECT_EQ(record.AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[3], MenuAnimRecord {});

    ExpectWriterCoversEveryField(a, record, folder.Path());
}

TEST_F(ThemeProjectXmlTest, PallatixProjectsRoundTripEveryField)
{
    WriteProject("a.kvproj", PallatixProjectFixture(0, "KEL3"), 0);
    WriteProject("b.kvproj", PallatixProjectFixture(1, "KEL1"), 1);
    {
        CThemeProjectXml a, b;
        Open(a, PROJECT_FEATURE_TOUCH, "a.kvproj");
        Open(b, PROJECT_ORMO_1X, "b.kvproj");
        const auto& list = b.Pallatix3Record()->TargetInfo.ListInfo;
        EXPECT_FALSE(list.HeaderFontInfo.color.red.Empty()) << "3.0 headers keep their colour";
        EXPECT_TRUE(b.Pallatix3Record()->TargetInfo.ShortCutMenu.ShortCutMenuIconPos[3].posx.Empty())
            << "3.0 files hold three shortcut positions";
        EXPECT_EQ(b.Pallatix3Record()->TargetInfo.MainmenuInfo.MenuIconPos[15].posy.Empty(), false);
        ExpectWriterCoversEveryField(a, *b.Pallatix3Record(), folder.Path());
    }
    {
        // The same two files are now opened as PROJECT_ORMO_2X, although their platform codes are
        // KEL3 and KEL1: the type given to Create decides how a file is read. That is why the
        // header colour filled above is empty here, and the fourth shortcut position empty above
        // is filled.
        CThemeProjectXml a, b;
        Open(a, PROJECT_ORMO_2X, "a.kvproj");
        Open(b, PROJECT_ORMO_2X, "b.kvproj");
        const auto& target = b.Pallatix4Record()->TargetInfo;
        EXPECT_TRUE(target.ListInfo.HeaderFontInfo.color.red.Empty()) << "4.0 headers keep a font only";
        EXPECT_FALSE(target.ListInfo.HeaderFontInfo.font.name.Empty());
        EXPECT_FALSE(target.ShortCutMenu.ShortCutMenuIconPos[3].posx.Empty());
        EXPECT_FALSE(target.LockScreenInfo.LockScreenSettingFlash.subDir.Empty());
        EXPECT_TRUE(target.LockScreenInfo.LockWallpaperImage.subDir.Empty());
        ExpectWriterCoversEveryField(a, *b.Pallatix4Record(), folder.Path());
    }
}

TEST_F(ThemeProjectXmlTest, MenuListsFollowTheOrderingTypeAndLeaveNoStaleItems)
{
    WriteProject("p.kvproj", NonTouchProjectFixture(0), 0);
    CThemeProjectXml project;
    Open(project, PROJECT_NONTOUCH, "p.kvproj");
    NonTouchProjectRecord record = *project.NonTouchRecord();
    const std::string menus = "/ThemeProject/AnimObjectInfo/MenuIconAnimObj";

    struct Step {
        const char* ordering;
        const char* count;
        int items;
    };
    // "application" writes 47 items whatever the count; "position" writes the count, limited to
    // 47, so 60 gives 47. The repeated first step shows that items are replaced and not added to,
    // and 9 after 12 shows that the surplus three go away. "Application" with a capital is treated
    // like position order.
    const Step steps[] = {
        {"application", "9", 47}, {"application", "9", 47}, {"position", "12", 12},
        {"position", "9", 9},     {"Application", "9", 9},  {"position", "60", 47},
    };
    for (const auto& step : steps) {
        project.SetMenuOrderingType(step.ordering);
        record.AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Assign(step.count);
        ASSERT_TRUE(project.Save(record, "p.kvproj"));
        EXPECT_EQ(Count(project, menus + "/FocusMenuAnimObj"), step.items) << step.ordering << step.count;
        EXPECT_EQ(Count(project, menus + "/UnfocusMenuAnimObj"), step.items) << step.ordering << step.count;
    }
    // The list items follow the other children, focus items first.
    EXPECT_EQ(project.Document().SelectNode(menus + "/*[3]").Name(), "FocusMenuAnimObj");
}

TEST_F(ThemeProjectXmlTest, WriterIndentsTheListsItRewrites)
{
    WriteProject("p.kvproj", NonTouchProjectFixture(0), 0);
    CThemeProjectXml project;
    Open(project, PROJECT_NONTOUCH, "p.kvproj");
    project.WriteNonTouchProject(*project.NonTouchRecord());
    const auto menus = project.Document().SelectNode("/ThemeProject/AnimObjectInfo/MenuIconAnimObj").Native();
    // The last child is the whitespace before the closing tag. MenuIconAnimObj lies two levels
    // below the root, so its closing tag is indented by two tabs; its items get three, and their
    // children four.
    EXPECT_STREQ(menus.last_child().value(), "\n\t\t");
    const auto item =
        project.Document().SelectNode("/ThemeProject/AnimObjectInfo/MenuIconAnimObj/FocusMenuAnimObj").Native();
    EXPECT_STREQ(item.first_child().value(), "\n\t\t\t\t");
    EXPECT_STREQ(item.last_child().value(), "\n\t\t\t");
    EXPECT_STREQ(item.next_sibling().value(), "\n\t\t\t");

    ASSERT_TRUE(project.Save(*project.NonTouchRecord(), "p.kvproj"));
    const std::string saved = ReadFileBytes(folder / "p.kvproj");
    EXPECT_NE(saved.find("\n\t\t\t<FocusMenuAnimObj menupos=\"1\""), std::string::npos);
    EXPECT_NE(saved.find("\n\t\t\t\t<AnimImage index=\"2\""), std::string::npos);
}

TEST_F(ThemeProjectXmlTest, DetectsTheTypeFromThePlatformCodeInAnyCase)
{
    struct Case {
        std::string xml;
        bool detected;
        ProjectType type;
    };
    // Where detected is false the type column is a filler, since the loop compares the type on
    // success only. KEL1 and KEL2 both stand for PROJECT_ORMO_1X, and five codes lead to
    // PROJECT_NONTOUCH.
    const Case cases[] = {
        {NonTouchProjectFixture(0, "tov1").xml, true, PROJECT_NONTOUCH},
        {NonTouchProjectFixture(0, "WUN1").xml, true, PROJECT_NONTOUCH},
        {NonTouchProjectFixture(0, "Riq1").xml, true, PROJECT_NONTOUCH},
        {NonTouchProjectFixture(0, "ZEB1").xml, true, PROJECT_NONTOUCH},
        {NonTouchProjectFixture(0, "zeb2").xml, true, PROJECT_NONTOUCH},
        {PallatixProjectFixture(0, "kel3").xml, true, PROJECT_FEATURE_TOUCH},
        {PallatixProjectFixture(0, "KEL1").xml, true, PROJECT_ORMO_1X},
        {PallatixProjectFixture(0, "KEL2").xml, true, PROJECT_ORMO_1X},
        {PallatixProjectFixture(0, "Kel4").xml, true, PROJECT_ORMO_2X},
        {NonTouchProjectFixture(0, "KEL3").xml, false, PROJECT_NONTOUCH}, // looked for under its own root only
        {PallatixProjectFixture(0, "TOV1").xml, false, PROJECT_NONTOUCH},
        {PallatixProjectFixture(0, "TBD").xml, false, PROJECT_NONTOUCH},
        {"<ThemeProject><TargetInfo/></ThemeProject>", false, PROJECT_NONTOUCH},
        {"<theme><TargetInfo><Platform>TOV1</Platform></TargetInfo></theme>", false, PROJECT_NONTOUCH},
        {"not xml at all", false, PROJECT_NONTOUCH},
    };
    for (const auto& c : cases) {
        folder.Write("d.kvproj", c.xml);
        CThemeProjectXml detector;
        detector.SetBaseFolder(folder.Path());
        ProjectType type {-1}; // no family, so that one the detector does not set shows
        EXPECT_EQ(detector.DetectProjectType("d.kvproj", type), c.detected) << c.xml.substr(0, 120);
        if (c.detected) {
            EXPECT_EQ(type, c.type) << c.xml.substr(0, 120);
        }
    }
}

TEST_F(ThemeProjectXmlTest, BrokenFilesFailCleanlyAndStayAsTheyWere)
{
    const std::string whole = NonTouchProjectFixture(0).xml;
    const std::string broken[] = {
        whole.substr(0, whole.size() / 2),                  // truncated
        "<ThemeProject><Version>1</Versio></ThemeProject>", // mismatched tags
        "",                                                 // no root
        "\xEF\xBB\xBF",                                     // only a byte order mark
    };
    for (const auto& text : broken) {
        folder.Write("x.kvproj", text);
        prompter.Reset();
        CThemeProjectXml project;
        project.SetBaseFolder(folder.Path());
        ASSERT_TRUE(project.Create(PROJECT_NONTOUCH));
        EXPECT_FALSE(project.Load("x.kvproj"));
        // A failed load leaves no record, so callers must test the pointer before they use it.
        EXPECT_EQ(project.NonTouchRecord(), nullptr);
        EXPECT_FALSE(XmlLoadErrorTexts(project.LastLoadResult()).empty()) << "the error for the UI thread";
        EXPECT_TRUE(prompter.Texts().empty()) << "shown by no one here";
        EXPECT_EQ(ReadFileBytes(folder / "x.kvproj"), text);
    }
    // Numbers out of range are limited, not refused.
    folder.Write("y.kvproj", "<ThemeProject><TargetInfo><ScreenInfo width='99999' height='-4'/></TargetInfo>"
                             "<AnimObjectInfo><IdleBgAnimObj frame='100000'/></AnimObjectInfo></ThemeProject>");
    CThemeProjectXml project;
    Open(project, PROJECT_NONTOUCH, "y.kvproj");
    // The width 99999 comes back as 1500 and the height -4 as 0. The frame count 100000 gives 255
    // frames although the element has no children: the attribute sets the length of the list.
    EXPECT_EQ(project.NonTouchRecord()->TargetInfo.ScreenInfo.width.Text(), "1500");
    EXPECT_EQ(project.NonTouchRecord()->TargetInfo.ScreenInfo.height.Text(), "0");
    EXPECT_EQ(project.NonTouchRecord()->AnimObjectInfo.IdleBgAnimObj.frames.size(), 255u);
}

TEST_F(ThemeProjectXmlTest, PathsMustFitTheRecordField)
{
    // base folder + name of exactly 254 bytes loads; 255 does not, and leaves no record behind.
    const std::string base = folder.Path().string() + "/";
    // base already ends in a slash, so base plus name is the whole path: with a base of 30 bytes
    // the names are 224 and 225 long. The base has to be shorter than 254 bytes, or the unsigned
    // subtraction would wrap around.
    const std::string name254(254 - base.size(), 'a');
    const std::string name255(255 - base.size(), 'b');
    folder.Write(name254, NonTouchProjectFixture(0).xml);
    folder.Write(name255, NonTouchProjectFixture(0).xml);

    CThemeProjectXml project;
    project.SetBaseFolder(base);
    ASSERT_TRUE(project.Create(PROJECT_NONTOUCH));
    EXPECT_TRUE(project.Load(name254));
    // Runs on the object that has just loaded the shorter path, so the null check below shows that
    // the earlier record is dropped too.
    EXPECT_FALSE(project.Load(name255));
    EXPECT_EQ(project.NonTouchRecord(), nullptr);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(ThemeProjectXmlTest, SaveUnderANewNameGoesOnWithTheLoadedFile)
{
    WriteProject("p.kvproj", PallatixProjectFixture(0, "KEL4"), 0);
    CThemeProjectXml project;
    Open(project, PROJECT_ORMO_2X, "p.kvproj");
    Pallatix4ProjectRecord record = *project.Pallatix4Record();
    record.ProjectInfo.Name.Assign("Copy");
    ASSERT_TRUE(project.Save(record, "copy.kvproj"));
    // After a save under another name the document in memory still has the old project name, while
    // copy.kvproj has the new one. The loaded file stays the same byte for byte.
    EXPECT_EQ(project.Document().SelectNode("/ThemePallatix3Project/ProjectInfo/Name").Text(),
              FixtureValue(PallatixProjectFixture(0, "KEL4"), "/ThemePallatix3Project/ProjectInfo/Name", ""));
    EXPECT_NE(ReadFileBytes(folder / "copy.kvproj").find("<Name>Copy</Name>"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(folder / "p.kvproj"), PallatixProjectFixture(0, "KEL4").xml);
}

TEST_F(ThemeProjectXmlTest, FailedWritesAreReportedAndKeepTheOldFile)
{
    const std::string original = PallatixProjectFixture(0, "KEL3").xml;
    WriteProject("p.kvproj", PallatixProjectFixture(0, "KEL3"), 0);
    CThemeProjectXml project;
    Open(project, PROJECT_FEATURE_TOUCH, "p.kvproj");
    Pallatix3ProjectRecord record = *project.Pallatix3Record();
    record.ProjectInfo.Name.Assign(std::string(200, 'n'));

    EXPECT_FALSE(project.Save(record, "missing-folder/p.kvproj"));
    EXPECT_FALSE(project.Save(Pallatix4ProjectRecord {}, "p.kvproj")) << "a record of another family";

    // A write that fails part-way (a file-size limit stands in for a full disk).
    bool saved = true;
    {
        // The limit must be below the size of the file to be written, or the save would succeed.
        // It ends with the block, before the result is checked and the file is read back.
        CScopedFileSizeLimit limit(512);
        ASSERT_TRUE(limit.Active());
        saved = project.Save(record, "p.kvproj");
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(folder / "p.kvproj"), original);
}

TEST(PallatixProjectRecordTest, DefaultMenuIconGridFillsTwelveEntries)
{
    Pallatix3ProjectRecord record;
    record.TargetInfo.MainmenuInfo.MenuIconPos[12].posx.Assign("kept");
    SetDefaultMenuIconPositions(record);
    const auto& positions = record.TargetInfo.MainmenuInfo.MenuIconPos;
    // The values fit three columns 80 apart, starting at 15: entry 4 is row 1, column 1, so 15 +
    // 80 = 95, and entry 11 is row 3, column 2, so 15 + 160 = 175. Rows are 75 apart: 138 in row 1
    // and 138 + 150 = 288 in row 3. Entry 12 lies beyond the grid and must keep its text.
    EXPECT_EQ(positions[0].posx.Text(), "15");
    EXPECT_EQ(positions[4].posx.Text(), "95");
    EXPECT_EQ(positions[4].posy.Text(), "138");
    EXPECT_EQ(positions[11].posx.Text(), "175");
    EXPECT_EQ(positions[11].posy.Text(), "288");
    EXPECT_EQ(positions[12].posx.Text(), "kept");
}

TEST_F(ThemeProjectXmlTest, ThemeFileNamesThatWouldLeaveTheFolderAreNotKept)
{
    struct Case {
        const char* stored;
        const char* kept;
    };
    // A refused name becomes empty while the project itself still loads, as Open asserts. These
    // rows refuse names that start with "..", a slash or a drive letter; a backslash inside a
    // relative name is kept as it is and not turned into a slash.
    constexpr Case kCases[] = {
        {"theme.xml", "theme.xml"}, {"ThemeData\\theme.xml", "ThemeData\\theme.xml"},
        {"../../victim.xml", ""},   {"..\\victim.xml", ""},
        {"/etc/victim.xml", ""},    {"C:\\victim.xml", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        folder.Write("p.kvproj", std::string("<ThemePallatix3Project><ProjectInfo><FileName>") + c.stored +
                                     "</FileName></ProjectInfo></ThemePallatix3Project>");
        CThemeProjectXml project;
        Open(project, PROJECT_ORMO_2X, "p.kvproj");
        EXPECT_EQ(project.Pallatix4Record()->ProjectInfo.FileName.Text(), c.kept);
    }

    folder.Write("outside.kvproj", "<ThemePallatix3Project/>");
    CThemeProjectXml project;
    // The base is a subfolder, so "../outside.kvproj" points one level above it. The last check
    // hands DetectProjectType an absolute path instead.
    project.SetBaseFolder(folder / "inner");
    ASSERT_TRUE(project.Create(PROJECT_ORMO_2X));
    EXPECT_FALSE(project.Load("../outside.kvproj"));
    ProjectType type = PROJECT_NONTOUCH;
    EXPECT_FALSE(project.DetectProjectType((folder / "outside.kvproj").string(), type));
}

TEST_F(ThemeProjectXmlTest, SavesGoThroughALinkAndRefuseAReadOnlyFile)
{
    namespace fs = std::filesystem;
    WriteProject("real/p.kvproj", PallatixProjectFixture(0, "KEL1"), 0);
    // The target is relative and so resolves from the folder of the link itself. The images stay
    // in ThemeData beside the link, not beside the real file.
    fs::create_symlink("real/p.kvproj", folder / "p.kvproj");
    CThemeProjectXml project;
    Open(project, PROJECT_ORMO_1X, "p.kvproj");
    Pallatix3ProjectRecord record = *project.Pallatix3Record();
    record.ProjectInfo.Name.Assign("through the link");
    ASSERT_TRUE(project.Save(record, "p.kvproj"));
    // symlink_status looks at the link and not at its target, so a save that replaced the link by
    // a plain file would fail here.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "p.kvproj")));
    EXPECT_NE(ReadFileBytes(folder / "real/p.kvproj").find("through the link"), std::string::npos);

    const std::string before = ReadFileBytes(folder / "real/p.kvproj");
    // The write bits are taken from the real file, so the save has to follow the link to find it
    // read-only.
    fs::permissions(folder / "real/p.kvproj", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    record.ProjectInfo.Name.Assign("refused");
    EXPECT_FALSE(project.Save(record, "p.kvproj"));
    EXPECT_EQ(project.LastWriteError(), FileWriteError::ReadOnly);
    EXPECT_EQ(ReadFileBytes(folder / "real/p.kvproj"), before);
}
