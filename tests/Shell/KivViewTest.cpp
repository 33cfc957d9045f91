#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Frame/MainFrm.h"
#include "Model/ThemeDataFiles.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Platform/Widgets/CommandActions.h"
#include "Project/ProjectFiles.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Shell/ShowcaseViewFixture.h"
#include "Shell/ViewFakes.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class FakeProjectFiles : public IProjectFiles {
public:
    bool OpenProject(const std::filesystem::path& path) override
    {
        opened.push_back(path);
        return true;
    }
    bool SaveProject() override { return true; }
    std::vector<std::filesystem::path> opened;
};

class KivViewTest : public ShowcaseViewTest {
protected:
    KivViewTest()
    {
        auto ownedRenderers = std::make_unique<FakeRenderers>();
        auto ownedPanes = std::make_unique<FakePanes>();
        renderers = ownedRenderers.get();
        panes = ownedPanes.get();
        CKivView::Parts parts;
        parts.renderers = std::move(ownedRenderers);
        parts.panes = std::move(ownedPanes);
        parts.chooseImageFile = [this] { return chosenFile; };
        view = AttachNewView(frame, std::move(parts));
        view->resize(800, 600);
    }

    void BindFixture()
    {
        ASSERT_TRUE(fixture.IsLoaded());
        OpenProjectRecords project = ShowcaseRecords(fixture);
        project.pMenuTextSlots = &fixture.MenuKeys();
        view->BindProject(project);
        (void)view->RenderCanvas();
    }

    // A property edit as the pane makes it: the records change and the view completes them, in
    // one step.
    void ApplyAsThePaneDoes(const std::function<void()>& edit)
    {
        ASSERT_TRUE(view->Edit({}, [&](CProjectModel::EditScope&) {
            edit();
            view->Messages().Send(WM_PROPERTY_APPLIED);
            return true;
        }));
    }

    // An edit of the records through the view's door as the step stepName.
    void EditRecords(const std::string& stepName, const std::function<void()>& edit)
    {
        ASSERT_TRUE(view->Edit(stepName, [&](CProjectModel::EditScope&) {
            edit();
            return true;
        }));
    }

    FakeRenderer& Idle() { return renderers->Screen(PROJECT_NONTOUCH, Scene::Idle); }
    FakeMainMenu& MainMenu() { return renderers->mainMenu; }

    void Click(QPoint point)
    {
        Mouse(QEvent::MouseButtonPress, point);
        Mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
    }

    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButtons held = Qt::LeftButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(view->viewport()->mapToGlobal(point)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }

    // A feature-phone PLMN object that the fake idle screen moves by the drag's LCD distance.
    void MakePlmnDraggable()
    {
        Idle().hitKind = 13;
        Idle().onMove = [this](int dx, int dy) {
            NonTouchPlmnObject& plmn = fixture.Theme().PlmnObject;
            plmn.posx.Assign(std::to_string(FieldNumber(plmn.posx) + dx));
            plmn.posy.Assign(std::to_string(FieldNumber(plmn.posy) + dy));
        };
    }

    FakeRenderers* renderers = nullptr;
    FakePanes* panes = nullptr;
    CKivView* view = nullptr;
    std::filesystem::path chosenFile;
};

} // namespace

TEST_F(KivViewTest, ADragAtZoom200MovesByHalfTheDistanceAndRecordsOnePositionStep)
{
    BindFixture();
    MakePlmnDraggable();
    view->SetFixedZoom(2.0f);
    (void)view->RenderCanvas();
    const int x = FieldNumber(fixture.Theme().PlmnObject.posx);
    const int y = FieldNumber(fixture.Theme().PlmnObject.posy);

    // A click without movement selects and records nothing.
    Mouse(QEvent::MouseButtonPress, {300, 200});
    Mouse(QEvent::MouseButtonRelease, {300, 200}, Qt::NoButton);
    EXPECT_EQ(view->ElementCode(), 5);
    EXPECT_EQ(view->SubItem(), 13);
    EXPECT_EQ(panes->treeTexts.back(), "Idle Object");
    EXPECT_FALSE(view->CanUndo());
    EXPECT_FALSE(view->IsModified());

    Mouse(QEvent::MouseButtonPress, {300, 200});
    Mouse(QEvent::MouseMove, {306, 200});
    Mouse(QEvent::MouseMove, {310, 200});
    Mouse(QEvent::MouseButtonRelease, {310, 200}, Qt::NoButton);
    EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), x + 5);
    EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posy), y);
    // The screen got points relative to its origin.
    EXPECT_EQ(Idle().hits.front().point, (ThemePoint {300 - view->Origin().x, 200 - view->Origin().y}));
    EXPECT_TRUE(view->IsModified());
    ASSERT_TRUE(view->CanUndo());
    view->OnUndo();
    EXPECT_FALSE(view->CanUndo());
    EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), x);
    EXPECT_TRUE(view->CanRedo());
    // The loaded state chose no element, so the canvas frames none either.
    EXPECT_NE(view->ElementCode(), 5);
    EXPECT_EQ(Idle().GetSelectedComponent(), -1);
}

// However many moves the mouse makes, the drag is one "Position" step: its change, run by the
// model, lands the element where the mouse left it, and one undo puts it back where the press
// found it.
TEST_F(KivViewTest, ADragOfManyMovesIsOneStepThatUndoTakesBackWhole)
{
    struct Case {
        float zoom;
        std::vector<QPoint> moves; // viewport points after the press at (300, 200)
        QPoint moved;              // LCD pixels
    };
    const Case cases[] = {
        {1.0f, {{303, 200}, {307, 204}, {312, 199}}, {12, -1}},
        {2.0f, {{301, 200}, {302, 200}, {303, 200}, {305, 206}}, {1, 3}}, // each move taken to LCD pixels alone
        {0.5f, {{290, 210}, {280, 220}}, {-40, 40}},
        {1.0f, {{340, 200}, {300, 200}}, {0, 0}}, // back to the press: still the drag's one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " over " << c.moves.size() << " moves");
        BindFixture();
        MakePlmnDraggable();
        view->SetFixedZoom(c.zoom);
        (void)view->RenderCanvas();
        const NonTouchPlmnObject& plmn = fixture.Theme().PlmnObject;
        const int x = FieldNumber(plmn.posx);
        const int y = FieldNumber(plmn.posy);
        const std::size_t stepsBefore = view->Model().StepCount();

        Mouse(QEvent::MouseButtonPress, {300, 200});
        for (const QPoint& to : c.moves)
            Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, c.moves.back(), Qt::NoButton);
        EXPECT_EQ(view->Model().StepCount(), stepsBefore + 1);
        EXPECT_EQ(view->Model().StepName(view->Model().CurrentStep()), "Position");
        EXPECT_TRUE(view->Model().RecordsMatchCurrentStep()) << "the step holds the records as they are";
        EXPECT_EQ(FieldNumber(plmn.posx), x + c.moved.x());
        EXPECT_EQ(FieldNumber(plmn.posy), y + c.moved.y());

        view->OnUndo();
        EXPECT_EQ(FieldNumber(plmn.posx), x);
        EXPECT_EQ(FieldNumber(plmn.posy), y);
        view->OnRedo();
        EXPECT_EQ(FieldNumber(plmn.posx), x + c.moved.x());
        EXPECT_EQ(FieldNumber(plmn.posy), y + c.moved.y());
        view->UnbindProject();
    }
}

