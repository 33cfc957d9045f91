#include "Frame/ApplicationLook.h"
#include "Frame/MainFrm.h"
#include "Frame/ProgramVersion.h"
#include "Frame/ZoomDlg.h"
#include "Panes/AnimationWnd.h"
#include "Panes/PreviewWnd.h"
#include "Panes/PropertyWnd.h"
#include "Panes/TreeViewWnd.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Platform/Widgets/CommandActions.h"
#include "Platform/Widgets/RibbonBar.h"
#include "Platform/Widgets/RibbonStatusBar.h"
#include "Platform/Widgets/ZoomSlider.h"
#include "Shell/ShellFakes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

class MainFrmTest : public ::testing::Test {
protected:
    std::unique_ptr<CMainFrame> MakeFrame() { return std::make_unique<CMainFrame>(profile, &log); }

    // A frame with a view whose project is open.
    std::unique_ptr<CMainFrame> MakeFrameWithProject()
    {
        auto frame = MakeFrame();
        view.projectOpen = true;
        frame->AttachView(view);
        frame->Actions().Refresh();
        return frame;
    }

    ScopedProfile scoped;
    CProfile profile;
    RecordingLog log;
    CScriptedPrompter prompter;
    CScopedPrompter prompts {prompter};
    FakeView view;
};

std::set<int> RibbonCommandIds(const CMainFrame& frame)
{
    std::set<int> ids;
    const auto add = [&](QAction* action) {
        if (action && action->data().isValid())
            ids.insert(action->data().toInt());
    };
    std::function<void(QMenu*)> addMenu = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            add(action);
            if (action->menu())
                addMenu(action->menu());
        }
    };
    for (auto* button : frame.Ribbon().findChildren<QToolButton*>()) {
        add(button->defaultAction());
        if (button->menu())
            addMenu(button->menu());
    }
    for (auto* box : frame.Ribbon().findChildren<QCheckBox*>()) {
        for (QAction* action : box->actions())
            add(action);
    }
    addMenu(frame.Ribbon().ApplicationMenu());
    return ids;
}

} // namespace

TEST_F(MainFrmTest, TheStoredStyleHoldsOnlyForTheVersionThatStoredIt)
{
    struct Case {
        const char* version; // null: none stored
        int storedLook;      // 0: none stored
        int look;
    };
    const std::string running = ProgramVersionText();
    const Case cases[] = {
        {nullptr, 216, 218},
        {"1.4.5", 216, 218},
        {running.c_str(), 216, 216},
        {running.c_str(), 0, 0},
    };
    for (const auto& c : cases) {
        ScopedProfile fresh;
        if (c.version)
            ScopedProfile::Set("Settings/Version", c.version);
        if (c.storedLook)
            ScopedProfile::Set("Workspace/ApplicationLook", c.storedLook);
        auto frame = MakeFrame();
        EXPECT_EQ(frame->ApplicationLook(), c.look) << (c.version ? c.version : "none");
        EXPECT_EQ(frame->Commands().IsChecked(c.look), c.look != 0);
        EXPECT_EQ(CProfile().ApplicationLook(), c.look);
    }
}

