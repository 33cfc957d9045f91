#include "Platform/CommandRegistry.h"

#include <gtest/gtest.h>

TEST(CommandRegistryTest, StatesFollowTheUpdateCallbacks)
{
    bool projectOpen = false;
    int scene = 0;
    int runs = 0;
    CCommandRegistry commands;
    commands.Add(1, [&] { ++runs; });
    commands.Add(
        2, [&] { ++runs; }, [&] { return projectOpen; });
    commands.Add(
        3, [&] { ++runs; }, {}, [&] { return scene == 1; });
    commands.Add(4, {}); // no handler: like a command nobody answers

    struct Case {
        int id;
        bool enabled;
        bool checkable;
        bool checked;
    };
    const auto check = [&](const char* when, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(commands.IsEnabled(c.id), c.enabled) << when << " id " << c.id;
            EXPECT_EQ(commands.IsCheckable(c.id), c.checkable) << when << " id " << c.id;
            EXPECT_EQ(commands.IsChecked(c.id), c.checked) << when << " id " << c.id;
        }
    };
    check("closed", {{1, true, false, false},
                     {2, false, false, false},
                     {3, true, true, false},
                     {4, false, false, false},
                     {99, false, false, false}});
    projectOpen = true;
    scene = 1;
    check("open", {{1, true, false, false},
                   {2, true, false, false},
                   {3, true, true, true},
                   {4, false, false, false},
                   {99, false, false, false}});
    EXPECT_EQ(runs, 0);
}

TEST(CommandRegistryTest, ExecuteRunsOnlyEnabledCommands)
{
    bool enabled = false;
    int runs = 0;
    CCommandRegistry commands;
    commands.Add(
        7, [&] { ++runs; }, [&] { return enabled; });

    EXPECT_FALSE(commands.Execute(7));
    EXPECT_FALSE(commands.Execute(8));
    EXPECT_EQ(runs, 0);
    enabled = true;
    EXPECT_TRUE(commands.Execute(7));
    EXPECT_EQ(runs, 1);
}

TEST(CommandRegistryTest, AHandlerMayReplaceItsOwnCommand)
{
    CCommandRegistry commands;
    int second = 0;
    commands.Add(5, [&] { commands.Add(5, [&] { ++second; }); });
    EXPECT_TRUE(commands.Execute(5));
    EXPECT_TRUE(commands.Execute(5));
    EXPECT_EQ(second, 1);
}