// The first selection opens the property pane, which narrows the canvas under the held button.
TEST_F(KivViewTest, ADragFollowsTheMouseWhenTheCanvasMovesUnderThePress)
{
    BindFixture();
    MakePlmnDraggable();
    view->SetFixedZoom(2.0f);
    (void)view->RenderCanvas();
    const int x = FieldNumber(fixture.Theme().PlmnObject.posx);
    const ThemePoint before = view->Origin();

    Mouse(QEvent::MouseButtonPress, {300, 200});
    view->viewport()->resize(view->viewport()->width() - 100, view->viewport()->height());
    view->OnFrameSized();
    (void)view->RenderCanvas();
    ASSERT_NE(view->Origin().x, before.x);
    Mouse(QEvent::MouseMove, {306, 200});
    Mouse(QEvent::MouseMove, {310, 200});
    Mouse(QEvent::MouseButtonRelease, {310, 200}, Qt::NoButton);
    EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), x + 5);

    // Once the button is up, points are taken against the canvas as it stands.
    Click({300, 200});
    EXPECT_EQ(Idle().hits.back().point, (ThemePoint {300 - view->Origin().x, 200 - view->Origin().y}));
}

TEST_F(KivViewTest, UndoAndRedoRestoreEveryFieldAcrossAChangeOfTheMainMenuCount)
{
    BindFixture();
    const NonTouchThemeRecord loadedTheme = fixture.Theme();
    const NonTouchProjectRecord loadedProject = fixture.Project();

    // An edit that says 60 positions (the lists hold 47) and an animation of 0 frames that
    // still holds the one frame the reader made.
    EditRecords("AnimObjectAdd", [&] {
        NonTouchMenuIconAnimObj& menu = fixture.Project().AnimObjectInfo.MenuIconAnimObj;
        menu.MainMenuNum.Assign("60");
        menu.FocusMenuAnimObj[46].anim.frames.resize(3);
        menu.FocusMenuAnimObj[46].anim.frame.Assign("3");
        AnimObjectHeader& idle = fixture.Project().AnimObjectInfo.IdleBgAnimObj;
        idle.frames.resize(1);
        idle.frames[0].image.src.Assign("still.png");
        idle.frame.Assign("0");
        fixture.Theme().MainMenuNum.Assign("60");
        fixture.Theme().PlmnObject.posx.Assign("77");
    });
    const NonTouchThemeRecord editedTheme = fixture.Theme();
    const NonTouchProjectRecord editedProject = fixture.Project();

    view->OnUndo();
    EXPECT_TRUE(fixture.Theme() == loadedTheme);
    EXPECT_TRUE(fixture.Project() == loadedProject);
    EXPECT_EQ(view->ElementCode(), 0);
    EXPECT_TRUE(view->IsModified());
    view->OnRedo();
    EXPECT_TRUE(fixture.Theme() == editedTheme);
    EXPECT_TRUE(fixture.Project() == editedProject);
    EXPECT_EQ(fixture.Project().AnimObjectInfo.IdleBgAnimObj.frames.size(), 1u);

    // The live record never shares its frames with a step: changing them leaves the step alone.
    fixture.Project().AnimObjectInfo.IdleBgAnimObj.frames[0].image.src.Assign("changed.png");
    view->OnUndo();
    view->OnRedo();
    EXPECT_EQ(fixture.Project().AnimObjectInfo.IdleBgAnimObj.frames[0].image.src, std::string_view("still.png"));

    // A new edit after an undo drops the redo side.
    view->OnUndo();
    EditRecords("Position", [&] { fixture.Theme().PlmnObject.posx.Assign("78"); });
    EXPECT_FALSE(view->CanRedo());
    EXPECT_TRUE(view->CanUndo());
}

TEST_F(KivViewTest, TheBaseStepIsTakenAgainWhenTheMigratedProjectIsBound)
{
    BindFixture();
    EditRecords("Position", [&] { fixture.Theme().PlmnObject.posx.Assign("11"); });

    // The workflow migrates the project and binds it again.
    fixture.Project().Version.Assign("1.0");
    BindFixture();
    EXPECT_FALSE(view->CanUndo());
    const NonTouchProjectRecord migrated = fixture.Project();
    EditRecords("Position", [&] { fixture.Theme().PlmnObject.posx.Assign("12"); });
    view->OnUndo();
    EXPECT_TRUE(fixture.Project() == migrated);
    EXPECT_EQ(fixture.Theme().PlmnObject.posx, std::string_view("11"));
}

TEST_F(KivViewTest, CommandsWithoutAProjectAnswerThatNoneIsOpen)
{
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_ZOOM_IN));
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_THEME_UNDO));
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_IMAGE_COPY));
    view->OnZoomIn();
    view->OnUndo();
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>(2, "A project is not opened. Open a project first.")));
    EXPECT_EQ(view->Zoom(), 1.0f);

    // A fixed zoom works with or without a project.
    ASSERT_TRUE(frame.Commands().Execute(ID_ZOOM_150));
    EXPECT_EQ(view->Zoom(), 1.5f);
    EXPECT_TRUE(frame.Commands().IsChecked(ID_ZOOM_150));
    EXPECT_FALSE(frame.Commands().IsChecked(ID_ZOOM_100));
}