TEST_F(MainFrmTest, PlacesTheWindowItsPanesAndItsStatusBar)
{
    auto frame = MakeFrame();
    EXPECT_EQ(frame->size(), QSize(1152, 864));
    EXPECT_EQ(frame->minimumSize(), QSize(500, 400));
    EXPECT_EQ(frame->windowTitle(), "Velunor");

    struct Pane {
        CDockablePane* pane;
        int id;
        const char* caption;
        Qt::DockWidgetArea area;
        bool hidden;
    };
    const Pane panes[] = {
        {&frame->TreePane(), 825, "Tree View Window", Qt::LeftDockWidgetArea, false},
        {&frame->PreviewPane(), 1017, "Preview Window", Qt::LeftDockWidgetArea, false},
        {&frame->AnimationPane(), 1016, "Animation Window", Qt::BottomDockWidgetArea, false},
        {&frame->PropertyPane(), 1018, "Property Window", Qt::RightDockWidgetArea, true},
    };
    for (const auto& p : panes) {
        EXPECT_EQ(p.pane->Id(), p.id);
        EXPECT_EQ(p.pane->windowTitle(), p.caption) << p.id;
        EXPECT_EQ(frame->dockWidgetArea(p.pane), p.area) << p.id;
        EXPECT_EQ(p.pane->isHidden(), p.hidden) << p.id;
    }
    EXPECT_EQ(frame->tabifiedDockWidgets(&frame->TreePane()), QList<QDockWidget*> {&frame->PreviewPane()});

    const CRibbonStatusBar& status = frame->StatusBar();
    EXPECT_EQ(status.PaneText(CMainFrame::kProductPane), "Velunor");
    EXPECT_EQ(status.PaneText(CMainFrame::kEmptyPane), "");
    EXPECT_EQ(status.PaneText(ID_ZOOM_PANE), "100%");
    EXPECT_EQ(status.ZoomSlider()->Minimum(), 0);
    EXPECT_EQ(status.ZoomSlider()->Maximum(), 200);
    EXPECT_EQ(status.ZoomSlider()->Pos(), 100);

    frame->SetStatusText(QStringLiteral("Opening"));
    EXPECT_EQ(status.PaneText(CMainFrame::kProductPane), "Opening");
}

TEST_F(MainFrmTest, TheRibbonCarriesEveryCommand)
{
    auto frame = MakeFrame();
    const int expected[] = {
        ID_THEME_NEW,
        ID_THEME_OPEN,
        ID_THEME_SAVE,
        ID_THEME_SAVE_AS,
        ID_THEME_EXPORT,
        ID_RUN_EMULATOR,
        ID_APP_EXIT,
        ID_IMAGE_COPY,
        ID_IMAGE_CUT,
        ID_IMAGE_PASTE,
        ID_THEME_UNDO,
        ID_THEME_REDO,
        ID_ZOOM_IN,
        ID_ZOOM_OUT,
        ID_IMAGE_ADD,
        ID_IMAGE_DELETE,
        ID_IMAGE_CHANGE,
        ID_RUN_NORMAL_EMULATOR,
        ID_RUN_APP_EMULATOR,
        ID_VIEW_STATUS_BAR,
        ID_ZOOM_MAGNIFICATION,
        ID_ZOOM_50,
        ID_ZOOM_75,
        ID_ZOOM_100,
        ID_ZOOM_125,
        ID_ZOOM_150,
        ID_ZOOM_200,
        ID_VIEW_WORKING_WINDOW,
        ID_SCENE_IDLE,
        ID_SCENE_MAINMENU,
        ID_SCENE_DIAL,
        ID_SCENE_SUBMENU,
        ID_VIEW_TREE_PANE,
        ID_VIEW_PREVIEW_PANE,
        ID_VIEW_PROPERTY_PANE,
        ID_VIEW_ANIMATION_PANE,
        ID_SHOW_INTRO_DIALOG,
        ID_TOGGLE_INTRO,
        ID_HELP_CONTENTS,
        ID_HELP_USER_GUIDE,
        ID_HELP_TUTORIAL,
        ID_CHECK_UPDATE,
        ID_UPDATE_AUTO_CHECK,
        ID_UPDATE_MANUAL_CHECK,
        ID_CONNECT_HOME,
        ID_VIEW_APPLOOK_OFF_2007_BLUE,
        ID_VIEW_APPLOOK_OFF_2007_BLACK,
        ID_VIEW_APPLOOK_OFF_2007_SILVER,
        ID_VIEW_APPLOOK_OFF_2007_AQUA,
        ID_APP_ABOUT,
    };
    const std::set<int> ids = RibbonCommandIds(*frame);
    for (int id : expected)
        EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_FALSE(ids.count(ID_SCENE_LOCK)); // only the scene menu of type 3 has it

    const CRibbonBar& ribbon = frame->Ribbon();
    ASSERT_EQ(ribbon.CategoryCount(), 3);
    EXPECT_EQ(ribbon.CategoryName(0), "&Home");
    EXPECT_EQ(ribbon.CategoryName(1), "View");
    EXPECT_EQ(ribbon.CategoryName(2), "Help");
    EXPECT_EQ(ribbon.QuickAccessBar()->findChildren<QToolButton*>().size(), 4);
}

