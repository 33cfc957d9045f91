// What the generated data gives the screens that draw it, where the screens' rules alone would
// hide or cut a text.

#include "Data/DataFolderNames.h"
#include "Data/HandsetFiles.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "DataFolder/DataFolderFixture.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

// The quick panel's notification image is drawn over the whole panel after the row of switches:
// it must leave that row clear ("Wi-Fi", "Bluetooth", "Sound").
TEST(LegibleDataTest, TheQuickPanelsNotificationsLeaveTheSwitchesClear)
{
    for (const names::ScreenSize lcd : {names::ScreenSize {240, 320}, {240, 400}, {480, 800}}) {
        SCOPED_TRACE(names::ScreenFolderName(lcd));
        const fs::path folder = HandsetFolder(GeneratedDataFolder() / names::kResources, PROJECT_ORMO_1X, lcd);
        const QImage noti(QString::fromStdString((folder / "Quickpanel_Noti.png").string()));
        ASSERT_FALSE(noti.isNull());
        // The switches' row at "QuickpanelMenuStartYPos" (40 at 240 wide) and its text height.
        const int top = 40 * lcd.width / 240;
        const int bottom = top + 20 * lcd.width / 240;
        ASSERT_GT(noti.height(), bottom);
        for (int y = top; y < bottom; ++y) {
            for (const int x : {0, noti.width() / 6, noti.width() / 2, noti.width() * 5 / 6, noti.width() - 1})
                ASSERT_EQ(qAlpha(noti.pixel(x, y)), 0) << x << "," << y;
        }
        EXPECT_EQ(qAlpha(noti.pixel(noti.width() / 2, noti.height() - 1)), 255) << "the notifications themselves";
    }
}

// Every KEL3 cell carries its icon and title backgrounds from 3 pixels above the icon to 69 below
// it: the rows of the KEL3 showcase stand at least that far apart.
TEST(LegibleDataTest, Kel3RowsStandApartByTheirCellBackgrounds)
{
    for (const names::ScreenSize lcd : {names::ScreenSize {240, 320}, {240, 400}}) {
        SCOPED_TRACE(names::ScreenFolderName(lcd));
        const fs::path showcase = GeneratedDataFolder() / names::kShowcase / names::kPallatix3Folder /
                                  names::ScreenFolderName(lcd) / "Default_KEL3";
        CThemeProjectXml project;
        project.SetBaseFolder(showcase);
        ASSERT_TRUE(project.Create(PROJECT_FEATURE_TOUCH));
        ASSERT_TRUE(project.Load("Default" + std::string(names::kTemplateExtension)));
        const auto& menu = project.Pallatix3Record()->TargetInfo.MainmenuInfo;
        const int count = static_cast<int>(LeadingDecimal(menu.MainmenuNum.Text()));
        std::set<int> rows;
        for (int i = 0; i < count; ++i)
            rows.insert(CThemeCommon::ParsePosition(menu.MenuIconPos[i]).y);
        ASSERT_GT(rows.size(), 1u);
        for (auto row = std::next(rows.begin()); row != rows.end(); ++row)
            EXPECT_GE(*row - *std::prev(row), 72);
        EXPECT_LE(*rows.rbegin() + 69, lcd.height);
    }
}
