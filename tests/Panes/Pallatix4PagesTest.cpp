#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/ImportingPaneHost.h"
#include "Panes/Pallatix4Pages.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The import that also records the request to save every preview.
class CPreviewRecordingHost : public CImportingHost {
public:
    void SaveAllPreviews() override { Calls().emplace_back("all previews"); }
};

class Pallatix4PagesTest : public ::testing::Test {
protected:
    Pallatix4PagesTest()
    {
        m_host.m_themeData = m_project / "ThemeData";
        fs::create_directories(m_host.m_themeData);
        m_rows.SetChangedHandler([this](CPropertyRow& row) { m_pane.OnPropertyChanged(row); });
        m_pane.AddPageTable(PROJECT_ORMO_2X, Pallatix4Page);
        Bind("480", "800");
    }

    void Bind(const char* width, const char* height)
    {
        m_theme.Lcd.width.Assign(width);
        m_theme.Lcd.height.Assign(height);
        OpenProjectRecords project;
        project.type = PROJECT_ORMO_2X;
        project.imageFolder = m_host.m_themeData;
        project.pPallatix4Project = &m_record;
        project.pPallatix4Theme = &m_theme;
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
    }

    std::vector<std::string> TopLevelNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_rows.RowCount(); ++i)
            names.push_back(m_rows.Row(i)->Name().toStdString());
        return names;
    }

    CPropertyRow& Row(std::initializer_list<QString> path)
    {
        CPropertyRow* row = m_rows.Find(path);
        EXPECT_NE(row, nullptr);
        return *row;
    }

    void Edit(std::initializer_list<QString> path, const QString& value)
    {
        EXPECT_EQ(m_rows.EditValue(Row(path), value), EditResult::Changed);
    }

    fs::path Image(const std::string& name, int width, int height)
    {
        return WriteFilledPng(m_chosen.Path(), name, width, height, QImage::Format_RGB32, Qt::gray);
    }

    TempFolder m_project;
    TempFolder m_chosen;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scopedPrompter {m_prompter};
    CPropertyRows m_rows;
    CPreviewRecordingHost m_host;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    Pallatix4ProjectRecord m_record;
    Pallatix4ThemeRecord m_theme;
};

const QString kGraphicType = QStringLiteral("Graphic Type");
const QString kIdleWallpaper = QStringLiteral("Idle Wallpaper");
const QString kLockScreen = QStringLiteral("Lock Screen");

} // namespace