TEST_F(MainFrmTest, TheWorkingWindowButtonsFollowTheProjectType)
{
    auto frame = MakeFrame();
    struct Case {
        ProjectType type;
        const char* label;
        std::vector<int> scenes;
    };
    const Case cases[] = {
        {PROJECT_ORMO_2X, "Resource Window", {ID_SCENE_LOCK, ID_SCENE_IDLE, ID_SCENE_MAINMENU, ID_SCENE_SUBMENU}},
        {PROJECT_NONTOUCH, "Animation Window", {ID_SCENE_IDLE, ID_SCENE_MAINMENU, ID_SCENE_DIAL, ID_SCENE_SUBMENU}},
        {PROJECT_FEATURE_TOUCH, "Resource Window", {ID_SCENE_IDLE, ID_SCENE_MAINMENU, ID_SCENE_SUBMENU}},
        {PROJECT_ORMO_1X, "Resource Window", {ID_SCENE_IDLE, ID_SCENE_MAINMENU, ID_SCENE_SUBMENU}},
        {ProjectType {7}, "Resource Window", {ID_SCENE_IDLE, ID_SCENE_MAINMENU, ID_SCENE_SUBMENU}}, // unchanged
    };
    for (const auto& c : cases) {
        frame->SetWorkingWindowMenu(c.type);
        const RibbonButtons& parts = frame->RibbonParts();
        EXPECT_EQ(parts.animationWindow->defaultAction()->text(), c.label) << ToInt(c.type);
        std::vector<int> scenes;
        for (QAction* action : parts.workingWindow->menu()->actions())
            scenes.push_back(action->data().toInt());
        EXPECT_EQ(scenes, c.scenes) << ToInt(c.type);
    }
    EXPECT_EQ(frame->RibbonParts().animationWindow->defaultAction()->statusTip(),
              "Show Resource Window and focus on it.");
}

TEST_F(MainFrmTest, TheStripPaneIsNamedForTheFamilyOfTheProject)
{
    auto frame = MakeFrame();
    const std::pair<ProjectType, const char*> cases[] = {
        {PROJECT_NONTOUCH, "Animation Object Window"}, {PROJECT_FEATURE_TOUCH, "Resource Window"},
        {PROJECT_ORMO_1X, "Resource Window"},          {PROJECT_ORMO_2X, "Resource Window"},
        {PROJECT_NONTOUCH, "Animation Object Window"},
    };
    for (const auto& [type, caption] : cases) {
        frame->PropertyPane().setWindowTitle(QStringLiteral("Idle Object"));
        frame->SetPaneCaptions(type);
        EXPECT_EQ(frame->AnimationPane().windowTitle(), caption) << ToInt(type);
        EXPECT_EQ(frame->PropertyPane().windowTitle(), "Property Window");
        EXPECT_EQ(frame->TreePane().windowTitle(), "Tree View Window");
        EXPECT_EQ(frame->PreviewPane().windowTitle(), "Preview Window");
    }
}

TEST_F(MainFrmTest, AcceleratorsNameTheirCommands)
{
    auto frame = MakeFrame();
    std::map<QString, int> shortcuts;
    for (QAction* action : frame->actions())
        shortcuts[action->shortcut().toString()] = action->data().toInt();
    const std::pair<const char*, int> expected[] = {
        {"Ctrl+C", ID_IMAGE_COPY},
        {"Ctrl+X", ID_IMAGE_CUT},
        {"Ctrl+V", ID_IMAGE_PASTE},
        {"Ctrl+Z", ID_THEME_UNDO},
        {"Ctrl+R", ID_THEME_REDO},
        {"Ctrl+N", ID_THEME_NEW},
        {"Ctrl+O", ID_THEME_OPEN},
        {"Ctrl+S", ID_THEME_SAVE},
        {"Ctrl+Shift+S", ID_THEME_SAVE_AS},
        {"F1", ID_HELP_CONTENTS},
        {"+", ID_ZOOM_IN},
        {"-", ID_ZOOM_OUT},
        {"Ctrl+Y", ID_THEME_REDO},
        {"Ctrl+Shift+Z", ID_THEME_REDO},
        {"Ctrl+=", ID_ZOOM_IN},
        {"Ctrl++", ID_ZOOM_IN},
        {"Ctrl+-", ID_ZOOM_OUT},
        {"Del", ID_IMAGE_DELETE},
    };
    for (const auto& [keys, id] : expected)
        EXPECT_EQ(shortcuts[QString::fromLatin1(keys)], id) << keys;
    EXPECT_EQ(shortcuts.size(), std::size(expected));
}

