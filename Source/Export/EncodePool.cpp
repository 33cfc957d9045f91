#include "Export/EncodePool.h"

#include "Qmg/QmgThreadPark.h"

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <thread>

namespace {

// What a job counts in the shares.
std::uint64_t SharedPixels(std::uint64_t pixels)
{
    return pixels < CEncodePool::kSmallJobPixels ? 0 : pixels;
}

} // namespace

unsigned CEncodePool::UsableCpuCount()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::max(1, CPU_COUNT(&mask)));
}

unsigned CEncodePool::ThreadShare(std::uint64_t pixels, std::uint64_t outstanding, unsigned workers)
{
    if (outstanding == 0 || pixels > outstanding)
        return std::max(1u, workers);
    // In 128 bits: pixels times workers may pass 64.
    const unsigned __int128 share = ((unsigned __int128)pixels * workers + outstanding / 2) / outstanding;
    return unsigned(std::clamp<unsigned __int128>(share, 1, std::max(1u, workers)));
}

CEncodePool::CEncodePool(unsigned threads) : m_nWorkers(threads == 0 ? UsableCpuCount() : threads)
{
}

CEncodePool::~CEncodePool()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_bCancelled = true;
    }
    for (std::future<void>& worker : m_workers)
        worker.wait();
}

std::vector<std::shared_future<QmgConversionResult>> CEncodePool::Submit(std::vector<Job> jobs)
{
    std::vector<std::shared_future<QmgConversionResult>> results;
    std::vector<Queued> queued;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_bSubmitted) {
            // The workers may have ended already.
            for (std::size_t i = 0; i < jobs.size(); ++i) {
                std::promise<QmgConversionResult> cancelled;
                cancelled.set_value({});
                results.push_back(cancelled.get_future().share());
            }
            return results;
        }
    }
    for (Job& job : jobs) {
        std::packaged_task<QmgConversionResult(unsigned)> task([this, run = std::move(job.run)](unsigned threads) {
            {
                const std::lock_guard<std::mutex> guard(m_lock);
                if (m_bCancelled)
                    return QmgConversionResult {};
            }
            return run(threads);
        });
        results.push_back(task.get_future().share());
        queued.push_back({job.pixels, std::move(task)});
    }
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_bSubmitted = true;
        for (Queued& job : queued) {
            m_nOutstandingPixels += SharedPixels(job.pixels);
            m_jobs.push_back(std::move(job));
        }
        // Stable, so that equal sizes keep their order: a job may wait for one submitted before it.
        std::stable_sort(m_jobs.begin(), m_jobs.end(),
                         [](const Queued& a, const Queued& b) { return a.pixels > b.pixels; });
    }
    // Started only now, so that the largest job begins while the other workers are being made,
    // and no more of them than there are jobs.
    const std::size_t workers = std::min<std::size_t>(m_nWorkers, results.size());
    for (std::size_t i = 0; i < workers; ++i) {
        std::future<void> worker = QmgRunOnParkedThread([this] { Run(); });
        if (!worker.valid())
            break;
        m_workers.push_back(std::move(worker));
    }
    // Without a thread of its own the jobs still run, on the caller's.
    if (m_workers.empty() && workers != 0)
        Run();
    return results;
}

void CEncodePool::Cancel()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_bCancelled = true;
}

void CEncodePool::Run()
{
    for (;;) {
        std::packaged_task<QmgConversionResult(unsigned)> task;
        std::uint64_t pixels = 0;
        unsigned threads = 1;
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            if (m_jobs.empty())
                return;
            task = std::move(m_jobs.front().task);
            pixels = m_jobs.front().pixels;
            m_jobs.pop_front();
            threads = SharedPixels(pixels) != 0 ? ThreadShare(pixels, m_nOutstandingPixels, m_nWorkers) : 1;
        }
        task(threads);
        const std::lock_guard<std::mutex> guard(m_lock);
        m_nOutstandingPixels -= SharedPixels(pixels);
    }
}
