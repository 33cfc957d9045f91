#include "Export/EncodePool.h"
#include "Platform/StringIds.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

namespace {

QmgConversionResult Ok()
{
    return {true, 0, {}};
}

// This thread's affinity narrowed to its first n CPUs while the object lives.
class NarrowedAffinity {
public:
    explicit NarrowedAffinity(int n)
    {
        CPU_ZERO(&m_saved);
        m_bOk = sched_getaffinity(0, sizeof m_saved, &m_saved) == 0;
        cpu_set_t narrow;
        CPU_ZERO(&narrow);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; ++cpu)
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &narrow);
                ++taken;
            }
        m_bOk = m_bOk && CPU_COUNT(&narrow) == n && sched_setaffinity(0, sizeof narrow, &narrow) == 0;
    }
    ~NarrowedAffinity() { (void)sched_setaffinity(0, sizeof m_saved, &m_saved); }
    bool Ok() const { return m_bOk; }

private:
    cpu_set_t m_saved;
    bool m_bOk = false;
};

int AllowedCpus()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    return sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
}

TEST(EncodePoolTest, JobsStartLargestFirstAndEqualSizesInTheirOrder)
{
    CEncodePool pool(1);
    std::mutex lock;
    std::vector<int> started;
    const std::uint64_t sizes[] = {10, 400, 30, 400, 5, 1000};
    std::vector<CEncodePool::Job> jobs;
    for (int i = 0; i < 6; ++i)
        jobs.push_back({sizes[i], [&, i](unsigned) {
                            const std::lock_guard<std::mutex> guard(lock);
                            started.push_back(i);
                            return Ok();
                        }});
    const auto results = pool.Submit(std::move(jobs));
    ASSERT_EQ(results.size(), 6u);
    for (const auto& result : results)
        EXPECT_TRUE(result.get());
    EXPECT_EQ(started, (std::vector<int> {5, 1, 3, 2, 0, 4}));
}

TEST(EncodePoolTest, WorkersFollowTheAffinityMask)
{
    const int allowed = AllowedCpus();
    for (const int n : {1, 2, 3}) {
        if (n > allowed)
            break;
        SCOPED_TRACE(n);
        const NarrowedAffinity narrowed(n);
        ASSERT_TRUE(narrowed.Ok());
        EXPECT_EQ(CEncodePool::UsableCpuCount(), unsigned(n));
        EXPECT_EQ(CEncodePool(0).ThreadCount(), unsigned(n));
    }
    EXPECT_EQ(CEncodePool(0).ThreadCount(), unsigned(allowed));
    EXPECT_EQ(CEncodePool(3).ThreadCount(), 3u);
}

// A failure is the failing job's own result; the others still run. After Cancel the jobs that
// have not started return the cancelled value without running.
TEST(EncodePoolTest, FailedAndCancelledJobsGiveTheirOwnResults)
{
    std::atomic<int> ran {0};
    {
        CEncodePool pool(2);
        std::vector<CEncodePool::Job> jobs;
        jobs.push_back({1, [&](unsigned) { return ++ran, QmgConversionResult {false, kStringImageCorrupted, {}}; }});
        jobs.push_back({2, [&](unsigned) { return ++ran, Ok(); }});
        const auto results = pool.Submit(std::move(jobs));
        EXPECT_FALSE(results[0].get());
        EXPECT_EQ(results[0].get().messageId, kStringImageCorrupted);
        EXPECT_TRUE(results[1].get());
        EXPECT_EQ(ran, 2);
    }

    CEncodePool pool(1);
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<CEncodePool::Job> jobs;
    jobs.push_back({9, [&](unsigned) {
                        started.set_value();
                        released.wait();
                        return ++ran, Ok();
                    }});
    jobs.push_back({1, [&](unsigned) { return ++ran, Ok(); }});
    const auto results = pool.Submit(std::move(jobs));
    started.get_future().wait();
    pool.Cancel();
    release.set_value();
    EXPECT_TRUE(results[0].get());
    EXPECT_FALSE(results[1].get());
    EXPECT_EQ(ran, 3) << "the running job ends, the queued one never starts";
}

// A pool runs one batch: its workers end once that is done, so a later batch must not wait for them.
TEST(EncodePoolTest, ALaterBatchIsNotRun)
{
    CEncodePool pool(3);
    std::atomic<int> ran {0};
    std::vector<CEncodePool::Job> first;
    for (int i = 0; i < 5; ++i)
        first.push_back({std::uint64_t(i), [&](unsigned) { return ++ran, Ok(); }});
    for (const auto& result : pool.Submit(std::move(first)))
        EXPECT_TRUE(result.get());
    std::vector<CEncodePool::Job> later;
    later.push_back({1, [&](unsigned) { return ++ran, Ok(); }});
    const auto results = pool.Submit(std::move(later));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].get());
    EXPECT_EQ(ran, 5);
}

// The largest image gets the workers its pixels' share of what is left to do; a job alone gets
// them all, a small one among large ones one, and a job too small to share none, nor counts.
TEST(EncodePoolTest, AJobMayUseItsShareOfTheWorkers)
{
    struct Case {
        std::uint64_t pixels, outstanding;
        unsigned workers, expected;
    };
    constexpr Case kCases[] = {
        {576000, 1440000, 15, 6},   {576000, 576000, 15, 15},   {100, 1440000, 15, 1}, {0, 0, 4, 4},
        {1u << 20, 1u << 21, 1, 1}, {~0ull / 2, ~0ull, 32, 16},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(CEncodePool::ThreadShare(c.pixels, c.outstanding, c.workers), c.expected)
            << c.pixels << " of " << c.outstanding << " on " << c.workers;

    CEncodePool pool(4);
    std::vector<CEncodePool::Job> jobs;
    std::vector<unsigned> given(4);
    const std::uint64_t sizes[] = {300000, 100000, 100000, 50};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < 4; ++i)
        jobs.push_back({sizes[i], [&, i](unsigned threads) {
                            given[std::size_t(i)] = threads;
                            released.wait(); // all four are outstanding when each starts
                            return Ok();
                        }});
    const auto results = pool.Submit(std::move(jobs));
    release.set_value();
    for (const auto& result : results)
        EXPECT_TRUE(result.get());
    EXPECT_EQ(given[0], 2u); // 4 x 300000 / 500000, the small job not counted
    EXPECT_EQ(given[3], 1u);
}

} // namespace
