#pragma once

// A small pool of threads for the image conversions of one export: the images of a theme are
// independent, so they are encoded on all cores while the worker reports them in table order.
//
// Jobs start in the order they were submitted. Cancel makes jobs that have not started yet
// return at once with their cancelled value; the destructor cancels and waits for the jobs that
// are running, so nothing writes into the work folder after the pool is gone.

#include "Data/ThemeCommon.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

class CEncodePool {
public:
    // threads 0: one per core.
    explicit CEncodePool(unsigned threads);
    ~CEncodePool();
    CEncodePool(const CEncodePool&) = delete;
    CEncodePool& operator=(const CEncodePool&) = delete;

    std::shared_future<QmgConversionResult> Submit(std::function<QmgConversionResult()> job);
    void Cancel();
    unsigned ThreadCount() const { return unsigned(m_threads.size()); }

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<QmgConversionResult()>> m_jobs;
    bool m_bStopping = false;
    bool m_bCancelled = false;
    std::vector<std::thread> m_threads;
};