TEST_F(MainFrmTest, StyleCommandsColourThePanesAndTheCanvasAndAreStored)
{
    auto frame = MakeFrame();
    for (int id : {215, 216, 217, 218}) {
        ASSERT_TRUE(frame->Commands().Execute(id));
        const ApplicationLookColors colors = LookColors(id);
        EXPECT_EQ(frame->PreviewPane().BackgroundColor().rgba(), colors.preview) << id;
        EXPECT_EQ(frame->TreePane().BackgroundColor().rgba(), colors.tree) << id;
        EXPECT_EQ(frame->PropertyPane().BackgroundColor().rgba(), colors.tree) << id;
        EXPECT_EQ(frame->AnimationPane().BackgroundColor().rgba(), colors.strip) << id;
        EXPECT_EQ(frame->CanvasBackgroundColor(), colors.canvas) << id;
        EXPECT_EQ(CProfile().ApplicationLook(), id);
        for (int other = 210; other <= 218; ++other)
            EXPECT_EQ(frame->Commands().IsChecked(other), other == id) << id << " " << other;
    }
    // The older styles keep the strip's colour.
    ASSERT_TRUE(frame->Commands().Execute(212));
    EXPECT_EQ(frame->AnimationPane().BackgroundColor().rgba(), LookColors(218).strip);
    EXPECT_EQ(frame->CanvasBackgroundColor(), LookColors(212).canvas);
}

TEST_F(MainFrmTest, TheZoomSliderSetsTheViewsZoomInStepsOfTen)
{
    auto frame = MakeFrameWithProject();
    CZoomSlider* slider = frame->StatusBar().ZoomSlider();
    EXPECT_TRUE(slider->isEnabled());
    struct Case {
        int position;
        int percent;
        int minimum;
        int maximum;
    };
    const Case cases[] = {{0, 70, 30, 170}, {29, 70, 30, 170}, {145, 150, -200, 400}, {100, 100, 0, 200}};
    for (const auto& c : cases) {
        view.zooms.clear();
        frame->SyncZoomControls(100);
        slider->SetPos(c.position);
        emit slider->Moved(c.position);
        EXPECT_EQ(view.zooms, std::vector<float> {static_cast<float>(c.percent)}) << c.position;
        EXPECT_EQ(slider->Pos(), c.percent) << c.position;
        EXPECT_EQ(slider->Minimum(), c.minimum) << c.position;
        EXPECT_EQ(slider->Maximum(), c.maximum) << c.position;
        EXPECT_EQ(frame->StatusBar().PaneText(ID_ZOOM_PANE), QStringLiteral("%1%").arg(c.percent));
    }
    EXPECT_GT(view.repaints, 0);

    // The buttons beside the slider step it by ten.
    view.zooms.clear();
    slider->ZoomInButton()->click();
    slider->ZoomOutButton()->click();
    slider->ZoomOutButton()->click();
    EXPECT_EQ(view.zooms, (std::vector<float> {110.0f, 100.0f, 90.0f}));
    EXPECT_EQ(slider->Minimum(), 30);

    view.projectOpen = false;
    frame->Actions().Refresh();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(frame->Commands().Execute(ID_ZOOM_SLIDER));
}

TEST_F(MainFrmTest, CommandsThatNeedAProjectSayWhenNoneIsOpen)
{
    auto withoutView = MakeFrame();
    auto withView = MakeFrameWithProject();
    view.projectOpen = false;
    for (CMainFrame* frame : {withoutView.get(), withView.get()}) {
        prompter.Reset();
        EXPECT_TRUE(frame->Commands().Execute(ID_ZOOM_PANE));
        EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"A project is not opened. Open a project first."});
    }
    EXPECT_TRUE(view.zooms.empty());
}