TEST_F(KivViewTest, ZoomStopsAtItsLimitsAndTheCommandsFollow)
{
    BindFixture();
    EXPECT_EQ(view->Zoom(), 1.0f); // a 240 x 320 handset
    view->SetFixedZoom(3.95f);
    ASSERT_TRUE(frame.Commands().Execute(ID_ZOOM_IN));
    EXPECT_EQ(view->Zoom(), 4.0f);
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_ZOOM_IN));
    view->SetFixedZoom(0.35f);
    ASSERT_TRUE(frame.Commands().Execute(ID_ZOOM_OUT));
    EXPECT_EQ(view->Zoom(), 0.3f);
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_ZOOM_OUT));
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_ZOOM_IN));
    // The screen is drawn at the percent the controls show.
    (void)view->RenderCanvas();
    EXPECT_EQ(Idle().lastZoom.Percent(), 30);
    EXPECT_EQ(Idle().lastOrigin, view->Origin());
}

TEST_F(KivViewTest, TheTreesNoElementAndUncheckedIndexesChangeNothing)
{
    BindFixture();
    view->Messages().Send(WM_SELECT_ELEMENT, 29);
    EXPECT_EQ(view->Scene(), static_cast<int>(Scene::Dial));
    EXPECT_EQ(panes->shownElements.back(), 29);
    const std::size_t shown = panes->shownElements.size();

    view->Messages().Send(WM_SELECT_ELEMENT, -1);
    EXPECT_EQ(view->ElementCode(), 29);
    EXPECT_EQ(view->Scene(), static_cast<int>(Scene::Dial));
    EXPECT_EQ(panes->shownElements.size(), shown);
    EXPECT_EQ(view->Messages().Send(WM_ELEMENT_DBLCLK, 3), 0);

    // Add Image on the focus menu animation of item 5, then with an item beyond the file's count.
    view->Messages().Send(WM_SELECT_ELEMENT, 15);
    chosenFile = "frame.png";
    fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[4].anim.frame.Assign("2");
    view->OnImageCommand(StripImageCommand::Add);
    ASSERT_EQ(panes->addedFrames.size(), 1u);
    EXPECT_EQ(panes->addedFrames[0].second, 2);
    fixture.Project().AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Assign("4");
    view->OnImageCommand(StripImageCommand::Add);
    EXPECT_EQ(panes->addedFrames.size(), 1u);
}

TEST_F(KivViewTest, ImageCommandsFollowTheStripAndTheClipboard)
{
    BindFixture();
    panes->strip.bContent = true;
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_IMAGE_COPY));
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_IMAGE_PASTE));
    ASSERT_TRUE(frame.Commands().Execute(ID_IMAGE_COPY));
    EXPECT_EQ(panes->commands, std::vector<StripImageCommand> {StripImageCommand::Copy});
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_IMAGE_PASTE));
    // Change needs an image element on the canvas: an idle background.
    EXPECT_FALSE(frame.Commands().IsEnabled(ID_IMAGE_CHANGE));
    Idle().hitKind = 9;
    Mouse(QEvent::MouseButtonPress, {400, 300});
    Mouse(QEvent::MouseButtonRelease, {400, 300}, Qt::NoButton);
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_IMAGE_CHANGE));
}

TEST_F(KivViewTest, AMainMenuWithoutASelectedIconTakesNoImageCommandOnTouchPhones)
{
    Pallatix3ThemeRecord theme;
    Pallatix3ProjectRecord project;
    theme.Lcd.width.Assign("240");
    theme.Lcd.height.Assign("400");
    OpenProjectRecords records;
    records.type = PROJECT_FEATURE_TOUCH;
    records.pPallatix3Theme = &theme;
    records.pPallatix3Project = &project;
    view->BindProject(records);
    panes->strip = {true, true, false, false, false};
    ASSERT_TRUE(frame.Commands().Execute(ID_IMAGE_COPY));
    ASSERT_TRUE(frame.Commands().Execute(ID_SCENE_MAINMENU));
    EXPECT_TRUE(frame.Commands().IsChecked(ID_SCENE_MAINMENU));
    EXPECT_EQ(view->ElementCode(), 5);
    renderers->Screen(PROJECT_FEATURE_TOUCH, Scene::MainMenu).selected = -1;
    for (int id : {ID_IMAGE_COPY, ID_IMAGE_CUT, ID_IMAGE_DELETE, ID_IMAGE_PASTE, ID_IMAGE_ADD, ID_IMAGE_CHANGE})
        EXPECT_FALSE(frame.Commands().IsEnabled(id)) << id;
    renderers->Screen(PROJECT_FEATURE_TOUCH, Scene::MainMenu).selected = 2;
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_IMAGE_COPY));
    EXPECT_TRUE(frame.Commands().IsEnabled(ID_IMAGE_PASTE));
}

