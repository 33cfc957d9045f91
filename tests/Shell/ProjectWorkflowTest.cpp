#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Frame/MainFrm.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Platform/StringTable.h"
#include "Project/ProjectWorkflow.h"
#include "Support/TempFolder.h"
#include "WorkflowFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

struct ProjectCase {
    ProjectType type;
    names::ScreenSize lcd;
};

std::vector<ProjectCase> EveryFamilyAndScreen()
{
    std::vector<ProjectCase> cases;
    for (const ProjectType type : kAllProjectTypes) {
        for (names::ScreenSize lcd : names::FamilyScreens(type))
            cases.push_back({type, lcd});
    }
    return cases;
}

// The records' values, compared field by field through the records' own equality.
template <class Record>
void ExpectSameRecord(const Record* a, const Record* b)
{
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (a) {
        EXPECT_TRUE(*a == *b);
    }
}

void ExpectSameRecords(const OpenProjectRecords& a, const OpenProjectRecords& b)
{
    ExpectSameRecord(a.pNonTouchProject, b.pNonTouchProject);
    ExpectSameRecord(a.pNonTouchTheme, b.pNonTouchTheme);
    ExpectSameRecord(a.pPallatix3Project, b.pPallatix3Project);
    ExpectSameRecord(a.pPallatix3Theme, b.pPallatix3Theme);
    ExpectSameRecord(a.pPallatix4Project, b.pPallatix4Project);
    ExpectSameRecord(a.pPallatix4Theme, b.pPallatix4Theme);
}

PathField* ProjectName(const OpenProjectRecords& records)
{
    if (records.pNonTouchProject)
        return &records.pNonTouchProject->ProjectInfo.Name;
    if (records.pPallatix3Project)
        return &records.pPallatix3Project->ProjectInfo.Name;
    return &records.pPallatix4Project->ProjectInfo.Name;
}

std::string Message(int id)
{
    return std::string(ResourceString(id));
}

class ProjectWorkflowTest : public ::testing::Test {
protected:
    // A new project of the type in the temporary folder, opened.
    void Create(ProjectType type, names::ScreenSize lcd, const std::string& name = "Theme")
    {
        ASSERT_TRUE(bench.CreateProject(type, lcd.width, lcd.height, temp.Path(), name));
        prompter.Reset();
    }
    fs::path ProjectFile(const std::string& name = "Theme") const { return temp.Path() / name / (name + ".kvproj"); }

    TempFolder temp;
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
    WorkflowBench bench;
};

TEST_F(ProjectWorkflowTest, NewProjectOfEveryFamilyAndScreenSavesAndReopensEqual)
{
    for (const ProjectCase& c : EveryFamilyAndScreen()) {
        SCOPED_TRACE(testing::Message() << "type " << ToInt(c.type) << " " << c.lcd.width << "x" << c.lcd.height);
        const std::string name = "P" + std::to_string(ToInt(c.type)) + "_" + names::ScreenFolderName(c.lcd);
        Create(c.type, c.lcd, name);
        ASSERT_TRUE(bench.workflow.IsProjectOpen());
        EXPECT_EQ(bench.canvas.bound.type, c.type);
        EXPECT_EQ(*ProjectName(bench.canvas.bound), name);
        EXPECT_TRUE(fs::exists(ProjectFile(name)));
        EXPECT_FALSE(fs::exists(temp.Path() / name / "ThemeData" / "theme_KEL3.xml"));
        ASSERT_TRUE(bench.workflow.OnThemeSave());

        WorkflowBench reopened;
        ASSERT_TRUE(reopened.workflow.OpenProject(ProjectFile(name))) << testing::PrintToString(prompter.Texts());
        EXPECT_EQ(reopened.canvas.binds, 1);
        ExpectSameRecords(bench.workflow.Records(), reopened.workflow.Records());
        EXPECT_TRUE(prompter.AskedPrompts().empty()) << prompter.Texts().front();
    }
}