TEST_F(MainFrmTest, TheZoomPaneAppliesThePercentOfTheZoomDialog)
{
    auto frame = MakeFrameWithProject();
    frame->SyncZoomControls(130);
    int presetSeen = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CZoomDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        presetSeen = dialog->m_nZoomPercent;
        dialog->PercentEdit()->setText(QStringLiteral("250"));
        dialog->accept();
    });
    EXPECT_TRUE(frame->Commands().Execute(ID_ZOOM_PANE));
    EXPECT_EQ(presetSeen, 130);
    EXPECT_EQ(view.zooms, std::vector<float> {250.0f});
    EXPECT_EQ(frame->StatusBar().ZoomSlider()->Pos(), 250);
    EXPECT_EQ(frame->StatusBar().PaneText(ID_ZOOM_PANE), "250%");
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(MainFrmTest, ClosingAsksToSaveAModifiedProjectAndKeepsItWhenTheSaveFails)
{
    struct Case {
        const char* name;
        bool open;
        bool modified;
        PromptAnswer answer;
        bool saveSucceeds;
        ProjectType type;
        bool closes;
        int saves;
        int skinRestores;
    };
    const Case cases[] = {
        {"nothing open", false, true, PromptAnswer::Yes, true, PROJECT_NONTOUCH, true, 0, 0},
        {"unmodified", true, false, PromptAnswer::Yes, true, PROJECT_NONTOUCH, true, 0, 0},
        {"yes, saved", true, true, PromptAnswer::Yes, true, PROJECT_FEATURE_TOUCH, true, 1, 0},
        {"yes, save failed", true, true, PromptAnswer::Yes, false, PROJECT_FEATURE_TOUCH, false, 1, 0},
        {"no, type 0", true, true, PromptAnswer::No, true, PROJECT_NONTOUCH, true, 0, 0},
        {"no, type 1", true, true, PromptAnswer::No, true, PROJECT_FEATURE_TOUCH, true, 0, 1},
        {"no, type 2", true, true, PromptAnswer::No, true, PROJECT_ORMO_1X, true, 0, 1},
        {"no, type 3", true, true, PromptAnswer::No, true, PROJECT_ORMO_2X, true, 0, 0},
        {"cancel", true, true, PromptAnswer::Cancel, true, PROJECT_ORMO_1X, false, 0, 0},
    };
    for (const auto& c : cases) {
        FakeView closing;
        closing.projectOpen = c.open;
        closing.modified = c.modified;
        closing.saveSucceeds = c.saveSucceeds;
        closing.projectType = c.type;
        auto frame = MakeFrame();
        frame->AttachView(closing);
        frame->show();
        prompter.Reset();
        prompter.Answer(c.answer);

        EXPECT_EQ(frame->close(), c.closes) << c.name;
        EXPECT_EQ(closing.saves, c.saves) << c.name;
        EXPECT_EQ(closing.skinRestores, c.skinRestores) << c.name;
        const bool asked = c.open && c.modified;
        ASSERT_EQ(prompter.AskedPrompts().size(), asked ? 1u : 0u) << c.name;
        if (asked) {
            const auto& prompt = prompter.AskedPrompts()[0];
            EXPECT_EQ(prompt.text, "Do you want to save current project?");
            EXPECT_EQ(prompt.buttons, PromptButtons::YesNoCancel);
            EXPECT_EQ(prompt.icon, PromptIcon::Question);
        }
    }
}

TEST_F(MainFrmTest, LogsItsCreationAndItsEnd)
{
    auto frame = MakeFrame();
    EXPECT_EQ(log.lines, (std::vector<std::string> {"<created>", "process: Create MainFrame start.",
                                                    "process: Create MainFrame End."}));
    frame.reset();
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[3], "Velunor close");
    EXPECT_EQ(log.lines[4], std::string(73, '*'));
}

TEST_F(MainFrmTest, ResizingLaysTheCanvasOutAnew)
{
    auto frame = MakeFrameWithProject();
    frame->show();
    const int before = view.frameSizes;
    frame->resize(900, 700);
    QApplication::processEvents();
    EXPECT_GT(view.frameSizes, before);
}

