#include "Data/NonTouchThemeRecord.h"
#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/PropertyCtrl.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/Prompter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SRowStep {
    const char* name;
    const char* value = "";
};

// Builds the chain of rows path names from the top-level group down and returns the last. A
// top-level group that names a main-menu item holds that item's number as its first sub-row.
CPropertyRow& RowAt(CPropertyRows& rows, std::initializer_list<SRowStep> path, const char* groupNumber = nullptr)
{
    CPropertyRow* row = nullptr;
    for (const SRowStep& step : path) {
        auto made = std::make_unique<CPropertyRow>(PropertyKind::Text, QString::fromUtf8(step.name),
                                                   QString::fromUtf8(step.value));
        if (row == nullptr) {
            row = rows.AddRow(std::move(made));
            if (groupNumber != nullptr)
                rows.AddSubRow(*row, std::make_unique<CPropertyRow>(PropertyKind::Text, "Menu Pos", groupNumber));
        } else {
            row = rows.AddSubRow(*row, std::move(made));
        }
    }
    return *row;
}

TEST(PropertyCtrlTest, AFeaturePhoneRowStandsForTheObjectOfItsGroup)
{
    struct Case {
        int code;
        std::initializer_list<SRowStep> path;
        const char* groupNumber;
        int kind;
        const char* text;
        int menuItem;
    };
    const Case cases[] = {
        {1, {{"Base Image"}, {"Image File", "a.png"}}, nullptr, 2, "", 0},
        {1, {{"Preview Image"}}, nullptr, 5, "", 0},
        {1, {{"Ringtone"}}, nullptr, 7, "", 0},
        {3, {{"Idle Type"}}, nullptr, 6, "", 0},
        // Any row of the third frame group names that group.
        {4,
         {{"Background Animation"}, {"Animation Object"}, {"Animation 3"}, {"Image File"}},
         nullptr,
         10,
         "Animation 3",
         0},
        {4,
         {{"Background Animation"}, {"Animation Object"}, {"Animation 3"}, {"Image Position(x, y)"}, {"PosY"}},
         nullptr,
         10,
         "Animation 3",
         0},
        {4, {{"Background Animation"}, {"Animation Object"}, {"Animation 3"}}, nullptr, 10, "Animation 3", 0},
        {4, {{"Background Animation"}, {"Frame", "3"}}, nullptr, 10, "", 3},
        {4, {{"Background Image"}, {"Image File"}}, nullptr, 9, "", 0},
        {4, {{"Background Type"}}, nullptr, 8, "", 0},
        {5, {{"Time Object"}, {"Delimiter"}, {"PosX"}}, nullptr, 20, "", 0},
        {5, {{"Time Object"}, {"Ten Digit of Minute"}}, nullptr, 18, "", 0},
        {5, {{"Time Object"}, {"Size"}}, nullptr, 15, "", 0},
        {5, {{"Date Object"}, {"Size"}}, nullptr, 14, "", 0},
        {8,
         {{"Background Animation"}, {"Animation Object"}, {"Animation 1"}, {"Image Type"}},
         nullptr,
         25,
         "Animation 1",
         0},
        {10, {{"Menu 3"}, {"PosX"}}, "3", 27, "3", 3},
        {15, {{"Focus Menu 2"}, {"Animation Object"}, {"Animation 2"}, {"Image File"}}, "2", 32, "Animation 2", 2},
        {16, {{"Unfocus Menu 4"}, {"Duration"}}, "4", 34, "", 4},
        {18, {{"Popup Title Background Effect"}, {"Opacity"}}, nullptr, 39, "", 0},
        {21, {{"Popup Misc"}}, nullptr, 52, "", 0},
        {26, {{"List Line"}, {"Red"}}, nullptr, 77, "", 0},
        {28, {{"Animation"}, {"Red"}}, nullptr, 84, "", 0},
        {30, {{"Scroll bar"}}, nullptr, 94, "", 0},
        {2, {{"Theme Name"}}, nullptr, -1, "", 0},
        {13, {{"Anything"}}, nullptr, -1, "", 0},
    };
    for (const Case& c : cases) {
        CPropertyRows rows;
        const CPropertyRow& row = RowAt(rows, c.path, c.groupNumber);
        SCOPED_TRACE(std::to_string(c.code) + " " + row.Name().toStdString());
        SSelectionContext context;
        context.code = c.code;
        const SSelectionTarget target = SelectionTarget(context, row);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.text, c.text);
        EXPECT_EQ(target.menuItem, c.menuItem);
        EXPECT_TRUE(target.callView);
        EXPECT_EQ(target.hasMenuPos, c.code == 15 || c.code == 16);
        if (target.hasMenuPos) {
            EXPECT_EQ(target.menuPos, c.groupNumber);
        }
    }
}

