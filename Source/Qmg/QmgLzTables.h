#pragma once
// The LZ search's position tables, shared by every thread of the process. One search of a photo
// touches all of a table, so a table, once paged in, is kept for the process and lent to whichever thread searches
// next: memory grows with the tables alive, never with the threads that encoded, and no encode pays the page faults
// again. At most a fixed number of tables live at once; a search that finds none free waits for one.
//
// A table is lent out empty (every entry's count 0) and must come back empty.

#include <cstddef>

// Bytes of one table: per symbol value its newest position, per position in reach a 16-bit link.
inline constexpr std::size_t kQmgLzTableBytes = 65536 * (4 + 2);
// The default limit: what the tables of one process may hold, whatever its number of cores.
inline constexpr std::size_t kQmgLzTableBudgetBytes = 16u << 20;

class CQmgLzTableLease {
public:
    CQmgLzTableLease() = default;
    ~CQmgLzTableLease();
    CQmgLzTableLease(CQmgLzTableLease&& other) noexcept : m_table(other.m_table) { other.m_table = nullptr; }
    CQmgLzTableLease& operator=(CQmgLzTableLease&& other) noexcept;
    CQmgLzTableLease(const CQmgLzTableLease&) = delete;
    CQmgLzTableLease& operator=(const CQmgLzTableLease&) = delete;

    // Waits until a table is free or may be made. Empty when a new one cannot be allocated.
    static CQmgLzTableLease Acquire();
    // Empty at once when every table alive is lent and no more may be made.
    static CQmgLzTableLease TryAcquire();

    void* Get() const { return m_table; }
    explicit operator bool() const { return m_table != nullptr; }

private:
    explicit CQmgLzTableLease(void* table) : m_table(table) { }
    void* m_table = nullptr;
};

// The most tables alive at once (below 1 counts as 1). Lowering it frees the free tables above it
// at once and the lent ones as they come back.
void QmgSetLzTableLimit(int limit);
int QmgLzTableLimit();
// Tables allocated now, lent or free.
int QmgLzTablesAlive();
