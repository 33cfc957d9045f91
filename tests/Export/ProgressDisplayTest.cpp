#include "Export/ProgressDisplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// A script of lines ("+" a tick) and the rows it leaves.
TEST(ProgressDisplayTest, LinesAndTicksMakeRows)
{
    struct Case {
        std::vector<std::string> script;
        std::vector<std::string> rows;
        bool stopped;
        bool failed;
    };
    const Case cases[] = {
        {{"+", "Start!!", "A : Compressing...", "+", "+", "Done!!", "+"},
         {"Start!!", "A : Compressing.....Done!!."},
         false,
         false},
        {{"Font Data : Compressing...", "Done!!", "Done!!"}, {"Font Data : Compressing...Done!!Done!!"}, false, false},
        {{"A : Compressing...", "+", "A.qmg Fail!!", "+"}, {"A : Compressing....", "A.qmg Fail!!"}, true, true},
        {{"Packaging...Compressing...", "Done!!", "Press OK button to leave this dialog.", "+"},
         {"Packaging...Compressing...Done!!", "Press OK button to leave this dialog."},
         true,
         false},
    };
    for (const Case& c : cases) {
        CProgressDisplay display;
        for (const std::string& step : c.script) {
            if (step == "+")
                display.Tick();
            else
                display.Show(step);
        }
        EXPECT_EQ(display.Rows(), c.rows);
        EXPECT_EQ(display.IsStopped(), c.stopped);
        EXPECT_EQ(display.IsFailed(), c.failed);
    }
}

TEST(ProgressDisplayTest, RowOfNinetyCharactersGoesOnInANewRow)
{
    CProgressDisplay display;
    const std::string label(88, 'x');
    display.Show(label);
    display.Tick();
    display.Tick();
    EXPECT_EQ(display.Rows().back().size(), 90u);
    display.Tick();
    display.Show("Done!!");
    EXPECT_THAT(display.Rows(), ElementsAre(label + "..", ".Done!!"));
    EXPECT_EQ(display.CurrentRow(), 1);
    display.Reset();
    EXPECT_TRUE(display.Rows().empty());
    EXPECT_EQ(display.CurrentRow(), -1);
}

} // namespace