TEST_F(Pallatix4PagesTest, MainMenuPagesShowTheDockThenThePagesApplications)
{
    const std::vector<std::string> dock5 = {"Keypad", "Contacts", "Messages", "Home", "Menu"};
    struct Case {
        const char* width;
        const char* height;
        const char* pageSize;
        int code;
        std::vector<std::string> pageGroups; // after the dock's
    };
    const Case cases[] = {
        {"480",
         "800",
         "12",
         5,
         {"Logs", "Music", "Internet", "Video player", "My files", "Calendar", "Camera", "Media browser", "Settings",
          "FM radio", "Voice recorder", "Memo"}},
        {"480",
         "800",
         "12",
         8,
         {"Java", "Tunecrate", "Natterly", "Omnidrop", "Voice Commander", "Caster", "NFC", "Polaris Office", "Seven IM",
          "SimAT", "Desk Clock"}},
        {"480", "800", "16", 8, {"Seven IM", "SimAT", "Desk Clock"}},
        {"480", "800", "12", 9, {}},
        {"480", "800", "0", 5, {}},
        {"480", "800", "99", 11, {}},
        {"320",
         "480",
         "16",
         7,
         {"Clock", "Gathernet", "YouTube", "Facebook", "Twitter", "ZorvaneApps", "DMB", "Tessorin Service", "Java",
          "Tunecrate", "Natterly", "Omnidrop", "Voice Commander", "NFC", "Seven IM", "SimAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " size " + c.pageSize + " code " + std::to_string(c.code));
        m_record.TargetInfo.MainmenuInfo.MainmenuNum.Assign(c.pageSize);
        Bind(c.width, c.height);
        m_pane.ShowElement(c.code);
        std::vector<std::string> expected = dock5;
        expected.insert(expected.end(), c.pageGroups.begin(), c.pageGroups.end());
        EXPECT_EQ(TopLevelNames(), expected);
        ASSERT_NE(m_rows.Current(), nullptr);
        EXPECT_EQ(m_rows.Current()->Name(), QStringLiteral("Keypad"));
        EXPECT_TRUE(m_rows.Current()->IsExpanded());
        EXPECT_FALSE(m_rows.Row(1)->IsExpanded());
    }

    // Selected on the canvas: the place's group opens; a place past the page opens the first.
    struct Selection {
        int place;
        const char* current;
    };
    const Selection selections[] = {{6, "Music"}, {2, "Messages"}, {40, "Keypad"}};
    m_record.TargetInfo.MainmenuInfo.MainmenuNum.Assign("12");
    Bind("480", "800");
    for (const Selection& s : selections) {
        m_pane.SetPageSelection(s.place);
        m_pane.ShowElement(5);
        ASSERT_NE(m_rows.Current(), nullptr);
        EXPECT_EQ(m_rows.Current()->Name().toStdString(), s.current);
        EXPECT_TRUE(m_rows.Current()->IsExpanded());
        EXPECT_FALSE(m_rows.Row(0)->IsExpanded() && s.place != 40);
    }
    m_pane.SetPageSelection(0);

    // 240 wide: four dock applications, "Messages" is on the first page.
    m_record.TargetInfo.MainmenuInfo.MainmenuNum.Assign("3");
    Bind("240", "400");
    m_pane.ShowElement(6);
    EXPECT_EQ(TopLevelNames(),
              (std::vector<std::string> {"Keypad", "Contacts", "Home", "Menu", "Messages", "Logs", "Music"}));
    // The reserved icons say so.
    m_record.TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
    Bind("480", "800");
    m_pane.ShowElement(8);
    EXPECT_EQ(Row({QStringLiteral("SimAT"), QStringLiteral("Image File")}).Description().toStdString(),
              "This image is reserved for the future use.\nYou can skip this image if you want.");
    EXPECT_EQ(Row({QStringLiteral("Desk Clock"), QStringLiteral("Image File")}).Description().toStdString(),
              "This image is reserved for the future use.\nYou can skip this image if you want.");
}

TEST_F(Pallatix4PagesTest, AnIconChosenOnAMainMenuPageReachesItsApplicationsSlot)
{
    m_record.TargetInfo.MainmenuInfo.MainmenuNum.Assign("12");
    m_pane.ShowElement(7);
    const fs::path chosen = Image("clock.png", 60, 62);
    struct Case {
        const char* group;
        int slot;
    };
    const Case cases[] = {{"Contacts", 1}, {"Navigation", 18}, {"Home", 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Edit({QString::fromUtf8(c.group), QStringLiteral("Image File")}, QString::fromStdString(chosen.string()));
        EXPECT_EQ(m_theme.MainMenuIcon[c.slot].src.Str(), "clock.png");
        EXPECT_EQ(m_theme.MainMenuIcon[c.slot].width.Str(), "60");
        EXPECT_EQ(Row({QString::fromUtf8(c.group), QStringLiteral("Size(width, height)")}).Value().toStdString(),
                  " 60,  62");
    }
    EXPECT_TRUE(m_theme.MainMenuIcon[3].src.Empty());
    EXPECT_EQ(m_host.Calls().back(), "invalidate strip");
}

TEST_F(Pallatix4PagesTest, TheIdleWallpaperSwapsBetweenItsImageAndItsMovie)
{
    Pallatix4IdleWallpaperInfo& idle = m_record.TargetInfo.IdleWallpaperInfo;
    idle.type.Assign("image");
    idle.IdleWallpaperImage.src.Assign("still.png");
    idle.IdleWallpaperImage.width.Assign("480");
    idle.IdleWallpaperFlash.src.Assign("wave.swf");
    idle.IdleWallpaperFlash.subDir.Assign("IdleRsrc");
    idle.IdleWallpaperSettingFlash.src.Assign("setting.swf");
    m_theme.IdleWallpaper.src.Assign("still.png");

    m_pane.ShowElement(3);
    EXPECT_EQ(TopLevelNames(), (std::vector<std::string> {"Graphic Type", "Idle Wallpaper"}));
    EXPECT_EQ(m_rows.Current(), &Row({kGraphicType}));
    EXPECT_EQ(m_theme.IdleWallpaperSetting.src.Str(), "setting.swf");

    m_host.Calls().clear();
    Edit({kGraphicType}, QStringLiteral("flash"));
    EXPECT_EQ(idle.type.Str(), "flash");
    EXPECT_EQ(m_theme.IdleWallpaper.src.Str(), "wave.swf");
    EXPECT_EQ(m_theme.IdleWallpaper.subDir.Str(), "IdleRsrc");
    EXPECT_EQ(TopLevelNames(), (std::vector<std::string> {"Graphic Type", "Idle Wallpaper", "Idle Wallpaper Setting"}));
    EXPECT_EQ(Row({kIdleWallpaper, QStringLiteral("Flash File")}).Value(), QStringLiteral("wave.swf"));
    EXPECT_EQ(Row({kIdleWallpaper, QStringLiteral("Resource Directory")}).Value(), QStringLiteral("IdleRsrc"));
    EXPECT_EQ(Row({QStringLiteral("Idle Wallpaper Setting"), QStringLiteral("Flash File")}).Value(),
              QStringLiteral("setting.swf"));
    EXPECT_TRUE(Row({kIdleWallpaper, QStringLiteral("Flash File")}).IsReadOnly());
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"page images", "all previews", "applied",
                                                         "undo Change Property", "invalidate strip"}));

    Edit({kGraphicType}, QStringLiteral("image"));
    EXPECT_EQ(m_theme.IdleWallpaper.src.Str(), "still.png");
    EXPECT_EQ(m_theme.IdleWallpaper.width.Str(), "480");
    EXPECT_TRUE(m_theme.IdleWallpaper.subDir.Empty());
    EXPECT_EQ(Row({kIdleWallpaper, QStringLiteral("Image File")}).Value(), QStringLiteral("still.png"));

    // A new image lands in the project's image slot and in the theme's wallpaper.
    Edit({kIdleWallpaper, QStringLiteral("Image File")}, QString::fromStdString(Image("new.png", 48, 80).string()));
    EXPECT_EQ(idle.IdleWallpaperImage.src.Str(), "new.png");
    EXPECT_EQ(m_theme.IdleWallpaper.src.Str(), "new.png");
    EXPECT_EQ(m_theme.IdleWallpaper.height.Str(), "80");
    EXPECT_EQ(idle.IdleWallpaperFlash.src.Str(), "wave.swf");
}