TEST_F(MainFrmTest, DroppedFilesAndRecentFilesReachTheirCommands)
{
    // The drop as the window's event handler gets it.
    struct DropFrame : CMainFrame {
        using CMainFrame::CMainFrame;
        using CMainFrame::dropEvent;
    };
    auto frame = std::make_unique<DropFrame>(profile, &log);
    std::vector<QString> dropped;
    QObject::connect(frame.get(), &CMainFrame::FileDropped, [&](const QString& path) { dropped.push_back(path); });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.kvproj"), QUrl("https://example.org/b.kvproj")});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    frame->dropEvent(&drop);
    EXPECT_EQ(dropped, std::vector<QString> {"/tmp/a.kvproj"});

    frame->SetRecentFiles({"/p/one.kvproj", "/p/two.kvproj"});
    std::vector<std::pair<QString, int>> entries;
    for (QAction* action : frame->Ribbon().ApplicationMenu()->actions()) {
        if (action->data().toInt() >= ID_FILE_MRU_FILE1 && action->data().toInt() < ID_FILE_MRU_FILE1 + 5)
            entries.emplace_back(action->text(), action->data().toInt());
    }
    EXPECT_EQ(entries, (std::vector<std::pair<QString, int>> {{"&1 one.kvproj", ID_FILE_MRU_FILE1},
                                                              {"&2 two.kvproj", ID_FILE_MRU_FILE1 + 1}}));
}

TEST_F(MainFrmTest, TheStatusBarCheckBoxShowsAndHidesTheStatusBar)
{
    auto frame = MakeFrame();
    const auto boxes = frame->Ribbon().findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 1);
    QCheckBox* box = boxes[0];
    EXPECT_EQ(box->text(), "Status Bar");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_TRUE(frame->StatusBar().isHidden());
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_FALSE(frame->StatusBar().isHidden());
    EXPECT_TRUE(box->isChecked());
}

TEST_F(MainFrmTest, ThePaneLayoutIsKeptFromOneRunToTheNext)
{
    auto frame = MakeFrame();
    frame->show();
    frame->PropertyPane().show();
    frame->AnimationPane().hide();
    ASSERT_TRUE(frame->close());
    frame.reset();

    auto next = MakeFrame();
    EXPECT_FALSE(next->PropertyPane().isHidden());
    EXPECT_TRUE(next->AnimationPane().isHidden());
}

TEST_F(MainFrmTest, ALongStatusTipLeavesTheZoomControlsWhereTheyAre)
{
    auto frame = MakeFrame();
    frame->show();
    QApplication::processEvents();
    CRibbonStatusBar& status = frame->StatusBar();
    QToolButton* zoomPane = nullptr;
    for (QToolButton* button : status.findChildren<QToolButton*>()) {
        if (button->defaultAction() && button->defaultAction()->data().toInt() == ID_ZOOM_PANE)
            zoomPane = button;
    }
    ASSERT_NE(zoomPane, nullptr);
    const QRect paneBefore = zoomPane->geometry();
    const QRect sliderBefore = status.ZoomSlider()->geometry();

    const QString tip = QStringLiteral("Click here to create, open, save, or export your theme. ").repeated(8);
    QStatusTipEvent show(tip);
    QApplication::sendEvent(frame.get(), &show);
    QApplication::processEvents();
    EXPECT_EQ(zoomPane->geometry(), paneBefore);
    EXPECT_EQ(status.ZoomSlider()->geometry(), sliderBefore);
    // The tip is cut after a whole word and takes the room up to the zoom controls.
    const QString shown = status.ShownTip();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const QString kept = shown.chopped(1);
    EXPECT_TRUE(tip.startsWith(kept + QLatin1Char(' ')) || tip.startsWith(kept + QLatin1String(", ")))
        << kept.toStdString();
    EXPECT_GT(kept.size(), 40);

    QStatusTipEvent clear {QString()};
    QApplication::sendEvent(frame.get(), &clear);
    QApplication::processEvents();
    EXPECT_EQ(status.ShownTip(), "");
    EXPECT_EQ(status.PaneText(CMainFrame::kProductPane), "Velunor");
    EXPECT_EQ(zoomPane->geometry(), paneBefore);
}

