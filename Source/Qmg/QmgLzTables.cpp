#include "Qmg/QmgLzTables.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

void FreeTable(void* table)
{
    std::free(table);
}

class TablePool {
public:
    TablePool(std::size_t bytes, std::size_t budget)
        : m_nBytes(bytes), m_nLimit(int(std::max<std::size_t>(1, budget / bytes)))
    {
    }

    std::size_t Bytes() const { return m_nBytes; }

    // A block, and whether it was made for this call; null when none is free and (wait false)
    // none may be made, or when one cannot be allocated.
    std::pair<void*, bool> Take(bool wait)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            if (!m_free.empty()) {
                void* table = m_free.back();
                m_free.pop_back();
                return {table, false};
            }
            if (m_nAlive < m_nLimit) {
                ++m_nAlive; // counted before the mapping, so that no other thread overshoots
                guard.unlock();
                void* table = std::malloc(m_nBytes);
                if (table == nullptr) {
                    guard.lock();
                    --m_nAlive;
                    m_wake.notify_one();
                }
                return {table, table != nullptr};
            }
            if (!wait)
                return {nullptr, false};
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
    const std::size_t m_nBytes;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<void*> m_free;
    int m_nAlive = 0;
    int m_nLimit;
};

// Never destroyed: a thread may still return a block while the process exits.
TablePool& Pool(QmgLzBlock kind)
{
    static TablePool* tables = new TablePool(kQmgLzTableBytes, kQmgLzTableBudgetBytes);
    static TablePool* chunks = new TablePool(kQmgLzChunkBytes, kQmgLzChunkBudgetBytes);
    return kind == QmgLzBlock::ChunkLists ? *chunks : *tables;
}

} // namespace

CQmgLzTableLease::~CQmgLzTableLease()
{
    if (m_table != nullptr)
        Pool(m_kind).Give(m_table);
}

CQmgLzTableLease& CQmgLzTableLease::operator=(CQmgLzTableLease&& other) noexcept
{
    if (this != &other) {
        if (m_table != nullptr)
            Pool(m_kind).Give(m_table);
        m_table = other.m_table;
        m_kind = other.m_kind;
        m_bFresh = other.m_bFresh;
        other.m_table = nullptr;
    }
    return *this;
}

CQmgLzTableLease CQmgLzTableLease::Acquire(QmgLzBlock kind)
{
    const auto [table, fresh] = Pool(kind).Take(true);
    return CQmgLzTableLease(table, kind, fresh);
}

CQmgLzTableLease CQmgLzTableLease::TryAcquire(QmgLzBlock kind)
{
    const auto [table, fresh] = Pool(kind).Take(false);
    return CQmgLzTableLease(table, kind, fresh);
}

void* CQmgLzTableLease::ClearIfFresh()
{
    if (m_bFresh && m_table != nullptr)
        std::memset(m_table, 0, Pool(m_kind).Bytes());
    m_bFresh = false;
    return m_table;
}

void QmgSetLzTableLimit(int limit, QmgLzBlock kind)
{
    Pool(kind).SetLimit(limit);
}

int QmgLzTableLimit(QmgLzBlock kind)
{
    return Pool(kind).Limit();
}

int QmgLzTablesAlive(QmgLzBlock kind)
{
    return Pool(kind).Alive();
}