TEST_F(KivViewTest, TouchPhoneSelectionsFollowTheTreeAndThePropertyRows)
{
    Pallatix3ThemeRecord theme;
    Pallatix3ProjectRecord project;
    theme.Lcd.width.Assign("240");
    theme.Lcd.height.Assign("400");
    project.TargetInfo.Platform.Assign("KEL3");
    OpenProjectRecords records;
    records.type = PROJECT_FEATURE_TOUCH;
    records.pPallatix3Theme = &theme;
    records.pPallatix3Project = &project;
    view->BindProject(records);
    FakeRenderer& idle = renderers->Screen(PROJECT_FEATURE_TOUCH, Scene::Idle);
    FakeRenderer& mainMenu = renderers->Screen(PROJECT_FEATURE_TOUCH, Scene::MainMenu);

    // Another main-menu page of a KEL3 handset starts at item 3; the panes follow after the paint.
    view->Messages().Send(WM_SELECT_ELEMENT, 7);
    EXPECT_EQ(view->Scene(), static_cast<int>(Scene::MainMenu));
    ASSERT_FALSE(mainMenu.choices.empty());
    EXPECT_EQ(mainMenu.choices.back().nCode, 7);
    EXPECT_EQ(mainMenu.choices.back().nItem, 3);
    EXPECT_TRUE(panes->shownElements.empty());
    (void)view->grab();
    EXPECT_EQ(panes->shownElements, std::vector<int> {7});

    struct Case {
        Scene scene;
        const char* row;
        int selected; // the code the scene's renderer is given
        int stored;   // the view's element code afterwards
    };
    const Case cases[] = {
        {Scene::Idle, "Battery Icon Color", 4, 1},
        {Scene::Idle, "RSSI Icon Color", 3, 1},
        {Scene::MainMenu, "Page Background", 5, 5},
        {Scene::Submenu, "Softkey Normal Text", 15, 15},
        {Scene::Submenu, "Quick Panel Unfocus Text", 14, 14},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(frame.Commands().Execute(c.scene == Scene::Idle       ? ID_SCENE_IDLE
                                             : c.scene == Scene::MainMenu ? ID_SCENE_MAINMENU
                                                                          : ID_SCENE_SUBMENU));
        view->SelectByPropertyName(c.row, 2);
        FakeRenderer& screen = renderers->Screen(PROJECT_FEATURE_TOUCH, c.scene);
        EXPECT_EQ(screen.choices.back().nCode, c.selected) << c.row;
        EXPECT_EQ(screen.choices.back().nItem, 2) << c.row;
        EXPECT_EQ(view->ElementCode(), c.stored) << c.row;
        EXPECT_EQ(view->SubItem(), 2) << c.row;
    }
    EXPECT_FALSE(idle.choices.empty());
}

TEST_F(KivViewTest, AnAnimationRowSelectsItsFrameOnEveryFeaturePhoneScreen)
{
    BindFixture();
    view->SelectByPropertyName("Animation 3", 10);
    EXPECT_EQ(panes->currentFrame, 2);
    EXPECT_EQ(panes->stripFrames, std::vector<std::string> {"Animation 3"});
    for (Scene scene : {Scene::Idle, Scene::MainMenu, Scene::Dial, Scene::Submenu})
        EXPECT_EQ(renderers->Screen(PROJECT_NONTOUCH, scene).choices.back().nKind, 10);
    EXPECT_EQ(view->SubItem(), 10);
}

TEST_F(KivViewTest, TheRibbonTakesTheCommandStatesWithEveryPaint)
{
    QAction* undo = frame.Actions().Make(ID_THEME_UNDO, "Undo");
    BindFixture();
    (void)view->grab();
    EXPECT_FALSE(undo->isEnabled());
    EditRecords("Position", [&] { fixture.Theme().PlmnObject.posx.Assign("11"); });
    (void)view->grab();
    EXPECT_TRUE(undo->isEnabled());
}

TEST_F(KivViewTest, TheRightButtonSelectsAndOffersTheScenesMenu)
{
    BindFixture();
    const auto texts = [](const QMenu* menu) {
        std::vector<std::string> result;
        for (const QAction* action : menu->actions())
            result.push_back(action->text().toStdString());
        return result;
    };
    Idle().hitKind = 9;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(400, 300), QPointF(400, 300), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &press);
    EXPECT_EQ(view->ElementCode(), 0);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(400, 300), QPointF(400, 300), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(view->ElementCode(), 4);
    EXPECT_EQ(panes->treeTexts.back(), "Idle Background");
    const QMenu* idleMenu = view->findChild<QMenu*>();
    ASSERT_NE(idleMenu, nullptr);
    EXPECT_EQ(texts(idleMenu), (std::vector<std::string> {"Change Background Object", "Select Plmn objects...",
                                                          "Select Date objects...", "Select Time objects..."}));
    EXPECT_TRUE(idleMenu->actions()[0]->isEnabled());
    idleMenu->actions()[2]->trigger();
    EXPECT_EQ(view->SubItem(), 14);
    EXPECT_EQ(view->ElementCode(), 5);
    EXPECT_EQ(Idle().choices.back().nKind, 14);

    ASSERT_TRUE(frame.Commands().Execute(ID_SCENE_DIAL));
    const QMenu* dialMenu = view->ShowContextMenu({0, 0});
    ASSERT_NE(dialMenu, nullptr);
    EXPECT_EQ(texts(dialMenu), std::vector<std::string> {"Change Dial Background Image"});
    ASSERT_TRUE(frame.Commands().Execute(ID_SCENE_SUBMENU));
    EXPECT_EQ(view->ShowContextMenu({0, 0}), nullptr);
}

TEST_F(KivViewTest, DroppedFilesOpenProjectsOrReplaceTheSelectedImage)
{
    FakeProjectFiles files;
    view->DropFiles({"theme.kvproj"});
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Can not open project."});
    view->SetProjectFiles(&files);
    view->DropFiles({"other/Theme.KVPROJ"});
    EXPECT_EQ(files.opened, std::vector<std::filesystem::path> {"other/Theme.KVPROJ"});
    prompter.Reset();
    view->DropFiles({"a.png"});
    BindFixture();
    view->DropFiles({"a.png"});
    Idle().hitKind = 9;
    Mouse(QEvent::MouseButtonPress, {400, 300});
    Mouse(QEvent::MouseButtonRelease, {400, 300}, Qt::NoButton);
    view->DropFiles({"a.txt"});
    view->DropFiles({"a.png", "b.png"});
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string> {"A project is not opened. Open a project first.",
                                                           "Select image objects first.", "It is not support file.",
                                                           "Only still images will be supported in this object."}));
    EXPECT_FALSE(view->CanUndo());

    // An animated idle background takes the image into the selected frame, with one undo step.
    fixture.Theme().IdleBgType.Assign("animated");
    view->DropFiles({"a.PNG"});
    EXPECT_EQ(panes->changedFrames, std::vector<std::filesystem::path> {"a.PNG"});
    EXPECT_TRUE(view->CanUndo());
}