TEST_F(MainFrmTest, TheViewTabShowsAndHidesEveryPaneWithoutAProject)
{
    auto frame = MakeFrame();
    frame->show();
    QApplication::processEvents();
    const std::pair<int, QDockWidget*> panes[] = {
        {ID_VIEW_TREE_PANE, &frame->TreePane()},
        {ID_VIEW_PREVIEW_PANE, &frame->PreviewPane()},
        {ID_VIEW_PROPERTY_PANE, &frame->PropertyPane()},
        {ID_VIEW_ANIMATION_PANE, &frame->AnimationPane()},
    };
    // A pane behind its neighbour's tab comes to the front instead of closing.
    ASSERT_TRUE(frame->TreePane().visibleRegion().isEmpty());
    frame->Commands().Execute(ID_VIEW_TREE_PANE);
    QApplication::processEvents();
    EXPECT_FALSE(frame->TreePane().visibleRegion().isEmpty());
    EXPECT_FALSE(frame->PreviewPane().isHidden());

    for (const auto& [id, pane] : panes) {
        pane->close();
        ASSERT_TRUE(frame->Commands().IsEnabled(id)) << id;
        EXPECT_FALSE(frame->Commands().IsChecked(id)) << id;
        ASSERT_TRUE(frame->Commands().Execute(id)) << id;
        EXPECT_TRUE(pane->isVisible()) << id;
        EXPECT_TRUE(frame->Commands().IsChecked(id)) << id;
        ASSERT_TRUE(frame->Commands().Execute(id)) << id;
        EXPECT_TRUE(pane->isHidden()) << id;
    }
}

TEST_F(MainFrmTest, PaneTabsShowTheirWholeCaptions)
{
    auto frame = MakeFrame();
    frame->show();
    QApplication::processEvents();
    QTabBar* tabs = nullptr;
    for (QTabBar* bar : frame->findChildren<QTabBar*>()) {
        if (bar->count() == 2 && bar->tabText(0) == "Tree View Window")
            tabs = bar;
    }
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) << i;
        EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << i;
    }
}

TEST_F(MainFrmTest, NarrowWindowsFoldTheLastGroupsAndCutNoLabel)
{
    auto frame = MakeFrame();
    frame->show();
    const auto panels = frame->Ribbon().Panels(0); // Home
    ASSERT_EQ(panels.size(), 5u);
    const auto labelsWhole = [&] {
        for (CRibbonPanel* panel : panels) {
            if (panel->IsFolded())
                continue;
            for (QToolButton* button : panel->findChildren<QToolButton*>()) {
                if (button->isVisible() && button != panel->FoldedButton()) {
                    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
                }
            }
        }
    };
    struct Case {
        int width;
        bool someFolded;
    };
    for (const Case& c : {Case {1152, false}, Case {700, true}, Case {500, true}, Case {1152, false}}) {
        frame->resize(c.width, 864);
        QApplication::processEvents();
        std::size_t folded = 0;
        for (CRibbonPanel* panel : panels)
            folded += panel->IsFolded();
        EXPECT_EQ(folded > 0, c.someFolded) << c.width;
        // Folding starts at the last group: no open group follows a folded one.
        for (std::size_t i = 1; i < panels.size(); ++i)
            EXPECT_FALSE(panels[i - 1]->IsFolded() && !panels[i]->IsFolded()) << c.width << " " << i;
        labelsWhole();
    }
    frame->resize(500, 864);
    QApplication::processEvents();
    CRibbonPanel* tools = panels.back();
    ASSERT_TRUE(tools->IsFolded());
    EXPECT_EQ(tools->FoldedButton()->text(), "Tools");
    std::set<int> offered;
    for (QAction* action : tools->FoldedButton()->menu()->actions()) {
        if (action->data().isValid())
            offered.insert(action->data().toInt());
        if (action->menu()) {
            for (QAction* item : action->menu()->actions())
                offered.insert(item->data().toInt());
        }
    }
    EXPECT_EQ(offered, (std::set<int> {ID_RUN_EMULATOR, ID_RUN_NORMAL_EMULATOR, ID_RUN_APP_EMULATOR, ID_THEME_EXPORT}));
}
