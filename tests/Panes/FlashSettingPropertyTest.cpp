#include "Panes/FlashSettingProperty.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/PropertyRows.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FlashSettingPropertyTest, TheGroupNamesTheKindAndOnlyAnAppliedDialogIsAnEdit)
{
    struct Case {
        const char* group;
        bool applied;
        std::vector<FlashSettingKind> opened;
        int changes;
    };
    const Case cases[] = {
        {"Lock Screen", true, {FlashSettingKind::LockScreen}, 1},
        {"Lock Screen Setting", false, {FlashSettingKind::LockScreenSetting}, 0},
        {"Idle Wallpaper", true, {FlashSettingKind::IdleWallpaper}, 1},
        {"Idle Wallpaper Setting", true, {FlashSettingKind::IdleWallpaperSetting}, 1},
        {"Mainmenu Page 1", true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        CPropertyRows rows;
        CRecordingPaneHost host;
        CPropertyPane pane(rows, host);
        int changes = 0;
        rows.SetChangedHandler([&](CPropertyRow&) { ++changes; });
        std::vector<FlashSettingKind> opened;
        CPropertyRow* group =
            rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, QString::fromUtf8(c.group)));
        CPropertyRow* row =
            rows.AddSubRow(*group, MakeFlashSettingRow(pane, QStringLiteral("Flash File"), QStringLiteral("wave.swf"),
                                                       QStringLiteral("Specifies the name of the flash."),
                                                       [&](CPropertyPane&, FlashSettingKind kind) {
                                                           opened.push_back(kind);
                                                           return c.applied;
                                                       }));
        EXPECT_TRUE(row->IsReadOnly());
        ASSERT_TRUE(row->HasButton());
        row->ClickButton();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(changes, c.changes);
    }
}