TEST_F(KivViewTest, AnImageDroppedOnTheDialBackgroundIsImportedWithOneUndoStep)
{
    BindFixture();
    ASSERT_TRUE(frame.Commands().Execute(ID_SCENE_DIAL));
    renderers->Screen(PROJECT_NONTOUCH, Scene::Dial).hitKind = 88;
    Mouse(QEvent::MouseButtonPress, {400, 300});
    Mouse(QEvent::MouseButtonRelease, {400, 300}, Qt::NoButton);
    ASSERT_EQ(view->SubItem(), 88);
    EXPECT_FALSE(view->CanUndo());

    TempFolder outside;
    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(qRgb(10, 20, 30));
    const std::filesystem::path file = outside / "NewDial.GIF";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
    view->DropFiles({file});
    EXPECT_EQ(fixture.Theme().DialingImage.src, std::string_view("NewDial.GIF"));
    EXPECT_EQ(FieldNumber(fixture.Theme().DialingImage.width), 6);
    EXPECT_TRUE(std::filesystem::exists(fixture.ThemeData() / "NewDial.GIF"));
    EXPECT_TRUE(view->CanUndo());
    EXPECT_EQ(panes->shownElements.back(), 1);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(KivViewTest, ThePaintShowsTheScenesRendererCentredAndNothingWithoutAProject)
{
    (void)view->RenderCanvas();
    EXPECT_EQ(Idle().draws, 0);

    BindFixture();
    Idle().fill = qRgb(1, 2, 3);
    const QImage canvas = view->RenderCanvas();
    const QSize client = view->viewport()->size();
    EXPECT_EQ(Idle().lastOrigin, (ThemePoint {(client.width() - 240) / 2, (client.height() - 320) / 2}));
    EXPECT_EQ(canvas.size(), client);
    EXPECT_EQ(canvas.pixel(client.width() / 2, client.height() / 2), qRgb(1, 2, 3));
    EXPECT_EQ(renderers->bound, std::vector<ProjectType> {PROJECT_NONTOUCH});
    EXPECT_EQ(Idle().imageFolder, fixture.ThemeData());
    EXPECT_GT(Idle().previews, 0);

    // A scene the family lacks draws nothing: the background stays.
    renderers->Set(PROJECT_NONTOUCH, Scene::Dial, nullptr);
    ASSERT_TRUE(frame.Commands().Execute(ID_SCENE_DIAL));
    Idle().fill.reset();
    EXPECT_EQ(view->RenderCanvas().pixel(client.width() / 2, client.height() / 2), frame.CanvasBackgroundColor());
}

TEST_F(KivViewTest, PlusAndMinusZoomTheCanvasButAreTypedIntoATextField)
{
    BindFixture();
    auto* edit = new QLineEdit(&frame);
    frame.show();
    QApplication::setActiveWindow(&frame);
    frame.Actions().Refresh();

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_EQ(ZoomPercent(view->Zoom()), 110);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(ZoomPercent(view->Zoom()), 100);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Plus);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), "+-");
    EXPECT_EQ(ZoomPercent(view->Zoom()), 100);
}

TEST_F(KivViewTest, TheKeysOfLinuxEditorsRedoZoomAndDeleteToo)
{
    BindFixture();
    EXPECT_EQ(frame.AnimationPane().windowTitle(), "Animation Object Window");
    MakePlmnDraggable();
    frame.show();
    QApplication::setActiveWindow(&frame);
    view->setFocus();
    const auto dragPlmn = [this] {
        Mouse(QEvent::MouseButtonPress, {300, 200});
        Mouse(QEvent::MouseMove, {306, 200});
        Mouse(QEvent::MouseButtonRelease, {306, 200}, Qt::NoButton);
    };
    const int x = FieldNumber(fixture.Theme().PlmnObject.posx);
    for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        dragPlmn();
        const int moved = FieldNumber(fixture.Theme().PlmnObject.posx);
        ASSERT_NE(moved, x);
        frame.Actions().Refresh();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), x);
        frame.Actions().Refresh();
        QTest::keyClick(view, redo.key(), redo.keyboardModifiers());
        EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), moved) << QKeySequence(redo).toString().toStdString();
        frame.Actions().Refresh();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    }

    frame.Actions().Refresh();
    QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(ZoomPercent(view->Zoom()), 110);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(ZoomPercent(view->Zoom()), 100);

    // Delete on the canvas deletes the strip's selected image; the strip, when it has the focus,
    // handles the key itself.
    panes->strip.bContent = true;
    frame.Actions().Refresh();
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(panes->commands, std::vector<StripImageCommand> {StripImageCommand::Delete});
    CAnimationCtrl& strip = frame.AnimationPane().Strip();
    strip.setFocus();
    QTest::keyClick(&strip, Qt::Key_Delete);
    EXPECT_EQ(panes->commands.size(), 1u);
}

// The feature-phone showcase on a view over the program's own screens.
struct RealScreensBench {
    RealScreensBench()
    {
        frame.SharedValues().SetProgramPath(fixture.Resources().parent_path());
        CKivView::Parts parts;
        parts.renderers = std::make_unique<CKivRenderers>();
        view = AttachNewView(frame, std::move(parts));
    }

    ScopedProfile scoped;
    CProfile profile;
    CScriptedPrompter prompter;
    CScopedPrompter prompts {prompter};
    NonTouchProjectFixture fixture;
    CMainFrame frame {profile, nullptr};
    CKivView* view = nullptr;
};

// The feature-phone idle screen itself on the canvas: its network name dragged at 200 %.
TEST(KivViewScreensTest, ADragOfTheNetworkNameAtZoom200MovesItByHalfTheDistance)
{
    RealScreensBench bench;
    ASSERT_TRUE(bench.fixture.IsLoaded());
    NonTouchProjectFixture& fixture = bench.fixture;
    CKivView* view = bench.view;
    view->BindProject(ShowcaseRecords(fixture));
    view->SetFixedZoom(2.0f);
    (void)view->RenderCanvas();

    NonTouchPlmnObject& plmn = fixture.Theme().PlmnObject;
    const int x = FieldNumber(plmn.posx);
    const int y = FieldNumber(plmn.posy);
    const CanvasZoom zoom(200);
    const QPoint press(view->Origin().x + zoom.ToDevice(x + 2), view->Origin().y + zoom.ToDevice(y + 2));
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point), QPointF(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    };

    send(QEvent::MouseButtonPress, press, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, press, Qt::NoButton);
    EXPECT_EQ(view->ElementCode(), 5);
    EXPECT_FALSE(view->CanUndo());

    send(QEvent::MouseButtonPress, press, Qt::LeftButton);
    send(QEvent::MouseMove, press + QPoint(10, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, press + QPoint(10, 0), Qt::NoButton);
    EXPECT_EQ(FieldNumber(plmn.posx), x + 5);
    EXPECT_EQ(FieldNumber(plmn.posy), y);
    ASSERT_TRUE(view->CanUndo());
    view->OnUndo();
    EXPECT_FALSE(view->CanUndo());
    EXPECT_EQ(FieldNumber(plmn.posx), x);
}

