#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchObjectItems.h"
#include "Panes/NonTouchPaneFixture.h"
#include "Platform/FixedField.h"
#include "Platform/ResourceText.h"

#include <QImage>

namespace {

using MainMenuPagesTest = NonTouchPaneTest;

constexpr int kMainmenuType = NonTouchCode::MainmenuType;
constexpr int kMainmenuBackground = NonTouchCode::MainmenuBackground;
constexpr int kIconPosition = NonTouchCode::MainmenuIconPosition;
constexpr int kIconTitlePosition = NonTouchCode::MainmenuIconTitlePosition;
constexpr int kFocusBgPosition = static_cast<int>(NonTouchCode::FocusBackgroundAnimationPosition);
constexpr int kFocusBgAnimation = static_cast<int>(NonTouchCode::FocusBackgroundAnimation);
constexpr int kFocusMenuAnimation = NonTouchCode::FocusMenuAnimation;
constexpr int kUnfocusMenuAnimation = NonTouchCode::UnfocusMenuAnimation;

} // namespace

TEST_F(MainMenuPagesTest, EachRowOfTheMainMenuPagesWritesItsOwnField)
{
    NonTouchThemeRecord& t = *m_theme;
    const PageFieldCase cases[] = {
        {kMainmenuType, {"Mainmenu Layout", "Mainmenu Type"}, "list", t.MainMenuType, "list"},
        {kMainmenuType, {"Graphic Type"}, "flash", t.MainMenuComponent.gtype, "flash"},
        {kIconPosition, {"Mainmenu Position 3", "PosX"}, "21", t.MenuPosIconPos[2].posx, "21"},
        {kIconPosition, {"Mainmenu Position 12", "PosY"}, "-40", t.MenuPosIconPos[11].posy, "-40"},
        {kFocusBgPosition, {"Mainmenu Position 1", "PosX"}, "8", t.MenuFocusBgPos[0].posx, "8"},
        {kIconTitlePosition, {"Mainmenu Position 2", "PosY"}, "99", t.MenuTextPos[1].posy, "99"},
        {kIconTitlePosition, {"Mainmenu Position 2", "Align Horizontal"}, "right", t.MenuTextPos[1].align_h, "right"},
        {kIconTitlePosition, {"Mainmenu Position 4", "Align Vertical"}, "middle", t.MenuTextPos[3].align_v, "middle"},
    };
    for (const PageFieldCase& c : cases) {
        SCOPED_TRACE(QStringList(c.path.begin(), c.path.end()).join('/').toStdString());
        const NonTouchThemeRecord before = *m_theme;
        Show(c.code);
        Edit(c.path, c.typed);
        EXPECT_EQ(c.field.Text(), c.stored);
        EXPECT_TRUE(ThemeWithFieldPutBack(before, c.field) == before);
    }
}

TEST_F(MainMenuPagesTest, TheItemCountIsHeldToNineToSixteenAndTheListsFollowIt)
{
    m_project->AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Assign("3");
    m_theme->MainMenuNum.Assign("3");
    m_theme->MenuPosIconPos[10].posx.Assign("77");
    m_theme->MenuTextPos[10].align_h.Assign("left");
    Show(kMainmenuType);

    struct Case {
        const char* typed;
        int count;
        bool invalid;
    };
    const Case cases[] = {{"5", 9, true}, {"14", 14, false}, {"20", 16, true}, {"2", 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_prompter.Reset();
        Edit({"Mainmenu Layout", "Number of Mainmenu"}, c.typed);
        const NonTouchMenuIconAnimObj& menu = m_project->AnimObjectInfo.MenuIconAnimObj;
        EXPECT_EQ(FieldNumber(menu.MainMenuNum.Text()), c.count);
        EXPECT_EQ(FieldNumber(m_theme->MainMenuNum.Text()), c.count);
        EXPECT_EQ(Row({"Mainmenu Layout", "Number of Mainmenu"}).Value(), QString::number(c.count));
        EXPECT_EQ(m_prompter.Texts().size(), c.invalid ? 1u : 0u);
        // Ordered by position: the animations of the items in use have a frame to show.
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(FieldNumber(m_theme->MenuPosIconPos[i].menupos.Text()), i + 1);
            EXPECT_FALSE(menu.FocusMenuAnimObj[i].anim.frames.empty()) << i;
            EXPECT_FALSE(menu.UnfocusMenuAnimObj[i].menuid.Empty()) << i;
        }
    }
    // Entries beyond the count were put back to their place of origin.
    EXPECT_EQ(m_theme->MenuPosIconPos[10].posx, "0");
    EXPECT_EQ(m_theme->MenuTextPos[10].align_h, "center");
    EXPECT_TRUE(m_project->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[12].menuid.Empty());

    Show(kIconPosition);
    EXPECT_EQ(m_rows.RowCount(), 9);
}

