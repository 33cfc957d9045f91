#pragma once

// A small pool of threads for the image conversions of one export: the images of a theme are
// independent, so they are encoded on all cores while the worker reports them in table order.
//
// Jobs start largest first (by the pixels they encode), so that the image that takes longest does
// not start last and keep the export waiting on one core; jobs of equal size start in the order
// they were submitted. A job is told how many threads it may use: its share of the workers by
// its pixels among the large jobs not yet done, so that the largest image, the export's critical
// path, is searched on several cores while the others share the rest. Small jobs run on one
// thread and take no share: they are over within milliseconds, long before the large images'
// searches start, and left in they would keep a large image that is not the largest (but may code
// longer) on too few threads for a loaded machine. A pool runs one batch of jobs:
// its workers start once the jobs are queued, on threads kept for the process (QmgThreadPark.h),
// and a worker that finds none left gives its thread back. Cancel makes jobs that have not started yet return at
// once with their cancelled value; the destructor cancels and waits for the jobs that are
// running, so nothing a job writes to is touched after the pool is gone.

#include "Data/ThemeCommon.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

class CEncodePool {
public:
    struct Job {
        std::uint64_t pixels = 0;                                 // what the job encodes: its order among the others
        std::function<QmgConversionResult(unsigned threads)> run; // threads: 1 or more
    };

    // threads 0: one per CPU this process may run on.
    explicit CEncodePool(unsigned threads);
    ~CEncodePool();
    CEncodePool(const CEncodePool&) = delete;
    CEncodePool& operator=(const CEncodePool&) = delete;

    // Queues the jobs all at once (so that a small one cannot start before a larger one it came
    // with) and gives their results in the order of jobs. Once only: the jobs of a later call are
    // not run and give the cancelled value.
    std::vector<std::shared_future<QmgConversionResult>> Submit(std::vector<Job> jobs);
    void Cancel();
    unsigned ThreadCount() const { return m_nWorkers; }

    // The CPUs in this thread's affinity mask (at least 1): what `taskset` or a container allows,
    // which the count of the machine's cores ignores.
    static unsigned UsableCpuCount();
    // Jobs of fewer pixels than this run on one thread and take no share of the others.
    static constexpr std::uint64_t kSmallJobPixels = 65536;
    // The threads a job of `pixels` may use while `outstanding` pixels (its own included) of
    // large jobs are queued or running on `workers` workers: its share, rounded, at least 1.
    static unsigned ThreadShare(std::uint64_t pixels, std::uint64_t outstanding, unsigned workers);

private:
    struct Queued {
        std::uint64_t pixels = 0;
        std::packaged_task<QmgConversionResult(unsigned)> task;
    };
    void Run();

    const unsigned m_nWorkers; // at most; the threads' shares are of this many
    std::mutex m_lock;
    std::deque<Queued> m_jobs;              // largest first
    std::uint64_t m_nOutstandingPixels = 0; // of the large jobs queued or running
    bool m_bSubmitted = false;
    bool m_bCancelled = false;
    std::vector<std::future<void>> m_workers; // started by Submit
};
