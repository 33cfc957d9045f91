#include "Canvas/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SmallTheme {
    std::string value;
};
struct SmallProject {
    std::vector<int> frames;
};
using History = CUndoHistory<SmallTheme, SmallProject>;

std::string Restored(const History::UndoStep* step)
{
    SmallTheme theme;
    SmallProject project;
    EXPECT_NE(step, nullptr);
    if (step)
        EXPECT_TRUE(History::Restore(*step, theme, project));
    return theme.value + ":" + std::to_string(project.frames.size());
}

} // namespace

TEST(UndoHistoryTest, UndoAndRedoWalkTheSnapshotsAndANewEditDropsTheRedoSide)
{
    History history;
    EXPECT_FALSE(history.Push("before the base", {"x"}, {}, {}));
    ASSERT_TRUE(history.TakeBaseStep({"open"}, {{1}}, 4));
    EXPECT_EQ(history.Current()->strActionName, "ThemeOpen");
    EXPECT_EQ(history.Current()->selection, (UndoSelection {4, 0, 0}));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    ASSERT_TRUE(history.Push("a", {"one"}, {{1, 2}}, {1, 7, 3}));
    ASSERT_TRUE(history.Push("b", {"two"}, {{1, 2, 3}}, {1, 8, 3}));
    EXPECT_EQ(Restored(history.Undo()), "one:2");
    EXPECT_EQ(Restored(history.Undo()), "open:1");
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(Restored(history.Redo()), "one:2");
    EXPECT_TRUE(history.CanRedo());

    ASSERT_TRUE(history.Push("c", {"three"}, {}, {}));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 3u);
    EXPECT_EQ(Restored(history.Undo()), "one:2");

    // The scene the author moves to is written into the current step.
    history.SetCurrentScene(2);
    EXPECT_EQ(history.Current()->selection.nScene, 2);

    ASSERT_TRUE(history.TakeBaseStep({"again"}, {}, 0));
    EXPECT_EQ(history.StepCount(), 1u);
    EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistoryTest, TheHistoryIsCappedByDroppingTheOldestSteps)
{
    History history;
    ASSERT_TRUE(history.TakeBaseStep({"open"}, {}, 0));
    for (std::size_t i = 0; i < History::kMaxSteps + 20; ++i)
        ASSERT_TRUE(history.Push("edit", {std::to_string(i)}, {}, {}));
    EXPECT_EQ(history.StepCount(), History::kMaxSteps);
    int undos = 0;
    const History::UndoStep* oldest = nullptr;
    while (const History::UndoStep* step = history.Undo()) {
        oldest = step;
        ++undos;
    }
    EXPECT_EQ(undos, static_cast<int>(History::kMaxSteps) - 1);
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->theme.value, "20");
}
