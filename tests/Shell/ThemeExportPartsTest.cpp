#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "ExportShell/ThemeExportParts.h"
#include "Frame/KivDoc.h"
#include "Frame/MainFrm.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Shell/ShellFakes.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

// The export packs what is on disk: previews are written, then the project saved; a failure of
// either stops the export before it starts.
TEST(ThemeExportPartsTest, PreparingAnExportWritesPreviewsThenSaves)
{
    FakeView view;
    EXPECT_TRUE(PrepareProjectForExport(view));
    EXPECT_EQ(view.exportImageSaves, 1);
    EXPECT_EQ(view.saves, 1);

    view.saveSucceeds = false;
    EXPECT_FALSE(PrepareProjectForExport(view));
    EXPECT_EQ(view.saves, 2);

    view.exportImagesSucceed = false;
    EXPECT_FALSE(PrepareProjectForExport(view));
    EXPECT_EQ(view.exportImageSaves, 3);
    EXPECT_EQ(view.saves, 2);
}

// Export Theme on an open ormo 2.x project whose theme names none of its images: the shell's
// export parts check it and refuse with the report, so no dialog opens.
TEST(ThemeExportPartsTest, ExportThemeRefusesAThemeThatFailsTheCheck)
{
    ScopedProfile scoped;
    TempFolder data;
    ScopedProfile::Set("Settings/ProgramPath", QString::fromStdString((data.Path() / "").string()));
    CProfile profile;
    RecordingLog log;
    CScriptedPrompter prompter;
    CScopedPrompter prompts(prompter);
    FakeView view;
    auto frame = std::make_unique<CMainFrame>(profile, &log);
    frame->AttachView(view);
    CThemePackagingPart* packaging = nullptr;
    auto document = std::make_unique<CKivDoc>(*frame, &log, MakeDocumentParts(*frame, packaging));
    packaging->SetDocument(document.get());

    const auto projectFolder = data.Path() / "MyProjects/Demo";
    data.Write("MyProjects/Demo/ThemeData/theme.xml",
               "<ZorvaneThemePallatix3><Name>x</Name><Lcd width=\"480\" height=\"800\"/></ZorvaneThemePallatix3>");
    data.Write("MyProjects/Demo/Demo.kvproj",
               "<ThemePallatix3Project><TargetInfo><Platform>KEL4</Platform></TargetInfo></ThemePallatix3Project>");
    CDeviceThemeXml themeXml;
    themeXml.SetBaseFolder(projectFolder / "ThemeData" / "");
    ASSERT_TRUE(themeXml.Create(PROJECT_ORMO_2X));
    ASSERT_TRUE(themeXml.Load("theme.xml"));
    CThemeProjectXml projectXml;
    projectXml.SetBaseFolder(projectFolder / "");
    ASSERT_TRUE(projectXml.Create(PROJECT_ORMO_2X));
    ASSERT_TRUE(projectXml.Load("Demo.kvproj"));
    document->SetProjectFiles(&themeXml, &projectXml);
    document->SetProjectType(PROJECT_ORMO_2X);
    document->SetProjectFolder(projectFolder / "");
    document->SetProjectPathName(projectFolder / "ThemeData" / "");
    document->SetProjectFileName("Demo.kvproj");
    document->SetCurrentProjectName("Demo.kvproj");
    document->SetProjectOpen(true);

    document->OnThemeExport();
    ASSERT_EQ(prompter.Texts().size(), 1u);
    EXPECT_THAT(prompter.Texts()[0], HasSubstr("Please check your theme data."));
    EXPECT_THAT(prompter.Texts()[0], HasSubstr(" -> Idle Wallpaper Flash\n"));
    EXPECT_THAT(prompter.Texts()[0], HasSubstr(" -> Thumbnail Image\n"));
    frame.reset();
    document.reset();
}

} // namespace
