#include "Qmg/QmgLzTables.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Zeroed by the system.
void* NewTable()
{
    return std::calloc(1, kQmgLzTableBytes);
}

void FreeTable(void* table)
{
    std::free(table);
}

class TablePool {
public:
    void* Take(bool wait)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            if (!m_free.empty()) {
                void* table = m_free.back();
                m_free.pop_back();
                return table;
            }
            if (m_nAlive < m_nLimit) {
                ++m_nAlive; // counted before the mapping, so that no other thread overshoots
                guard.unlock();
                void* table = NewTable();
                if (table == nullptr) {
                    guard.lock();
                    --m_nAlive;
                    m_wake.notify_one();
                }
                return table;
            }
            if (!wait)
                return nullptr;
            m_wake.wait(guard);
        }
    }

    void Give(void* table)
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            if (m_nAlive <= m_nLimit) {
                m_free.push_back(table);
                table = nullptr;
            } else {
                --m_nAlive;
            }
        }
        if (table != nullptr)
            FreeTable(table);
        m_wake.notify_one();
    }

    void SetLimit(int limit)
    {
        std::vector<void*> surplus;
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_nLimit = std::max(1, limit);
            while (m_nAlive > m_nLimit && !m_free.empty()) {
                surplus.push_back(m_free.back());
                m_free.pop_back();
                --m_nAlive;
            }
        }
        for (void* table : surplus)
            FreeTable(table);
        m_wake.notify_all(); // a raised limit lets waiting searches make tables
    }

    int Limit()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_nLimit;
    }

    int Alive()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_nAlive;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<void*> m_free;
    int m_nAlive = 0;
    int m_nLimit = int(std::max<std::size_t>(1, kQmgLzTableBudgetBytes / kQmgLzTableBytes));
};

// Never destroyed: a thread may still return a table while the process exits.
TablePool& Pool()
{
    static TablePool* pool = new TablePool;
    return *pool;
}

} // namespace

CQmgLzTableLease::~CQmgLzTableLease()
{
    if (m_table != nullptr)
        Pool().Give(m_table);
}

CQmgLzTableLease& CQmgLzTableLease::operator=(CQmgLzTableLease&& other) noexcept
{
    if (this != &other) {
        if (m_table != nullptr)
            Pool().Give(m_table);
        m_table = other.m_table;
        other.m_table = nullptr;
    }
    return *this;
}

CQmgLzTableLease CQmgLzTableLease::Acquire()
{
    return CQmgLzTableLease(Pool().Take(true));
}

CQmgLzTableLease CQmgLzTableLease::TryAcquire()
{
    return CQmgLzTableLease(Pool().Take(false));
}

void QmgSetLzTableLimit(int limit)
{
    Pool().SetLimit(limit);
}

int QmgLzTableLimit()
{
    return Pool().Limit();
}

int QmgLzTablesAlive()
{
    return Pool().Alive();
}