TEST_F(Pallatix4PagesTest, TheLockScreenKeepsOnlyTheSourceOfItsType)
{
    Pallatix4LockScreenInfo& lock = m_record.TargetInfo.LockScreenInfo;
    lock.type.Assign("FLASH");
    lock.LockScreenFlash.src.Assign("lock.swf");
    lock.LockScreenFlash.subDir.Assign("LockRsrc");
    lock.LockWallpaperImage.src.Assign("lock.png");
    lock.LockWallpaperImage.width.Assign("240");
    m_theme.LockScreen.src.Assign("lock.swf");
    m_theme.LockScreen.subDir.Assign("LockRsrc");

    m_pane.ShowElement(2);
    EXPECT_EQ(m_pane.ThemeSlot(), &m_theme.LockScreen);
    Edit({kGraphicType}, QStringLiteral("image"));
    EXPECT_TRUE(m_theme.LockScreen.src.Empty());
    EXPECT_TRUE(m_theme.LockScreen.subDir.Empty());
    EXPECT_EQ(m_theme.LockWallpaper.src.Str(), "lock.png");
    EXPECT_EQ(m_theme.LockWallpaper.width.Str(), "240");
    EXPECT_EQ(m_pane.ThemeSlot(), &m_theme.LockWallpaper);

    Edit({kGraphicType}, QStringLiteral("flash"));
    EXPECT_TRUE(m_theme.LockWallpaper.src.Empty());
    EXPECT_TRUE(m_theme.LockWallpaper.width.Empty());
    EXPECT_EQ(m_theme.LockScreen.src.Str(), "lock.swf");
    EXPECT_EQ(m_theme.LockScreen.subDir.Str(), "LockRsrc");

    // The Flash setting dialog stored a new movie; the rows and the theme follow it.
    lock.LockScreenSettingFlash.src.Assign("lockset.swf");
    lock.LockScreenSettingFlash.subDir.Assign("LockSettingRsrc");
    CPropertyRow& settingMovie = Row({QStringLiteral("Lock Screen Setting"), QStringLiteral("Flash File")});
    m_rows.NotifyChanged(settingMovie);
    EXPECT_EQ(m_theme.LockScreenSetting.src.Str(), "lockset.swf");
    EXPECT_EQ(m_theme.LockScreenSetting.subDir.Str(), "LockSettingRsrc");
    EXPECT_EQ(Row({QStringLiteral("Lock Screen Setting"), QStringLiteral("Resource Directory")}).Value(),
              QStringLiteral("LockSettingRsrc"));
    EXPECT_EQ(m_pane.ProjectSlot(), &lock.LockScreenSettingFlash);
}

