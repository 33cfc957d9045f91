#include "Model/ProjectModel.h"
#include "Pallatix3PaneFixture.h"
#include "Panes/TouchPageServices.h"
#include "Panes/TouchSharedItems.h"

namespace {

class TouchPageServicesTest : public Pallatix3PaneTest {
protected:
    std::vector<std::string> ExpandedGroups() const
    {
        std::vector<std::string> names;
        for (int n = 0; n < m_rows.RowCount(); ++n) {
            if (m_rows.Row(n)->IsExpanded())
                names.push_back(m_rows.Row(n)->Name().toStdString());
        }
        return names;
    }

    // A Pallatix 4.0 project whose wallpaper page (code) shows "Graphic Type" and one group.
    void BindPallatix4(int code)
    {
        OpenProjectRecords project;
        project.type = PROJECT_ORMO_2X;
        project.imageFolder = ThemeData();
        project.pPallatix4Theme = m_theme4.get();
        project.pPallatix4Project = m_project4.get();
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
        m_pane.ShowElement(code);
        m_rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Choice, QStringLiteral("Graphic Type")));
        CPropertyRow* group = m_rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, QStringLiteral("G")));
        m_rows.AddSubRow(*group, std::make_unique<CPropertyRow>(PropertyKind::File, QStringLiteral("first")));
        m_rows.AddSubRow(*group, std::make_unique<CPropertyRow>(PropertyKind::Text, QStringLiteral("second")));
    }

    std::unique_ptr<Pallatix4ThemeRecord> m_theme4 = std::make_unique<Pallatix4ThemeRecord>();
    std::unique_ptr<Pallatix4ProjectRecord> m_project4 = std::make_unique<Pallatix4ProjectRecord>();
};

} // namespace

TEST_F(TouchPageServicesTest, SelectingTheShownElementOnlyMovesTheCurrentGroup)
{
    Bind(PROJECT_ORMO_1X);
    m_pane.ShowElement(6);
    const CPropertyRow* firstRow = m_rows.Row(0);
    m_theme->MainMenuIcon[4].src.Assign("changed.png");

    SelectElement(m_pane, 6, 4);
    EXPECT_EQ(m_rows.Row(0), firstRow) << "the page was built again";
    EXPECT_EQ(m_rows.Current(), m_rows.Row(4));
    EXPECT_TRUE(m_rows.Row(4)->IsExpanded());
    EXPECT_EQ(m_rows.Row(4)->SubRow(0)->Value(), "") << "a value changed";
}

TEST_F(TouchPageServicesTest, SelectingAnotherElementBuildsItsPageWithThatGroupOpen)
{
    struct Case {
        ProjectType type;
        int code;
        int n;
        std::vector<std::string> expanded; // the last one is current
    };
    const Case cases[] = {
        {PROJECT_ORMO_1X, 6, 4, {"Music"}},
        {PROJECT_ORMO_1X, 6, 1, {"Contacts"}},
        {PROJECT_FEATURE_TOUCH, 6, 2, {"Logs", "Internet"}},
        {PROJECT_FEATURE_TOUCH, 3, 5, {"RSSI Airplane Mode"}},
        {PROJECT_FEATURE_TOUCH, 4, 40, {"Battery Level 1"}},
    };
    for (const Case& c : cases) {
        Bind(c.type);
        m_pane.ShowElement(0);
        SelectElement(m_pane, c.code, c.n);
        EXPECT_EQ(m_pane.ElementCode(), c.code);
        EXPECT_EQ(ExpandedGroups(), c.expanded) << c.code << " " << c.n;
        ASSERT_NE(m_rows.Current(), nullptr);
        EXPECT_EQ(m_rows.Current()->Name().toStdString(), c.expanded.back());
        // Only that build used the selection.
        m_pane.ShowElement(c.code);
        EXPECT_EQ(ExpandedGroups().back(), m_rows.Row(0)->Name().toStdString());
    }
}

TEST_F(TouchPageServicesTest, TheStripsSlotEditsShowInTheirGroupWithoutARebuild)
{
    Bind(PROJECT_FEATURE_TOUCH);
    m_pane.ShowElement(3);
    const CPropertyRow* group = m_rows.Row(1);
    SetItemTexts(m_pane, 1, QString(), SlotSizeText(0, 0));
    EXPECT_EQ(m_rows.Row(1), group);
    EXPECT_EQ(group->SubRow(0)->Value(), "");
    EXPECT_EQ(group->SubRow(1)->Value(), "  0,   0");
    SetItemTexts(m_pane, 40, QStringLiteral("x"), QStringLiteral("y")); // no such group: nothing
}

TEST_F(TouchPageServicesTest, OnTheWallpaperPagesTheImageAndFlashReachTheRecordsToo)
{
    BindPallatix4(2);
    SetImageItem(m_pane, 7, QStringLiteral("lock.png"), 480, 800);
    EXPECT_EQ(m_project4->TargetInfo.LockScreenInfo.LockWallpaperImage.src, "lock.png");
    EXPECT_EQ(m_project4->TargetInfo.LockScreenInfo.LockWallpaperImage.width, "480");
    EXPECT_EQ(m_project4->TargetInfo.LockScreenInfo.LockWallpaperImage.height, "800");
    EXPECT_EQ(m_rows.Row(1)->SubRow(0)->Value(), "lock.png");
    EXPECT_EQ(m_rows.Row(1)->SubRow(1)->Value(), "480, 800");
    EXPECT_TRUE(m_project4->TargetInfo.IdleWallpaperInfo.IdleWallpaperImage.src.Empty());

    BindPallatix4(4);
    SetFlashItem(m_pane, 0, QStringLiteral("idle.swf"), QStringLiteral("IdleRsrc"));
    for (const ImageSlotRecord* slot : std::initializer_list<const ImageSlotRecord*> {
             &m_project4->TargetInfo.IdleWallpaperInfo.IdleWallpaperFlash, &m_theme4->IdleWallpaper}) {
        EXPECT_EQ(slot->src, "idle.swf");
        EXPECT_EQ(slot->subDir, "IdleRsrc");
    }
    EXPECT_EQ(m_rows.Row(1)->SubRow(0)->Value(), "idle.swf");
    EXPECT_EQ(m_rows.Row(1)->SubRow(1)->Value(), "IdleRsrc");
    EXPECT_TRUE(m_theme4->LockScreen.src.Empty());

    // Elsewhere only the group n shows the image.
    BindPallatix4(6);
    const auto before = std::make_unique<Pallatix4ProjectRecord>(*m_project4);
    SetImageItem(m_pane, 1, QStringLiteral("icon.png"), 45, 47);
    EXPECT_EQ(m_rows.Row(1)->SubRow(0)->Value(), "icon.png");
    EXPECT_TRUE(*m_project4 == *before);
}

TEST_F(TouchPageServicesTest, ADeleteCommandIsOfferedOnlyForARingtoneTheThemeNames)
{
    EXPECT_FALSE(HasVoicecallRingtone(m_pane)) << "no project";
    Bind(PROJECT_FEATURE_TOUCH);
    m_theme->EmailRingtone.Assign("mail.mp3");
    m_theme->VideocallRingtone.Assign("video.mp3");
    EXPECT_TRUE(HasEmailRingtone(m_pane));
    EXPECT_FALSE(HasMessageRingtone(m_pane));
    EXPECT_TRUE(HasVideocallRingtone(m_pane));
    EXPECT_FALSE(HasVoicecallRingtone(m_pane));
}
