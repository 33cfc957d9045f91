#include "Panes/PropertyWnd.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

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