// Every new project draws on the real canvas: most of its screen is the theme's, not the canvas
// background behind it.
TEST_F(ProjectWorkflowTest, NewProjectOfEveryFamilyDrawsOnTheCanvas)
{
    ScopedProfile scoped;
    CProfile profile;
    for (const ProjectCase& c : EveryFamilyAndScreen()) {
        SCOPED_TRACE(testing::Message() << "type " << ToInt(c.type) << " " << c.lcd.width << "x" << c.lcd.height);
        const std::string name = "C" + std::to_string(ToInt(c.type)) + "_" + names::ScreenFolderName(c.lcd);
        Create(c.type, c.lcd, name);
        CMainFrame frame {profile, nullptr};
        // Previews the canvas writes on binding go to a folder of the test's own.
        frame.SharedValues().SetProgramPath(temp.Path() / ("data_" + name) / "");
        CKivView::Parts parts;
        parts.renderers = std::make_unique<CKivRenderers>();
        auto* view = new CKivView(frame, std::move(parts));
        frame.AttachView(*view);
        view->BindProject(bench.canvas.bound);
        view->SetFixedZoom(1.0f);
        const QImage canvas = view->RenderCanvas();
        const names::ScreenSize lcd = c.lcd;
        const QRgb background = frame.CanvasBackgroundColor();
        int drawn = 0;
        for (int y = 0; y < lcd.height; ++y) {
            for (int x = 0; x < lcd.width; ++x) {
                const QPoint at(view->Origin().x + x, view->Origin().y + y);
                drawn += canvas.rect().contains(at) && canvas.pixel(at) != background ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, lcd.width * lcd.height / 2);
        view->UnbindProject();
    }
}

TEST_F(ProjectWorkflowTest, NewProjectTakesItsValuesFromTheModelRow)
{
    Create(PROJECT_ORMO_1X, {240, 400});
    const Pallatix3ProjectRecord& project = *bench.canvas.bound.pPallatix3Project;
    EXPECT_EQ(project.ProjectInfo.AutoCreate, "AutoCreate");
    EXPECT_EQ(project.TargetInfo.ListInfo.SoftkeyFontInfo.color.red, "255");
    EXPECT_EQ(project.TargetInfo.BackgroundColorInfo.color.Text().substr(0, 2), "0X");
    EXPECT_EQ(project.TargetInfo.BackgroundColorInfo.color.Text().size(), 8u);
}

TEST_F(ProjectWorkflowTest, NewKel3ProjectGetsItsThemeFileIconGridAndSkinColour)
{
    Create(PROJECT_FEATURE_TOUCH, {240, 400});
    const Pallatix3ProjectRecord& project = *bench.canvas.bound.pPallatix3Project;
    const Pallatix3ThemeRecord& theme = *bench.canvas.bound.pPallatix3Theme;
    EXPECT_EQ(project.TargetInfo.Platform, "KEL3");
    EXPECT_EQ(project.TargetInfo.MainmenuInfo.MenuIconPos[1].posx, "95");
    // On KEL3 the indicator bar takes the colour of the skin's style 22.
    EXPECT_EQ(project.TargetInfo.BackgroundColorInfo.color, theme.Style[22].color);
    EXPECT_FALSE(fs::exists(temp.Path() / "Theme" / "ThemeData" / "theme_Tamblo.xml"));
    EXPECT_FALSE(fs::exists(temp.Path() / "Theme" / "ThemeData" / "Color.xml"));
}

TEST_F(ProjectWorkflowTest, NewProjectWithTheNameOfAFolderAsksAgain)
{
    fs::create_directory(temp.Path() / "theme");
    const auto model = FindGeneratedModel(PROJECT_NONTOUCH, 240, 320);
    ASSERT_TRUE(model);
    bench.dialogs.newProjects.push_back(
        {PROJECT_NONTOUCH, temp.Path(), "Theme", model->displayName, model->showcaseFolder});
    EXPECT_FALSE(bench.workflow.OnThemeNew(PROJECT_NONTOUCH));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6021)});
    EXPECT_FALSE(bench.workflow.IsProjectOpen());
    // The dialog came back with what the user had chosen.
    ASSERT_EQ(bench.dialogs.newProjectPresets.size(), 2u);
    EXPECT_EQ(bench.dialogs.newProjectPresets[0].model, "");
    EXPECT_EQ(bench.dialogs.newProjectPresets[1].name, "Theme");
    EXPECT_EQ(bench.dialogs.newProjectPresets[1].model, model->displayName);
}

