#include "App/WorkflowShell.h"
#include "Canvas/KivView.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Shell/ShellFakes.h"
#include "Support/TempFolder.h"
#include "WorkflowFakes.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class WorkflowShellTest : public ::testing::Test {
protected:
    WorkflowShellTest()
    {
        frame.SharedValues().SetProgramPath(GeneratedDataFolder());
        view = new CKivView(frame, {});
        frame.AttachView(*view);
        shell = std::make_unique<CWorkflowShell>(frame, *view, nullptr, nullptr);
    }
    ~WorkflowShellTest() override { shell.reset(); }

    ScopedProfile scopedProfile;
    TempFolder temp;
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
    CProfile profile;
    CMainFrame frame {profile, nullptr};
    CKivView* view = nullptr;
    std::unique_ptr<CWorkflowShell> shell;
};

TEST_F(WorkflowShellTest, TheViewsOpenAndSaveGoThroughTheWorkflow)
{
    for (ProjectType type : {PROJECT_NONTOUCH, PROJECT_FEATURE_TOUCH, PROJECT_ORMO_2X}) {
        SCOPED_TRACE(ToInt(type));
        WorkflowBench creator;
        const std::string name = "Theme" + std::to_string(ToInt(type));
        ASSERT_TRUE(creator.CreateProject(type, 240, 400, temp.Path(), name));
        const fs::path file = temp.Path() / name / (name + ".kvproj");

        EXPECT_TRUE(view->OpenProject(file.string()));
        EXPECT_TRUE(view->IsProjectOpen());
        EXPECT_EQ(view->ProjectType(), type);
        EXPECT_EQ(frame.windowTitle(), QString::fromStdString(name + ".kvproj[*] - Velunor"));
        EXPECT_FALSE(frame.isWindowModified());
        // Any edit marks the title, a save clears the mark.
        ASSERT_TRUE(view->Edit("Change Property", [](CProjectModel::EditScope&) { return true; }));
        EXPECT_TRUE(frame.isWindowModified());
        EXPECT_TRUE(view->SaveProject());
        EXPECT_FALSE(view->IsModified());
        EXPECT_FALSE(frame.isWindowModified());
    }
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}

TEST_F(WorkflowShellTest, CommandsAreRegisteredAndNewWaitsForItsDialog)
{
    for (int id : {ID_THEME_NEW, ID_THEME_OPEN, ID_THEME_SAVE, ID_THEME_SAVE_AS})
        EXPECT_TRUE(frame.Commands().Contains(id)) << id;
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_THEME_NEW));
    shell->SetNewProjectDialog([](const NewProjectChoice&) { return std::optional<NewProjectChoice>(); });
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_THEME_NEW));
    // Save without a project says so.
    EXPECT_TRUE(frame.Commands().Execute(ID_THEME_SAVE));
    EXPECT_EQ(prompter.Texts().size(), 1u);
}

TEST_F(WorkflowShellTest, OpenDialogFilterListsTheThreeKinds)
{
    EXPECT_EQ(OpenDialogFilter(),
              "Theme files (*.kvproj);;Showcase files (*.kvtpl);;Supported Files (*.kvproj;*.kvtpl)");
}

TEST_F(WorkflowShellTest, DiscardingChangesPutsBackTheSavedSkin)
{
    WorkflowBench creator;
    ASSERT_TRUE(creator.CreateProject(PROJECT_ORMO_1X, 240, 400, temp.Path(), "Skinned"));
    ASSERT_TRUE(view->OpenProject((temp.Path() / "Skinned" / "Skinned.kvproj").string()));
    Pallatix3ThemeRecord& theme = *shell->Workflow().Records().pPallatix3Theme;
    const ColorStyleRecord saved = theme.Style[5];
    theme.Style[5].color.Assign("0xABCDEF");
    view->RestoreProjectSkin();
    EXPECT_EQ(theme.Style[5], saved);
}

TEST(WorkflowLogTest, FailedOpenWritesTheErrorAndTheDump)
{
    ScopedProfile scopedProfile;
    TempFolder temp;
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    RecordingLog log;
    FakeCanvas canvas;
    ScriptedDialogs dialogs;
    CFrameSharedValues shared;
    CProjectWorkflow workflow(canvas, dialogs, shared, temp.Path(), nullptr, &log);
    const fs::path file = temp.Write("Bad/Bad.kvproj", "<ThemeProject>");

    EXPECT_FALSE(workflow.OpenProject(file));
    ASSERT_EQ(log.lines.size(), 8u);
    EXPECT_EQ(log.lines[0].rfind("Error: It is not support file.", 0), 0u) << log.lines[0];
    EXPECT_EQ(log.lines[1], "Open Type : File Select\n");
    EXPECT_EQ(log.lines[3], "strFileFullPath : " + file.string() + "\n\n");
    EXPECT_EQ(log.lines[7], "Settings->ProgramPath : \n");
}

} // namespace
