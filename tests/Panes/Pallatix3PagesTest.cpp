#include "Pallatix3PaneFixture.h"
#include "Panes/Pallatix3Pages.h"
#include "Panes/SkinProperty.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <functional>

namespace {

using Names = std::vector<std::string>;

class Pallatix3PagesTest : public Pallatix3PaneTest {
protected:
    CPropertyRow& Row(std::initializer_list<QString> path)
    {
        CPropertyRow* row = m_rows.Find(path);
        EXPECT_NE(row, nullptr) << (path.end() - 1)->toStdString();
        static CPropertyRow missing(PropertyKind::Text, QString());
        return row ? *row : missing;
    }

    std::vector<std::string> ExpandedGroups() const
    {
        std::vector<std::string> names;
        for (int n = 0; n < m_rows.RowCount(); ++n) {
            if (m_rows.Row(n)->IsExpanded())
                names.push_back(m_rows.Row(n)->Name().toStdString());
        }
        return names;
    }
};

} // namespace

TEST_F(Pallatix3PagesTest, EveryCodeShowsItsPageUnderItsTitleAndNoneShowsNothing)
{
    struct Case {
        int code;
        const char* firstRow; // nullptr: no rows
        const char* caption;  // nullptr: not looked at
    };
    constexpr Case cases[] = {
        {-1, nullptr, nullptr},
        {0, "Name", "Zorvane Theme"},
        {1, "Idle Wallpaper", "Idle Wallpaper"},
        {2, "Idle Wallpaper", "Idle Wallpaper"},
        {3, "RSSI Level 1", "RSSI Icon"},
        {4, "Battery Level 1", "Battery Icon"},
        {5, "Keypad", "Mainmenu Page 1"},
        {6, "Keypad", "Mainmenu Page 1"},
        {11, "Keypad", "Mainmenu Page 6"},
        {12, "Style", "Style"},
        {17, "Style", "Style"},
        {18, "Thumbnail Image", "Etc."},
        {19, "Name", "Zorvane Theme"},
        {20, "Name", "Zorvane Theme"},
        {21, "Manifest", "Manifest"},
        {22, "Manifest", "Manifest"},
        {23, "Mainmenu Icon", "Images"},
        {24, "Name", "Zorvane Theme"},
        {99, "Name", "Zorvane Theme"},
    };
    Bind(PROJECT_ORMO_1X);
    for (const Case& c : cases) {
        m_pane.ShowElement(c.code);
        if (c.firstRow == nullptr) {
            EXPECT_EQ(m_rows.RowCount(), 0) << c.code;
        } else {
            ASSERT_GT(m_rows.RowCount(), 0) << c.code;
            EXPECT_EQ(m_rows.Row(0)->Name().toStdString(), c.firstRow) << c.code;
        }
        if (c.caption) {
            EXPECT_EQ(m_pane.Caption().toStdString(), c.caption) << c.code;
        }
    }
}

TEST_F(Pallatix3PagesTest, TheLevelIconPagesNameEveryLevel)
{
    Bind(PROJECT_FEATURE_TOUCH);
    m_pane.ShowElement(3);
    EXPECT_EQ(TopLevelNames(),
              (Names {"RSSI Level 1", "RSSI Level 2", "RSSI Level 3", "RSSI Level 4", "RSSI Level 5",
                      "RSSI Airplane Mode", "RSSI Network Search", "RSSI Nosim Mode", "RSSI NoService Mode"}));
    EXPECT_EQ(ExpandedGroups(), Names {"RSSI Level 1"});
    m_pane.ShowElement(4);
    EXPECT_EQ(m_rows.RowCount(), 6);
    EXPECT_EQ(m_rows.Row(5)->Name(), "Battery Level 6");
}

