#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationStripHost.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the strip asks of the view and the other panes, one line per request.
class CRecordingStripHost : public IAnimationStripHost {
public:
    SStripEditResult Edit(const std::function<SStripEditResult()>& edit) override
    {
        // As the door: an edit that names no step records nothing.
        SStripEditResult result = edit();
        result.bChanged = result.bChanged && !result.undoAction.empty();
        if (result.bChanged)
            calls.push_back("undo " + std::string(result.undoAction));
        return result;
    }
    void FrameSelected(int frame) override { calls.push_back("frame " + std::to_string(frame)); }
    void SelectPropertyElement(int code, int item) override
    {
        calls.push_back("row " + std::to_string(code) + " " + std::to_string(item));
    }
    void SelectComponent(int code, int item) override
    {
        calls.push_back("canvas " + std::to_string(code) + " " + std::to_string(item));
    }
    void SelectTreeItemSilently(int code) override { calls.push_back("tree " + std::to_string(code)); }
    void SaveScenePreview() override { }
    void RepaintView() override { }
    void RepaintPreviews() override { }
    bool OpenFlashSetting(FlashSettingKind kind) override
    {
        calls.push_back("flash " + std::to_string(static_cast<int>(kind)));
        return true;
    }
    void RunImageCommand(int commandId) override { calls.push_back("command " + std::to_string(commandId)); }
    bool IsImageCommandEnabled(int) const override { return true; }

    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::vector<std::string> calls;
};

void Send(QWidget& widget, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(widget, QEvent::MouseButtonPress, point, modifiers);
    Send(widget, QEvent::MouseButtonRelease, point, modifiers);
}

void Drag(QWidget& widget, QPoint from, QPoint to)
{
    Send(widget, QEvent::MouseButtonPress, from);
    Send(widget, QEvent::MouseMove, to);
    Send(widget, QEvent::MouseButtonRelease, to);
}

// The middle of cell k.
QPoint CellPoint(int cell)
{
    return {10 + 100 * cell + 45, 80};
}

// A feature-phone project whose focus background has frames A.png to D.png, 40 x 60 each, and
// a touch project whose idle group holds images, bound to strips with a recording host.
class AnimationCtrlTest : public ::testing::Test {
protected:
    AnimationCtrlTest() : m_scoped(m_prompter)
    {
        const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
        AnimObjectHeader& anim = m_project0->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj;
        anim.frames.resize(4);
        anim.frame.Assign("4");
        for (int i = 0; i < 4; ++i) {
            const std::string name = std::string(1, static_cast<char>('A' + i)) + ".png";
            QImage image(40, 60, QImage::Format_ARGB32);
            image.fill(colours[i]);
            std::filesystem::create_directories(ThemeData());
            image.save(QString::fromStdString((ThemeData() / name).string()), "PNG");
            anim.frames[static_cast<std::size_t>(i)].image.src.Assign(name);
            anim.frames[static_cast<std::size_t>(i)].image.type.Assign("PNG");
            anim.frames[static_cast<std::size_t>(i)].image.width.Assign("40");
            anim.frames[static_cast<std::size_t>(i)].image.height.Assign("60");
        }
        m_strip.resize(1000, 180);
        m_strip.SetHost(&m_host);
    }

    std::filesystem::path ThemeData() const { return m_folder / "ThemeData"; }

    // The strip takes the project of records, its images in ThemeData().
    void Bind(OpenProjectRecords records)
    {
        records.imageFolder = ThemeData();
        (void)m_project.Bind(records, {});
        SStripBinding binding;
        binding.project = &m_project;
        m_strip.BindProject(binding);
    }

    void BindFeaturePhone()
    {
        OpenProjectRecords records;
        records.type = PROJECT_NONTOUCH;
        records.pNonTouchTheme = m_theme0.get();
        records.pNonTouchProject = m_project0.get();
        Bind(records);
        m_strip.ShowElement(PROJECT_NONTOUCH, 14, 0);
    }

    void BindPallatix4()
    {
        OpenProjectRecords records;
        records.type = PROJECT_ORMO_2X;
        records.pPallatix4Theme = m_theme4.get();
        records.pPallatix4Project = m_project4.get();
        Bind(records);
    }

