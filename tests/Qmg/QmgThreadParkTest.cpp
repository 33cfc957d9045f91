#include "Qmg/QmgThreadPark.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Tasks that wait for one another all run at once, whether threads are idle or new; a later
// batch of the same size runs on the threads kept from the first, and a task's failure reaches
// its own future without ending its thread.
TEST(QmgThreadParkTest, TasksRunTogetherOnThreadsKeptForTheNext)
{
    constexpr int kTasks = 6;
    int parkedAfterFirst = 0;
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> arrived {0};
        std::vector<std::future<void>> done;
        for (int i = 0; i < kTasks; ++i)
            done.push_back(QmgRunOnParkedThread([&, i] {
                ++arrived;
                while (arrived.load() < kTasks)
                    std::this_thread::yield(); // only returns once every task has started
                if (i == 0)
                    throw std::runtime_error("task failed");
            }));
        for (std::future<void>& d : done)
            ASSERT_TRUE(d.valid());
        EXPECT_THROW(done[0].get(), std::runtime_error);
        for (int i = 1; i < kTasks; ++i)
            EXPECT_NO_THROW(done[std::size_t(i)].get());
        if (round == 0)
            parkedAfterFirst = QmgParkedThreads();
        EXPECT_GE(QmgParkedThreads(), kTasks);
        EXPECT_EQ(QmgParkedThreads(), parkedAfterFirst) << "round " << round;
    }
}

} // namespace