TEST_F(Pallatix3PagesTest, AMainMenuPageShowsItsApplicationsThenItsColoursAndOpensTheFirst)
{
    struct Case {
        ProjectType type;
        const char* model;
        int code;
        Names applications;
        int colours;
        const char* lastColour;
        Names expanded;
    };
    const Case cases[] = {
        {PROJECT_ORMO_1X, "QZ-M1000", 6,
         Names {"Keypad", "Contacts", "Messages", "Logs", "Music", "Internet", "Video player", "My files", "Calendar",
                "Camera", "Media browser", "Settings"},
         0, nullptr, Names {"Keypad"}},
        {PROJECT_ORMO_1X, "QZ-M1000", 9,
         Names {"Keypad", "Contacts", "Messages", "ZorvaneApps", "DMB", "Tessorin Service"}, 0, nullptr,
         Names {"Keypad"}},
        {PROJECT_FEATURE_TOUCH, "QZ-M1000", 9, Names {"ZorvaneApps", "DMB", "Tessorin Service", "Dictionary"}, 10,
         "Mainmenu Pagebar Text Color", Names {"ZorvaneApps"}},
        {PROJECT_FEATURE_TOUCH, kTamblo, 9, Names {"ZorvaneApps", "DMB", "Tessorin Service"}, 9,
         "Mainmenu Softkey Text Color", Names {"ZorvaneApps"}},
    };
    for (const Case& c : cases) {
        Bind(c.type, c.model);
        m_pane.ShowElement(c.code);
        const Names names = TopLevelNames();
        ASSERT_EQ(names.size(), c.applications.size() + c.colours) << c.model << " " << c.code;
        EXPECT_EQ(Names(names.begin(), names.begin() + c.applications.size()), c.applications) << c.code;
        if (c.lastColour) {
            EXPECT_EQ(names.back(), c.lastColour);
        }
        EXPECT_EQ(ExpandedGroups(), c.expanded) << c.code;
        ASSERT_NE(m_rows.Current(), nullptr);
        EXPECT_EQ(m_rows.Current()->Name().toStdString(), c.expanded.back());
    }
}

TEST_F(Pallatix3PagesTest, AChosenImageLandsInTheSlotOfItsGroupAndNowhereElse)
{
    using SlotOf = std::function<ImageSlotRecord&(Pallatix3ThemeRecord&, Pallatix3ProjectRecord&)>;
    struct Case {
        ProjectType type;
        int code;
        const char* group;
        SlotOf slot;
        const char* fit; // what the strip was asked
    };
    const Case cases[] = {{PROJECT_ORMO_1X, 6, "Contacts", [](auto& t, auto&) -> auto& {return t.MainMenuIcon[1];
}
, "fit pallatix3 pic.png 30x20 icon 0x0"
}
, {PROJECT_ORMO_1X, 7, "Email", [](auto& t, auto&) -> auto& {return t.MainMenuIcon[20];
}
, "fit pallatix3 pic.png 30x20 icon 0x0"
}
, {PROJECT_FEATURE_TOUCH, 9, "Dictionary", [](auto& t, auto&) -> auto& {return t.MainMenuIcon[33];
}
, "fit pallatix3 pic.png 30x20 icon 0x0"
}
, {PROJECT_FEATURE_TOUCH, 2, "Idle Wallpaper", [](auto& t, auto&) -> auto& {return t.IdleWallpaper;
}
, "fit pallatix3 pic.png 30x20 icon 0x0"
}
, {PROJECT_FEATURE_TOUCH, 3, "RSSI NoService Mode", [](auto& t, auto&) -> auto& {return t.RssiIcon9_Noservice;
}
, "fit icon pic.png 30x20 icon 20x18"
}
, {PROJECT_FEATURE_TOUCH, 3, "RSSI Level 2", [](auto& t, auto&) -> auto& {return t.RssiIcon2;
}
, "fit icon pic.png 30x20 icon 20x18"
}
, {PROJECT_ORMO_1X, 4, "Battery Level 6", [](auto& t, auto&) -> auto& {return t.BatteryIcon[5];
}
, "fit icon pic.png 30x20 icon 22x16"
}
, {PROJECT_ORMO_1X, 23, "Launch Image", [](auto&, auto& p) -> auto& {return p.ORMOExportInfo.LaunchImage;
}
, "fit pallatix3 pic.png 30x20 icon 0x0"
}
,
}
;
m_project->TargetInfo.IdleInfo.RSSIIconSize.width.Assign("20");
m_project->TargetInfo.IdleInfo.RSSIIconSize.height.Assign("18");
m_project->TargetInfo.IdleInfo.BatteryIconSize.width.Assign("22");
m_project->TargetInfo.IdleInfo.BatteryIconSize.height.Assign("16");
// A screen without ormo image rules, so the launch image goes straight to the fit check.
m_theme->Lcd.width.Assign("320");
m_theme->Lcd.height.Assign("480");
const std::string chosen = ChosenImage("pic.png", 30, 20);
for (const Case& c : cases) {
    Bind(c.type);
    m_pane.ShowElement(c.code);
    auto expectedTheme = std::make_unique<Pallatix3ThemeRecord>(*m_theme);
    auto expectedProject = std::make_unique<Pallatix3ProjectRecord>(*m_project);
    ImageSlotRecord& expected = c.slot(*expectedTheme, *expectedProject);
    expected.src.Assign("pic.png");
    expected.width.Assign("30");
    expected.height.Assign("20");
    m_host.Calls().clear();

    ASSERT_EQ(m_rows.EditValue(Row({c.group, "Image File"}), QString::fromStdString(chosen)), EditResult::Changed)
        << c.group;
    EXPECT_TRUE(*m_theme == *expectedTheme) << c.group;
    EXPECT_TRUE(*m_project == *expectedProject) << c.group;
    EXPECT_EQ(Row({c.group, "Image File"}).Value(), "pic.png");
    EXPECT_EQ(Row({c.group, "Size(width, height)"}).Value(), " 30,  20");
    ASSERT_FALSE(m_host.Calls().empty());
    EXPECT_EQ(m_host.Calls().front(), c.fit) << c.group;
    c.slot(*m_theme, *m_project) = ImageSlotRecord();
}
}