TEST_F(Pallatix4PagesTest, OnA240x400HandsetTheIdleWallpaperIsAlwaysAnImage)
{
    struct Case {
        const char* width;
        const char* height;
        int code;
        bool enabled;
    };
    const Case cases[] = {{"240", "400", 4, false},
                          {"240", "400", 1, true},
                          {"480", "800", 4, true},
                          {"320", "480", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "x" + c.height + " code " + std::to_string(c.code));
        Bind(c.width, c.height);
        m_pane.ShowElement(c.code);
        EXPECT_EQ(Row({kGraphicType}).IsEnabled(), c.enabled);
        EXPECT_EQ(Row({kGraphicType}).Options(), (QStringList {QStringLiteral("flash"), QStringLiteral("image")}));
        EXPECT_EQ(m_rows.EditValue(Row({kGraphicType}), QStringLiteral("movie")), EditResult::Refused);
    }
}

TEST_F(Pallatix4PagesTest, RootAndStylePagesWriteTheirRecords)
{
    m_theme.Name.Assign("Old");
    m_pane.ShowElement(0);
    EXPECT_EQ(TopLevelNames(), (std::vector<std::string> {"Name", "LCD(width, height)"}));
    EXPECT_EQ(Row({QStringLiteral("LCD(width, height)")}).Value(), QStringLiteral("480, 800"));
    EXPECT_FALSE(Row({QStringLiteral("LCD(width, height)")}).IsEnabled());
    Edit({QStringLiteral("Name")}, QStringLiteral("Sunrise"));
    EXPECT_EQ(m_theme.Name.Str(), "Sunrise");
    EXPECT_EQ(m_record.ProjectInfo.Name.Str(), "Sunrise");

    m_theme.Style_B072L1.color.Assign("0xFFFFFF");
    m_pane.ShowElement(14);
    EXPECT_EQ(TopLevelNames(), (std::vector<std::string> {
                                   "Header & Footer Pressed BG Color", "Header & Footer BG Color",
                                   "Header & Footer Text Color", "Header & Footer Pressed Text Color",
                                   "Header & Footer Tab/Segment Selected Color", "Header & Footer Button BG Color"}));
    EXPECT_EQ(m_rows.Current(), m_rows.Row(0));
    EXPECT_TRUE(m_rows.Row(0)->IsExpanded());
    EXPECT_FALSE(m_rows.Row(1)->IsExpanded());
    m_host.Calls().clear();
    Edit({QStringLiteral("Header & Footer Text Color"), QStringLiteral("Color")}, QStringLiteral("#000000"));
    EXPECT_EQ(m_theme.Style_B072L1.color.Str(), "0x000000");
    ASSERT_EQ(m_prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(m_prompter.Texts()[0],
              "Black is not acceptable as a color of this property. Please change the color with other colors.");
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"applied", "undo Change Property", "invalidate strip"}));
    Edit({QStringLiteral("Header & Footer BG Color"), QStringLiteral("Opacity")}, QStringLiteral("40"));
    EXPECT_EQ(m_theme.Style_B071.opacity.Str(), "40");

    m_pane.ShowElement(16);
    EXPECT_EQ(TopLevelNames(), (std::vector<std::string> {"Manifest"}));
    EXPECT_EQ(Pallatix4Page(18), std::nullopt);
    EXPECT_EQ(Pallatix4Page(-1), std::nullopt);
}

TEST_F(Pallatix4PagesTest, EveryCodeShowsItsPageUnderItsCaption)
{
    m_record.TargetInfo.MainmenuInfo.MainmenuNum.Assign("12");
    struct Case {
        int code;
        const char* caption;
        const char* firstRow;
    };
    const Case cases[] = {
        {0, "Zorvane Theme", "Name"},
        {1, "Lock Screen", "Graphic Type"},
        {2, "Lock Screen", "Graphic Type"},
        {3, "Idle Wallpaper", "Graphic Type"},
        {5, "Mainmenu Page 1", "Keypad"},
        {6, "Mainmenu Page 1", "Keypad"},
        {7, "Mainmenu Page 2", "Keypad"},
        {11, "Mainmenu Page 6", "Keypad"},
        {12, "Style", "Header & Footer Pressed BG Color"},
        {15, "Style", "Header & Footer Pressed BG Color"},
        {17, "Manifest", "Manifest"},
        {30, "Zorvane Theme", "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_pane.ShowElement(c.code);
        EXPECT_EQ(m_pane.Caption().toStdString(), c.caption);
        ASSERT_GT(m_rows.RowCount(), 0);
        EXPECT_EQ(m_rows.Row(0)->Name().toStdString(), c.firstRow);
    }
}
