#include "Export/ProgressQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A producer at 25 waiting lines blocks until one is taken, and every line arrives in order.
TEST(ProgressQueueTest, FullQueueBlocksTheProducerAndLosesNothing)
{
    constexpr int kLines = 200;
    CProgressQueue queue;
    std::atomic<int> posted {0};
    std::thread producer([&] {
        for (int i = 0; i < kLines; ++i) {
            queue.Post("line " + std::to_string(i));
            ++posted;
        }
    });
    // Without a consumer the producer gets to the capacity and stops there.
    while (posted < int(CProgressQueue::kCapacity))
        std::this_thread::yield();
    for (int spins = 0; spins < 1000; ++spins)
        std::this_thread::yield();
    EXPECT_EQ(posted.load(), int(CProgressQueue::kCapacity));
    EXPECT_EQ(queue.Pending(), CProgressQueue::kCapacity);

    std::vector<std::string> taken;
    while (int(taken.size()) < kLines) {
        if (std::optional<std::string> line = queue.Take())
            taken.push_back(*line);
        else
            std::this_thread::yield();
        EXPECT_LE(queue.Pending(), CProgressQueue::kCapacity);
    }
    producer.join();
    for (int i = 0; i < kLines; ++i)
        EXPECT_EQ(taken[std::size_t(i)], "line " + std::to_string(i));
    EXPECT_FALSE(queue.Take().has_value());
}

} // namespace