    void BindTouch()
    {
        OpenProjectRecords records;
        records.type = PROJECT_FEATURE_TOUCH;
        records.pPallatix3Theme = m_theme3.get();
        records.pPallatix3Project = m_project3.get();
        Bind(records);
        m_strip.ShowElement(PROJECT_FEATURE_TOUCH, 1, 0);
    }

    std::string FrameOrder() const
    {
        std::string order;
        for (const AnimFrameRecord& frame : m_project0->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj.frames)
            order += frame.image.src.Str().substr(0, 1);
        return order;
    }

    TempFolder m_folder;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scoped;
    std::unique_ptr<NonTouchThemeRecord> m_theme0 = std::make_unique<NonTouchThemeRecord>();
    std::unique_ptr<NonTouchProjectRecord> m_project0 = std::make_unique<NonTouchProjectRecord>();
    std::unique_ptr<Pallatix3ThemeRecord> m_theme3 = std::make_unique<Pallatix3ThemeRecord>();
    std::unique_ptr<Pallatix3ProjectRecord> m_project3 = std::make_unique<Pallatix3ProjectRecord>();
    std::unique_ptr<Pallatix4ThemeRecord> m_theme4 = std::make_unique<Pallatix4ThemeRecord>();
    std::unique_ptr<Pallatix4ProjectRecord> m_project4 = std::make_unique<Pallatix4ProjectRecord>();
    CProjectModel m_project;
    CRecordingStripHost m_host;
    CAnimationCtrl m_strip;
};

} // namespace

TEST_F(AnimationCtrlTest, FramesArePaintedFittedInTheirNumberedCells)
{
    BindFeaturePhone();
    const QImage shot = m_strip.grab().toImage();
    // Frame k's 40 x 60 image sits centred in its 90 x 120 box: at x + 25, y 50.
    EXPECT_EQ(QColor(shot.pixel(10 + 25 + 5, 55)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(110 + 25 + 5, 55)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(shot.pixel(310 + 60, 105)), QColor(255, 255, 0));
    // Outside the image the box shows the outline and the pane's colour.
    EXPECT_EQ(QColor(shot.pixel(10, 80)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(20, 30)), m_strip.palette().color(QPalette::Window));
}

TEST_F(AnimationCtrlTest, ClicksSelectFramesAndTheDeleteKeyRemovesThem)
{
    BindFeaturePhone();
    Click(m_strip, CellPoint(1));
    EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {1}));
    EXPECT_TRUE(m_host.Has("frame 1"));
    Click(m_strip, CellPoint(3), Qt::ControlModifier);
    EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {1, 3}));
    // Ctrl+click on a selected frame takes it out; a plain click leaves it alone selected.
    Click(m_strip, CellPoint(2), Qt::ControlModifier);
    Click(m_strip, CellPoint(2), Qt::ControlModifier);
    EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {1, 3}));
    Click(m_strip, CellPoint(3));
    EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {3}));
    Click(m_strip, CellPoint(1), Qt::ControlModifier);

    m_host.calls.clear();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&m_strip, &del);
    EXPECT_EQ(FrameOrder(), "AC");
    EXPECT_TRUE(m_host.Has("undo AnimObjectDelete"));
    EXPECT_EQ(m_strip.Model().FrameCount(), 2);

    // Ctrl+V goes to the view's Paste command, which hands it back to the strip.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&m_strip, &paste);
    EXPECT_TRUE(m_host.Has("command 32960"));
}

TEST_F(AnimationCtrlTest, DraggingSelectedFramesMovesThemAndABandSelects)
{
    BindFeaturePhone();
    Click(m_strip, CellPoint(0));
    m_host.calls.clear();
    Drag(m_strip, CellPoint(0), CellPoint(2));
    EXPECT_EQ(FrameOrder(), "BCAD");
    EXPECT_TRUE(m_host.Has("undo Animation"));
    EXPECT_EQ(m_strip.Model().Current(), 2);

    // A drag let go over no frame moves nothing.
    Drag(m_strip, CellPoint(2), QPoint(950, 80));
    EXPECT_EQ(FrameOrder(), "BCAD");

    // A band from empty space over frames 1 and 2 selects them.
    Drag(m_strip, QPoint(150, 5), QPoint(250, 100));
    EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {1, 2}));
}