TEST_F(MainMenuPagesTest, OrderedByApplicationTheCountLeavesTheMenuAnimationsAlone)
{
    m_theme->MainMenuOrderingType.Assign("application");
    const NonTouchMenuIconAnimObj before = m_project->AnimObjectInfo.MenuIconAnimObj;
    Show(kMainmenuType);
    Edit({"Mainmenu Layout", "Number of Mainmenu"}, "16");
    NonTouchMenuIconAnimObj after = m_project->AnimObjectInfo.MenuIconAnimObj;
    EXPECT_EQ(after.MainMenuNum, "16");
    after.MainMenuNum = before.MainMenuNum;
    EXPECT_TRUE(after == before);
    EXPECT_EQ(m_theme->MenuPosIconPos[15].menupos, "16");
}

TEST_F(MainMenuPagesTest, AnAutoCreatedProjectLocksTheLayoutRows)
{
    for (const char* mark : {"AutoCreate", "autocreate", ""}) {
        SCOPED_TRACE(mark);
        m_project->ProjectInfo.AutoCreate.Assign(mark);
        Show(kMainmenuType);
        const bool locked = *mark != '\0';
        EXPECT_EQ(Row({"Mainmenu Layout", "Mainmenu Type"}).IsEnabled(), !locked);
        EXPECT_EQ(Row({"Mainmenu Layout", "Number of Mainmenu"}).IsEnabled(), !locked);
        EXPECT_TRUE(Row({"Graphic Type"}).IsEnabled());
    }
    EXPECT_EQ(m_rows.EditValue(Row({"Mainmenu Layout", "Number of Mainmenu"}), "10"), EditResult::Changed);
    m_project->ProjectInfo.AutoCreate.Assign("AUTOCREATE");
    Show(kMainmenuType);
    EXPECT_EQ(m_rows.EditValue(Row({"Mainmenu Layout", "Number of Mainmenu"}), "11"), EditResult::Refused);
    EXPECT_EQ(m_project->AnimObjectInfo.MenuIconAnimObj.MainMenuNum, "10");
}

TEST_F(MainMenuPagesTest, TheMenuAnimationGroupsAreNamedByPositionOrByApplication)
{
    m_host.m_bMainMenuScene = true;
    m_pane.SetMenuItemIndex(2);
    m_theme->MainMenuOrderingType.Assign("application");
    Show(kFocusMenuAnimation);
    ASSERT_EQ(m_rows.RowCount(), kMenuAnimListSize);
    EXPECT_EQ(m_rows.Row(0)->Name(), "Call log");
    EXPECT_EQ(m_rows.Row(1)->Name(), "Phonebook");
    EXPECT_TRUE(m_rows.Row(1)->IsExpanded());
    EXPECT_FALSE(m_rows.Row(0)->IsExpanded());
    EXPECT_EQ(Row({"Phonebook", "Menu Id"}).Value(), "phonebook");
    // The main-menu positions place these frames.
    EXPECT_EQ(m_rows.Find({"Animation 1", "Image Position(x, y)"}), nullptr);

    m_theme->MainMenuOrderingType.Assign("position");
    Show(kUnfocusMenuAnimation);
    ASSERT_EQ(m_rows.RowCount(), 12);
    EXPECT_EQ(m_rows.Row(11)->Name(), "Mainmenu Position 12");
    EXPECT_EQ(Row({"Mainmenu Position 12", "Menu Pos"}).Value(), "12");
}

TEST_F(MainMenuPagesTest, AFrameCountEditOnAMenuAnimationRebuildsThePage)
{
    struct Case {
        const char* ordering;
        int code;
        QString group;
        int entry;
    };
    const Case cases[] = {
        {"position", kFocusMenuAnimation, "Mainmenu Position 4", 3},
        // An entry the file left without frames gets its frames before they are counted.
        {"application", kUnfocusMenuAnimation, "Memo", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ordering);
        m_theme->MainMenuOrderingType.Assign(c.ordering);
        NonTouchMenuIconAnimObj& menu = m_project->AnimObjectInfo.MenuIconAnimObj;
        AnimObjectHeader& header =
            (c.code == kFocusMenuAnimation ? menu.FocusMenuAnimObj : menu.UnfocusMenuAnimObj)[c.entry].anim;
        const QString group =
            c.code == kFocusMenuAnimation
                ? c.group
                : ToQString(CThemeCommon::GetMainMenuAppName((menu.UnfocusMenuAnimObj[c.entry].menuid.Text())));
        Show(c.code);
        Edit({group, "Frame"}, "3");
        EXPECT_EQ(header.frames.size(), 3u);
        EXPECT_EQ(header.frame, "3");
        EXPECT_EQ(Row({group, "Animation Object"}).SubRowCount(), 3);
        Edit({group, "Duration"}, "40");
        EXPECT_EQ(header.duration, "40");
        const std::string icon = "icon" + std::to_string(c.entry) + ".png";
        Edit({group, "Animation Object", "Animation 2", "Image File"},
             QString::fromStdString(WritePng(m_elsewhere.Path(), icon, 16, 16).string()));
        EXPECT_EQ(header.frames[1].image.src, icon);
        EXPECT_EQ(header.frames[1].index, "2");
    }
    // The theme's headers of the items in use follow the project's.
    EXPECT_EQ(m_theme->FocusMenuAnimObj[3].anim.frame, "3");
}

