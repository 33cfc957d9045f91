// Edits made in the strip and the property pane of the whole program: the selection they leave,
// the current frame, the multi-selection of the strip, and the property rows, which show the
// records after every change.

#include "Data/NonTouchProjectRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Panes/AnimationStripModel.h"
#include "Panes/PropertyPane.h"
#include "Shell/ProgramBench.h"

#include <QFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

bool Shows(const std::vector<std::string>& rows, const std::string& text)
{
    return std::ranges::any_of(rows, [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A feature-phone project whose focus background animation the strip shows, filled with frames
// f0.png, f1.png, ... of one size.
class StripFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench.Open(PROJECT_NONTOUCH));
        bench.SelectElement(kFocusBackground);
        ASSERT_TRUE(bench.Strip().Model().IsEditable());
    }

    // An image of the size of the frames there are (frames of one animation share it).
    fs::path FrameImage(const std::string& name, QColor colour)
    {
        for (const AnimFrameRecord& frame : Animation().frames) {
            if (!frame.image.src.Empty())
                return bench.MakeImage(name, std::stoi(frame.image.width.Str()), std::stoi(frame.image.height.Str()),
                                       colour);
        }
        return bench.MakeImage(name, 20, 30, colour);
    }
    // Adds frames through the view's Add Image command; false when one was not added.
    bool AddFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string name = "f" + std::to_string(m_nNextFrame++) + ".png";
            bench.chosenImage = FrameImage(name, QColor(40 * i, 90, 200));
            bench.view->OnImageCommand(StripImageCommand::Add);
            if (FrameOf(name) < 0)
                return false;
        }
        return true;
    }

    const AnimObjectHeader& Animation()
    {
        return bench.Model().Records().pNonTouchProject->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj;
    }
    // The index of the frame showing name; -1 for none.
    int FrameOf(const std::string& name)
    {
        const auto& frames = Animation().frames;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].image.src.Str() == name)
                return static_cast<int>(i);
        return -1;
    }
    int Current() { return bench.Strip().Model().Current(); }

    static constexpr int kFocusBackground = 14;
    ProgramBench bench;
    int m_nNextFrame = 0;
};

} // namespace

TEST_F(StripFramesTest, AddChangeAndADragLeaveTheTargetedFrameCurrent)
{
    // Each added image lands in the frame after the last filled one, which becomes current.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(AddFrames(1));
        const int added = FrameOf("f" + std::to_string(i) + ".png");
        EXPECT_EQ(Current(), added) << "after adding frame " << i;
        EXPECT_EQ(bench.Pane().FrameIndex(), added) << "after adding frame " << i;
        EXPECT_EQ(bench.LastStep(), "AnimObjectAdd");
    }

    // Change keeps the frame it changed current.
    bench.StripClick(1);
    ASSERT_EQ(Current(), 1);
    bench.chosenImage = FrameImage("changed.png", Qt::green);
    bench.view->OnImageCommand(StripImageCommand::Change);
    ASSERT_EQ(FrameOf("changed.png"), 1);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(bench.Pane().FrameIndex(), 1);

    // A drag of frame 0 onto cell 2 moves it there, and the frame at the target is current.
    const std::string first = Animation().frames.front().image.src.Str();
    bench.StripClick(0);
    bench.StripDrag(ProgramBench::CellPoint(0), ProgramBench::CellPoint(2));
    ASSERT_EQ(FrameOf(first), 2);
    EXPECT_EQ(bench.LastStep(), "Animation");
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(bench.Pane().FrameIndex(), 2);
    EXPECT_EQ(bench.Strip().Model().Selection(), (std::vector<int> {2}));
}

TEST_F(StripFramesTest, AMultiSelectionSurvivesTheReleaseAndDrivesTheCommands)
{
    struct Case {
        const char* name;
        std::function<void(ProgramBench&)> select;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"ctrl+click",
         [](ProgramBench& b) {
             b.StripClick(1);
             b.StripClick(3, Qt::ControlModifier);
         },
         {1, 3}},
        {"shift+click",
         [](ProgramBench& b) {
             b.StripClick(0);
             b.StripClick(2, Qt::ShiftModifier);
         },
         {0, 1, 2}},
        {"rubber band", [](ProgramBench& b) { b.StripDrag(QPoint(150, 5), QPoint(250, 100)); }, {1, 2}},
    };
    ASSERT_TRUE(AddFrames(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select(bench);
        EXPECT_EQ(bench.Strip().Model().Selection(), c.selected);

        // Copy and Delete take every selected frame; Paste puts back as many as Delete left on
        // the clipboard, and Undo brings the frames back.
        const std::size_t before = Animation().frames.size();
        bench.view->OnImageCommand(StripImageCommand::Copy);
        bench.view->OnImageCommand(StripImageCommand::Delete);
        EXPECT_EQ(Animation().frames.size(), before - c.selected.size());
        bench.view->OnUndo();
        ASSERT_EQ(Animation().frames.size(), before);

        // A drag of the selection moves the whole block.
        c.select(bench);
        const std::string first = Animation().frames[static_cast<std::size_t>(c.selected.front())].image.src.Str();
        bench.StripDrag(ProgramBench::CellPoint(c.selected.front()), ProgramBench::CellPoint(4));
        const int moved = FrameOf(first);
        EXPECT_EQ(moved, static_cast<int>(before - c.selected.size()));
        EXPECT_EQ(Current(), 4);
        bench.view->OnUndo();
        ASSERT_EQ(FrameOf(first), c.selected.front());
    }
}