TEST_F(ProjectWorkflowTest, NewProjectWhoseFolderCannotBeMadeKeepsTheDialogsEntries)
{
    const auto model = FindGeneratedModel(PROJECT_ORMO_2X, 480, 800);
    ASSERT_TRUE(model);
    // A location beneath a plain file can be asked for but never made.
    const fs::path blocked = temp.Write("plain-file", "x") / "themes";
    const NewProjectChoice refused {PROJECT_ORMO_2X, blocked, "Theme", model->displayName, model->showcaseFolder};
    bench.dialogs.newProjects.push_back(refused);
    NewProjectChoice corrected = refused;
    corrected.location = temp.Path() / "themes";
    bench.dialogs.newProjects.push_back(corrected);
    prompter.Answer(PromptAnswer::Ok); // make the missing location
    prompter.Answer(PromptAnswer::Ok); // the failure's box
    prompter.Answer(PromptAnswer::Ok); // make the corrected location

    EXPECT_TRUE(bench.workflow.OnThemeNew(PROJECT_ORMO_2X));
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string> {Message(6022), Message(6023), Message(6022)}));
    ASSERT_EQ(bench.dialogs.newProjectPresets.size(), 2u);
    const NewProjectChoice& again = bench.dialogs.newProjectPresets[1];
    EXPECT_EQ(again.type, refused.type);
    EXPECT_EQ(again.location, refused.location);
    EXPECT_EQ(again.name, refused.name);
    EXPECT_EQ(again.model, refused.model);
    EXPECT_EQ(again.showcaseFolder, refused.showcaseFolder);
    EXPECT_TRUE(fs::exists(temp.Path() / "themes" / "Theme" / "Theme.kvproj"));
}

TEST_F(ProjectWorkflowTest, NewProjectIntoAMissingLocationCancelledLeavesNothing)
{
    const auto model = FindGeneratedModel(PROJECT_NONTOUCH, 240, 320);
    ASSERT_TRUE(model);
    bench.dialogs.newProjects.push_back(
        {PROJECT_NONTOUCH, temp.Path() / "missing", "Theme", model->displayName, model->showcaseFolder});
    prompter.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(bench.workflow.OnThemeNew(PROJECT_NONTOUCH));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6022)});
    EXPECT_FALSE(fs::exists(temp.Path() / "missing"));
}

TEST_F(ProjectWorkflowTest, FailedSaveKeepsTheModifiedFlagAndTheOldFiles)
{
    struct Blocked {
        const char* what;
        bool blockTheme; // else the project file is blocked
    };
    for (const Blocked blocked : {Blocked {"theme file", true}, Blocked {"project file", false}}) {
        SCOPED_TRACE(blocked.what);
        TempFolder folder;
        WorkflowBench local;
        ASSERT_TRUE(local.CreateProject(PROJECT_NONTOUCH, 240, 320, folder.Path(), "Theme"));
        const fs::path themeFile = folder.Path() / "Theme" / "ThemeData" / "theme.xml";
        const fs::path projectFile = folder.Path() / "Theme" / "Theme.kvproj";
        // A folder in the way of one file makes its write fail; the other file must stay as it was.
        const fs::path other = blocked.blockTheme ? projectFile : themeFile;
        const std::string before = ReadFileBytes(other);
        const fs::path block = blocked.blockTheme ? themeFile : projectFile;
        fs::remove(block);
        fs::create_directories(block / "in the way");
        prompter.Reset();
        local.canvas.modified = true;
        local.canvas.bound.pNonTouchTheme->Name.Assign("changed");

        EXPECT_FALSE(local.workflow.OnThemeSave());
        EXPECT_TRUE(local.canvas.modified);
        EXPECT_EQ(ReadFileBytes(other), before);
        EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6090)});
    }
}