TEST_F(Pallatix3PagesTest, ADeclinedFitEmptiesTheSlotAndAValueWithoutAFolderChangesNothing)
{
    Bind(PROJECT_ORMO_1X);
    m_theme->MainMenuIcon[4].src.Assign("old.png");
    m_theme->MainMenuIcon[4].width.Assign("40");
    m_theme->MainMenuIcon[4].height.Assign("40");
    m_pane.ShowElement(6);

    ASSERT_EQ(m_rows.EditValue(Row({"Music", "Image File"}), QStringLiteral("typed.png")), EditResult::Changed);
    EXPECT_EQ(m_theme->MainMenuIcon[4].src, "old.png");
    EXPECT_EQ(Row({"Music", "Image File"}).Value(), "old.png");

    m_host.m_bAccept = false;
    ASSERT_EQ(m_rows.EditValue(Row({"Music", "Image File"}), QString::fromStdString(ChosenImage("big.png", 90, 90))),
              EditResult::Changed);
    EXPECT_EQ(m_theme->MainMenuIcon[4].src, "");
    EXPECT_EQ(m_theme->MainMenuIcon[4].width, "0");
    EXPECT_EQ(m_theme->MainMenuIcon[4].height, "0");
    EXPECT_EQ(Row({"Music", "Image File"}).Value(), "");
    EXPECT_EQ(Row({"Music", "Size(width, height)"}).Value(), "  0,   0");

    // A name that is not a bare name in ThemeData is never stored.
    m_host.m_bAccept = true;
    for (const char* stored : {"../outside.png", "/tmp/abs.png", "sub/inner.png"}) {
        m_host.m_strStoredName = stored;
        m_rows.SetValue(Row({"Music", "Image File"}), QStringLiteral("old.png"));
        ASSERT_EQ(m_rows.EditValue(Row({"Music", "Image File"}), QString::fromStdString(ChosenImage("a.png", 9, 9))),
                  EditResult::Changed);
        EXPECT_EQ(m_theme->MainMenuIcon[4].src, "") << stored;
    }
}