TEST_F(MainMenuPagesTest, TheThemesAnimationsHoldAsManyFramesAsTheirCountAsReadingTheFileGives)
{
    m_theme->MainMenuOrderingType.Assign("position");
    Show(kFocusMenuAnimation);
    for (const char* count : {"5", "2"}) {
        SCOPED_TRACE(count);
        Edit({"Mainmenu Position 4", "Frame"}, count);
        const AnimObjectHeader& theme = m_theme->FocusMenuAnimObj[3].anim;
        EXPECT_EQ(theme.frame, count);
        EXPECT_EQ(theme.frames.size(),
                  m_project->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[3].anim.frames.size());
        EXPECT_EQ(theme.frames.size(), static_cast<std::size_t>(std::stoi(count)));
    }
}

TEST_F(MainMenuPagesTest, TheBackgroundPagesShowAnImageOrAnAnimation)
{
    m_theme->MainMenuBgType.Assign("fixed");
    Show(kMainmenuBackground);
    EXPECT_EQ(TopLevelNames(), (std::vector<QString> {"Background Type", "Background Image"}));
    const std::filesystem::path chosen = WritePng(m_elsewhere.Path(), "menu.png", 240, 300);
    Edit({"Background Image", "Image File"}, QString::fromStdString(chosen.string()));
    EXPECT_EQ(m_theme->MainMenuBgImage.src, "menu.png");
    EXPECT_EQ(m_theme->MainMenuBgImage.height, "300");

    MakeAnimation(m_project->AnimObjectInfo.MainMenuBgAnimObj, 1);
    Edit({"Background Type"}, "animated");
    EXPECT_EQ(TopLevelNames(), (std::vector<QString> {"Background Type", "Background Animation"}));
    Edit({"Background Animation", "Frame"}, "2");
    EXPECT_EQ(Row({"Animation Object"}).SubRowCount(), 2);
    EXPECT_EQ(m_theme->MainMenuBgAnimObj.frame, "2");

    MakeAnimation(m_project->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj, 2);
    Show(kFocusBgAnimation);
    EXPECT_EQ(TopLevelNames(), (std::vector<QString> {"Focus Background Animation"}));
    Edit({"Focus Background Animation", "Repeat"}, "False");
    EXPECT_EQ(m_project->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj.repeat, "0");
    EXPECT_EQ(m_theme->FocusBgAnimObj.repeat, "0");
}

TEST_F(MainMenuPagesTest, ATitleAreaNarrowerThanItsTitleWarnsAndKeepsTheWidth)
{
    m_theme->MenuTextPos[0].width.Assign("200");
    m_theme->MenuTextPos[0].height.Assign("40");
    Show(kIconTitlePosition);
    Edit({"Mainmenu Position 1", "Width"}, "150");
    EXPECT_TRUE(m_prompter.Texts().empty());
    Edit({"Mainmenu Position 1", "Width"}, "3");
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {
                                      "Text may not be displayed in mobile phone because the text size is too small."});
    EXPECT_EQ(m_theme->MenuTextPos[0].width, "3");
}

// As opening a project does, a title area left without width is measured for its title.
TEST_F(MainMenuPagesTest, ATitleAreaLeftWithoutWidthIsMeasuredAsOpeningMeasuresIt)
{
    m_theme->MenuTextPos[0].width.Assign("200");
    m_theme->MenuTextPos[0].height.Assign("40");
    NumberField width;
    NumberField height;
    QImage surface(1, 1, QImage::Format_ARGB32_Premultiplied);
    CThemeCommon::UpdateMainMenuTitleSize(&m_project->TargetInfo.MainmenuInfo.FocusIconFont.font,
                                          m_theme->FocusMenuAnimObj[0].menuid.Text(), width, height,
                                          CPainter(&surface, {}, 0, 0));
    ASSERT_GT(LeadingInt(width.Text()), 0);

    Show(kIconTitlePosition);
    Edit({"Mainmenu Position 1", "Width"}, "0");
    EXPECT_EQ(m_theme->MenuTextPos[0].width, width.Text());
    EXPECT_EQ(m_theme->MenuTextPos[0].height, height.Text());
    EXPECT_TRUE(m_prompter.Texts().empty());
}

TEST_F(MainMenuPagesTest, APositionGroupWithoutItsNumberChangesNothing)
{
    m_theme->MenuPosIconPos[4].menupos.Clear();
    Show(kIconPosition);
    const NonTouchThemeRecord before = *m_theme;
    Edit({"Mainmenu Position ", "PosX"}, "50");
    EXPECT_TRUE(*m_theme == before);
}
