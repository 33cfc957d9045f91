#include "Panes/NonTouchStyleFixture.h"
#include "Panes/NonTouchStylePages.h"

#include <QFont>

#include <string>

namespace {

using NonTouchStylePagesTest = NonTouchStyleFixture;

void SetRgb(NonTouchStyleItem& item, const char* red, const char* green, const char* blue)
{
    item.red.Assign(red);
    item.green.Assign(green);
    item.blue.Assign(blue);
}

} // namespace

// Each edit lands in its own field and nowhere else: the rest of the theme stays as it was.
TEST_F(NonTouchStylePagesTest, AnEditedRowWritesOnlyItsOwnField)
{
    struct Case {
        int code;
        QStringList path;
        QString value;
        void (*expect)(NonTouchThemeRecord&);
    };
    const Case cases[] = {
        {18, {"Popup Title Background Type"}, "3", [](auto& t) { t.PopupTitleBackgroundType.Assign("3"); }},
        {18,
         {"Popup Title Background Effect", "Opacity"},
         "40",
         [](auto& t) { t.PopupTitleBackgroundEffect.Opacity.Assign("40"); }},
        {18,
         {"Popup Title Font", "Font", "Style"},
         "italic",
         [](auto& t) { t.PopupTitleFont.font.style.Assign("italic"); }},
        {19, {"Popup Softkey Icon", "Color"}, "#102030", [](auto& t) { SetRgb(t.PopupSoftkeyIcon, "16", "32", "48"); }},
        {19,
         {"Popup Softkey Font", "Color"},
         "#ffffff",
         [](auto& t) { SetRgb(t.PopupSoftkeyFont.style, "255", "255", "255"); }},
        {20,
         {"Popup Focus List Font", "Color"},
         "#ff0001",
         [](auto& t) { SetRgb(t.PopupFocusListFont.style, "255", "0", "1"); }},
        {20,
         {"Popup Focus List Font", "Font", "Style"},
         "bold",
         [](auto& t) { t.PopupFocusListFont.font.style.Assign("bold"); }},
        {20,
         {"Popup List Font", "Font", "Style"},
         "outline",
         [](auto& t) { t.PopupListFont.font.style.Assign("outline"); }},
        {20, {"Popup List Line", "Opacity"}, "7", [](auto& t) { t.PopupListLine.Opacity.Assign("7"); }},
        {21,
         {"Popup Animation Shadow", "Color"},
         "#000102",
         [](auto& t) { SetRgb(t.PopupAnimationShadow, "0", "1", "2"); }},
        {22, {"Popup Scrollbar", "Opacity"}, "100", [](auto& t) { t.PopupScrollBar.Opacity.Assign("100"); }},
        {22, {"Popup Focus", "Color"}, "#0a0b0c", [](auto& t) { SetRgb(t.PopupFocus, "10", "11", "12"); }},
        // The type rows also take typed text.
        {23, {"Title Background Type"}, "12", [](auto& t) { t.TitleBackgroundType.Assign("12"); }},
        {23,
         {"Title Softkey Line", "Color"},
         "#c0c0c0",
         [](auto& t) { SetRgb(t.TitleSoftkeyLine, "192", "192", "192"); }},
        {24, {"Softkey Font", "Font", "Style"}, "bold", [](auto& t) { t.SoftkeyFont.font.style.Assign("bold"); }},
        {24, {"Softkey Icon", "Opacity"}, "5", [](auto& t) { t.SoftkeyIcon.Opacity.Assign("5"); }},
        {25,
         {"Indicator Icon", "Outline Color"},
         "black",
         [](auto& t) { t.IndicatorIconOutlineColor.Assign("black"); }},
        {25, {"Indicator Icon", "Color"}, "#804020", [](auto& t) { SetRgb(t.IndicatorIcon, "128", "64", "32"); }},
        {25, {"Indicator Background Type"}, "4", [](auto& t) { t.IndicatorBackgroundType.Assign("4"); }},
        {26, {"List Focus Type"}, "8", [](auto& t) { t.ListFocusType.Assign("8"); }},
        {26, {"List Menu Icon Type"}, "solid", [](auto& t) { t.ListMenuIconType.Assign("solid"); }},
        {26,
         {"Focus List Font", "Font", "Style"},
         "italic",
         [](auto& t) { t.FocusListFont.font.style.Assign("italic"); }},
        {26, {"List Font", "Opacity"}, "33", [](auto& t) { t.ListFont.style.Opacity.Assign("33"); }},
        {26, {"List Line", "Color"}, "#010203", [](auto& t) { SetRgb(t.ListLine, "1", "2", "3"); }},
        {27, {"Unfocus Icon Type"}, "linesolid", [](auto& t) { t.UnfocusIconType.Assign("linesolid"); }},
        {27, {"Focus Mainmenu Icon", "Opacity"}, "90", [](auto& t) { t.FocusMainMenuIcon.Opacity.Assign("90"); }},
        {28, {"Animation Effect", "Color"}, "#fe0000", [](auto& t) { SetRgb(t.AnimationEffect, "254", "0", "0"); }},
        {29, {"Dialing Font", "Opacity"}, "10", [](auto& t) { t.DialingFont.Opacity.Assign("10"); }},
        {29,
         {"Dialing Font Background", "Color"},
         "#00ff00",
         [](auto& t) { SetRgb(t.DialingFontBG, "0", "255", "0"); }},
        {30, {"Scroll bar", "Color"}, "#0000ff", [](auto& t) { SetRgb(t.ScrollBar, "0", "0", "255"); }},
        {30, {"Pattern Color", "Opacity"}, "60", [](auto& t) { t.PatternColor.Opacity.Assign("60"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.path.join(QStringLiteral(" / ")).toStdString());
        *m_theme = NonTouchThemeRecord {};
        m_pane.ShowElement(c.code);
        CPropertyRow* row = RowAt(c.path);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(m_rows.EditValue(*row, c.value), EditResult::Changed);

        NonTouchThemeRecord expected;
        c.expect(expected);
        EXPECT_TRUE(*m_theme == expected);
        EXPECT_TRUE(m_prompter.AskedPrompts().empty());
    }
}

TEST_F(NonTouchStylePagesTest, APageShowsTheRecordInItsOrderWithItsOptions)
{
    m_theme->ListFocusType.Assign("5");
    m_theme->ListMenuIconType.Assign("line");
    SetRgb(m_theme->ListFocus, "255", "128", "0");
    m_theme->ListFocus.Opacity.Assign("75");
    m_theme->FocusListFont.font.style.Assign("bold");
    m_pane.ShowElement(26);

    EXPECT_EQ(m_pane.Caption(), "List");
    QStringList names;
    for (int n = 0; n < m_rows.RowCount(); ++n) {
        names << m_rows.Row(n)->Name();
        EXPECT_TRUE(m_rows.Row(n)->IsExpanded());
    }
    EXPECT_EQ(names, QStringList({"List Menu Icon Type", "List Focus Type", "List Focus", "List Effect", "List Icon",
                                  "Focus List Icon", "List Line", "List Font", "Focus List Font"}));

    const CPropertyRow* focusType = RowAt({"List Focus Type"});
    EXPECT_EQ(focusType->Value(), "5");
    EXPECT_EQ(focusType->Options(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_TRUE(focusType->AllowsEdit());
    EXPECT_EQ(RowAt({"List Menu Icon Type"})->Options(), QStringList({"line", "solid", "linesolid"}));
    EXPECT_EQ(RowAt({"List Focus", "Color"})->Value(), "#ff8000");
    EXPECT_EQ(RowAt({"List Focus", "Opacity"})->Value(), "75");
    EXPECT_EQ(RowAt({"List Focus"})->SubRowCount(), 2);

    const CPropertyRow* style = RowAt({"Focus List Font", "Font", "Style"});
    EXPECT_EQ(style->Value(), "bold");
    EXPECT_EQ(style->Options(), QStringList({"normal", "bold", "italic", "outline"}));
    EXPECT_FALSE(style->AllowsEdit());
    EXPECT_EQ(RowAt({"Focus List Font", "Font", "Font"})->Kind(), PropertyKind::Font);

    m_pane.ShowElement(25);
    EXPECT_EQ(RowAt({"Indicator Icon", "Outline Color"})->Options(), QStringList({"white", "black"}));
    EXPECT_EQ(RowAt({"Indicator Background Type"})->Options(), QStringList({"1", "2", "3", "4"}));
}

TEST_F(NonTouchStylePagesTest, EveryCodeHasItsCaption)
{
    struct Case {
        int code;
        const char* caption;
    };
    const Case cases[] = {
        {0, "Zorvane Theme"},  {2, "Zorvane Theme"},    {6, "Zorvane Theme"}, {9, "Zorvane Theme"},
        {13, "Zorvane Theme"}, {17, "Zorvane Theme"},   {18, "Popup Title"},  {19, "Popup Softkey"},
        {20, "Popup List"},    {21, "Popup Animation"}, {22, "Popup Misc."},  {23, "Title"},
        {24, "Softkey"},       {25, "Indicator"},       {26, "List"},         {27, "Mainmenu"},
        {28, "Animation"},     {29, "Dialing"},         {30, "Misc."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(NonTouchStylePage(c.code).has_value());
        m_pane.ShowElement(c.code);
        EXPECT_EQ(m_pane.Caption(), c.caption);
    }
    // The idle and main-menu pages belong to other tables; registered first, this table's code 0
    // gives the root page of any code that no table holds.
    for (const int code : {1, 3, 5, 7, 16, 31}) {
        EXPECT_FALSE(NonTouchStylePage(code).has_value()) << code;
        m_pane.SetCaption({});
        m_pane.ShowElement(code);
        EXPECT_EQ(m_pane.Caption(), "Zorvane Theme") << code;
    }
}

TEST_F(NonTouchStylePagesTest, OpacityOutsideItsLimitsIsHeldToTheNearerOne)
{
    struct Case {
        QString typed;
        const char* stored;
        bool told;
    };
    const Case cases[] = {{"101", "100", true}, {"-5", "0", true}, {"100", "100", false}, {"0", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        m_prompter.Reset();
        m_theme->TitleFont.style.Opacity.Assign("50");
        m_pane.ShowElement(23);
        CPropertyRow* opacity = RowAt({"Title Font", "Opacity"});
        ASSERT_EQ(m_rows.EditValue(*opacity, c.typed), EditResult::Changed);
        EXPECT_EQ(m_theme->TitleFont.style.Opacity, c.stored);
        EXPECT_EQ(opacity->Value(), c.stored);
        EXPECT_EQ(m_prompter.Texts(),
                  c.told ? std::vector<std::string> {"The data is invalid."} : std::vector<std::string> {});
    }
}

TEST_F(NonTouchStylePagesTest, AChosenFontGivesTheFaceAndThePointSize)
{
    m_theme->TitleFont.font.name.Assign("Liberation Sans");
    m_theme->TitleFont.font.size.Assign("12");
    m_pane.ShowElement(23);
    CPropertyRow* font = RowAt({"Title Font", "Font", "Font"});

    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPixelSize(16);
    ASSERT_EQ(m_rows.EditValue(*font, chosen.toString()), EditResult::Changed);
    EXPECT_EQ(m_theme->TitleFont.font.name, "DejaVu Sans");
    EXPECT_EQ(m_theme->TitleFont.font.size, "12");
    EXPECT_TRUE(m_theme->SoftkeyFont == NonTouchFontItem {});
}

TEST_F(NonTouchStylePagesTest, TheRootPageRenamesThemeAndProject)
{
    m_theme->Name.Assign("Blue");
    m_project->ProjectInfo.Name.Assign("Blue");
    m_pane.ShowElement(0);
    ASSERT_EQ(m_rows.RowCount(), 1);
    CPropertyRow* name = RowAt({"Name"});
    EXPECT_EQ(name->Value(), "Blue");
    EXPECT_EQ(name->Description(), "Specifies the name of the theme.");

    ASSERT_EQ(m_rows.EditValue(*name, "Autumn"), EditResult::Changed);
    EXPECT_EQ(m_theme->Name, "Autumn");
    EXPECT_EQ(m_project->ProjectInfo.Name, "Autumn");

    // 100 three-byte characters do not fit in 254 bytes: 84 whole ones are kept, no half one.
    std::string euros;
    for (int n = 0; n < 100; ++n)
        euros += "\u20ac";
    ASSERT_EQ(m_rows.EditValue(*name, QString::fromStdString(euros)), EditResult::Changed);
    EXPECT_EQ(m_theme->Name, euros.substr(0, 84 * 3));
    EXPECT_EQ(m_project->ProjectInfo.Name, euros.substr(0, 84 * 3));
}

TEST_F(NonTouchStylePagesTest, WithoutAProjectThePagesShowAndChangeNothing)
{
    m_pane.UnbindProject();
    for (const int code : {0, 18, 25, 30}) {
        m_rows.RemoveAll();
        NonTouchStylePage(code)->build(m_pane);
        EXPECT_EQ(m_rows.RowCount(), 0) << code;
    }
    CPropertyRow orphan(PropertyKind::Text, QStringLiteral("Name"), QStringLiteral("Lost"));
    NonTouchRootPage().apply(m_pane, orphan);
    EXPECT_TRUE(m_theme->Name.Empty());
}