TEST_F(ProjectWorkflowTest, SaveAsThatCannotMakeItsFolderKeepsTheOpenProject)
{
    Create(PROJECT_NONTOUCH, {240, 320});
    bench.canvas.modified = true;
    bench.canvas.bound.pNonTouchTheme->Name.Assign("edited");
    const fs::path aFile = temp.Write("plain-file", "x");
    bench.dialogs.saveAs.push_back({aFile, "Copy"});

    EXPECT_FALSE(bench.workflow.OnThemeSaveAs());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6023)});
    EXPECT_TRUE(bench.workflow.IsProjectOpen());
    EXPECT_TRUE(bench.canvas.modified);
    EXPECT_EQ(bench.canvas.bound.pNonTouchTheme->Name, "edited");
    EXPECT_EQ(bench.workflow.Location().projectFile, "Theme.kvproj");
}

TEST_F(ProjectWorkflowTest, SaveAsThatCannotWriteItsFilesKeepsTheOpenProjectAndItsName)
{
    Create(PROJECT_ORMO_2X, {320, 480});
    bench.canvas.modified = true;
    fs::create_directories(temp.Path() / "Copy" / "ThemeData" / "theme.xml" / "in the way");
    bench.dialogs.saveAs.push_back({temp.Path(), "Copy"});
    prompter.Answer(PromptAnswer::Yes); // the folder exists: overwrite

    EXPECT_FALSE(bench.workflow.OnThemeSaveAs());
    EXPECT_TRUE(bench.canvas.modified);
    EXPECT_EQ(*ProjectName(bench.canvas.bound), "Theme");
    EXPECT_EQ(bench.workflow.Location().folder, temp.Path() / "Theme" / "");
}

TEST_F(ProjectWorkflowTest, SaveAsPutsTheCopyInLocationSlashName)
{
    Create(PROJECT_ORMO_1X, {240, 400});
    bench.canvas.modified = true;
    // Typed without a trailing separator.
    bench.dialogs.saveAs.push_back({temp.Path() / "copies", "Copy"});
    fs::create_directory(temp.Path() / "copies");

    ASSERT_TRUE(bench.workflow.OnThemeSaveAs());
    EXPECT_EQ(bench.workflow.Location().folder, temp.Path() / "copies" / "Copy" / "");
    EXPECT_EQ(bench.workflow.Location().projectFile, "Copy.kvproj");
    EXPECT_TRUE(fs::exists(temp.Path() / "copies" / "Copy" / "Copy.kvproj"));
    EXPECT_TRUE(fs::exists(temp.Path() / "copies" / "Copy" / "ThemeData" / "theme.xml"));
    EXPECT_EQ(*ProjectName(bench.canvas.bound), "Copy");
    EXPECT_FALSE(bench.canvas.modified);
    EXPECT_EQ(bench.canvas.binds, 2);
}

TEST_F(ProjectWorkflowTest, SaveAsOntoItsOwnFolderKeepsTheImages)
{
    Create(PROJECT_FEATURE_TOUCH, {240, 320});
    const fs::path themeData = temp.Path() / "Theme" / "ThemeData";
    const std::size_t files = std::distance(fs::directory_iterator(themeData), fs::directory_iterator());
    bench.dialogs.saveAs.push_back({temp.Path(), "Theme"});
    prompter.Answer(PromptAnswer::Yes);

    ASSERT_TRUE(bench.workflow.OnThemeSaveAs());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6027)});
    EXPECT_EQ(std::distance(fs::directory_iterator(themeData), fs::directory_iterator()), files);
    EXPECT_TRUE(bench.workflow.IsProjectOpen());
}