// The preview a click draws follows from the records: it is no change of ThemeData that a later
// edit's undo step would take in, also where the project opened with the previews of its last save
// and the click moves the focus that the preview shows.
TEST(KivViewScreensTest, ThePreviewAClickDrawsIsNoEditOfThemeData)
{
    RealScreensBench bench;
    ASSERT_TRUE(bench.fixture.IsLoaded());
    NonTouchProjectFixture& fixture = bench.fixture;
    CKivView* view = bench.view;
    view->resize(800, 600);
    for (const Scene scene : {Scene::Idle, Scene::MainMenu, Scene::Dial}) {
        SCOPED_TRACE(static_cast<int>(scene));
        view->BindProject(ShowcaseRecords(fixture));
        ASSERT_TRUE(view->SaveExportImages());
        view->BindProject(ShowcaseRecords(fixture));
        view->OnShowScreen(static_cast<int>(scene));
        (void)view->RenderCanvas();
        const CProjectModel& model = view->Model();
        for (int y = 10; y < 320; y += 40) {
            for (int x = 10; x < 240; x += 40) {
                const QPoint point(view->Origin().x + x, view->Origin().y + y);
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent event(type, QPointF(point), QPointF(point), Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(view->viewport(), &event);
                }
                CThemeDataFiles now;
                ASSERT_TRUE(now.Load(model.Records().imageFolder));
                ASSERT_EQ(now.FirstDifference(model.Files(), model.Files().Untracked()), std::nullopt) << x << "," << y;
            }
        }
    }
}

TEST_F(KivViewTest, AMainMenuClickSelectsTheItemAndTheKindOfTheElementBeingEdited)
{
    BindFixture();
    struct Case {
        int codeBefore; // the element chosen in the tree before the click
        bool orderedByApp;
        int hitKind;
        int kind; // what the click selects
        int code;
        int itemIndex;
        const char* treeText;
    };
    // The clicked item is item number 2 at menu position 3.
    const Case cases[] = {
        {7, false, 27, 27, 10, 3, "Mainmenu Icon Position"},
        {10, false, 28, 28, 11, 3, "Mainmenu Icon Title Postion"},
        {10, false, 29, 29, 12, 3, "Focus Background Animation Position"},
        {14, false, 27, 33, 15, 3, "Focus Menu Animation"},
        {15, true, 27, 33, 15, 2, "Focus Menu Animation"},
        {16, false, 27, 35, 16, 3, "Unfocus Menu Animation"},
        {16, true, 27, 35, 16, 2, "Unfocus Menu Animation"},
        {16, true, 29, 31, 14, 3, "Focus Background Animation"},
        {15, false, 24, 24, 8, 3, "Mainmenu Background"},
    };
    for (const Case& c : cases) {
        fixture.Theme().MainMenuOrderingType.Assign(c.orderedByApp ? "application" : "position");
        view->Messages().Send(WM_SELECT_ELEMENT, c.codeBefore);
        ASSERT_EQ(view->Scene(), static_cast<int>(Scene::MainMenu)) << c.codeBefore;
        MainMenu().hitKind = c.hitKind;
        MainMenu().item = {3, 2};
        MainMenu().animationFrames.clear();
        const int endDrags = MainMenu().endDrags;
        Click({400, 300});
        const std::string label = std::to_string(c.codeBefore) + " " + std::to_string(c.hitKind);
        EXPECT_EQ(view->SubItem(), c.kind) << label;
        EXPECT_EQ(view->ElementCode(), c.code) << label;
        EXPECT_EQ(view->ItemIndex(), c.itemIndex) << label;
        EXPECT_EQ(panes->treeTexts.back(), c.treeText) << label;
        EXPECT_EQ(panes->menuItem, c.itemIndex) << label;
        EXPECT_EQ(MainMenu().endDrags, endDrags + 1) << label;
        // A new selection shows the first frame of its animations.
        EXPECT_EQ(MainMenu().animationFrames, std::vector<int> {0}) << label;
        ASSERT_FALSE(panes->stripShown.empty());
        EXPECT_EQ(panes->stripShown.back().item, c.itemIndex) << label;
        ASSERT_FALSE(panes->rows.empty());
        EXPECT_EQ(panes->rows.back(), std::make_pair(c.code, c.itemIndex - 1)) << label;
    }

    // A second click on the same item of an animation element leaves the strip as it is.
    view->Messages().Send(WM_SELECT_ELEMENT, 14);
    const std::size_t shown = panes->stripShown.size();
    MainMenu().hitKind = 27;
    MainMenu().animationFrames.clear();
    Click({400, 300});
    EXPECT_EQ(view->ElementCode(), 15);
    EXPECT_EQ(panes->stripShown.size(), shown + 1);
    Click({400, 300});
    EXPECT_EQ(panes->stripShown.size(), shown + 1);
    EXPECT_EQ(MainMenu().animationFrames, std::vector<int> {0});

    // A click on nothing keeps the element.
    MainMenu().hitKind = -1;
    MainMenu().item = {};
    Click({400, 300});
    EXPECT_EQ(view->ElementCode(), 15);
    EXPECT_EQ(view->SubItem(), 33);
}