TEST_F(Pallatix3PagesTest, TheMainMenuBackgroundColourIsAlsoTheProjectsBackground)
{
    Bind(PROJECT_FEATURE_TOUCH);
    m_pane.ShowElement(7);
    ASSERT_EQ(m_rows.EditValue(Row({"Mainmenu Background Color", "Color"}), QStringLiteral("#A0B0C0")),
              EditResult::Changed);
    ASSERT_EQ(m_rows.EditValue(Row({"Mainmenu Background Color", "Opacity"}), QStringLiteral("60")),
              EditResult::Changed);
    EXPECT_EQ(m_theme->Style[22].color, "0xa0b0c0");
    EXPECT_EQ(m_theme->Style[22].opacity, "60");
    EXPECT_EQ(m_project->TargetInfo.BackgroundColorInfo.color, "0xa0b0c0");
    EXPECT_EQ(m_project->TargetInfo.BackgroundColorInfo.opacity, "60");

    ASSERT_EQ(m_rows.EditValue(Row({"Mainmenu Pagebar Text Color", "Color"}), QStringLiteral("#010203")),
              EditResult::Changed);
    EXPECT_EQ(m_theme->Style[31].color, "0x010203");
    EXPECT_EQ(m_project->TargetInfo.BackgroundColorInfo.color, "0xa0b0c0");
}

TEST_F(Pallatix3PagesTest, AFeaturePhoneSkinOtherThanItsOwnIsLaidOverTheDefaultSkin)
{
    struct Case {
        ProjectType type;
        const char* skin;
        Names calls;
    };
    const Case cases[] = {
        {PROJECT_FEATURE_TOUCH, "Default Green", {"project skin"}},
        {PROJECT_FEATURE_TOUCH, "Aqua", {"default skin", "project skin"}},
        {PROJECT_ORMO_1X, "Aqua", {"project skin"}},
    };
    for (const Case& c : cases) {
        Bind(c.type);
        m_pane.ShowElement(14);
        EXPECT_EQ(m_rows.Current(), &Row({"Style", "Skin"}));
        EXPECT_TRUE(Row({"Style", "Skin"}).HasButton() && Row({"Style", "Skin"}).IsReadOnly());
        m_host.Calls().clear();
        // The skin picker stores the chosen name and reports the change.
        OpenSkinDialog(m_rows, Row({"Style", "Skin"}), [&](const std::string&) { return std::string(c.skin); });
        EXPECT_EQ(m_project->TargetInfo.ListInfo.StyleSkin, c.skin);
        const Names skinCalls(m_host.Calls().begin(), m_host.Calls().begin() + c.calls.size());
        EXPECT_EQ(skinCalls, c.calls) << c.skin;
    }
}

TEST_F(Pallatix3PagesTest, TheStylePageTextColoursAndTheRootPageNameReachTheirFields)
{
    Bind(PROJECT_ORMO_1X);
    m_pane.ShowElement(12);
    EXPECT_EQ(TopLevelNames(), (Names {"Style", "Quick Panel Focus Text", "Quick Panel Unfocus Text",
                                       "Softkey Normal Text", "Softkey Pressed Text"}));
    ASSERT_EQ(m_rows.EditValue(Row({"Softkey Pressed Text", "Color"}), QStringLiteral("#FF0000")), EditResult::Changed);
    EXPECT_EQ(m_theme->Style[3].color, "0xff0000");
    EXPECT_TRUE(m_theme->Style[0].color.Empty());

    m_pane.ShowElement(0);
    EXPECT_FALSE(Row({"LCD(width, height)"}).IsEnabled());
    EXPECT_EQ(Row({"LCD(width, height)"}).Value(), "480, 800");
    ASSERT_EQ(m_rows.EditValue(Row({"Name"}), QStringLiteral("Blue Sky")), EditResult::Changed);
    EXPECT_EQ(m_theme->Name, "Blue Sky");
    EXPECT_EQ(m_project->ProjectInfo.Name, "Blue Sky");
}

TEST_F(Pallatix3PagesTest, TheEtcPageOnlyShowsItsImages)
{
    Bind(PROJECT_FEATURE_TOUCH);
    m_theme->ThumbnailImage.src.Assign("thumb.png");
    m_pane.ShowElement(18);
    EXPECT_EQ(TopLevelNames(), (Names {"Thumbnail Image", "Preview Image"}));
    EXPECT_EQ(ExpandedGroups(), Names {"Thumbnail Image"});
    EXPECT_EQ(Row({"Thumbnail Image", "Image File"}).Value(), "thumb.png");
    for (const char* group : {"Thumbnail Image", "Preview Image"}) {
        for (const char* row : {"Image File", "Size(width, height)"}) {
            EXPECT_NE(Row({group, row}).Kind(), PropertyKind::File);
            EXPECT_TRUE(Row({group, row}).IsReadOnly());
        }
    }
}