TEST_F(ProjectWorkflowTest, SaveAsKeepsTheAuthorsValuesAndPicturesOverTheSkins)
{
    Create(PROJECT_FEATURE_TOUCH, {240, 400});
    for (ColorStyleRecord& style : bench.canvas.bound.pPallatix3Theme->Style)
        style.color.Assign("0x123456");
    const fs::path icon = temp.Path() / "Theme" / "ThemeData" / "SoftKeyRightIcon.png";
    {
        std::ofstream(icon, std::ios::binary | std::ios::trunc) << "the author's own icon";
    }
    bench.dialogs.saveAs.push_back({temp.Path(), "Copy"});

    ASSERT_TRUE(bench.workflow.OnThemeSaveAs());
    // The skin sets styles 3 to 31; style 21 has no element in the theme file.
    for (int i = 3; i < 32; ++i)
        if (i != 21) {
            EXPECT_EQ(bench.canvas.bound.pPallatix3Theme->Style[i].color, "0x123456") << i;
        }
    EXPECT_EQ(ReadFileBytes(temp.Path() / "Copy" / "ThemeData" / "SoftKeyRightIcon.png"), "the author's own icon");
    CDeviceThemeXml copy;
    copy.SetBaseFolder(temp.Path() / "Copy" / "ThemeData" / "");
    ASSERT_TRUE(copy.Create(PROJECT_FEATURE_TOUCH) && copy.Load("theme.xml"));
    EXPECT_EQ(copy.Pallatix3Record()->Style[10].color, "0x123456");
}

TEST_F(ProjectWorkflowTest, SaveAsNoAsksForAnotherName)
{
    Create(PROJECT_NONTOUCH, {176, 220});
    fs::create_directory(temp.Path() / "Taken");
    bench.dialogs.saveAs.push_back({temp.Path(), "Taken"});
    prompter.Answer(PromptAnswer::No); // then the script's end cancels the second dialog
    EXPECT_FALSE(bench.workflow.OnThemeSaveAs());
    EXPECT_EQ(bench.workflow.Location().projectFile, "Theme.kvproj");
}

TEST_F(ProjectWorkflowTest, OpeningTheOpenProjectThroughTheDialogIsRefused)
{
    Create(PROJECT_NONTOUCH, {240, 400});
    bench.dialogs.files.push_back(ProjectFile());
    EXPECT_FALSE(bench.workflow.OnThemeOpen());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6025)});
    EXPECT_TRUE(bench.workflow.IsProjectOpen());
    // By path it is reloaded.
    EXPECT_TRUE(bench.workflow.OpenProject(ProjectFile()));
    EXPECT_EQ(bench.canvas.binds, 2);
}

TEST_F(ProjectWorkflowTest, ShowcaseTemplateSavesAsANewProject)
{
    const auto model = FindGeneratedModel(PROJECT_ORMO_1X, 240, 400);
    ASSERT_TRUE(model);
    fs::copy(model->showcaseFolder, temp.Path() / "Showcase", fs::copy_options::recursive);
    ASSERT_TRUE(bench.workflow.OpenProject(temp.Path() / "Showcase" / "Default.kvtpl"));
    EXPECT_TRUE(bench.workflow.IsTemplateOpen());

    bench.dialogs.saveAs.push_back({temp.Path(), "Mine"});
    ASSERT_TRUE(bench.workflow.OnThemeSave());
    EXPECT_FALSE(bench.workflow.IsTemplateOpen());
    EXPECT_EQ(bench.workflow.Location().ProjectPath(), ProjectFile("Mine"));
}

} // namespace

namespace {

std::map<fs::path, std::string> FilesBelow(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder)] = ReadFileBytes(entry.path());
    }
    return files;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A damaged or hostile project file: the open is refused with the message, the open project stays
