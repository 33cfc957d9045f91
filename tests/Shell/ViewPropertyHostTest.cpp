#include "Canvas/KivView.h"
#include "Canvas/ViewPropertyHost.h"
#include "Frame/FramePanes.h"
#include "Frame/MainFrm.h"
#include "Panes/PropertyWnd.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Shell/ShowcaseViewFixture.h"
#include "Shell/ViewFakes.h"

#include <gtest/gtest.h>

namespace {

// The feature-phone root page: the theme's name, applied into the theme record.
std::optional<SPropertyPage> NamePage(int)
{
    return SPropertyPage {
        [](CPropertyPane& pane) {
            pane.Rows().AddRow(std::make_unique<CPropertyRow>(PropertyKind::Text, "Theme Name",
                                                              QString::fromUtf8(pane.NonTouchTheme()->Name.CStr())));
        },
        [](CPropertyPane& pane, CPropertyRow& row) { pane.NonTouchTheme()->Name.Assign(row.Value().toStdString()); }};
}

// The program's wiring of the property pane to a view bound to the feature-phone showcase.
class ViewPropertyHostTest : public ShowcaseViewTest {
protected:
    ViewPropertyHostTest()
    {
        CKivView::Parts parts;
        auto ownedRenderers = std::make_unique<FakeRenderers>();
        renderers = ownedRenderers.get();
        parts.renderers = std::move(ownedRenderers);
        auto panes = std::make_unique<CFramePanes>(frame);
        CFramePanes& framePanes = *panes;
        parts.panes = std::move(panes);
        view = AttachNewView(frame, std::move(parts));
        host = std::make_unique<CViewPropertyHost>(*view, frame, *renderers, framePanes);
        frame.PropertyPane().SetHost(*host);
        frame.PropertyPane().Pane().AddPageTable(PROJECT_NONTOUCH, NamePage);
    }
    ~ViewPropertyHostTest() override { frame.PropertyPane().ClearHost(); }

    FakeRenderers* renderers = nullptr;
    CKivView* view = nullptr;
    std::unique_ptr<CViewPropertyHost> host;
};

TEST_F(ViewPropertyHostTest, AChosenElementShowsItsPageAndAnEditReachesTheViewsUndoHistory)
{
    ASSERT_TRUE(fixture.IsLoaded());
    view->BindProject(ShowcaseRecords(fixture));

    CPropertyWnd& pane = frame.PropertyPane();
    view->OnSelectElement(0);
    EXPECT_FALSE(pane.isHidden());
    ASSERT_EQ(pane.PropertyRows().RowCount(), 1);
    EXPECT_FALSE(view->CanUndo());

    CPropertyRow& name = *pane.PropertyRows().Row(0);
    EXPECT_EQ(pane.PropertyRows().EditValue(name, QStringLiteral("Renamed")), EditResult::Changed);
    EXPECT_EQ(fixture.Theme().Name.Str(), "Renamed");
    // The view takes the feature-phone undo step when it hears of the applied edit, with the
    // project's name following the theme's.
    EXPECT_TRUE(view->CanUndo());
    EXPECT_EQ(fixture.Project().ProjectInfo.Name.Str(), "Renamed");

    // The records go (a failed open): the page that wrote into them goes first.
    view->UnbindProject();
    EXPECT_EQ(pane.PropertyRows().RowCount(), 0);
    EXPECT_EQ(pane.Pane().NonTouchTheme(), nullptr);
}

// A page brings the element tree to the element its current row names; on a feature phone the
// view took that tree selection for the author's and built the page anew, freeing the rows of the
// page that was still being built.
TEST_F(ViewPropertyHostTest, TheTreeFollowsAFeaturePhonePageWithoutChoosingTheElementAgain)
{
    ASSERT_TRUE(fixture.IsLoaded());
    view->BindProject(ShowcaseRecords(fixture));
    CPropertyWnd& pane = frame.PropertyPane();
    view->OnSelectElement(0);
    ASSERT_EQ(pane.PropertyRows().RowCount(), 1);
    const CPropertyRow* shown = pane.PropertyRows().Row(0);
    for (int code = 1; code < 24; ++code) {
        SCOPED_TRACE(code);
        host->SelectTreeElementSilently(code);
        EXPECT_EQ(view->ElementCode(), 0);
        ASSERT_EQ(pane.PropertyRows().RowCount(), 1);
        EXPECT_EQ(pane.PropertyRows().Row(0), shown) << "the page was built again";
    }
}

} // namespace