TEST_F(Pallatix3PagesTest, OrmoExportFilesAreKeptOnlyWhenTheyPassTheirChecks)
{
    Bind(PROJECT_ORMO_1X);
    const std::filesystem::path manifest =
        m_folder.Write("chosen/manifest.xml", "<Manifest><DeviceProfile><APIVersion>1.1</APIVersion>"
                                              "</DeviceProfile></Manifest>");
    m_pane.ShowElement(22);
    ASSERT_EQ(m_rows.EditValue(Row({"Manifest", "Manifest File"}), QString::fromStdString(manifest.string())),
              EditResult::Changed);
    EXPECT_EQ(m_project->ORMOExportInfo.manifest, "manifest.xml");
    EXPECT_TRUE(std::filesystem::exists(ThemeData() / "manifest.xml"));
    EXPECT_TRUE(m_prompter.Texts().empty());

    // 240 x 320 has no ormo application: the manifest that was fine before is refused.
    m_theme->Lcd.width.Assign("240");
    m_theme->Lcd.height.Assign("320");
    m_pane.ShowElement(22);
    ASSERT_EQ(m_rows.EditValue(Row({"Manifest", "Manifest File"}), QString::fromStdString(manifest.string())),
              EditResult::Changed);
    EXPECT_TRUE(m_project->ORMOExportInfo.manifest.Empty());
    EXPECT_EQ(Row({"Manifest", "Manifest File"}).Value(), "");
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_EQ(m_prompter.Texts().front(), ResourceString(4317));

    m_prompter.Reset();
    m_theme->Lcd.height.Assign("800");
    m_theme->Lcd.width.Assign("480");
    m_project->ORMOExportInfo.LaunchImage.src.Assign("launch.png");
    m_pane.ShowElement(23);
    ASSERT_EQ(m_rows.EditValue(Row({"Launch Image", "Image File"}),
                               QString::fromStdString(ChosenImage("short.png", 480, 799))),
              EditResult::Changed);
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {LoadResourceString(4323)});
    EXPECT_TRUE(m_project->ORMOExportInfo.LaunchImage.src.Empty());
    EXPECT_TRUE(m_project->ORMOExportInfo.LaunchImage.width.Empty());
    EXPECT_EQ(Row({"Launch Image", "Size(width, height)"}).Value(), "  0,   0");
    // The export images page has the view write the main-menu page images after every edit.
    EXPECT_NE(std::find(m_host.Calls().begin(), m_host.Calls().end(), "page images"), m_host.Calls().end());
}

TEST_F(Pallatix3PagesTest, TheSlotTakesTheNameAndSizeOfTheFileTheStripStored)
{
    Bind(PROJECT_FEATURE_TOUCH);
    m_pane.ShowElement(1);
    // The strip scaled the chosen image into the slot and stored it under another name.
    QImage stored(12, 8, QImage::Format_ARGB32);
    stored.fill(Qt::red);
    ASSERT_TRUE(stored.save(QString::fromStdString((ThemeData() / "copy-wall.png").string()), "PNG"));
    m_host.m_strStoredName = "copy-wall.png";

    ASSERT_EQ(m_rows.EditValue(Row({"Idle Wallpaper", "Image File"}),
                               QString::fromStdString(ChosenImage("wall.png", 600, 400))),
              EditResult::Changed);
    EXPECT_EQ(m_host.Calls().front(), "fit pallatix3 wall.png 600x400 icon 0x0");
    EXPECT_EQ(m_theme->IdleWallpaper.src, "copy-wall.png");
    EXPECT_EQ(m_theme->IdleWallpaper.width, "12");
    EXPECT_EQ(m_theme->IdleWallpaper.height, "8");
    EXPECT_EQ(Row({"Idle Wallpaper", "Size(width, height)"}).Value(), " 12,   8");
}
