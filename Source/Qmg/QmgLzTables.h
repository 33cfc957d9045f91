#pragma once
// The LZ search's large blocks, shared by every thread of the process: its position tables and
// the candidate lists of the chunks it searches ahead on other threads. One search of a photo
// touches all of a block, so a block, once paged in, is kept for the process and lent to whichever thread searches
// next: memory grows with the blocks alive, never with the threads that encoded, and no encode pays the page faults
// (or the allocator's locks while other threads fault) again. At most a fixed number of blocks of each kind live at
// once; a search that finds none free waits for one.
//
// A table is lent out empty (every entry's count 0) and must come back empty; chunk lists are
// lent out as the last search left them, since a chunk's lists are written before they are read.
// A table made for the lease is lent out unwritten instead: the thread that searches with it
// clears it first (ClearIfFresh), so that it pays the table's page faults itself, and each page is
// first written. A page first read maps the system's shared zero page, and the write after it then
// flushes the TLB of every core that runs a thread of the process.

#include "Qmg/QmgLzSearch.h"

#include <cstddef>
#include <cstdint>

// Bytes of one table: per symbol value its newest position, per position in reach a 16-bit link.
inline constexpr std::size_t kQmgLzTableBytes = 65536 * (4 + 2);
// Bytes of one chunk's lists: per pair of the chunk and its end where its candidates start, then
// the candidates' distances and, beside them, what each repeats.
inline constexpr std::size_t kQmgLzChunkListEntries = kQmgLzChunkPairs * kQmgLzMaxCandidates + kQmgLzCandidatePadding;
inline constexpr std::size_t kQmgLzChunkBytes =
    (kQmgLzChunkPairs + 1) * sizeof(std::uint32_t) + 2 * kQmgLzChunkListEntries * sizeof(std::uint16_t);
// The default limits: what the blocks of one process may hold, whatever its number of cores.
inline constexpr std::size_t kQmgLzTableBudgetBytes = 16u << 20;
inline constexpr std::size_t kQmgLzChunkBudgetBytes = 36u << 20;

enum class QmgLzBlock {
    PositionTable = 0,
    ChunkLists = 1,
};

class CQmgLzTableLease {
public:
    CQmgLzTableLease() = default;
    ~CQmgLzTableLease();
    CQmgLzTableLease(CQmgLzTableLease&& other) noexcept
        : m_table(other.m_table), m_kind(other.m_kind), m_bFresh(other.m_bFresh)
    {
        other.m_table = nullptr;
    }
    CQmgLzTableLease& operator=(CQmgLzTableLease&& other) noexcept;
    CQmgLzTableLease(const CQmgLzTableLease&) = delete;
    CQmgLzTableLease& operator=(const CQmgLzTableLease&) = delete;

    // Waits until a block is free or may be made. Empty when a new one cannot be allocated.
    static CQmgLzTableLease Acquire(QmgLzBlock kind = QmgLzBlock::PositionTable);
    // Empty at once when every block of the kind alive is lent and no more may be made.
    static CQmgLzTableLease TryAcquire(QmgLzBlock kind = QmgLzBlock::PositionTable);

    void* Get() const { return m_table; }
    // Zeroes a block made for this lease (once); gives the block.
    void* ClearIfFresh();
    explicit operator bool() const { return m_table != nullptr; }

private:
    CQmgLzTableLease(void* table, QmgLzBlock kind, bool fresh) : m_table(table), m_kind(kind), m_bFresh(fresh) { }
    void* m_table = nullptr;
    QmgLzBlock m_kind = QmgLzBlock::PositionTable;
    bool m_bFresh = false;
};

// The most blocks of a kind alive at once (below 1 counts as 1). Lowering it frees the free
// blocks above it at once and the lent ones as they come back.
void QmgSetLzTableLimit(int limit, QmgLzBlock kind = QmgLzBlock::PositionTable);
int QmgLzTableLimit(QmgLzBlock kind = QmgLzBlock::PositionTable);
// Blocks of a kind allocated now, lent or free.
int QmgLzTablesAlive(QmgLzBlock kind = QmgLzBlock::PositionTable);
