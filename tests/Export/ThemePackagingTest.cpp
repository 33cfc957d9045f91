#include "Data/PallatixThemeRecords.h"
#include "Export/ThemePackaging.h"
#include "ExportFixture.h"
#include "Platform/Prompter.h"
#include "Platform/ShellOpener.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// Screenshots of the dialog are written to this folder when it is set (run under Xvfb).
const char* ScreenshotFolder()
{
    return std::getenv("VELUNOR_EXPORT_SCREENSHOTS");
}

void Screenshot(QWidget& widget, const char* name)
{
    if (const char* folder = ScreenshotFolder()) {
        QApplication::processEvents();
        widget.grab().save(QString::fromUtf8(folder) + "/" + name);
    }
}

ExportDialogSetup SetupOf(CShowcaseProject& project)
{
    ExportDialogSetup setup;
    setup.context = project.Context();
    setup.context.encodeThreads = 1;
    setup.projectFileName = "MyTheme.kvproj";
    setup.ormoOffered = true;
    return setup;
}

// Serves the dialog as its timer would, until the export ends (a hang is caught by the test
// runner's time-out).
void RunUntilEnded(CThemePackaging& dialog, bool screenshotMidway = false)
{
    bool shot = false;
    while (dialog.IsExporting()) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        dialog.ShowNextProgress();
        if (screenshotMidway && !shot && dialog.Display().Rows().size() >= 6) {
            Screenshot(dialog, "export-dialog-during.png");
            shot = true;
        }
    }
}

TEST(ThemePackagingTest, ExportRunsToTheEndLineAndEnablesOk)
{
    CShowcaseProject project("Pallatix3.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    CThemePackaging dialog;
    dialog.Setup(SetupOf(project));
    EXPECT_EQ(dialog.ThemeFilePath().toStdString(), (project.ProjectFolder() / "MyTheme.qhx").string());
    dialog.show();
    dialog.StartExport(false, 1, 2);
    EXPECT_TRUE(dialog.IsExporting());
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // A second export cannot start while this one runs.
    dialog.StartExport(false, 1, 2);
    RunUntilEnded(dialog, true);
    ASSERT_FALSE(dialog.IsExporting());
    EXPECT_TRUE(dialog.Display().IsSucceeded());
    EXPECT_EQ(dialog.Display().Rows().back(), "Press OK button to leave this dialog.");
    // Dots follow a line for as long as the next one takes.
    EXPECT_EQ(dialog.Display().Rows().front().rfind("Start!!", 0), 0u);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(project.ProjectFolder() / "MyTheme.qhx"));
    Screenshot(dialog, "export-dialog-after.png");

    // OK asks whether to open the folder under the dialog's own caption, then opens it.
    {
        CScriptedPrompter prompter;
        prompter.Answer(PromptAnswer::Yes);
        CScopedPrompter scoped(prompter);
        CRecordingShellOpener opener;
        CScopedShellOpener installed(opener);
        dialog.OkButton()->click();
        ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
        EXPECT_EQ(prompter.AskedPrompts()[0].text, "Complete export, Open Export Folder?");
        EXPECT_EQ(prompter.AskedPrompts()[0].caption, "Theme Export");
        EXPECT_EQ(opener.Opened(), std::vector<std::string> {project.ProjectFolder().string()});
    }
    EXPECT_EQ(CurrentPromptCaption(), "");

    // The next export of the same dialog starts from a clean display.
    dialog.StartExport(false, 1, 2);
    RunUntilEnded(dialog);
    EXPECT_TRUE(dialog.Display().IsSucceeded());
    EXPECT_EQ(dialog.Display().Rows().front().rfind("Start!!", 0), 0u);
}

TEST(ThemePackagingTest, FailuresEndFailedWithTheirLine)
{
    CShowcaseProject project("Pallatix3.0/240X400/Default");
    ASSERT_TRUE(project.IsOpen());
    std::ofstream(project.ThemeData() / project.ThemeXml().Pallatix3Record()->IdleWallpaper.src.Str()) << "broken";
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    CThemePackaging dialog;
    dialog.Setup(SetupOf(project));
    dialog.StartExport(false, 1, 2);
    RunUntilEnded(dialog);
    EXPECT_TRUE(dialog.Display().IsFailed());
    EXPECT_EQ(dialog.Display().Rows().back(), "Idle_Background.qmg Fail!!");
    EXPECT_EQ(prompter.Texts().size(), 2u);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    Screenshot(dialog, "export-dialog-failed.png");

    // A save that fails before the export ends it as failed, with no worker.
    ExportDialogSetup setup = SetupOf(project);
    setup.beforeExport = [] { return false; };
    dialog.Setup(setup);
    dialog.StartExport(false, 1, 2);
    RunUntilEnded(dialog);
    EXPECT_TRUE(dialog.Display().IsFailed());
    EXPECT_EQ(dialog.Display().Rows(), std::vector<std::string> {"MyTheme.kvproj Fail!!"});
}

TEST(ThemePackagingTest, OrmoOptionIsRefusedWithoutResources)
{
    CShowcaseProject project("Pallatix4.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    CThemePackaging dialog;
    ExportDialogSetup setup = SetupOf(project);
    dialog.Setup(setup);
    dialog.OrmoBox()->click();
    EXPECT_FALSE(dialog.OrmoBox()->isChecked());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"You have to set manifest.xml to make a ormo application."});
    EXPECT_EQ(prompter.AskedPrompts()[0].caption, "Theme Export");
    setup.ormoResources = true;
    dialog.Setup(setup);
    dialog.OrmoBox()->click();
    EXPECT_TRUE(dialog.OrmoBox()->isChecked());
}

} // namespace
