#include "App/KivApp.h"
#include "Frame/AboutDlg.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Platform/SingleInstance.h"
#include "Platform/Version.h"
#include "Shell/ShellFakes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class KivAppTest : public ::testing::Test {
protected:
    // An application whose template makes a FakeDocument and a FakeView.
    std::unique_ptr<CKivApp> MakeApp()
    {
        CDocumentTemplate documentTemplate;
        documentTemplate.createDocument = [this](CMainFrame&) {
            auto made = std::make_unique<FakeDocument>();
            document = made.get();
            return made;
        };
        documentTemplate.createView = [this](CMainFrame&, IFrameDocument&) {
            view = new FakeView;
            views.emplace_back(view);
            return view;
        };
        return std::make_unique<CKivApp>(documentTemplate, nullptr, locks.Path().string());
    }

    ScopedProfile scoped;
    TempFolder locks;
    CScriptedPrompter prompter;
    CScopedPrompter prompts {prompter};
    FakeDocument* document = nullptr;
    FakeView* view = nullptr;
    std::vector<std::unique_ptr<FakeView>> views; // their widgets belong to the frames
};

} // namespace

TEST_F(KivAppTest, ASecondCopyEndsWithItsMessageAndNoWindow)
{
    CSingleInstance first("Velunor", locks.Path().string());
    ASSERT_TRUE(first.Acquire());
    auto app = MakeApp();
    EXPECT_FALSE(app->InitInstance({"velunor"}));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Programming is running."});
    EXPECT_EQ(app->MainFrame(), nullptr);
    EXPECT_EQ(CKivApp::Instance(), app.get());
}

TEST_F(KivAppTest, StartUpShowsTheIntroOrRunsTheUpdateCheck)
{
    struct Case {
        int createIntro; // -1: not stored
        int show;        // -1: not stored
        bool file;
        int intros;
        int checks;
    };
    const Case cases[] = {
        {-1, -1, false, 1, 0}, {0, 0, false, 1, 0}, {1, 0, false, 0, 1},
        {1, 1, false, 1, 0},   {0, 0, true, 0, 0},  {1, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        ScopedProfile fresh;
        if (c.createIntro >= 0)
            ScopedProfile::Set("Intro/CreateIntro", c.createIntro);
        if (c.show >= 0)
            ScopedProfile::Set("Intro/Show", c.show);
        auto app = MakeApp();
        QStringList arguments {"velunor"};
        if (c.file)
            arguments << "/projects/a.kvproj";
        ASSERT_TRUE(app->InitInstance(arguments));
        EXPECT_TRUE(app->MainFrame()->isVisible());
        EXPECT_EQ(app->MainFrame()->ActiveView(), view);
        EXPECT_EQ(view->startupsEnded, 1);
        EXPECT_EQ(view->intros, c.intros) << c.createIntro << c.show << c.file;
        EXPECT_EQ(view->versionChecks, c.checks) << c.createIntro << c.show << c.file;
        EXPECT_EQ(document->newDocuments, c.file ? 0 : 1);
        EXPECT_TRUE(app->MainFrame()->acceptDrops());
    }
}

TEST_F(KivAppTest, TheCommandLineFileGoesToTheDocumentAndTheRecentFiles)
{
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({"velunor", "-nologo", "/projects/a.kvproj"}));
    EXPECT_EQ(document->opened, std::vector<std::string> {"/projects/a.kvproj"});
    EXPECT_EQ(CProfile().RecentFiles(), std::vector<std::string> {"/projects/a.kvproj"});
    app.reset();

    // A file the document does not open leaves the designer running as started without one, and
    // the recent files as they were.
    auto refused = MakeApp();
    ASSERT_TRUE(refused->InitInstance({"velunor", "/projects/refused.kvproj"}));
    EXPECT_TRUE(refused->MainFrame()->isVisible());
    EXPECT_EQ(document->newDocuments, 1);
    EXPECT_EQ(view->intros, 1);
    EXPECT_EQ(CProfile().RecentFiles(), std::vector<std::string> {"/projects/a.kvproj"});
}

TEST_F(KivAppTest, RecentFilesAndDropsOpenThroughTheDocument)
{
    CProfile profile;
    profile.AddRecentFile("/p/refused.kvproj");
    profile.AddRecentFile("/p/b.kvproj");
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({"velunor"}));
    CCommandRegistry& commands = app->MainFrame()->Commands();

    // One that does not open keeps its place (the document told the user why).
    EXPECT_TRUE(commands.Execute(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(profile.RecentFiles(), (std::vector<std::string> {"/p/b.kvproj", "/p/refused.kvproj"}));
    EXPECT_TRUE(commands.Execute(ID_FILE_MRU_FILE1));
    EXPECT_EQ(document->opened, (std::vector<std::string> {"/p/refused.kvproj", "/p/b.kvproj"}));

    emit app->MainFrame()->FileDropped("/drop/c.kvproj");
    emit app->MainFrame()->FileDropped("/drop/picture.png");
    EXPECT_EQ(profile.RecentFiles(), (std::vector<std::string> {"/drop/c.kvproj", "/p/b.kvproj", "/p/refused.kvproj"}));
}

TEST_F(KivAppTest, WithoutADocumentTheWindowStillStarts)
{
    CKivApp app({}, nullptr, locks.Path().string());
    ASSERT_TRUE(app.InitInstance({"velunor"}));
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_FALSE(app.MainFrame()->Commands().IsEnabled(ID_FILE_MRU_FILE1));
    EXPECT_FALSE(app.OpenDocumentFile("/p/a.kvproj"));
}

TEST_F(KivAppTest, TheAboutBoxShowsTheVersionWithItsBuild)
{
    CAboutDlg about;
    EXPECT_EQ(about.VersionText(), QStringLiteral("%1.%2.%3 (Build %4)")
                                       .arg(kVersionMajor)
                                       .arg(kVersionMinor)
                                       .arg(kVersionPatch)
                                       .arg(kBuildNumber));
}
