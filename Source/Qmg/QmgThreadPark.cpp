#include "Qmg/QmgThreadPark.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

class ThreadPark {
public:
    std::future<void> Run(std::function<void()> task)
    {
        Job job {std::move(task), {}};
        std::future<void> done = job.done.get_future();
        std::unique_lock<std::mutex> guard(m_lock);
        m_jobs.push_back(std::move(job));
        // Each job queued needs an idle thread of its own: one woken for an earlier job that has
        // not taken it yet is no longer idle.
        if (m_nIdle >= m_jobs.size()) {
            m_wake.notify_one();
            return done;
        }
        try {
            std::thread(&ThreadPark::Serve, this).detach();
            ++m_nThreads;
        } catch (const std::system_error&) {
            m_jobs.pop_back();
            return {};
        }
        return done;
    }

    std::mutex& Lock() { return m_lock; }

    int Threads()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_nThreads;
    }

private:
    struct Job {
        std::function<void()> task;
        std::promise<void> done;
    };

    void Serve()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        ++m_nIdle;
        for (;;) {
            m_wake.wait(guard, [this] { return !m_jobs.empty(); });
            --m_nIdle;
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            guard.unlock();
            std::exception_ptr failure;
            try {
                job.task();
            } catch (...) {
                failure = std::current_exception();
            }
            guard.lock();
            // Idle again before the caller hears that the task ended: tasks given as soon as it
            // has find this thread instead of making new ones.
            ++m_nIdle;
            if (failure)
                job.done.set_exception(failure);
            else
                job.done.set_value();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::size_t m_nIdle = 0;
    int m_nThreads = 0;
};

// Never destroyed: its threads wait on it until the process ends. A child made by fork has none
// of its parent's threads, so it starts a park of its own (the parent's is held still across the
// fork, so that the child finds it whole; the child leaves it be).
std::atomic<ThreadPark*> g_park {nullptr};

ThreadPark& Park()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_park = new ThreadPark;
        (void)pthread_atfork([] { g_park.load()->Lock().lock(); }, [] { g_park.load()->Lock().unlock(); },
                             [] { g_park = new ThreadPark; });
    });
    return *g_park.load();
}

} // namespace

std::future<void> QmgRunOnParkedThread(std::function<void()> task)
{
    return Park().Run(std::move(task));
}

int QmgParkedThreads()
{
    return Park().Threads();
}