TEST_F(KivViewTest, ThePopupElementsShowTheirStyleSampleOnEveryFeaturePhoneScreen)
{
    BindFixture();
    struct Case {
        int code;
        StyleSample sample;
        INonTouchMainMenu::DisplayMode displayMode;
    };
    const Case cases[] = {
        {18, StyleSample::Popup, INonTouchMainMenu::DisplayMode::Normal},
        {19, StyleSample::List, INonTouchMainMenu::DisplayMode::Normal},
        {20, StyleSample::List, INonTouchMainMenu::DisplayMode::Normal},
        {21, StyleSample::Popup, INonTouchMainMenu::DisplayMode::Normal},
        {22, StyleSample::List, INonTouchMainMenu::DisplayMode::Normal},
        {17, StyleSample::None, INonTouchMainMenu::DisplayMode::Normal},
        {15, StyleSample::None, INonTouchMainMenu::DisplayMode::Focused},
        {16, StyleSample::None, INonTouchMainMenu::DisplayMode::Unfocused},
        {19, StyleSample::List, INonTouchMainMenu::DisplayMode::Normal},
        {24, StyleSample::None, INonTouchMainMenu::DisplayMode::Normal}, // shown on the current screen
    };
    for (const Case& c : cases) {
        view->Messages().Send(WM_SELECT_ELEMENT, c.code);
        for (Scene scene : {Scene::Idle, Scene::MainMenu, Scene::Dial, Scene::Submenu})
            EXPECT_EQ(renderers->Screen(PROJECT_NONTOUCH, scene).styleSample, c.sample)
                << c.code << " " << static_cast<int>(scene);
        EXPECT_EQ(MainMenu().displayMode, c.displayMode) << c.code;
    }
    EXPECT_EQ(view->Scene(), static_cast<int>(Scene::Submenu));

    // A screen chosen in the preview pane shows no sample.
    view->Messages().Send(WM_SELECT_ELEMENT, 21);
    view->Messages().Send(WM_SHOW_SCREEN, static_cast<int>(Scene::Idle));
    for (Scene scene : {Scene::Idle, Scene::MainMenu, Scene::Dial, Scene::Submenu})
        EXPECT_EQ(renderers->Screen(PROJECT_NONTOUCH, scene).styleSample, StyleSample::None);
}

TEST_F(KivViewTest, AChangedMainMenuCountReachesTheScreenAndTheUndoHistoryRestoresEveryField)
{
    // A project of 3 items whose positions 3 and 4 have keys but no title sizes yet.
    NonTouchThemeRecord& theme = fixture.Theme();
    theme.MainMenuNum.Assign("3");
    theme.FocusMenuAnimObj[3].menuid.Assign(fixture.MenuKeys()[0]);
    theme.FocusMenuAnimObj[4].menuid.Assign(fixture.MenuKeys()[1]);
    for (int k : {3, 4}) {
        theme.MenuTextPos[k].width.Assign("0");
        theme.MenuTextPos[k].height.Assign("0");
    }
    BindFixture();
    ASSERT_EQ(MainMenu().itemCount, 3);
    ASSERT_NE(MainMenu().menuKeys, nullptr);
    ASSERT_EQ(MainMenu().menuKeys->size(), 16u);
    const std::vector<std::string>& textSlots = *MainMenu().menuKeys;
    EXPECT_EQ(textSlots[0], fixture.MenuKeys()[0]);

    // The property pane raises the count to 5: positions 3 and 4 get their keys and title sizes.
    const NonTouchThemeRecord theme3 = theme;
    const NonTouchProjectRecord project3 = fixture.Project();
    ApplyAsThePaneDoes([&] {
        theme.MainMenuNum.Assign("5");
        theme.Name.Assign("Renamed");
    });
    EXPECT_EQ(MainMenu().itemCount, 5);
    EXPECT_EQ(MainMenu().nameClears, 1);
    EXPECT_EQ(textSlots[3], fixture.MenuKeys()[0]);
    EXPECT_EQ(textSlots[4], fixture.MenuKeys()[1]);
    EXPECT_GT(FieldNumber(theme.MenuTextPos[3].width), 0);
    EXPECT_GT(FieldNumber(theme.MenuTextPos[4].height), 0);
    EXPECT_EQ(fixture.Project().ProjectInfo.Name, std::string_view("Renamed"));
    const NonTouchThemeRecord theme5 = theme;
    const NonTouchProjectRecord project5 = fixture.Project();

    ApplyAsThePaneDoes([&] { theme.MainMenuNum.Assign("2"); });
    EXPECT_EQ(MainMenu().itemCount, 2);
    EXPECT_EQ(MainMenu().nameClears, 2);
    const NonTouchThemeRecord theme2 = theme;
    const NonTouchProjectRecord project2 = fixture.Project();

    struct Step {
        bool undo;
        const NonTouchThemeRecord* theme;
        const NonTouchProjectRecord* project;
        int count;
    };
    const Step steps[] = {
        {true, &theme5, &project5, 5},
        {true, &theme3, &project3, 3},
        {false, &theme5, &project5, 5},
        {false, &theme2, &project2, 2},
    };
    for (const Step& step : steps) {
        step.undo ? view->OnUndo() : view->OnRedo();
        EXPECT_TRUE(fixture.Theme() == *step.theme) << step.count;
        EXPECT_TRUE(fixture.Project() == *step.project) << step.count;
        EXPECT_EQ(MainMenu().itemCount, step.count);
    }
    EXPECT_FALSE(view->CanRedo());

    // A count beyond the lists touches no entry past them.
    ApplyAsThePaneDoes([&] { theme.MainMenuNum.Assign("60"); });
    EXPECT_EQ(MainMenu().itemCount, 16);
    EXPECT_EQ(textSlots.size(), 16u);
}

TEST_F(KivViewTest, AFrameChosenOnAPositionElementChoosesItsAnimationAndKeepsTheStrip)
{
    BindFixture();
    struct Case {
        int code; // the element chosen before the frame
        int selectedCode;
        int kind;
        const char* treeText; // empty: no new element is chosen
    };
    const Case cases[] = {
        {10, 15, 33, "Focus Menu Animation"},
        {12, 14, 31, "Focus Background Animation"},
        {11, 11, 0, ""},
    };
    for (const Case& c : cases) {
        view->Messages().Send(WM_SELECT_ELEMENT, c.code);
        const std::size_t treeSelections = panes->treeTexts.size();
        MainMenu().animationFrames.clear();
        view->Messages().Send(WM_FRAME_SELECTED, 2);
        EXPECT_EQ(MainMenu().animationFrames.front(), 2) << c.code;
        EXPECT_EQ(panes->currentFrame, 2) << c.code;
        EXPECT_EQ(view->ElementCode(), c.selectedCode) << c.code;
        if (*c.treeText == 0) {
            EXPECT_EQ(panes->treeTexts.size(), treeSelections) << c.code;
            continue;
        }
        EXPECT_EQ(view->SubItem(), c.kind) << c.code;
        ASSERT_EQ(panes->treeTexts.size(), treeSelections + 1) << c.code;
        EXPECT_EQ(panes->treeTexts.back(), c.treeText) << c.code;
        // The tree's selection that follows leaves the strip on its frame.
        const std::size_t shown = panes->stripShown.size();
        view->Messages().Send(WM_SELECT_ELEMENT, c.selectedCode);
        EXPECT_EQ(panes->stripShown.size(), shown) << c.code;
    }
}