TEST_F(AnimationCtrlTest, AClickInTheIdleGroupTargetsItsRowAndTheTreeFollowsSilently)
{
    BindTouch();
    Click(m_strip, CellPoint(3)); // RSSI icon 3
    EXPECT_EQ(m_strip.Model().SlotElement(), 3);
    EXPECT_EQ(m_strip.Model().SubItem(), 2);
    EXPECT_TRUE(m_host.Has("row 3 2"));
    EXPECT_TRUE(m_host.Has("canvas 3 2"));
    EXPECT_TRUE(m_host.Has("tree 3"));

    m_host.calls.clear();
    Click(m_strip, CellPoint(4)); // the same row: the tree stays
    EXPECT_TRUE(m_host.Has("row 3 3"));
    EXPECT_FALSE(m_host.Has("tree 3"));
    Click(m_strip, CellPoint(11)); // battery 2
    EXPECT_TRUE(m_host.Has("canvas 4 1"));
    EXPECT_TRUE(m_host.Has("tree 4"));
}

TEST_F(AnimationCtrlTest, SlotsSwapByDragWithinTheirRowAndTheDeleteKeyEmptiesThem)
{
    m_theme3->RssiIcon1.src.Assign("A.png");
    m_theme3->RssiIcon3.src.Assign("C.png");
    m_theme3->BatteryIcon[0].src.Assign("D.png");
    BindTouch();
    Click(m_strip, CellPoint(1));
    m_host.calls.clear();
    Drag(m_strip, CellPoint(1), CellPoint(3));
    EXPECT_EQ(m_theme3->RssiIcon1.src.Str(), "C.png");
    EXPECT_EQ(m_theme3->RssiIcon3.src.Str(), "A.png");
    EXPECT_TRUE(m_host.Has("undo Swap Image"));

    // An RSSI icon never changes places with a battery icon.
    Click(m_strip, CellPoint(3));
    Drag(m_strip, CellPoint(3), CellPoint(10));
    EXPECT_EQ(m_theme3->RssiIcon3.src.Str(), "A.png");
    EXPECT_EQ(m_theme3->BatteryIcon[0].src.Str(), "D.png");

    m_host.calls.clear();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&m_strip, &del);
    EXPECT_TRUE(m_theme3->RssiIcon3.src.Empty());
    EXPECT_TRUE(m_host.Has("undo Delete Image"));
}

TEST_F(AnimationCtrlTest, AFlashLockScreenOpensTheFlashSettingAsAnUndoStep)
{
    m_project4->TargetInfo.LockScreenInfo.type.Assign("flash");
    m_project4->TargetInfo.LockScreenInfo.LockScreenFlash.src.Assign("lock.swf");
    BindPallatix4();
    m_strip.ShowElement(PROJECT_ORMO_2X, 2, 0);
    EXPECT_TRUE(m_strip.CommandState().bFlashBackground);
    for (StripImageCommand command : {StripImageCommand::Add, StripImageCommand::Delete, StripImageCommand::Change}) {
        m_host.calls.clear();
        m_strip.RunCommand(command);
        // The dialog runs inside the step.
        EXPECT_EQ(m_host.calls, (std::vector<std::string> {"flash 2", "undo Change Property"}));
    }
}

TEST_F(AnimationCtrlTest, AFramePickedByItsRowBecomesTheOnlySelectedFrame)
{
    BindFeaturePhone();
    Click(m_strip, CellPoint(0));
    Click(m_strip, CellPoint(1), Qt::ControlModifier);
    m_strip.SelectFrame("Animation 3");
    EXPECT_EQ(m_strip.Model().Current(), 2);
    EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {2}));
    for (const char* row : {"Animation 5", "Animation 0", "Animation", ""}) {
        m_strip.SelectFrame(row);
        EXPECT_EQ(m_strip.Model().Selection(), (std::vector<int> {2})) << row;
    }
}

TEST_F(AnimationCtrlTest, AnUnboundStripShowsAndEditsNothing)
{
    BindFeaturePhone();
    Click(m_strip, CellPoint(0));
    m_strip.UnbindProject();
    EXPECT_EQ(m_strip.Model().CellCount(), 0);
    EXPECT_FALSE(m_strip.CommandState().bContent);
    m_host.calls.clear();
    for (StripImageCommand command : {StripImageCommand::Cut, StripImageCommand::Paste, StripImageCommand::Delete})
        m_strip.RunCommand(command);
    EXPECT_FALSE(m_strip.DropFiles({ThemeData() / "A.png"}));
    EXPECT_TRUE(m_host.calls.empty());
    EXPECT_EQ(FrameOrder(), "ABCD");
}