TEST(PropertyCtrlTest, ATouchRowStandsForItsItemWithinTheElement)
{
    struct Case {
        ProjectType family;
        int code;
        const char* group;
        int platformIndex;
        int pageItemCount; // the page size is 12
        int kind;
        bool callView;
        int element;
    };
    const Case cases[] = {
        {PROJECT_FEATURE_TOUCH, 1, "Idle Wallpaper", 4, 0, 0, true, -1},
        {PROJECT_FEATURE_TOUCH, 3, "RSSI Level 3", 4, 0, 2, true, -1},
        {PROJECT_FEATURE_TOUCH, 4, "Unknown", 4, 0, 9, true, -1}, // the previous kind stays
        {PROJECT_ORMO_1X, 12, "Style", 4, 0, 0, true, -1},
        // The softkey texts belong to element 15 of the same page.
        {PROJECT_ORMO_1X, 13, "Softkey Normal Text", 4, 0, 3, true, 15},
        {PROJECT_ORMO_1X, 15, "Softkey Pressed Text", 4, 0, 4, true, -1},
        {PROJECT_ORMO_1X, 12, "Quick Panel Unfocus Text", 4, 0, 2, true, 14},
        {PROJECT_ORMO_1X, 16, "Unknown", 4, 0, -1, true, -1},
        {PROJECT_FEATURE_TOUCH, 18, "Preview Image", 4, 0, 1, true, -1},
        {PROJECT_FEATURE_TOUCH, 23, "Launch Image", 4, 0, 1, true, -1},
        {PROJECT_FEATURE_TOUCH, 0, "Theme", 4, 0, -1, true, -1},
        // Main-menu pages: three fixed applications, then the page's own.
        {PROJECT_FEATURE_TOUCH, 5, "Keypad", 4, 12, 0, true, -1},
        {PROJECT_FEATURE_TOUCH, 6, "Logs", 4, 12, 3, true, -1},
        {PROJECT_FEATURE_TOUCH, 8, "Mini diary", 4, 7, 3, true, -1},
        // The walk ran past the last application: the view is not called.
        {PROJECT_FEATURE_TOUCH, 8, "Unknown", 4, 7, 9, false, -1},
        // The colour rows follow the page's icons.
        {PROJECT_FEATURE_TOUCH, 7, "Mainmenu Text Color", 2, 12, 7 + 12 + 3, true, -1},
        {PROJECT_FEATURE_TOUCH, 8, "Mainmenu Text Color", 2, 7, 7 + 7 + 3, true, -1},
        {PROJECT_FEATURE_TOUCH, 8, "Mainmenu Background Color", 2, 7, 0 + 7 + 3, true, -1},
        // Family 3: the dock's applications, then those of the page.
        {PROJECT_ORMO_2X, 5, "Keypad", 4, 12, 0, true, -1},
        {PROJECT_ORMO_2X, 5, "Voice recorder", 4, 12, 16, true, -1}, // the last icon of a full page
        {PROJECT_ORMO_2X, 5, "Unknown", 4, 12, 9, true, -1},
        {PROJECT_ORMO_2X, 7, "Unknown", 4, 5, 9, false, -1},
        {PROJECT_ORMO_2X, 13, "Header & Footer Text Color", 4, 0, 2, true, -1},
        {PROJECT_ORMO_2X, 2, "Lock Screen", 4, 0, 0, true, -1},
        {PROJECT_ORMO_2X, 16, "Manifest", 4, 0, -1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.family)) + " " + std::to_string(c.code) + " " + c.group);
        CPropertyRows rows;
        const CPropertyRow& row = RowAt(rows, {{c.group}, {"Color", "#ffffff"}});
        SSelectionContext context;
        context.family = c.family;
        context.code = c.code;
        context.previousKind = 9;
        context.pageSize = 12;
        context.pageItemCount = c.pageItemCount;
        context.lastMainMenuItem = 34;
        context.platformIndex = c.platformIndex;
        context.dockMenuItems = {0, 1, 2, 44, 45};
        for (int application = 3; application < 44; ++application)
            context.pageMenuItems.push_back(application);
        const SSelectionTarget target = SelectionTarget(context, row);
        EXPECT_EQ(target.text, c.group);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.callView, c.callView);
        EXPECT_EQ(target.element, c.element);
    }
}

class PropertyCtrlPaneTest : public ::testing::Test {
protected:
    void Bind(ProjectType type)
    {
        OpenProjectRecords project;
        project.type = type;
        project.pNonTouchTheme = type == PROJECT_NONTOUCH ? m_nonTouchTheme.get() : nullptr;
        project.pPallatix3Theme = type == PROJECT_NONTOUCH ? nullptr : &m_pallatix3Theme;
        project.pPallatix3Project = type == PROJECT_NONTOUCH ? nullptr : &m_pallatix3Project;
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
    }

