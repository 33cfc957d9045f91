#include "App/KivApp.h"
#include "Data/DataFolder.h"
#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Frame/KivDoc.h"
#include "Frame/KivThread.h"
#include "Frame/LoadingDialog.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Platform/ShellOpener.h"
#include "Shell/ShellFakes.h"

#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace {

const std::string kNoProject = "A project is not opened. Open a project first.";

struct FakePackaging : IThemePackaging {
    void SetProjectFamily(ProjectType value) override { family = value; }
    void SetScreenClass(int value) override { screenClass = value; }
    void SetOrmoApplicationOffered(bool value) override { ormoOffered = value; }
    void SetProjectFolder(const std::filesystem::path& value) override { folder = value; }
    void SetThemeFileName(const std::string& value) override { themeFileName = value; }
    void DoModal() override { ++runs; }

    std::optional<ProjectType> family;
    int screenClass = -1;
    int ormoOffered = -1;
    std::filesystem::path folder;
    std::string themeFileName;
    int runs = 0;
};

struct FakeThemeCheck : IThemeDataCheck {
    void SetExportBrightness(NonTouchThemeRecord&) override { ++brightnessSettings; }
    bool CheckThemeData(CKivDoc&, std::string& report) override
    {
        ++checks;
        report += problems;
        return !problems.empty();
    }

    std::string problems; // the lines the check appends
    int brightnessSettings = 0;
    int checks = 0;
};

struct FakeTutorial : ITutorialPlayer {
    bool HasWindow() const override { return window; }
    void SetTutorialFolders(const std::filesystem::path& dataFolder) override { folder = dataFolder; }
    bool CreateWindow(QWidget*) override
    {
        ++creations;
        window = createSucceeds;
        return createSucceeds;
    }
    void ShowWindow() override { ++shows; }

    bool window = false;
    bool createSucceeds = true;
    std::filesystem::path folder;
    int creations = 0;
    int shows = 0;
};

struct FakeUpdateCheck : IUpdateCheck {
    void CheckNewVersion(bool silent) override { checks.push_back(silent); }
    std::vector<bool> checks;
};

// Sends the per-user data folder of the desktop to a temporary folder for the life of the object.
class ScopedUserDataHome {
public:
    ScopedUserDataHome() : m_saved(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(m_home.Path().string()));
    }
    ~ScopedUserDataHome() { qputenv("XDG_DATA_HOME", m_saved); }

private:
    TempFolder m_home;
    QByteArray m_saved;
};

class KivDocTest : public ::testing::Test {
protected:
    KivDocTest() { ScopedProfile::Set("Settings/ProgramPath", QString::fromStdString(DataFolder().string())); }
    ~KivDocTest() override
    {
        // The frame holds the document's commands: it goes first, as in the application.
        frame.reset();
        document.reset();
    }

    std::filesystem::path DataFolder() const { return data.Path() / ""; }

    // A frame with the fake view and a document; with parts, fakes of every part.
    CKivDoc& MakeDocument(bool withParts = true)
    {
        frame.reset();
        document.reset();
        view = std::make_unique<FakeView>();
        frame = std::make_unique<CMainFrame>(profile, &log);
        frame->AttachView(*view);
        log.lines.clear(); // the frame's own lines
        DocumentParts parts;
        if (withParts) {
            parts.packaging = std::unique_ptr<IThemePackaging>(packaging = new FakePackaging);
            parts.themeCheck = std::unique_ptr<IThemeDataCheck>(check = new FakeThemeCheck);
            parts.tutorial = std::unique_ptr<ITutorialPlayer>(tutorial = new FakeTutorial);
            parts.updateCheck = std::unique_ptr<IUpdateCheck>(updateCheck = new FakeUpdateCheck);
        }
        document = std::make_unique<CKivDoc>(*frame, &log, std::move(parts));
        return *document;
    }