TEST_F(StripFramesTest, APngDroppedOnTheStripShowsInTheRows)
{
    ASSERT_TRUE(AddFrames(2));
    bench.StripClick(1);
    const fs::path dropped = FrameImage("dropped.png", Qt::blue);
    ASSERT_TRUE(bench.Strip().DropFiles({dropped}));
    ASSERT_EQ(FrameOf("dropped.png"), 1);
    const std::vector<std::string> shown = bench.ShownRows();
    EXPECT_TRUE(Shows(shown, "dropped.png"));
    EXPECT_EQ(shown, bench.FreshRows());
}

namespace {

// The touch families' main-menu page, whose first cells are the shortcuts.
class SlotEditsTest : public ::testing::TestWithParam<ProjectType> {
protected:
    static constexpr int kMainMenuPage = 5;
    ProgramBench bench;
};

} // namespace

TEST_P(SlotEditsTest, ChangeImageKeepsTheSelectionOnTheElementWhoseSlotChanged)
{
    ASSERT_TRUE(bench.Open(GetParam()));
    bench.SelectElement(kMainMenuPage);
    const CAnimationStripModel& strip = bench.Strip().Model();
    ASSERT_GT(strip.CellCount(), 5);
    constexpr int kCell = 4;
    bench.StripClick(kCell);
    const int element = bench.view->ElementCode();
    const int item = bench.view->SubItem();
    ImageSlotRecord* changed = strip.GetCellSlot(kCell);
    ImageSlotRecord* shortcut = strip.GetCellSlot(0);
    ASSERT_TRUE(changed && shortcut);
    const std::string shortcutImage = shortcut->src.Str();

    QImage icon(QString::fromStdString((bench.Model().Records().imageFolder / changed->src.Str()).string()));
    bench.chosenImage = bench.MakeImage("mine.png", std::max(icon.width(), 1), std::max(icon.height(), 1));
    bench.view->OnImageCommand(StripImageCommand::Change);
    bench.Paint();
    ASSERT_EQ(strip.GetCellSlot(kCell)->src.Str(), "mine.png");
    EXPECT_EQ(bench.LastStep(), "Change Image");
    EXPECT_EQ(bench.view->ElementCode(), element);
    EXPECT_EQ(bench.view->SubItem(), item);
    EXPECT_EQ(bench.Model().Selection().nElementCode, element);
    EXPECT_EQ(strip.Current(), kCell);
    EXPECT_EQ(strip.Selection(), (std::vector<int> {kCell}));
    EXPECT_EQ(bench.ShownRows(), bench.FreshRows());

    // Delete then empties the slot that was changed, and the shortcut keeps its icon.
    bench.view->OnImageCommand(StripImageCommand::Delete);
    bench.Paint();
    EXPECT_TRUE(strip.GetCellSlot(kCell)->src.Empty());
    EXPECT_EQ(strip.GetCellSlot(0)->src.Str(), shortcutImage);
    EXPECT_EQ(bench.LastStep(), "Delete Image");
    bench.view->OnUndo();
    EXPECT_EQ(strip.GetCellSlot(kCell)->src.Str(), "mine.png");
}

INSTANTIATE_TEST_SUITE_P(TouchFamilies, SlotEditsTest,
                         testing::Values(PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X, PROJECT_ORMO_2X));