    static std::optional<SPropertyPage> Pages(int)
    {
        return SPropertyPage {[](CPropertyPane& pane) {
                                  pane.Rows().AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, "Base Image"));
                              },
                              nullptr};
    }

    CScriptedPrompter m_prompter;
    CScopedPrompter m_scoped {m_prompter};
    CPropertyRows m_rows;
    CRecordingPaneHost m_host;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    CPropertyCtrl m_ctrl {m_pane};
    std::unique_ptr<NonTouchThemeRecord> m_nonTouchTheme = std::make_unique<NonTouchThemeRecord>();
    Pallatix3ThemeRecord m_pallatix3Theme;
    Pallatix3ProjectRecord m_pallatix3Project;
};

TEST_F(PropertyCtrlPaneTest, ASelectedFeaturePhoneRowMovesTheMenuItemTheStripAndTheCanvas)
{
    Bind(PROJECT_NONTOUCH);
    m_pane.ShowElement(15);
    CPropertyRow& row = RowAt(m_rows, {{"Focus Menu 7"}, {"Animation Object"}, {"Animation 2"}}, "7");
    m_rows.SetCurrent(&row);
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"strip 7 15", "select Animation 2 32"}));
    EXPECT_EQ(m_pane.MenuItemIndex(), 7);
    EXPECT_EQ(m_ctrl.GetSelectedMenuPos(), "7");

    // No row selected: nothing moves.
    m_host.Calls().clear();
    m_rows.SetCurrent(nullptr);
    EXPECT_TRUE(m_host.Calls().empty());
}

TEST_F(PropertyCtrlPaneTest, ASoftkeyTextRowMovesTheTreeToItsElementWithoutANewPage)
{
    Bind(PROJECT_ORMO_1X);
    m_pane.ShowElement(13);
    m_rows.SetCurrent(&RowAt(m_rows, {{"Softkey Normal Text"}, {"Color"}}));
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"select Softkey Normal Text 3", "tree 15"}));
    EXPECT_EQ(m_pane.ElementCode(), 15);
    EXPECT_EQ(m_ctrl.ItemKind(), 3);
}

TEST_F(PropertyCtrlPaneTest, TheBasicComponentPageOffersTheImageDeletes)
{
    m_pane.AddPageTable(PROJECT_NONTOUCH, Pages);
    Bind(PROJECT_NONTOUCH);
    m_pane.ShowElement(1);
    m_nonTouchTheme->BaseImage.src.Assign("base.png");
    m_nonTouchTheme->BaseImage.type.Assign("PNG");
    m_nonTouchTheme->BaseImage.width.Assign("240");
    const std::vector<SDeleteMenuEntry> entries = m_ctrl.ContextMenu();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "Delete Base Image");
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_FALSE(entries[1].enabled); // no dial image
    EXPECT_FALSE(entries[2].enabled);

    // Not confirmed: nothing changes.
    m_prompter.Answer(PromptAnswer::No);
    EXPECT_FALSE(m_ctrl.RunDeleteCommand(32832));
    EXPECT_EQ(m_nonTouchTheme->BaseImage.src.Str(), "base.png");
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"Do you want to remove Base Image?"});

    m_prompter.Answer(PromptAnswer::Yes);
    m_host.Calls().clear();
    EXPECT_TRUE(m_ctrl.RunDeleteCommand(32832));
    EXPECT_EQ(m_nonTouchTheme->BaseImage, NonTouchImageRecord {});
    EXPECT_EQ(m_host.Calls(), std::vector<std::string> {"undo BaseImage"});
    EXPECT_FALSE(m_ctrl.IsDeleteEnabled(32832));

    // A disabled command asks nothing.
    m_prompter.Reset();
    EXPECT_FALSE(m_ctrl.RunDeleteCommand(32833));
    EXPECT_TRUE(m_prompter.Texts().empty());
}

TEST_F(PropertyCtrlPaneTest, TouchPagesOfferNoMenuButTheRingtoneDeletesWork)
{
    Bind(PROJECT_FEATURE_TOUCH);
    m_pane.ShowElement(1);
    EXPECT_TRUE(m_ctrl.ContextMenu().empty());
    m_pallatix3Theme.EmailRingtone.Assign("mail.mp3");
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_TRUE(m_ctrl.RunDeleteCommand(33001));
    EXPECT_TRUE(m_pallatix3Theme.EmailRingtone.Empty());
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"Do you want to remove ringtone?"});
    EXPECT_EQ(m_host.Calls().back(), "undo Email Ringtone");
    // The feature-phone commands have nothing to delete in a touch project.
    EXPECT_FALSE(m_ctrl.IsDeleteEnabled(32807));
}

} // namespace
