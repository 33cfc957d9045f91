#include "Qmg/QmgLzTables.h"

#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

// Tables are mapped on huge-page boundaries, so that one fault pages in 2 MB of a table instead
// of 4 kB: a search touches entries all over it.
constexpr std::size_t kHugePage = 2u << 20;
constexpr std::size_t kMappedBytes = (kQmgLzTableBytes + kHugePage - 1) / kHugePage * kHugePage;

// Zeroed by the system.
void* MapTable()
{
    void* raw = mmap(nullptr, kMappedBytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const std::size_t tail = start + kHugePage - aligned; tail > 0)
        munmap(reinterpret_cast<void*>(aligned + kMappedBytes), tail);
    void* table = reinterpret_cast<void*>(aligned);
    (void)madvise(table, kMappedBytes, MADV_HUGEPAGE); // only a hint: small pages work as well
    return table;
}

void UnmapTable(void* table)
{
    munmap(table, kMappedBytes);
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
                void* table = MapTable();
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
            UnmapTable(table);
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
            UnmapTable(table);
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