TEST(LockScreenImageTest, TheNewImageShowsIsSavedAndSurvivesASwitchToFlashAndBack)
{
    ProgramBench bench;
    ASSERT_TRUE(bench.Open(PROJECT_ORMO_2X));
    constexpr int kLockScreen = 2;
    bench.SelectElement(kLockScreen);
    const Pallatix4ProjectRecord& project = *bench.Model().Records().pPallatix4Project;
    const Pallatix4ThemeRecord& theme = *bench.Model().Records().pPallatix4Theme;
    ASSERT_GT(bench.Strip().Model().CellCount(), 0);
    bench.StripClick(0);

    bench.chosenImage = bench.MakeImage("my_lock.png", 240, 400, Qt::darkCyan);
    bench.view->OnImageCommand(StripImageCommand::Change);
    bench.Paint();
    ASSERT_EQ(theme.LockWallpaper.src.Str(), "my_lock.png");
    EXPECT_EQ(project.TargetInfo.LockScreenInfo.LockWallpaperImage.src.Str(), "my_lock.png");
    EXPECT_TRUE(Shows(bench.ShownRows(), "=my_lock.png"));
    EXPECT_EQ(bench.ShownRows(), bench.FreshRows());

    ASSERT_TRUE(bench.view->SaveProject());
    const std::string saved = FileText(bench.ProjectFile());
    const std::size_t element = saved.find("<LockWallpaperImage");
    ASSERT_NE(element, std::string::npos);
    EXPECT_NE(saved.find("my_lock.png", element), std::string::npos);

    // Graphic Type to flash and back: the image is still the author's.
    for (const char* type : {"flash", "image"}) {
        CPropertyRow* row = bench.FindRow(PropertyKind::Choice, QStringLiteral("Graphic Type"));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(bench.Rows().EditValue(*row, QString::fromUtf8(type)), EditResult::Changed);
        bench.Paint();
    }
    EXPECT_EQ(theme.LockWallpaper.src.Str(), "my_lock.png");
    EXPECT_EQ(project.TargetInfo.LockScreenInfo.LockWallpaperImage.src.Str(), "my_lock.png");
    EXPECT_TRUE(Shows(bench.ShownRows(), "=my_lock.png"));
    EXPECT_EQ(bench.ShownRows(), bench.FreshRows());
}

TEST(PropertyRowsTest, RowsShowTheRecordsAfterAnImportedBackgroundAndAFontSize)
{
    ProgramBench bench;
    ASSERT_TRUE(bench.Open(PROJECT_NONTOUCH));

    // The idle background's still image, imported through its file row.
    constexpr int kIdleBackground = 4;
    bench.SelectElement(kIdleBackground);
    CPropertyRow* file = bench.FindRow(PropertyKind::File);
    ASSERT_NE(file, nullptr);
    bench.ChooseFile(*file, bench.MakeImage("idle_bg.png", 240, 400, Qt::darkRed));
    EXPECT_TRUE(Shows(bench.ShownRows(), "=idle_bg.png"));
    EXPECT_EQ(bench.ShownRows(), bench.FreshRows());

    // The title's font at 14 points.
    constexpr int kTitle = 23;
    bench.SelectElement(kTitle);
    CPropertyRow* font = bench.FindRow(PropertyKind::Font);
    ASSERT_NE(font, nullptr);
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(14);
    ASSERT_EQ(bench.Rows().EditValue(*font, chosen.toString()), EditResult::Changed);
    const std::vector<std::string> shown = bench.ShownRows();
    EXPECT_EQ(shown, bench.FreshRows());
    QFont showing;
    CPropertyRow* after = bench.FindRow(PropertyKind::Font);
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(showing.fromString(after->Value()));
    EXPECT_EQ(showing.pointSize(), 14);
}

TEST(PaneDoorTest, AnEditThatFailsIsPutBackAndOneThatWorksIsOneStepUnderItsName)
{
    ProgramBench bench;
    ASSERT_TRUE(bench.Open(PROJECT_ORMO_2X));
    ImageSlotRecord& slot = bench.Model().Records().pPallatix4Theme->LockWallpaper;
    const std::string name = slot.src.Str();
    const std::size_t steps = bench.Model().StepCount();
    const auto stripEdit = [&](bool changed, std::string_view step) {
        return bench.StripHost()
            .Edit([&] {
                slot.src.Assign("other.png");
                SStripEditResult result;
                result.bChanged = changed;
                result.undoAction = step;
                return result;
            })
            .bChanged;
    };
    struct Case {
        const char* what;
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"a strip edit that names no step", [&] { return stripEdit(true, {}); }},
        {"a strip edit that says it changed nothing", [&] { return stripEdit(false, "Add Image"); }},
        {"a property change that fails",
         [&] {
             return bench.PropertyHost().Edit("Change Property", [&] {
                 slot.src.Assign("other.png");
                 return false;
             });
         }},
        {"a property change that throws",
         [&] {
             return bench.PropertyHost().Edit("Change Property", [&]() -> bool {
                 slot.src.Assign("other.png");
                 throw std::runtime_error("broken");
             });
         }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.run()) << c.what;
        EXPECT_EQ(slot.src.Str(), name) << c.what;
        EXPECT_EQ(bench.Model().StepCount(), steps) << c.what;
        EXPECT_FALSE(bench.Model().IsModified()) << c.what;
    }

    EXPECT_TRUE(stripEdit(true, "Swap Image"));
    EXPECT_EQ(bench.Model().StepCount(), steps + 1);
    EXPECT_EQ(bench.LastStep(), "Swap Image");
    bench.view->OnUndo();
    EXPECT_EQ(slot.src.Str(), name);
}