// bound and no file of either project changes.
TEST_F(ProjectWorkflowTest, DamagedOrHostileProjectFilesAreRefused)
{
    struct Hostile {
        const char* what;
        std::function<std::string(const std::string&)> change;
        int message;
    };
    const Hostile cases[] = {
        {"theme file outside the project",
         [](const std::string& t) { return Replaced(t, "<FileName>theme.xml", "<FileName>../../outside.xml"); }, 6091},
        {"theme file in a sub-folder",
         [](const std::string& t) { return Replaced(t, "<FileName>theme.xml", "<FileName>IdleRsrc\\theme.xml"); },
         6091},
        {"absolute theme file",
         [](const std::string& t) { return Replaced(t, "<FileName>theme.xml", "<FileName>/etc/passwd"); }, 6091},
        {"wrong root",
         [](const std::string& t) {
             return Replaced(Replaced(t, "<ThemeProject>", "<Other>"), "</ThemeProject>", "</Other>");
         },
         6002},
        {"truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); }, 6002},
        {"empty", [](const std::string&) { return std::string(); }, 6002},
        {"not XML", [](const std::string&) { return std::string(4096, '\xff'); }, 6002},
    };
    Create(PROJECT_NONTOUCH, {240, 320}, "Open");
    const OpenProjectRecords open = bench.canvas.bound;
    Create(PROJECT_NONTOUCH, {240, 320}, "Victim");
    ASSERT_TRUE(bench.workflow.OpenProject(ProjectFile("Open")));
    const std::string original = ReadFileBytes(ProjectFile("Victim"));
    temp.Write("outside.xml", ReadFileBytes(temp.Path() / "Victim" / "ThemeData" / "theme.xml"));

    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        temp.Write("Victim/Victim.kvproj", c.change(original));
        const auto before = FilesBelow(temp.Path());
        const int binds = bench.canvas.binds;
        prompter.Reset();

        EXPECT_FALSE(bench.workflow.OpenProject(ProjectFile("Victim")));
        EXPECT_THAT(prompter.Texts(), testing::Contains(Message(c.message)));
        if (c.message == 6091) {
            EXPECT_EQ(prompter.Texts().size(), 1u);
        }
        EXPECT_EQ(bench.canvas.binds, binds);
        EXPECT_EQ(bench.workflow.Location().ProjectPath(), ProjectFile("Open"));
        EXPECT_EQ(FilesBelow(temp.Path()), before);
    }
}

TEST_F(ProjectWorkflowTest, HugeCountsAndExternalEntitiesOpenWithoutReadingOutside)
{
    Create(PROJECT_NONTOUCH, {240, 320});
    std::string text = ReadFileBytes(ProjectFile());
    text = Replaced(text, "<MainMenuNum>12</MainMenuNum>", "<MainMenuNum>99999</MainMenuNum>");
    text = Replaced(text, "frame=\"1\"", "frame=\"2147483647\"");
    text = Replaced(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE p [<!ENTITY x SYSTEM \"/etc/hostname\">]>");
    text = Replaced(text, "<Name>Theme</Name>", "<Name>&x;</Name>");
    temp.Write("Theme/Theme.kvproj", text);

    WorkflowBench reopened;
    if (reopened.workflow.OpenProject(ProjectFile())) {
        const std::string outside = ReadFileBytes("/etc/hostname");
        const std::string name = reopened.canvas.bound.pNonTouchProject->ProjectInfo.Name.Str();
        EXPECT_TRUE(outside.empty() || name.find(outside.substr(0, outside.find('\n'))) == std::string::npos) << name;
        EXPECT_EQ(reopened.workflow.TextSlots().Count(), 16);
    }
}

TEST_F(ProjectWorkflowTest, ProjectMadeOnACaseInsensitiveSystemOpens)
{
    Create(PROJECT_NONTOUCH, {240, 320});
    std::string text = ReadFileBytes(ProjectFile());
    temp.Write("Theme/Theme.kvproj", Replaced(text, "<FileName>theme.xml", "<FileName>THEME.XML"));
    WorkflowBench reopened;
    ASSERT_TRUE(reopened.workflow.OpenProject(ProjectFile()));
    EXPECT_EQ(reopened.workflow.ThemeFile(), "theme.xml");
    EXPECT_TRUE(reopened.canvas.bound.pNonTouchTheme);
}

TEST_F(ProjectWorkflowTest, EmptyProjectFilesCannotBeOpenedByPath)
{
    Create(PROJECT_NONTOUCH, {240, 320}, "EmptyProject_1");
    prompter.Reset();
    WorkflowBench other;
    EXPECT_FALSE(other.workflow.OpenProject(ProjectFile("EmptyProject_1")));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6030)});
}

