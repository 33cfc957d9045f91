#include "KivView.h"
#include "MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Support/TempFolder.h"
#include "WorkflowFakes.h"
#include "WorkflowShell.h"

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
    for (int type : {0, 1, 3}) {
        SCOPED_TRACE(type);
        WorkflowBench creator;
        const std::string name = "Theme" + std::to_string(type);
        ASSERT_TRUE(creator.CreateProject(type, 240, 400, temp.Path(), name));
        const fs::path file = temp.Path() / name / (name + ".kvproj");

        view->OpenProject(file.string());
        EXPECT_TRUE(view->IsProjectOpen());
        EXPECT_EQ(view->ProjectType(), type);
        EXPECT_EQ(frame.windowTitle(), QString::fromStdString(name + ".kvproj - Velunor"));
        view->SetModified(true);
        EXPECT_TRUE(view->SaveProject());
        EXPECT_FALSE(view->IsModified());
    }
    EXPECT_TRUE(prompter.AskedPrompts().empty());
}

TEST_F(WorkflowShellTest, CommandsAreRegisteredAndNewWaitsForItsDialog)
{
    for (int id : {ID_THEME_NEW, ID_THEME_OPEN, ID_THEME_SAVE, ID_THEME_SAVE_AS})
        EXPECT_TRUE(frame.Commands().Contains(id)) << id;
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_THEME_NEW));
    shell->SetNewProjectDialog([](int, const fs::path&) { return std::optional<NewProjectChoice>(); });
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

} // namespace
