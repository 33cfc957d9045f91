#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/FlashSettingDlg.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/FlashPlayerWidget.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(FlashSettingDlgTest, ThePlayerSitsAtItsPlaceAndApplyPublishesItsSnapshot)
{
    TempFolder themeData;
    Pallatix4ProjectRecord project;
    Pallatix4ThemeRecord theme;
    theme.Lcd.width.Assign("320");
    theme.Lcd.height.Assign("480");
    project.TargetInfo.LockScreenInfo.LockScreenFlash.src.Assign("missing.swf");

    CFlashSettingDlg dialog(FlashSettingKind::LockScreen, 4, project, theme, themeData.Path());
    EXPECT_EQ(dialog.Player().geometry(), QRect(18, 40, 240, 360));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Flash Setting - missing.swf");
    dialog.OnApply();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CThemeCommon::GetImageSize(themeData / "flash_lockscreen_image.png"), (PixelSize {320, 480}));
    EXPECT_EQ(project.TargetInfo.LockScreenInfo.LockScreenFlashPreview.src.Str(), "flash_lockscreen_image.png");
}

TEST(FlashSettingDlgTest, CancelAfterAChangeStaysOpenOnTheQuestionsCancel)
{
    TempFolder themeData;
    Pallatix4ProjectRecord project;
    Pallatix4ThemeRecord theme;
    project.TargetInfo.IdleWallpaperInfo.IdleWallpaperSettingFlash.src.Assign("setting.swf");
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);

    CFlashSettingDlg dialog(FlashSettingKind::IdleWallpaperSetting, 3, project, theme, themeData.Path());
    dialog.show();
    dialog.OnClear();
    prompter.Answer(PromptAnswer::Cancel);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    prompter.Answer(PromptAnswer::No);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(project.TargetInfo.IdleWallpaperInfo.IdleWallpaperSettingFlash.src.Str(), "setting.swf");
}
