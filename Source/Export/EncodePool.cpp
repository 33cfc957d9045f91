#include "Export/EncodePool.h"

#include <algorithm>

CEncodePool::CEncodePool(unsigned threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Run(); });
}

CEncodePool::~CEncodePool()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_bStopping = true;
        m_bCancelled = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

std::shared_future<QmgConversionResult> CEncodePool::Submit(std::function<QmgConversionResult()> job)
{
    std::packaged_task<QmgConversionResult()> task([this, job = std::move(job)] {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            if (m_bCancelled)
                return QmgConversionResult {};
        }
        return job();
    });
    std::shared_future<QmgConversionResult> result = task.get_future().share();
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_jobs.push_back(std::move(task));
    }
    m_wake.notify_one();
    return result;
}

void CEncodePool::Cancel()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_bCancelled = true;
}

void CEncodePool::Run()
{
    for (;;) {
        std::packaged_task<QmgConversionResult()> task;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait(guard, [this] { return m_bStopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            task = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        task();
    }
}