// Binding a feature-phone project gives the main menu its items, so the canvas, the previews and
// the emulator show its icons.
TEST(KivViewScreensTest, ABoundFeaturePhoneProjectGivesTheMainMenuItsItems)
{
    ScopedProfile scoped;
    CProfile profile;
    NonTouchProjectFixture fixture;
    ASSERT_TRUE(fixture.IsLoaded());
    ASSERT_GT(fixture.MenuItems(), 0);
    CMainFrame frame {profile, nullptr};
    frame.SharedValues().SetProgramPath(fixture.Resources().parent_path());
    CKivView::Parts parts;
    auto renderers = std::make_unique<CKivRenderers>();
    CKivRenderers& screens = *renderers;
    parts.renderers = std::move(renderers);
    CKivView* view = AttachNewView(frame, std::move(parts));
    view->BindProject(ShowcaseRecords(fixture));
    EXPECT_EQ(screens.m_NonTouchMainMenu.GetItemCount(), fixture.MenuItems());
}

TEST_F(KivViewTest, AnEditRedrawsThePreviewOfEveryScenePropertyRowsAndTheUndoShowsItsElement)
{
    Pallatix4ThemeRecord theme;
    Pallatix4ProjectRecord project;
    theme.Lcd.width.Assign("240");
    theme.Lcd.height.Assign("400");
    OpenProjectRecords records;
    records.type = PROJECT_ORMO_2X;
    records.pPallatix4Theme = &theme;
    records.pPallatix4Project = &project;
    view->BindProject(records);
    view->Messages().Send(WM_SELECT_ELEMENT, 12);
    (void)view->grab();
    std::vector<int> before;
    for (const Scene scene : {Scene::Idle, Scene::MainMenu})
        before.push_back(renderers->Screen(PROJECT_ORMO_2X, scene).previews);
    panes->shownElements.clear();
    panes->stripShown.clear();

    // The idle wallpaper shows behind the main menu: its preview is drawn again too.
    EditRecords("Swap Image", [&] { theme.IdleWallpaper.src.Assign("red.png"); });
    EXPECT_GT(renderers->Screen(PROJECT_ORMO_2X, Scene::Idle).previews, before[0]);
    EXPECT_GT(renderers->Screen(PROJECT_ORMO_2X, Scene::MainMenu).previews, before[1]);
    EXPECT_EQ(panes->refreshes, 1);

    // The undo brings the pane and the strip back to the element with the restored records.
    view->OnUndo();
    EXPECT_TRUE(theme.IdleWallpaper.src.Empty());
    ASSERT_FALSE(panes->shownElements.empty());
    ASSERT_FALSE(panes->stripShown.empty());
    EXPECT_EQ(panes->shownElements.back(), view->ElementCode());
    EXPECT_EQ(panes->stripShown.back().code, view->ElementCode());
}

// Previews are written into the project's image folder: one that is a link to another folder
// gets none.
TEST_F(KivViewTest, NoPreviewIsWrittenThroughALinkedImageFolder)
{
    ASSERT_TRUE(fixture.IsLoaded());
    const std::filesystem::path linked = fixture.ThemeData().parent_path() / "LinkedData";
    std::filesystem::create_directory_symlink(fixture.ThemeData(), linked);
    OpenProjectRecords project = ShowcaseRecords(fixture);
    project.pMenuTextSlots = &fixture.MenuKeys();
    project.imageFolder = linked / "";
    view->BindProject(project);
    const int before = Idle().previews;
    EXPECT_FALSE(view->SaveExportImages());
    EXPECT_EQ(Idle().previews, before);

    project.imageFolder = fixture.ThemeData();
    view->BindProject(project);
    EXPECT_TRUE(view->SaveExportImages());
    EXPECT_GT(Idle().previews, before);
}

// An arrow key moves the selected element as one step of its own; a key whose move does not
// finish leaves the element where it was, and the list's keys take no step.
TEST_F(KivViewTest, ArrowKeysMoveThroughTheModelAndAFailedMoveIsPutBack)
{
    struct Case {
        const char* what;
        Scene scene;
        bool keyAnswer;
        std::size_t steps;
        int moved;
    };
    const Case cases[] = {
        {"a move on the idle screen", Scene::Idle, true, 2, 1},
        {"a move that fails", Scene::Idle, false, 1, 0},
        {"a key on the list", Scene::Submenu, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BindFixture();
        MakePlmnDraggable();
        FakeRenderer& screen = renderers->Screen(PROJECT_NONTOUCH, c.scene);
        // The list's keys move its focus, no record.
        if (c.scene != Scene::Submenu)
            screen.onMove = Idle().onMove;
        screen.keyAnswer = c.keyAnswer;
        screen.selected = 13;
        if (c.scene != Scene::Idle)
            view->OnSceneCommand(c.scene);
        const std::size_t stepsBefore = view->Model().StepCount();
        const int x = FieldNumber(fixture.Theme().PlmnObject.posx);
        QTest::keyClick(view, Qt::Key_Left);
        EXPECT_EQ(view->Model().StepCount(), stepsBefore + c.steps - 1);
        EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), x + c.moved);
        if (c.steps == 2) {
            EXPECT_EQ(view->Model().StepName(view->Model().CurrentStep()), "Position");
            view->OnUndo();
            EXPECT_EQ(FieldNumber(fixture.Theme().PlmnObject.posx), x);
        }
        view->UnbindProject();
    }
}

TEST_F(KivViewTest, BindingTheBoundProjectAgainKeepsTheMainMenuKeys)
{
    BindFixture();
    ASSERT_NE(MainMenu().menuKeys, nullptr);
    const std::vector<std::string> keys = *MainMenu().menuKeys;
    ASSERT_FALSE(keys.empty());
    ASSERT_FALSE(keys.front().empty());
    view->BindProject(view->BoundProject());
    ASSERT_NE(MainMenu().menuKeys, nullptr);
    EXPECT_EQ(*MainMenu().menuKeys, keys);
}
