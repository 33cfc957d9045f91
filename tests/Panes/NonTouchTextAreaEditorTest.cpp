// The text areas of the feature-phone pages edited as an author does: the property grid's own spin
// editor opened on the row, the keys typed into it and Enter pressed.

#include "Data/NonTouchTextArea.h"
#include "Data/ThemeElementCode.h"
#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchPaneFixture.h"
#include "Panes/PropertyWnd.h"
#include "Platform/Clock.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr int kIdleObject = NonTouchCode::IdleObject;
constexpr int kIconTitlePosition = NonTouchCode::MainmenuIconTitlePosition;

class NonTouchTextAreaEditorTest : public NonTouchPaneTest {
protected:
    NonTouchTextAreaEditorTest()
    {
        m_wnd->SetHost(m_host);
        m_wnd->Pane().AddPageTable(PROJECT_NONTOUCH, NonTouchElementPage);
        m_wnd->Pane().BindProject(m_model);
        m_wnd->resize(320, 600);
    }

    ~NonTouchTextAreaEditorTest() override { m_wnd.reset(); } // the grid goes before the records

    // Opens the grid's editor on the row at path, selects what it shows, types keys and presses
    // Enter; false when the row has no spin editor.
    bool TypeInto(std::initializer_list<QString> path, const QString& keys)
    {
        CPropertyRow* row = m_wnd->PropertyRows().Find(path);
        if (!row)
            return false;
        CPropertyGrid& grid = m_wnd->PropertyGrid();
        grid.EditRow(*row);
        auto* spin =
            qobject_cast<QSpinBox*>(grid.Tree()->indexWidget(grid.Tree()->indexFromItem(grid.ItemOf(*row), 1)));
        if (!spin)
            return false;
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, keys);
        QTest::keyClick(spin, Qt::Key_Return);
        // Enter commits and closes the editor through a queued call.
        QCoreApplication::processEvents();
        return true;
    }

    // What the grid shows for the row at path.
    QString Shown(std::initializer_list<QString> path) const
    {
        const CPropertyRow* row = m_wnd->PropertyRows().Find(path);
        return row ? m_wnd->PropertyGrid().ItemOf(*row)->text(1) : QStringLiteral("(no row)");
    }

    std::unique_ptr<CPropertyWnd> m_wnd = std::make_unique<CPropertyWnd>();
};

} // namespace

// Typing 0 into a width or height leaves the area as opening the saved project would give it:
// measured for its text, shown so in the grid, and without the warning of a too small area.
TEST_F(NonTouchTextAreaEditorTest, ZeroTypedIntoTheSpinEditorMeasuresTheAreaAsOpeningWould)
{
    const CFixedClock clock(LocalTime {2012, 5, 29, 14, 3, 7});
    const CScopedClock use(clock);
    m_theme->FocusMenuAnimObj[4].menuid.Assign("music");
    struct Case {
        int page;
        QString group;
        QString typedRow;
        NonTouchTextArea area;
        NumberField& width;
        NumberField& height;
    };
    const Case cases[] = {
        {kIconTitlePosition, QStringLiteral("Mainmenu Position 5"), QStringLiteral("Width"),
         NonTouchTextArea::MainMenuTitle, m_theme->MenuTextPos[4].width, m_theme->MenuTextPos[4].height},
        {kIdleObject, QStringLiteral("Date Object"), QStringLiteral("Height"), NonTouchTextArea::IdleDate,
         m_theme->DateObject.width, m_theme->DateObject.height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        c.width.Assign("80");
        c.height.Assign("12");
        // What opening gives the area saved with the typed 0.
        auto opened = std::make_unique<NonTouchThemeRecord>(*m_theme);
        const bool date = c.area == NonTouchTextArea::IdleDate;
        NumberField& openedWidth = date ? opened->DateObject.width : opened->MenuTextPos[4].width;
        NumberField& openedHeight = date ? opened->DateObject.height : opened->MenuTextPos[4].height;
        (c.typedRow == QStringLiteral("Width") ? openedWidth : openedHeight).Assign("0");
        ASSERT_TRUE(SettleNonTouchTextArea(*opened, *m_project, c.area, 4, "music"));
        m_prompter.Reset();

        m_wnd->ShowElement(c.page);
        ASSERT_TRUE(TypeInto({c.group, c.typedRow}, QStringLiteral("0")));

        EXPECT_EQ(*m_theme, *opened);
        EXPECT_NE(c.width, "0");
        EXPECT_EQ(Shown({c.group, QStringLiteral("Width")}).toStdString(), c.width.Text());
        EXPECT_EQ(Shown({c.group, QStringLiteral("Height")}).toStdString(), c.height.Text());
        EXPECT_TRUE(m_prompter.Texts().empty());
    }
}