    // The seven lines of the export-path dump with the given folders and names.
    std::vector<std::string> PathLines(const std::string& folder, const std::string& themeData,
                                       const std::string& projectFile, const std::string& xml,
                                       const std::string& current) const
    {
        return {"Packaging Path Name : " + folder + "\n",
                "\nData Value ::\n",
                "m_strMyProjectFolderName : " + frame->SharedValues().GetMyProjectsPath().string() + "\n",
                "m_strProjectPathName : " + themeData + "\n",
                "m_strProjectFileName : " + projectFile + "\n",
                "m_strXmlFileName : " + xml + "\n",
                "m_strCurrentProjectName : " + current + "\n\n"};
    }

    // A project "Demo" of the type in the data folder's projects folder, loaded into the view's
    // file objects and bound to the document as the view binds it. Both files hold a name "old".
    void OpenDemoProject(ProjectType type, const std::string& platform, int lcdWidth = 240, int lcdHeight = 400)
    {
        projectFolder = data / "MyProjects/Demo" / "";
        const std::filesystem::path themeData = projectFolder / "ThemeData" / "";
        const bool nonTouch = type == PROJECT_NONTOUCH;
        const std::string themeRoot = nonTouch ? "ZorvaneTheme" : "ZorvaneThemePallatix3";
        const std::string projectRoot = nonTouch ? "ThemeProject" : "ThemePallatix3Project";
        data.Write("MyProjects/Demo/ThemeData/theme.xml", "<" + themeRoot + "><Name>old</Name><Lcd width=\"" +
                                                              std::to_string(lcdWidth) + "\" height=\"" +
                                                              std::to_string(lcdHeight) + "\"/></" + themeRoot + ">");
        data.Write("MyProjects/Demo/Demo.kvproj",
                   "<" + projectRoot + "><ProjectInfo><Name>old</Name></ProjectInfo><TargetInfo><Platform>" + platform +
                       "</Platform></TargetInfo></" + projectRoot + ">");
        themeXml = std::make_unique<CDeviceThemeXml>();
        themeXml->SetBaseFolder(themeData);
        ASSERT_TRUE(themeXml->Create(type));
        ASSERT_TRUE(themeXml->Load("theme.xml"));
        projectXml = std::make_unique<CThemeProjectXml>();
        projectXml->SetBaseFolder(projectFolder);
        ASSERT_TRUE(projectXml->Create(type));
        ASSERT_TRUE(projectXml->Load("Demo.kvproj"));

        document->SetProjectFiles(themeXml.get(), projectXml.get());
        document->SetProjectType(type);
        document->SetProjectFolder(projectFolder);
        document->SetProjectPathName(themeData);
        document->SetXmlFileName("theme.xml");
        document->SetProjectFileName("Demo.kvproj");
        document->SetCurrentProjectName("Demo.kvproj");
        document->SetProjectOpen(true);
    }

    std::string ThemeFile() const { return ReadFileBytes(projectFolder / "ThemeData/theme.xml"); }
    std::string ProjectFile() const { return ReadFileBytes(projectFolder / "Demo.kvproj"); }

    ScopedProfile scoped;
    TempFolder data;
    std::filesystem::path projectFolder;
    std::unique_ptr<CDeviceThemeXml> themeXml;
    std::unique_ptr<CThemeProjectXml> projectXml;
    CProfile profile;
    RecordingLog log;
    CScriptedPrompter prompter;
    CScopedPrompter prompts {prompter};
    CRecordingShellOpener opener;
    CScopedShellOpener opens {opener};
    std::unique_ptr<FakeView> view; // its widget belongs to the frame
    FakePackaging* packaging = nullptr;
    FakeThemeCheck* check = nullptr;
    FakeTutorial* tutorial = nullptr;
    FakeUpdateCheck* updateCheck = nullptr;
    std::unique_ptr<CKivDoc> document;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(KivDocTest, TheNewDocumentSetsUpTheDataFolder)
{
    enum class Existing { Nothing, Folder, File };
    TempFolder shipped;
    shipped.Write("Kiv.chm", "help");
    for (const Existing existing : {Existing::Nothing, Existing::Folder, Existing::File}) {
        std::filesystem::remove_all(data / "MyProjects");
        if (existing == Existing::Folder)
            data.Write("MyProjects/kept.txt", "kept");
        if (existing == Existing::File)
            data.Write("MyProjects", "a file");
        CKivDoc& doc = MakeDocument();
        doc.SetShippedDataFolder(shipped.Path());
        EXPECT_TRUE(doc.OnNewDocument());
        // The folder that the profile names is not filled.
        EXPECT_FALSE(std::filesystem::exists(data / "Kiv.chm"));

        const CFrameSharedValues& values = frame->SharedValues();
        EXPECT_EQ(values.GetProgramPath(), DataFolder());
        EXPECT_EQ(values.GetResourcesPath(), data / "Resources" / "");
        EXPECT_EQ(values.GetMyProjectsPath(), data / "MyProjects" / "");
        if (existing == Existing::File) {
            EXPECT_EQ(ReadFileBytes(data / "MyProjects"), "a file");
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(data / "MyProjects"));
        }
        if (existing == Existing::Folder) {
            EXPECT_EQ(ReadFileBytes(data / "MyProjects/kept.txt"), "kept");
        }
        EXPECT_TRUE(prompter.AskedPrompts().empty());
    }
}

