#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchPaneFixture.h"

using ElementPagesTest = NonTouchPaneTest;

TEST_F(ElementPagesTest, TheTableHoldsTheBasicIdleAndMainMenuPagesEachWithItsCaption)
{
    struct Case {
        int code;
        const char* caption;
    };
    const Case cases[] = {
        {1, "Basic Component"},
        {3, "Idle Type"},
        {4, "Idle Background"},
        {5, "Idle Object"},
        {7, "Mainmenu Type"},
        {8, "Mainmenu Background"},
        {10, "Mainmenu Icon Position"},
        {11, "Mainmenu Icon Title Postion"},
        {12, "Focus Background Animation Position"},
        {14, "Focus Background Animation"},
        {15, "Focus Menu Animation"},
        {16, "Unfocus Menu Animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<SPropertyPage> page = NonTouchElementPage(c.code);
        ASSERT_TRUE(page);
        EXPECT_NE(page->build, nullptr);
        EXPECT_NE(page->apply, nullptr);
        Show(c.code);
        EXPECT_EQ(m_pane.Caption(), c.caption);
        EXPECT_GT(m_rows.RowCount(), 0);
    }
    // The element tree's group items, the style pages and no element are other tables' or none.
    for (const int code : {-1, 0, 2, 6, 9, 13, 17, 18, 30, 31})
        EXPECT_FALSE(NonTouchElementPage(code)) << code;
}

TEST_F(ElementPagesTest, WithoutBoundRecordsAPageShowsAndChangesNothing)
{
    m_pane.UnbindProject();
    for (const auto& page : {NonTouchElementPage(5), NonTouchElementPage(15)}) {
        m_rows.RemoveAll();
        page->build(m_pane);
        EXPECT_EQ(m_rows.RowCount(), 0);
        CPropertyRow row(PropertyKind::Number, "PosX", "3");
        page->apply(m_pane, row);
    }
}
