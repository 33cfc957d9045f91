/*
 * Runs the encoder on several threads at once and checks that calls do not disturb one another.
 * One test encodes each job alone for reference bytes, then repeats the jobs in parallel and
 * compares after the join. The other lets a failing and a succeeding thread overlap and looks at
 * the error value each of them sees.
 */
#include "Qmg/QmgEncoder.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 6;
constexpr int kRounds = 4;

// Each thread has its own image and options, so a shared coder state would show as a wrong byte.
struct Job {
    Bytes file;
    QmgEncodeOptions options;
};

std::vector<Job> MakeJobs()
{
    std::vector<Job> jobs;
    for (int i = 0; i < kThreads; ++i) {
        // Content alternates with i % 2 and file type follows i % 3, so the six jobs cover photo
        // and noise images in both file types.
        const TestImage image =
            i % 2 ? PhotoImage(40 + i, 24, std::uint32_t(i)) : NoiseImage(33, 17 + i, std::uint32_t(i));
        jobs.push_back({i % 3 == 0 ? MakeJpeg(image) : MakePng(image), i % 2 ? Lossy(i % 8, i) : Lossless(i % 8)});
    }
    return jobs;
}

TEST(QmgThreadsTest, ConcurrentEncodesGiveTheSingleThreadBytes)
{
    const std::vector<Job> jobs = MakeJobs();
    std::vector<Bytes> expected;
    for (const Job& job : jobs)
        expected.push_back(EncodeStill(job.file, job.options));

    // Sized up front so that each thread appends only to its own inner vector, which needs no
    // lock.
    std::vector<std::vector<Bytes>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r)
                got[std::size_t(t)].push_back(EncodeStill(jobs[std::size_t(t)].file, jobs[std::size_t(t)].options));
        });
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t) {
        // Two empty results would compare equal, so an empty reference must fail first.
        ASSERT_FALSE(expected[std::size_t(t)].empty());
        for (const Bytes& bytes : got[std::size_t(t)])
            EXPECT_EQ(bytes, expected[std::size_t(t)]) << "thread " << t;
    }
}

// The last error is the report of the calling thread's own call: a failing thread sees its code,
// a succeeding one its own untouched value.
TEST(QmgThreadsTest, LastErrorBelongsToTheCallingThread)
{
    const Bytes good = MakePng(NoiseImage(64, 64, 7));
    const Bytes broken = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    constexpr std::int32_t kSentinel = 4242;
    std::int32_t failingSaw = 0;
    std::int32_t succeedingSaw = 0;

    std::thread failing([&] {
        for (int r = 0; r < 50; ++r) {
            std::int32_t size = 0;
            EXPECT_EQ(QmgEncodeImage(broken.data(), std::int32_t(broken.size()), &size, Lossless(7)), nullptr);
        }
        // Read on this thread, since the main thread would see its own value; the local carries it
        // past the join.
        failingSaw = g_qmgLastError;
    });
    std::thread succeeding([&] {
        g_qmgLastError = kSentinel;
        for (int r = 0; r < 20; ++r)
            EXPECT_FALSE(EncodeStill(good, Lossless(7)).empty());
        succeedingSaw = g_qmgLastError;
    });
    failing.join();
    succeeding.join();

    EXPECT_EQ(failingSaw, QMG_ERR_UNKNOWN_FORMAT);
    EXPECT_EQ(succeedingSaw, kSentinel);
}

} // namespace
