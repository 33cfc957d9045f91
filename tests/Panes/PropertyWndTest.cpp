#include "Data/NonTouchThemeRecord.h"
#include "Data/OpenProjectRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/PropertyPaneFakes.h"
#include "Panes/PropertyWnd.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

int g_applied = 0;

// The theme-name page of a feature-phone project: one text row whose edit is counted.
std::optional<SPropertyPage> NamePage(int)
{
    return SPropertyPage {[](CPropertyPane& pane) {
                              pane.Rows().AddRow(
                                  std::make_unique<CPropertyRow>(PropertyKind::Text, "Theme Name", "Blue"));
                          },
                          [](CPropertyPane&, CPropertyRow&) { ++g_applied; }};
}

std::optional<SPropertyPage> CaptionedPage(int)
{
    return SPropertyPage {[](CPropertyPane& pane) { pane.SetCaption(QStringLiteral("Idle Object")); }, nullptr};
}

} // namespace

TEST(PropertyWndTest, ThePaneShowsItsRowsInTheGridWithoutAHeader)
{
    auto pane = std::make_unique<CPropertyWnd>();
    pane->resize(300, 400);
    pane->show();
    CPropertyRows& rows = pane->PropertyRows();
    CPropertyRow* group = rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, QStringLiteral("Theme")));
    rows.AddSubRow(*group, std::make_unique<CPropertyRow>(PropertyKind::Text, QStringLiteral("Name"),
                                                          QStringLiteral("Blue"), QStringLiteral("The theme's name")));
    rows.SetCurrent(group->SubRow(0));

    QTreeWidget* tree = pane->PropertyGrid().Tree();
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_TRUE(pane->PropertyGrid().DescriptionArea()->isVisible());
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(1), "Blue");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)->child(0));

    // The grid goes before the rows it watches.
    pane.reset();
}

TEST(PropertyWndTest, AnEditTypedIntoTheGridReachesTheApplyRoadOnce)
{
    auto pane = std::make_unique<CPropertyWnd>();
    CRecordingPaneHost host;
    pane->SetHost(host);
    pane->Pane().AddPageTable(PROJECT_NONTOUCH, NamePage);
    auto theme = std::make_unique<NonTouchThemeRecord>();
    OpenProjectRecords project;
    project.pNonTouchTheme = theme.get();
    CProjectModel model;
    (void)model.Bind(project, {});
    pane->Pane().BindProject(model);
    pane->resize(300, 400);
    pane->ShowElement(0);
    EXPECT_TRUE(pane->isVisible());

    CPropertyGrid& grid = pane->PropertyGrid();
    CPropertyRow& row = *pane->PropertyRows().Row(0);
    grid.EditRow(row);
    auto* editor = qobject_cast<QLineEdit*>(grid.Tree()->indexWidget(grid.Tree()->indexFromItem(grid.ItemOf(row), 1)));
    ASSERT_NE(editor, nullptr);
    g_applied = 0;
    host.Calls().clear();
    editor->setText(QStringLiteral("Green"));
    emit grid.Tree()->itemDelegate()->commitData(editor);
    emit grid.Tree()->itemDelegate()->closeEditor(editor);

    EXPECT_EQ(g_applied, 1);
    EXPECT_EQ(std::count(host.Calls().begin(), host.Calls().end(), "applied"), 1);
    EXPECT_EQ(row.Value(), "Green");
    pane.reset();
}

TEST(PropertyWndTest, TheBasicComponentPageHasADeleteMenuWithItsEmptyImagesGreyedOut)
{
    CScriptedPrompter prompter;
    CScopedPrompter scoped(prompter);
    auto pane = std::make_unique<CPropertyWnd>();
    auto theme = std::make_unique<NonTouchThemeRecord>();
    theme->PopupImage.src.Assign("popup.png");
    OpenProjectRecords project;
    project.pNonTouchTheme = theme.get();
    CProjectModel model;
    (void)model.Bind(project, {});
    pane->Pane().BindProject(model);

    pane->ShowElement(2);
    EXPECT_EQ(pane->MakeContextMenu(), nullptr);
    pane->ShowElement(1);
    const std::unique_ptr<QMenu> menu = pane->MakeContextMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[2]->text(), "Delete Popup Image");
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[2]->isEnabled());
    prompter.Answer(PromptAnswer::Yes);
    actions[2]->trigger();
    EXPECT_TRUE(theme->PopupImage.src.Empty());
    pane.reset();
}

// The pane's title names the page shown, and goes back to the pane's own with the records.
TEST(PropertyWndTest, TheTitleNamesThePageUntilTheRecordsGo)
{
    auto pane = std::make_unique<CPropertyWnd>();
    const QString ownTitle = pane->windowTitle();
    pane->Pane().AddPageTable(PROJECT_NONTOUCH, CaptionedPage);
    auto theme = std::make_unique<NonTouchThemeRecord>();
    OpenProjectRecords project;
    project.pNonTouchTheme = theme.get();
    CProjectModel model;
    (void)model.Bind(project, {});
    pane->Pane().BindProject(model);
    pane->ShowElement(5);
    EXPECT_EQ(pane->windowTitle(), "Idle Object");
    pane->ShowElement(-1);
    EXPECT_EQ(pane->windowTitle(), ownTitle);
    pane->ShowElement(5);
    pane->UnbindProject();
    EXPECT_EQ(pane->windowTitle(), ownTitle);
    EXPECT_EQ(pane->PropertyRows().RowCount(), 0);
    pane.reset();
}
