#include "Data/FrameSharedValues.h"
#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/TreeViewCtrl.h"
#include "Panes/TreeViewWnd.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A pane on a view that records the messages it receives.
class TreeViewWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (WindowMessage message : {WM_SELECT_ELEMENT, WM_ELEMENT_DBLCLK}) {
            m_view.Bind(message, [this, message](MessageParam code, MessageParam) {
                m_received.push_back({message, static_cast<int>(code)});
                return MessageResult {0};
            });
        }
        m_pane.SetActiveView([this] { return &m_view; });
        m_pane.SetFrameValues(&m_frame);
        m_pane.SetPageCountListener([this](int pages) { m_pageCounts.push_back(pages); });
        m_pane.resize(300, 700);
        m_pane.show();
    }

    QTreeWidgetItem* ItemOf(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found = Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // A press and release on the item, as the author's click.
    void Click(QTreeWidgetItem* item) const
    {
        QWidget* viewport = Tree().viewport();
        const QPointF at = Tree().visualItemRect(item).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QApplication::sendEvent(viewport, &release);
    }

    CTreeViewCtrl& Tree() const { return m_pane.TreeCtrl(); }

    struct Received {
        WindowMessage message;
        int code;
        friend bool operator==(const Received&, const Received&) = default;
    };

    // Binds the tree to a project of the family with the Pallatix project record given.
    void Bind(ProjectType type, Pallatix3ProjectRecord* pallatix3 = nullptr,
              Pallatix4ProjectRecord* pallatix4 = nullptr)
    {
        OpenProjectRecords project;
        project.type = type;
        project.pPallatix3Project = pallatix3;
        project.pPallatix4Project = pallatix4;
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
    }

    CMessageTarget m_view;
    CFrameSharedValues m_frame;
    CProjectModel m_model;
    CTreeViewWnd m_pane;
    std::vector<Received> m_received;
    std::vector<int> m_pageCounts;
};

} // namespace

TEST_F(TreeViewWndTest, ChoosingAnItemSendsItsElementCodeOnce)
{
    Bind(PROJECT_NONTOUCH);
    EXPECT_TRUE(m_received.empty()) << "filling the tree chose nothing";

    Click(ItemOf(QStringLiteral("List")));
    EXPECT_EQ(m_received, (std::vector<Received> {{WM_SELECT_ELEMENT, 26}}));
    // A second click on the same item is no new choice.
    Click(ItemOf(QStringLiteral("List")));
    EXPECT_EQ(m_received.size(), 1u);

    // Items without an element send nothing.
    Click(ItemOf(QStringLiteral("Popup")));
    Click(ItemOf(QStringLiteral("Feature(NonTouch) Phone")));
    EXPECT_EQ(m_received.size(), 1u);
    EXPECT_TRUE(m_pageCounts.empty()) << "family 0 has no main-menu pages";
}

TEST_F(TreeViewWndTest, ASilentSelectionSendsNothingAndALaterChoiceSendsAgain)
{
    m_frame.SetLastMainMenuItem(33);
    auto project = std::make_unique<Pallatix3ProjectRecord>();
    project->TargetInfo.MainmenuInfo.MainmenuNum.Assign("9");
    Bind(PROJECT_FEATURE_TOUCH, project.get());
    EXPECT_EQ(m_pageCounts, std::vector<int> {4});
    ASSERT_NE(ItemOf(QStringLiteral("Mainmenu Page 4")), nullptr);
    EXPECT_EQ(ItemOf(QStringLiteral("Mainmenu Page 5")), nullptr);

    m_pane.SelectTreeItemByText("Mainmenu Page 2", true);
    EXPECT_EQ(Tree().currentItem(), ItemOf(QStringLiteral("Mainmenu Page 2")));
    EXPECT_TRUE(m_received.empty());
    EXPECT_FALSE(Tree().SuppressNotify());

    m_pane.SelectTreeItemByText("Mainmenu Page 2", false); // already selected: no change, no message
    m_pane.SelectTreeItemByText("No Such Item", false);
    EXPECT_TRUE(m_received.empty());
    EXPECT_EQ(Tree().currentItem(), ItemOf(QStringLiteral("Mainmenu Page 2")));

    // The first item of that text, depth-first: "List" of the submenu, not another.
    m_pane.SelectTreeItemByText("List", false);
    Click(ItemOf(QStringLiteral("Mainmenu")));
    EXPECT_EQ(m_received, (std::vector<Received> {{WM_SELECT_ELEMENT, 15}, {WM_SELECT_ELEMENT, 6}}));
}

TEST_F(TreeViewWndTest, ADoubleClickSendsTheCodeUnderTheMouseOrNone)
{
    Bind(PROJECT_NONTOUCH);
    m_pane.SelectTreeItemByText("Misc.", true);
    QWidget* viewport = Tree().viewport();
    const QPointF below(5, viewport->height() - 2); // the empty area below the items
    ASSERT_EQ(Tree().itemAt(below.toPoint()), nullptr);
    for (const QPointF at : {QPointF(Tree().visualItemRect(ItemOf(QStringLiteral("Misc."))).center()), below}) {
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &doubleClick);
    }
    EXPECT_EQ(m_received, (std::vector<Received> {{WM_ELEMENT_DBLCLK, 30}, {WM_ELEMENT_DBLCLK, -1}}));
}

TEST_F(TreeViewWndTest, ANewProjectReplacesEveryItemAndEmptyingLeavesNone)
{
    Bind(PROJECT_NONTOUCH);
    m_frame.SetMainMenuLayout(4);
    auto project = std::make_unique<Pallatix4ProjectRecord>();
    project->TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
    Bind(PROJECT_ORMO_2X, nullptr, project.get());
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_EQ(Tree().topLevelItem(0)->text(0), "ormo 2.0 Phone");
    EXPECT_TRUE(Tree().topLevelItem(0)->font(0).bold());
    EXPECT_EQ(ItemOf(QStringLiteral("Idle Object")), nullptr);
    EXPECT_TRUE(ItemOf(QStringLiteral("Contacts"))->parent()->isExpanded());
    EXPECT_EQ(ItemOf(QStringLiteral("Contacts"))->parent()->text(0), "Submenu");
    EXPECT_EQ(m_pageCounts, std::vector<int> {Tree().MainmenuPages()});
    EXPECT_EQ(ItemOf(QStringLiteral("Mainmenu"))->childCount(), Tree().MainmenuPages());

    m_pane.DeleteAllItems();
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(m_received.empty());
}