TEST_F(KivDocTest, WithoutAProfileFolderThePerUserFolderIsFilledFromTheShippedOne)
{
    QSettings(QStringLiteral("Zorvane"), QStringLiteral("Velunor")).remove(QStringLiteral("Settings/ProgramPath"));
    const ScopedUserDataHome home;
    const std::filesystem::path user = UserDataFolder();
    ASSERT_FALSE(user.empty());
    TempFolder shipped;
    shipped.Write("Resources/Loading/loading00.png", "shipped frame");
    shipped.Write("Kiv.chm", "help");
    std::filesystem::create_directories(user / "Resources/Loading");
    std::ofstream(user / "Resources/Loading/loading00.png") << "the user's frame";
    data.Write("a.kvproj", "<ThemeProject/>");

    CKivDoc& doc = MakeDocument();
    doc.SetShippedDataFolder(shipped.Path());
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(frame->SharedValues().GetProgramPath(), user);
    EXPECT_EQ(ReadFileBytes(user / "Kiv.chm"), "help");
    EXPECT_EQ(ReadFileBytes(user / "Resources/Loading/loading00.png"), "the user's frame");
    EXPECT_TRUE(std::filesystem::is_directory(user / "MyProjects"));
    EXPECT_TRUE(prompter.AskedPrompts().empty());

    // Once per run: an open later on copies nothing again.
    std::filesystem::remove(user / "Kiv.chm");
    EXPECT_TRUE(doc.OnOpenDocument((data / "a.kvproj").string()));
    EXPECT_FALSE(std::filesystem::exists(user / "Kiv.chm"));

    // A shipped folder that is not there: the user is told, the program goes on with its folder.
    CKivDoc& broken = MakeDocument();
    broken.SetShippedDataFolder(shipped / "gone");
    EXPECT_TRUE(broken.OnNewDocument());
    ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
    const std::string told = prompter.AskedPrompts()[0].text;
    EXPECT_NE(told.find((shipped / "gone").string()), std::string::npos);
    EXPECT_EQ(prompter.AskedPrompts()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(log.lines, std::vector<std::string> {"Error: " + told + " (File:KivDoc)"});
    EXPECT_EQ(frame->SharedValues().GetProgramPath(), user);
}

TEST_F(KivDocTest, WithoutAnyDataTheUserIsToldOnceWhereTheDataFolderIs)
{
    QSettings(QStringLiteral("Zorvane"), QStringLiteral("Velunor")).remove(QStringLiteral("Settings/ProgramPath"));
    const ScopedUserDataHome home;
    const std::filesystem::path user = UserDataFolder();
    TempFolder emptyShipped;
    struct Case {
        bool shipped;  // a shipped folder exists, but holds nothing
        bool userData; // the per-user folder already holds the data
        bool told;
    };
    const Case cases[] = {{false, false, true}, {true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(user);
        if (c.userData)
            std::filesystem::create_directories(user / "Resources");
        prompter.Reset();
        log.lines.clear();
        CKivDoc& doc = MakeDocument();
        doc.SetShippedDataFolder(c.shipped ? std::optional<std::filesystem::path>(emptyShipped.Path()) : std::nullopt);
        EXPECT_TRUE(doc.OnNewDocument());
        EXPECT_TRUE(doc.OnNewDocument()); // once per run, not once per new document
        ASSERT_EQ(prompter.AskedPrompts().size(), c.told ? 1u : 0u) << c.shipped << c.userData;
        if (!c.told)
            continue;
        const std::string told = prompter.AskedPrompts()[0].text;
        EXPECT_NE(told.find("data is missing"), std::string::npos);
        EXPECT_NE(told.find(user.string()), std::string::npos);
        EXPECT_EQ(prompter.AskedPrompts()[0].icon, PromptIcon::Warning);
        EXPECT_EQ(log.lines, std::vector<std::string> {"Error: " + told + " (File:KivDoc)"});
    }
}

TEST_F(KivDocTest, OnlyProjectFilesThatCanBeOpenedReachTheView)
{
    data.Write("p/a.kvproj", "<ThemeProject/>");
    data.Write("p/a.kvtpl", "<ThemeProject/>");
    data.Write("p/a.kvproj.png", "png");
    std::filesystem::create_directories(data / "p/folder.kvproj");
    ASSERT_EQ(::mkfifo((data / "p/fifo.kvproj").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", data / "p/zero.kvproj");
    const std::string notFound = "Can not find project file.\n\n";
    const std::string cannotOpen = "Can not open project.\n\n";
    struct Case {
        std::string path;
        std::string message; // before the path; empty: accepted
    };
    const Case cases[] = {
        {(data / "p/a.kvproj").string(), ""},
        {(data / "p/a.kvtpl").string(), cannotOpen},
        {(data / "p/a.kvproj.png").string(), cannotOpen},
        {(data / "p/missing.kvproj").string(), notFound},
        {(data / "p/folder.kvproj").string(), cannotOpen},
        // Neither blocks: a pipe and a device are refused without being read.
        {(data / "p/fifo.kvproj").string(), cannotOpen},
        {(data / "p/zero.kvproj").string(), cannotOpen},
        {"/dev/zero", cannotOpen},
    };
    CKivDoc& doc = MakeDocument();
    bool shellFlagWhileOpening = false;
    view->whileOpening = [&] { shellFlagWhileOpening = doc.IsOpenedByShell(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        view->openedProjects.clear();
        prompter.Reset();
        const bool accepted = c.message.empty();
        EXPECT_EQ(doc.OnOpenDocument(c.path), accepted);
        EXPECT_EQ(view->openedProjects, accepted ? std::vector<std::string> {c.path} : std::vector<std::string> {});
        EXPECT_EQ(prompter.Texts(),
                  accepted ? std::vector<std::string> {} : std::vector<std::string> {c.message + c.path});
    }
    // The view's answer is the open's: a project it could not open is not reported as opened.
    view->openSucceeds = false;
    EXPECT_FALSE(doc.OnOpenDocument(cases[0].path));
    EXPECT_TRUE(shellFlagWhileOpening);
    EXPECT_FALSE(doc.IsOpenedByShell());
    EXPECT_EQ(frame->SharedValues().GetProgramPath(), DataFolder());
}

TEST_F(KivDocTest, TheCommandLineAndDroppedProjectsReachTheViewsOpen)
{
    data.Write("a.kvproj", "<ThemeProject/>");
    data.Write("b.kvproj", "<ThemeProject/>");
    data.Write("c.png", "png");
    TempFolder locks;
    std::vector<std::unique_ptr<FakeView>> views; // their widgets belong to the frames
    CDocumentTemplate documentTemplate;
    documentTemplate.createDocument = [this](CMainFrame& madeFrame) {
        return std::make_unique<CKivDoc>(madeFrame, &log);
    };
    documentTemplate.createView = [&views](CMainFrame&, IFrameDocument&) {
        views.push_back(std::make_unique<FakeView>());
        return views.back().get();
    };

    {
        CKivApp app(documentTemplate, &log, locks.Path().string());
        ASSERT_TRUE(app.InitInstance({"velunor", QString::fromStdString((data / "a.kvproj").string())}));
        FakeView& started = *views.back();
        EXPECT_EQ(started.openedProjects, std::vector<std::string> {(data / "a.kvproj").string()});
        EXPECT_EQ(started.intros, 0);

        emit app.MainFrame()->FileDropped(QString::fromStdString((data / "b.kvproj").string()));
        emit app.MainFrame()->FileDropped(QString::fromStdString((data / "c.png").string()));
        EXPECT_EQ(started.openedProjects,
                  (std::vector<std::string> {(data / "a.kvproj").string(), (data / "b.kvproj").string()}));
        EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Can not open project.\n\n" + (data / "c.png").string()})
            << "a dropped file that is no project is named";
        prompter.Reset();
    }
    // A file that is no project is named in a message, and the designer starts without it.
    CKivApp refused(documentTemplate, &log, locks.Path().string());
    ASSERT_TRUE(refused.InitInstance({"velunor", QString::fromStdString((data / "c.png").string())}));
    EXPECT_TRUE(refused.MainFrame()->isVisible());
    EXPECT_TRUE(views.back()->openedProjects.empty());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Can not open project.\n\n" + (data / "c.png").string()});
}

TEST_F(KivDocTest, CommandsAreEnabledByTheirPartsAndTheOpenProject)
{
    struct Case {
        int id;
        bool withoutParts; // enabled: no parts, no project
        bool noProject;    // enabled: every part, no project
        bool project;      // enabled: every part, a project open
    };
    const Case cases[] = {
        {ID_THEME_EXPORT, false, false, true},    {ID_HELP_CONTENTS, true, true, true},
        {ID_HELP_SEARCH, true, true, true},       {ID_HELP_CONTENTS_INDEX, true, true, true},
        {ID_HELP_USER_GUIDE, true, true, true},   {ID_HELP_TUTORIAL, false, true, true},
        {ID_CHECK_UPDATE, false, true, true},     {ID_CONNECT_HOME, true, true, true},
        {ID_UPDATE_AUTO_CHECK, true, true, true}, {ID_UPDATE_MANUAL_CHECK, true, true, true},
    };
    CKivDoc& bare = MakeDocument(false);
    for (const auto& c : cases)
        EXPECT_EQ(frame->Commands().IsEnabled(c.id), c.withoutParts) << c.id;
    (void)bare;

    CKivDoc& doc = MakeDocument();
    for (const auto& c : cases)
        EXPECT_EQ(frame->Commands().IsEnabled(c.id), c.noProject) << c.id;
    doc.SetProjectOpen(true);
    for (const auto& c : cases)
        EXPECT_EQ(frame->Commands().IsEnabled(c.id), c.project) << c.id;

    // A disabled Export does not run; run directly, it answers that no project is open.
    doc.SetProjectOpen(false);
    EXPECT_FALSE(frame->Commands().Execute(ID_THEME_EXPORT));
    EXPECT_TRUE(prompter.AskedPrompts().empty());
    doc.OnThemeExport();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {kNoProject});
    std::vector<std::string> expected {"process: Export Theme Start.", "Error: " + kNoProject + " (File:KivDoc)"};
    const auto paths = PathLines("", "", "", "", "");
    expected.insert(expected.end(), paths.begin(), paths.end());
    EXPECT_EQ(log.lines, expected);
    EXPECT_GT(log.sourceLines.back(), 0);
    EXPECT_EQ(check->checks, 0);
    EXPECT_EQ(packaging->runs, 0);
}

TEST_F(KivDocTest, TheUpdateChoiceIsStoredAndChecked)
{
    MakeDocument();
    CCommandRegistry& commands = frame->Commands();
    EXPECT_FALSE(commands.IsChecked(ID_UPDATE_AUTO_CHECK));
    EXPECT_TRUE(commands.IsChecked(ID_UPDATE_MANUAL_CHECK));
    EXPECT_TRUE(commands.Execute(ID_UPDATE_AUTO_CHECK));
    EXPECT_EQ(profile.AutoCheckUpdate(), 1);
    EXPECT_TRUE(commands.IsChecked(ID_UPDATE_AUTO_CHECK));
    EXPECT_FALSE(commands.IsChecked(ID_UPDATE_MANUAL_CHECK));
    EXPECT_TRUE(commands.Execute(ID_UPDATE_MANUAL_CHECK));
    EXPECT_EQ(profile.AutoCheckUpdate(), 0);
    EXPECT_TRUE(commands.IsChecked(ID_UPDATE_MANUAL_CHECK));

    EXPECT_TRUE(commands.Execute(ID_CHECK_UPDATE));
    EXPECT_EQ(updateCheck->checks, std::vector<bool> {false});
}

TEST_F(KivDocTest, HelpOpensItsFileOfTheDataFolder)
{
    struct Case {
        int id;
        const char* file;
        bool present;
        bool opens;
        bool failsLater;     // the opener started but found no program for the file
        const char* message; // null: none
    };
    const char* noBrowser = "Please, install a web browser to read the help.";
    const char* noReader = "Please, install pdf file reader.";
    const Case cases[] = {
        {ID_HELP_CONTENTS, "Velunor_User_Guide.html", true, true, false, nullptr},
        {ID_HELP_SEARCH, "Velunor_User_Guide.html", true, true, false, nullptr},
        {ID_HELP_CONTENTS_INDEX, "Velunor_User_Guide.html", true, true, false, nullptr},
        {ID_HELP_CONTENTS, "Velunor_User_Guide.html", false, true, false, "Can't open Help file(.html)."},
        {ID_HELP_CONTENTS, "Velunor_User_Guide.html", true, false, false, noBrowser},
        {ID_HELP_CONTENTS, "Velunor_User_Guide.html", true, true, true, noBrowser},
        {ID_HELP_USER_GUIDE, "Velunor_Quick_Start_Guide.pdf", true, true, false, nullptr},
        {ID_HELP_USER_GUIDE, "Velunor_Quick_Start_Guide.pdf", false, true, false,
         "Can't open Quick Start Guide file(.pdf)."},
        {ID_HELP_USER_GUIDE, "Velunor_Quick_Start_Guide.pdf", true, false, false, noReader},
        {ID_HELP_USER_GUIDE, "Velunor_Quick_Start_Guide.pdf", true, true, true, noReader},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(data / c.file);
        if (c.present)
            data.Write(c.file, "help");
        CRecordingShellOpener recording(c.opens, c.failsLater);
        CScopedShellOpener use(recording);
        prompter.Reset();
        CKivDoc& doc = MakeDocument();
        doc.OnNewDocument();
        EXPECT_TRUE(frame->Commands().Execute(c.id));
        EXPECT_EQ(recording.Opened(),
                  c.present ? std::vector<std::string> {(data / c.file).string()} : std::vector<std::string> {})
            << c.id << c.present << c.opens;
        // The message names the file it could not open.
        const std::vector<std::string> told =
            c.message ? std::vector<std::string> {c.message + ("\n" + (data / c.file).string())}
                      : std::vector<std::string> {};
        EXPECT_EQ(prompter.Texts(), told) << c.id << c.present << c.opens;
    }
}

TEST_F(KivDocTest, ConnectHomeOpensTheDeveloperSite)
{
    for (const bool opens : {true, false}) {
        CRecordingShellOpener recording(opens);
        CScopedShellOpener use(recording);
        prompter.Reset();
        MakeDocument();
        EXPECT_TRUE(frame->Commands().Execute(ID_CONNECT_HOME));
        EXPECT_EQ(recording.Opened(), std::vector<std::string> {"http://developer.zorvane.example/"});
        EXPECT_EQ(prompter.Texts(),
                  opens ? std::vector<std::string> {} : std::vector<std::string> {"Failed to connect to homepage!"});
    }
}

TEST_F(KivDocTest, TheTutorialWindowIsMadeOnce)
{
    CKivDoc& doc = MakeDocument();
    doc.OnNewDocument();
    doc.OnHelpTutorial();
    doc.OnHelpTutorial();
    EXPECT_EQ(tutorial->creations, 1);
    EXPECT_EQ(tutorial->shows, 1);
    EXPECT_EQ(tutorial->folder, DataFolder());

    // A player that cannot be made says so and shows nothing.
    tutorial->window = false;
    tutorial->createSucceeds = false;
    doc.OnHelpTutorial();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Not install FlashPlayer"});
    EXPECT_EQ(tutorial->shows, 1);
}

TEST_F(KivDocTest, EveryBusyStartHasItsStop)
{
    CKivDoc& doc = MakeDocument();
    for (int round = 0; round < 2; ++round) {
        doc.StartBusyThread();
        ASSERT_TRUE(doc.IsBusy());
        ASSERT_NE(doc.BusyThread(), nullptr);
        EXPECT_EQ(doc.BusyThread()->m_bRunning, 1);
        EXPECT_EQ(doc.BusyThread()->m_nKind, 0);
        ASSERT_NE(doc.BusyThread()->Dialog(), nullptr);
        EXPECT_TRUE(doc.BusyThread()->Dialog()->isVisible());
        doc.StartBusyThread(); // one indicator at a time
        EXPECT_NE(doc.BusyThread()->Dialog(), nullptr);

        doc.StopBusyThread();
        EXPECT_FALSE(doc.IsBusy());
        EXPECT_EQ(doc.BusyThread(), nullptr);
        doc.StopBusyThread(); // nothing runs: nothing happens
        EXPECT_FALSE(doc.IsBusy());
    }
}

TEST_F(KivDocTest, SetsThePlatformIndexOfACode)
{
    CKivDoc& doc = MakeDocument();
    EXPECT_EQ(doc.GetPlatformIndex(), 4);
    const std::pair<const char*, int> cases[] = {
        {"KEL1", 0}, {"KEL2", 1}, {"KEL3", 2}, {"KEL4", 4}, {"TBD", 4}, {"kel1", 4},
    };
    for (const auto& [code, index] : cases) {
        doc.SetPlatformIndex(code);
        EXPECT_EQ(doc.GetPlatformIndex(), index) << code;
    }
}

TEST_F(KivDocTest, LogsAnErrorWithItsModuleAndLine)
{
    CKivDoc& doc = MakeDocument();
    doc.LogError(6003, 321);
    EXPECT_EQ(log.lines, std::vector<std::string> {"Error: Can't publish Showcase project. (File:KivDoc)"});
    EXPECT_EQ(log.sourceLines, std::vector<int> {321});
}

TEST_F(KivDocTest, ExportSavesTheProjectAndSetsTheDialogUpForItsFamily)
{
    struct Case {
        ProjectType type;
        const char* platform;
        int lcdWidth;
        int lcdHeight;
        bool icons;      // main-menu icon and launch image named
        bool manifest;   // manifest named
        int screenClass; // -1: not set
        int ormoOffered; // -1: not set
    };
    const Case cases[] = {
        {PROJECT_NONTOUCH, "TOV1", 128, 160, false, false, -1, -1},
        {PROJECT_FEATURE_TOUCH, "KEL3", 240, 400, true, true, 3, 0},
        {PROJECT_ORMO_1X, "KEL1", 240, 320, true, true, 2, 1},
        {PROJECT_ORMO_1X, "KEL2", 320, 480, true, false, 4, 0},
        {PROJECT_ORMO_2X, "KEL4", 480, 800, false, true, 5, 1},
        {PROJECT_ORMO_2X, "KEL4", 320, 480, true, false, 4, 0},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(ToInt(c.type)) + c.platform + std::to_string(c.lcdWidth);
        CKivDoc& doc = MakeDocument();
        OpenDemoProject(c.type, c.platform, c.lcdWidth, c.lcdHeight);
        OrmoExportInfoRecord* ormo = nullptr;
        if (c.type == PROJECT_NONTOUCH) {
            doc.NonTouchTheme()->Name.Assign("saved");
            doc.NonTouchProject()->ProjectInfo.Name.Assign("saved");
        } else if (c.type < PROJECT_ORMO_2X) {
            doc.Pallatix3Theme()->Name.Assign("saved");
            doc.Pallatix3Project()->ProjectInfo.Name.Assign("saved");
            ormo = &doc.Pallatix3Project()->ORMOExportInfo;
        } else {
            doc.Pallatix4Theme()->Name.Assign("saved");
            doc.Pallatix4Project()->ProjectInfo.Name.Assign("saved");
            ormo = &doc.Pallatix4Project()->ORMOExportInfo;
        }
        if (ormo && c.icons) {
            ormo->MainmenuIcon.src.Assign("icon.png");
            ormo->LaunchImage.src.Assign("launch.png");
        }
        if (ormo && c.manifest)
            ormo->manifest.Assign("manifest.xml");

        EXPECT_TRUE(frame->Commands().Execute(ID_THEME_EXPORT)) << label;
        EXPECT_EQ(packaging->runs, 1) << label;
        EXPECT_EQ(packaging->family, c.type) << label;
        EXPECT_EQ(packaging->screenClass, c.screenClass) << label;
        EXPECT_EQ(packaging->ormoOffered, c.ormoOffered) << label;
        EXPECT_EQ(packaging->folder, projectFolder) << label;
        EXPECT_EQ(packaging->themeFileName, "Demo.kvproj") << label;
        EXPECT_NE(ThemeFile().find("<Name>saved</Name>"), std::string::npos) << label;
        EXPECT_NE(ProjectFile().find("<Name>saved</Name>"), std::string::npos) << label;
        EXPECT_EQ(check->checks, 1) << label;
        EXPECT_EQ(check->brightnessSettings, c.type == PROJECT_NONTOUCH ? 1 : 0) << label;
        EXPECT_EQ(log.lines, (std::vector<std::string> {"process: Export Theme Start.", "process: Export Theme End."}))
            << label;
        EXPECT_TRUE(prompter.AskedPrompts().empty()) << label;
    }
}

TEST_F(KivDocTest, ExportIsRefusedWithoutSavingAnything)
{
    const std::string head = "  Please check your theme data." + std::string(23, ' ') + "\n";
    struct Case {
        const char* problems; // the check's report lines
        bool templateOpen;
        const char* themeFile;
        std::string message;
    };
    const Case cases[] = {
        {" -> Base Image\n", false, "theme.xml", head + " -> Base Image\n"},
        {" -> Base Image\n", true, "theme.xml", head + " -> Base Image\n"},
        {"", true, "theme.xml", "Can't publish Showcase project."},
        // A theme file that cannot be written: the export would read older files.
        {"", false, "missing/theme.xml", "Packaging fail."},
    };
    for (const auto& c : cases) {
        prompter.Reset();
        CKivDoc& doc = MakeDocument();
        OpenDemoProject(PROJECT_NONTOUCH, "TOV1");
        check->problems = c.problems;
        doc.SetTemplateOpen(c.templateOpen);
        doc.SetXmlFileName(c.themeFile);
        doc.NonTouchTheme()->Name.Assign("saved");
        doc.NonTouchProject()->ProjectInfo.Name.Assign("saved");

        doc.OnThemeExport();
        EXPECT_EQ(prompter.Texts(), std::vector<std::string> {c.message});
        std::vector<std::string> expected {"process: Export Theme Start.", "Error: " + c.message + " (File:KivDoc)"};
        const auto paths = PathLines(projectFolder.string(), (projectFolder / "ThemeData" / "").string(), "Demo.kvproj",
                                     c.themeFile, "Demo.kvproj");
        expected.insert(expected.end(), paths.begin(), paths.end());
        EXPECT_EQ(log.lines, expected) << c.message;
        EXPECT_EQ(packaging->runs, 0);
        EXPECT_EQ(packaging->folder, projectFolder);
        EXPECT_EQ(packaging->themeFileName, "Demo.kvproj");
        // The brightness of a feature-phone theme is set before the check, whatever it finds.
        EXPECT_EQ(check->brightnessSettings, 1);
        EXPECT_EQ(ThemeFile().find("saved"), std::string::npos);
        EXPECT_EQ(ProjectFile().find("saved"), std::string::npos);
    }
}

TEST_F(KivDocTest, ExportSaysWhyTheProjectCouldNotBeSaved)
{
    CKivDoc& doc = MakeDocument();
    OpenDemoProject(PROJECT_NONTOUCH, "TOV1");
    std::filesystem::permissions(projectFolder / "Demo.kvproj", std::filesystem::perms::owner_read);
    doc.NonTouchProject()->ProjectInfo.Name.Assign("saved");

    doc.OnThemeExport();
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string> {"Packaging fail.\n\n\"Demo.kvproj\": the file is read-only."});
    EXPECT_EQ(ProjectFile().find("saved"), std::string::npos);
    EXPECT_EQ(packaging->runs, 0);
}