TEST_F(ProjectWorkflowTest, NonTouchKeysAreFilledByPositionIntoAllFourLists)
{
    Create(PROJECT_NONTOUCH, {240, 320});
    NonTouchThemeRecord& theme = *bench.canvas.bound.pNonTouchTheme;
    for (MenuAnimRecord& entry : theme.FocusMenuAnimObj)
        entry.menuid.Clear();
    ASSERT_TRUE(bench.workflow.OnThemeSave());
    WorkflowBench reopened;
    ASSERT_TRUE(reopened.workflow.OpenProject(ProjectFile()));
    const OpenProjectRecords records = reopened.canvas.bound;
    for (int i : {0, 1}) {
        const std::string key(ResourceString(3000 + i));
        EXPECT_EQ(reopened.workflow.TextSlots().Slot(i), key);
        EXPECT_EQ(records.pNonTouchTheme->FocusMenuAnimObj[i].menuid, key);
        EXPECT_EQ(records.pNonTouchTheme->UnfocusMenuAnimObj[i].menuid, key);
        EXPECT_EQ(records.pNonTouchProject->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[i].menuid, key);
        EXPECT_EQ(records.pNonTouchProject->AnimObjectInfo.MenuIconAnimObj.UnfocusMenuAnimObj[i].menuid, key);
    }
    EXPECT_EQ(records.pNonTouchTheme->Version, "1.4.5");
}

TEST_F(ProjectWorkflowTest, UnlistedSkinIsRefusedAndChangesNothing)
{
    Create(PROJECT_FEATURE_TOUCH, {240, 400});
    Pallatix3ProjectRecord& project = *bench.canvas.bound.pPallatix3Project;
    const Pallatix3ThemeRecord before = *bench.canvas.bound.pPallatix3Theme;
    for (const char* name : {"", "../../../Resources", "Sky Blue/../Aqua", "sky blue"}) {
        SCOPED_TRACE(name);
        prompter.Reset();
        project.TargetInfo.ListInfo.StyleSkin.Assign(name);
        EXPECT_EQ(bench.workflow.ApplyProjectSkin(), SkinResult::NotListed);
        EXPECT_EQ(prompter.Texts(), std::vector<std::string> {Message(6032)});
        EXPECT_TRUE(*bench.canvas.bound.pPallatix3Theme == before);
    }
}

TEST_F(ProjectWorkflowTest, SkinCopiesStylesThreeToThirtyOne)
{
    Create(PROJECT_FEATURE_TOUCH, {240, 400});
    Pallatix3ThemeRecord& theme = *bench.canvas.bound.pPallatix3Theme;
    for (ColorStyleRecord& style : theme.Style)
        style.color.Assign("0x123456");
    ASSERT_EQ(bench.workflow.ApplySkinByName("Sky Blue"), SkinResult::Applied);
    CDeviceThemeXml skin;
    skin.SetBaseFolder(GeneratedDataFolder() / "Resources/Handset/Pallatix3.0/240X400/Skin/Sky Blue/");
    ASSERT_TRUE(skin.Create(PROJECT_FEATURE_TOUCH) && skin.Load("Color.xml"));
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        if (i < 3)
            EXPECT_EQ(theme.Style[i].color, "0x123456");
        else
            EXPECT_EQ(theme.Style[i].color, skin.Pallatix3Record()->Style[i].color);
    }
    EXPECT_EQ(bench.canvas.bound.pPallatix3Project->TargetInfo.BackgroundColorInfo.color, theme.Style[22].color);
    EXPECT_FALSE(fs::exists(temp.Path() / "Theme" / "ThemeData" / "Color.xml"));
}

} // namespace
