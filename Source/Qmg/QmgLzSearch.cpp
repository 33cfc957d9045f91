#include "Qmg/QmgLzSearch.h"

#include "Qmg/QmgLzCoarseBounds.h"
#include "Qmg/QmgLzTables.h"
#include "Qmg/QmgThreadPark.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <future>
#include <span>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kChainPositions = 64;
constexpr std::size_t kMaxDistance = 65535;
constexpr std::size_t kFirstCandidate = 16; // starts before it are never weighed

// Where each symbol occurred: for every symbol value its newest position (plus 1, 0 for none),
// and for each of the last 65536 positions the distance back to the one before it with the same
// symbol (0 when that is farther than the longest distance). A symbol's occurrences within reach
// are a chain from its newest one; the search takes the first kChainPositions of it. Only
// positions within the longest distance are ever followed, so a link is never read after its
// slot went to a newer position, and the links fit in 16 bits.
struct PositionTable {
    std::uint32_t newest[65536];
    std::uint16_t link[65536];

    void Enter(std::uint16_t symbol, std::size_t position)
    {
        const std::uint32_t before = newest[symbol];
        const std::size_t back = position + 1 - before;
        link[position & 0xFFFF] = before != 0 && back <= kMaxDistance ? std::uint16_t(back) : 0;
        newest[symbol] = std::uint32_t(position + 1);
    }
};

static_assert(sizeof(PositionTable) == kQmgLzTableBytes);

// The chain the last query of a symbol found. Every position from the first pair on is entered
// by the query of its own symbol, so the next query of that symbol finds the occurrence asked
// at then and the same chain behind it: it copies the memo instead of walking the links again,
// which are one dependent load per occurrence. Slots are shared by symbols of one hash; a short
// input takes fewer, since it has fewer symbols to tell apart and clears them all.
constexpr int kMemoBits = 11;
struct alignas(64) ChainMemo {
    // From the position of the query, farthest first, in the last `count` entries; the entries
    // before them are moved along with them and never counted. First and on a cache line's start,
    // so that the widest moves load and store whole lines.
    std::uint16_t distance[kChainPositions] = {};
    std::uint32_t asked = 0;  // position of the query plus 1; 0 for none
    std::uint32_t lowest = 0; // the oldest position the chain could reach
    std::uint16_t symbol = 0;
    std::uint16_t count = 0;
};

// The distances of a chain's occurrences, farthest first in its last n entries: the walks find
// them nearest first, and the candidate list and the memos take them farthest first.
struct alignas(64) Chain {
    // The 15 entries after the distances are for CopyDistances, which may read up to them. The
    // searcher keeps its two chains and clears them once: the entries before the distances are
    // copied along with them.
    std::uint16_t distance[kChainPositions + 15] = {};
    std::size_t n = 0;

    void AddFarther(std::size_t d) { distance[kChainPositions - 1 - n++] = std::uint16_t(d); }
    const std::uint16_t* Farthest() const { return distance + kChainPositions - n; }
    std::uint16_t* Farthest() { return distance + kChainPositions - n; }
    std::size_t Reach() const { return n != 0 ? *Farthest() : 0; }
};

// Copies n distances in blocks of 16 with no call: the lists are some 40 entries, and a copy
// of that length costs more in the call than in the moves. Reads and writes up to 15 entries
// past the n.
void CopyDistances(const std::uint16_t* from, std::size_t n, std::uint16_t* to)
{
    for (std::size_t i = 0; i < n; i += 16)
        std::memcpy(to + i, from + i, 16 * sizeof(std::uint16_t));
}

// Moves a memo's chain to a query `since` positions after the memo's, into chain[] and into the
// memo itself: entry j goes to j - 1 plus since, the last entry is since (the memo's query), and
// the count of the entries from firstTaken on that are at most limit is returned. The sums of
// the entries counted are at most the farthest distance, so 16 bits hold them.
// Every entry is moved and counted, in loops of one length that take no branch on the data: the
// count changes from query to query, and a loop that ends at it is mispredicted at its end.
std::size_t MoveChain(std::uint16_t* memo, std::size_t since, std::size_t firstTaken, std::size_t limit,
                      std::uint16_t* chain)
{
    std::size_t near = 0;
#if defined(__SSE2__)
    static_assert(kChainPositions == 64);
    const __m128i add = _mm_set1_epi16(std::int16_t(since));
    const __m128i first = _mm_set1_epi16(std::int16_t(firstTaken - 1)); // lanes above it are taken
    const __m128i most = _mm_set1_epi16(std::int16_t(limit));
    __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    __m128i counts = _mm_setzero_si128(); // per lane, less one for each entry kept
    for (std::size_t j = 0; j < kChainPositions; j += 8) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(memo + j));
        const __m128i within = _mm_cmpeq_epi16(_mm_subs_epu16(d, most), _mm_setzero_si128());
        counts = _mm_add_epi16(counts, _mm_and_si128(within, _mm_cmpgt_epi16(lane, first)));
        lane = _mm_add_epi16(lane, _mm_set1_epi16(8));
    }
    counts = _mm_madd_epi16(counts, _mm_set1_epi16(-1));
    counts = _mm_add_epi32(counts, _mm_shuffle_epi32(counts, 0x4E));
    counts = _mm_add_epi32(counts, _mm_shuffle_epi32(counts, 0xB1));
    near = std::size_t(_mm_cvtsi128_si32(counts));
    // Memo entry j goes to j - 1: 1 to 56 in seven moves, then 56 to 63 over the seventh's end.
    for (std::size_t j = 1; j < kChainPositions - 8; j += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chain + j - 1),
                         _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(memo + j)), add));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chain + kChainPositions - 9),
                     _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(memo + 56)), add));
    chain[kChainPositions - 1] = std::uint16_t(since);
#else
    for (std::size_t j = firstTaken; j < kChainPositions; ++j)
        near += std::size_t(memo[j] <= limit);
    for (std::size_t j = 1; j < kChainPositions; ++j)
        chain[j - 1] = std::uint16_t(memo[j] + since);
    chain[kChainPositions - 1] = std::uint16_t(since);
#endif
    std::memcpy(memo, chain, kChainPositions * sizeof(std::uint16_t));
    return near;
}

#if defined(__x86_64__)
// The same in two registers of 32 entries each: a fifth of the instructions of the loops above,
// and the memo's copy two stores. The memo and the chain start on cache lines.
__attribute__((target("avx512f,avx512bw"))) std::size_t
MoveChainWidest(std::uint16_t* memo, std::size_t since, std::size_t firstTaken, std::size_t limit, std::uint16_t* chain)
{
    const __m512i most = _mm512_set1_epi16(std::int16_t(limit));
    const __m512i first = _mm512_load_si512(memo), second = _mm512_load_si512(memo + 32);
    const std::uint64_t within = std::uint64_t(_mm512_cmple_epu16_mask(first, most)) |
                                 std::uint64_t(_mm512_cmple_epu16_mask(second, most)) << 32;
    const std::uint64_t taken = firstTaken < 64 ? ~0ull << firstTaken : 0;
    const __m512i add = _mm512_set1_epi16(std::int16_t(since));
    // Each entry from the one after it, in the registers: loads one entry on would each cross a
    // line. The last entry is 0, and since after the sum.
    const __m512i next = _mm512_set_epi16(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                          13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m512i low = _mm512_add_epi16(_mm512_permutex2var_epi16(first, next, second), add);
    const __m512i high = _mm512_add_epi16(_mm512_maskz_permutexvar_epi16(0x7FFFFFFF, next, second), add);
    for (std::uint16_t* to : {chain, memo}) {
        _mm512_store_si512(to, low);
        _mm512_store_si512(to + 32, high);
    }
    return std::size_t(std::popcount(within & taken));
}

// Copies n distances (at most 64) with masked loads, none read past them, and writes 64 entries,
// 0 past the n. A masked store would pass its entries to none of the loads that follow, which
// then wait until it is written out; a pair's list holds 64 entries from either copy's start.
__attribute__((target("avx512f,avx512bw"))) void CopyDistancesWidest(const std::uint16_t* from, std::size_t n,
                                                                     std::uint16_t* to)
{
    const std::uint64_t lanes = n < 64 ? (std::uint64_t(1) << n) - 1 : ~std::uint64_t(0);
    const auto low = __mmask32(lanes), high = __mmask32(lanes >> 32);
    _mm512_storeu_si512(to, _mm512_maskz_loadu_epi16(low, from));
    _mm512_storeu_si512(to + 32, _mm512_maskz_loadu_epi16(high, from + 32));
}
#else
// Elsewhere the widest forms are the narrow ones.
std::size_t MoveChainWidest(std::uint16_t* memo, std::size_t since, std::size_t firstTaken, std::size_t limit,
                            std::uint16_t* chain)
{
    return MoveChain(memo, since, firstTaken, limit, chain);
}

void CopyDistancesWidest(const std::uint16_t* from, std::size_t n, std::uint16_t* to)
{
    CopyDistances(from, n, to);
}
#endif

// Searches the pairs in order over one position table, which it leaves empty again: every
// search leaves the entries it touched empty, so no search clears more than it used.
class PairSearcher {
public:
    PairSearcher(const std::uint16_t* symbols, std::size_t count, void* table)
        : m_symbols(symbols), m_nCount(count), m_table(static_cast<PositionTable*>(table)),
          m_nMemoBits(std::clamp(int(std::bit_width(count / 16)), 4, kMemoBits)),
          m_memos(std::size_t(1) << m_nMemoBits), m_bWideChains(QmgLzCoarseBoundForm() == QmgLzBoundForm::Avx512),
          m_bDropsWide(QmgLzDropsWide())
    {
    }
    ~PairSearcher() { EmptyTable(); }
    PairSearcher(const PairSearcher&) = delete;
    PairSearcher& operator=(const PairSearcher&) = delete;

    // Enters the positions from max(the next one, to - the longest distance - 1) up to `to`:
    // older positions are out of reach of every pair from `to` on.
    void EnterUpTo(std::size_t to)
    {
        m_nEntered = std::max(m_nEntered, to > kMaxDistance + 1 ? to - kMaxDistance - 1 : 0);
        if (m_nEntered >= to)
            return;
        for (; m_nEntered < to; ++m_nEntered)
            m_table->Enter(m_symbols[m_nEntered], m_nEntered);
        // Positions entered without a query of their own are missing from every memo.
        for (ChainMemo& memo : m_memos)
            memo.asked = 0;
    }

    // The candidates of pair p (all positions before p entered) into distance[], and what each
    // repeats into repeats[]; enters p and p + 1.
    std::size_t Search(std::size_t p, std::uint16_t* distance, std::uint16_t* repeats);
    // Enters p and p + 1 as Search() does, leaving the memos as it would, without a list.
    void Pass(std::size_t p) { FindChains(p, &m_chain0, &m_chain1); }

private:
    // Leaves the entries of every symbol entered empty.
    void EmptyTable()
    {
        if (m_nEntered > 65536) {
            std::fill(std::begin(m_table->newest), std::end(m_table->newest), 0u);
            return;
        }
        for (std::size_t k = 0; k < m_nEntered; ++k)
            m_table->newest[m_symbols[k]] = 0;
    }

    // The chain of symbols[x] (all positions before x entered, none after the memo's query
    // entered without a query of its own) from the memo of its last query into chain[], and the
    // memo made this query's; false when the memo cannot tell, and then the chain found
    // otherwise is remembered.
    bool Recall(std::size_t x, std::size_t farthest, Chain* chain);
    void Remember(std::size_t x, std::size_t farthest, const Chain& chain);
    // Makes the memo that of the query at x, whose chain has n entries.
    static void TakeQuery(ChainMemo* memo, std::size_t x, std::size_t farthest, std::size_t n)
    {
        memo->asked = std::uint32_t(x + 1);
        memo->lowest = std::uint32_t(x - farthest);
        memo->count = std::uint16_t(n);
    }
    // The chains of pair p's two symbols; enters p and p + 1.
    void FindChains(std::size_t p, Chain* chain0, Chain* chain1);
    std::size_t MemoSlot(std::uint16_t symbol) const { return (symbol * 0x9E3779B1u) >> (32 - m_nMemoBits); }

    const std::uint16_t* m_symbols;
    std::size_t m_nCount;
    PositionTable* m_table;
    std::size_t m_nEntered = 0;
    int m_nMemoBits;
    std::vector<ChainMemo> m_memos;
    Chain m_chain0, m_chain1; // of the pair searched last
    // The forms, asked once for the whole search: chains are moved in the widest registers, and
    // the distances found again are dropped after the masks, by the drop's widest form.
    bool m_bWideChains;
    bool m_bDropsWide;
};

bool PairSearcher::Recall(std::size_t x, std::size_t farthest, Chain* chain)
{
    ChainMemo& memo = m_memos[MemoSlot(m_symbols[x])];
    if (memo.asked == 0 || memo.symbol != m_symbols[x])
        return false;
    // A memo short of a full chain holds every occurrence down to its lowest position only.
    if (memo.count < kChainPositions && memo.lowest > x - farthest)
        return false;
    const std::size_t since = x + 1 - memo.asked;
    chain->n = 0;
    if (since <= farthest) {
        // The newest occurrences of the memo's chain, one older each: its entries that stay
        // within reach from x, which are its last ones since distances grow along a chain.
        const std::size_t taken = std::min<std::size_t>(memo.count, kChainPositions - 1);
        const std::size_t firstTaken = kChainPositions - taken;
        const std::size_t limit = farthest - since; // the farthest a memo entry may be
        const std::size_t near = m_bWideChains
                                     ? MoveChainWidest(memo.distance, since, firstTaken, limit, chain->distance)
                                     : MoveChain(memo.distance, since, firstTaken, limit, chain->distance);
        chain->n = near + 1;
    }
    TakeQuery(&memo, x, farthest, chain->n);
    return true;
}

void PairSearcher::Remember(std::size_t x, std::size_t farthest, const Chain& chain)
{
    ChainMemo& memo = m_memos[MemoSlot(m_symbols[x])];
    memo.symbol = m_symbols[x];
    TakeQuery(&memo, x, farthest, chain.n);
    // Both hold the distances at the end of their first kChainPositions entries: one fixed copy.
    std::memcpy(memo.distance, chain.distance, sizeof memo.distance);
}

void PairSearcher::FindChains(std::size_t p, Chain* chain0Out, Chain* chain1Out)
{
    Chain& chain0 = *chain0Out;
    Chain& chain1 = *chain1Out;
    chain0.n = chain1.n = 0;
    // The next pair's entries and memos: a memo is a few cache lines in a table too large for
    // the first-level cache, and its first load decides whether the links are walked.
    if (p + 3 < m_nCount) {
        for (std::size_t x = p + 2; x < p + 4; ++x) {
            __builtin_prefetch(&m_table->newest[m_symbols[x]]);
            const auto* memo = reinterpret_cast<const char*>(&m_memos[MemoSlot(m_symbols[x])]);
            for (std::size_t line = 0; line < sizeof(ChainMemo); line += 64)
                __builtin_prefetch(memo + line);
        }
    }
    // Distances grow along a chain, so the first one too far ends it. Starts before the first
    // candidate are never weighed.
    const std::size_t farthest = std::min(kMaxDistance, p - kFirstCandidate);
    const bool found0 = Recall(p, farthest, &chain0);
    // The second symbol's chain, when it equals the first, is the first's from p, which the
    // memo of the first gives.
    const bool same = m_symbols[p + 1] == m_symbols[p];
    const bool found1 = same || Recall(p + 1, farthest, &chain1);
    struct Walk {
        std::size_t q, d;
        bool on;
    };
    auto begin = [&](std::size_t j, bool found) {
        const std::uint32_t newest = m_table->newest[m_symbols[p + j]];
        const bool on = !found && newest != 0 && p + j + 1 - newest <= farthest;
        return on ? Walk {newest - 1, p + j + 1 - newest, true} : Walk {0, 0, false};
    };
    auto step = [&](Walk& w, Chain& chain) {
        const std::uint16_t back = m_table->link[w.q & 0xFFFF];
        w.d += back;
        w.on = back != 0 && w.d <= farthest;
        w.q -= back;
        if (w.on)
            chain.AddFarther(w.d);
    };
    // The chains of two different symbols do not meet, and walked side by side their loads
    // overlap.
    Walk w0 = begin(0, found0);
    Walk w1 = begin(1, found1);
    if (w0.on)
        chain0.AddFarther(w0.d);
    if (w1.on)
        chain1.AddFarther(w1.d);
    for (std::size_t i = 1; i < kChainPositions && (w0.on || w1.on); ++i) {
        if (w0.on)
            step(w0, chain0);
        if (w1.on)
            step(w1, chain1);
    }
    // A recalled chain has made its memo this query's already; a walked one is remembered.
    if (!found0)
        Remember(p, farthest, chain0);
    if (same)
        Recall(p + 1, farthest, &chain1);
    else if (!found1)
        Remember(p + 1, farthest, chain1);
    m_table->Enter(m_symbols[p], p);
    m_table->Enter(m_symbols[p + 1], p + 1);
    m_nEntered = p + 2;
}

std::size_t PairSearcher::Search(std::size_t p, std::uint16_t* distance, std::uint16_t* repeats)
{
    FindChains(p, &m_chain0, &m_chain1);
    const Chain& chain0 = m_chain0;
    const Chain& chain1 = m_chain1;
    // The distances in the order they are found: 1 and 2, then those from the chains of the
    // pair's two symbols (newest first); the list gives them in reverse, so the starts p - 1 and
    // p - 2 (p is 22 or more) come last.
    // A chain holds every occurrence of its symbol from the newest to the oldest taken, so
    // distance d is in the chain of symbol P + j when s[P + j - d] is that symbol and d is at most
    // the chain's farthest. Each chain's distances are distinct, so only a later chain repeats a
    // distance. Written from the last found, a repeated one is overwritten by the next.
    const std::uint16_t first = m_symbols[p], second = m_symbols[p + 1];
    const std::size_t reach0 = chain0.Reach(), reach1 = chain1.Reach();
    auto inChain0 = [&](std::size_t d) { return (d <= reach0) & (m_symbols[p - d] == first); };
    auto inChain1 = [&](std::size_t d) { return (d <= reach1) & (m_symbols[p + 1 - d] == second); };
    const std::uint16_t* window = m_symbols + p - 14;
    if (m_bDropsWide) {
        // The masks tell the distances found again too (bits 14 and 15, the pair's symbols).
        static_assert(2 * kChainPositions <= kQmgLzMaxCandidates, "the copies write 64 entries each");
        CopyDistancesWidest(chain1.Farthest(), chain1.n, distance);
        CopyDistancesWidest(chain0.Farthest(), chain0.n, distance + chain1.n);
        std::size_t found = chain1.n + chain0.n;
        distance[found++] = 2;
        distance[found++] = 1;
        QmgLzRepeats(window, distance, found, repeats);
        return QmgLzDropFoundAgain(distance, repeats, chain1.n, found, reach0, reach1);
    }
    CopyDistances(chain1.Farthest(), chain1.n, distance);
    std::size_t kept = chain1.n;
    for (const std::uint16_t d : std::span(chain0.Farthest(), chain0.n)) {
        distance[kept] = d;
        kept += !inChain1(d);
    }
    for (const std::uint16_t d : {2, 1}) {
        distance[kept] = d;
        kept += !(inChain1(d) | inChain0(d));
    }
    QmgLzRepeats(window, distance, kept, repeats);
    return kept;
}

// Pairs per chunk of the lookahead: large enough that entering the positions before a chunk
// costs little next to searching it, small enough that the chunks in flight stay a few MB.
constexpr std::size_t kChunkPairs = kQmgLzChunkPairs;
// Below this many pairs the threads would cost more than they save: starting them and taking
// their tables costs about what the search of one chunk does.
constexpr std::size_t kThreadedMinimumPairs = 4 * kChunkPairs;

// One chunk's candidate lists, written by one searcher and read by the decisions.
struct Chunk {
    // Leased for the process; left uncleared: a chunk's pairs are written before they are read.
    CQmgLzTableLease lists;
    std::uint32_t* start = nullptr;        // per pair of the chunk, and its end
    std::uint16_t* distance = nullptr;     // in lists, after start
    std::uint16_t* repeats = nullptr;      // beside distance
    std::atomic<std::int64_t> ready {-1};  // the chunk index it holds
    std::atomic<std::int64_t> freeFor {0}; // the chunk index it may be filled with

    void Lay(CQmgLzTableLease block)
    {
        lists = std::move(block);
        start = static_cast<std::uint32_t*>(lists.Get());
        distance = reinterpret_cast<std::uint16_t*>(start + kChunkPairs + 1);
        repeats = distance + kQmgLzChunkListEntries;
    }
};

} // namespace

struct CQmgLzSearch::State {
    const std::uint16_t* symbols;
    std::size_t nCount;
    int nThreads;
    std::size_t nextPair = kQmgLzFirstPair;
    // Searching on the calling thread (declared after its table, so that it empties it first).
    CQmgLzTableLease ownTable;
    std::unique_ptr<PairSearcher> own;
    alignas(64) std::uint16_t distance[kQmgLzMaxCandidates + kQmgLzCandidatePadding] = {};
    alignas(64) std::uint16_t repeats[kQmgLzMaxCandidates + kQmgLzCandidatePadding] = {};
    // Searching ahead on other threads.
    std::vector<CQmgLzTableLease> tables;
    std::vector<Chunk> slots;
    std::vector<std::future<void>> workers; // on parked threads
    std::atomic<bool> stop {false};
    std::size_t nChunks = 0;
    const Chunk* reading = nullptr; // the chunk the decisions read now, found once per chunk

    std::size_t PairCount() const { return nCount / 2 - kQmgLzFirstPair / 2; }
    bool StartThreads();
    void Work(int worker);
    void StopThreads();
};

bool CQmgLzSearch::State::StartThreads()
{
    // Only tables free now: a search that waited for tables while holding some could wait for
    // another doing the same. With none, the calling thread searches alone.
    for (int w = 0; w < nThreads - 1; ++w) {
        CQmgLzTableLease table = CQmgLzTableLease::TryAcquire();
        if (!table)
            break;
        tables.push_back(std::move(table));
    }
    if (tables.empty())
        return false;
    nChunks = (PairCount() + kChunkPairs - 1) / kChunkPairs;
    // A worker with no chunk of its own would only hold a table.
    tables.resize(std::min(tables.size(), nChunks));
    // Two chunks more than workers, so that each worker can fill its next one while the decisions
    // read one; only lists free now, for the same reason as the tables.
    std::vector<CQmgLzTableLease> lists;
    while (lists.size() < tables.size() + 2) {
        CQmgLzTableLease block = CQmgLzTableLease::TryAcquire(QmgLzBlock::ChunkLists);
        if (!block)
            break;
        lists.push_back(std::move(block));
    }
    if (lists.size() < 3)
        return false;
    tables.resize(std::min(tables.size(), lists.size() - 2));
    nThreads = int(tables.size()) + 1;
    const int nWorkers = nThreads - 1;
    slots = std::vector<Chunk>(lists.size());
    for (std::size_t s = 0; s < slots.size(); ++s) {
        slots[s].Lay(std::move(lists[s]));
        slots[s].freeFor = std::int64_t(s);
    }
    for (int w = 0; w < nWorkers; ++w) {
        std::future<void> worker = QmgRunOnParkedThread([this, w] { Work(w); });
        if (!worker.valid()) {
            StopThreads();
            return false;
        }
        workers.push_back(std::move(worker));
    }
    return true;
}

void CQmgLzSearch::State::Work(int worker)
{
    const int nWorkers = nThreads - 1;
    PairSearcher searcher(symbols, nCount, tables[std::size_t(worker)].ClearIfFresh());
    for (std::size_t c = std::size_t(worker); c < nChunks; c += std::size_t(nWorkers)) {
        Chunk& chunk = slots[c % slots.size()];
        for (std::int64_t f = chunk.freeFor.load(); f != std::int64_t(c); f = chunk.freeFor.load()) {
            if (stop)
                return;
            chunk.freeFor.wait(f);
        }
        const std::size_t first = kQmgLzFirstPair + 2 * kChunkPairs * c;
        const std::size_t end = std::min(nCount, first + 2 * kChunkPairs);
        searcher.EnterUpTo(first);
        std::size_t at = 0;
        for (std::size_t p = first, k = 0; p < end; p += 2, ++k) {
            chunk.start[k] = std::uint32_t(at);
            at += searcher.Search(p, chunk.distance + at, chunk.repeats + at);
        }
        chunk.start[(end - first) / 2] = std::uint32_t(at);
        chunk.ready = std::int64_t(c);
        chunk.ready.notify_all();
    }
}

void CQmgLzSearch::State::StopThreads()
{
    stop = true;
    for (Chunk& chunk : slots) {
        chunk.freeFor = -2; // wakes a waiting worker, which then sees the stop
        chunk.freeFor.notify_all();
    }
    for (std::future<void>& worker : workers)
        worker.wait();
    workers.clear();
}

CQmgLzSearch::CQmgLzSearch(const std::uint16_t* symbols, std::size_t count, int threads)
    : m_state(std::make_unique<State>())
{
    m_state->symbols = symbols;
    m_state->nCount = count;
    m_state->nThreads = threads;
}

CQmgLzSearch::~CQmgLzSearch()
{
    if (!m_state->workers.empty())
        m_state->StopThreads();
}

bool CQmgLzSearch::Start()
{
    State& s = *m_state;
    // Another thread's search gives the same lists, so one that cannot start is no failure.
    if (s.nThreads > 1 && s.PairCount() >= kThreadedMinimumPairs && s.StartThreads())
        return true;
    if (!s.workers.empty())
        s.StopThreads();
    s.tables.clear();
    s.slots.clear();
    s.nThreads = 1;
    s.ownTable = CQmgLzTableLease::Acquire();
    if (!s.ownTable)
        return false;
    s.own = std::make_unique<PairSearcher>(s.symbols, s.nCount, s.ownTable.ClearIfFresh());
    s.own->EnterUpTo(kQmgLzFirstPair);
    return true;
}

void CQmgLzSearch::Pass()
{
    State& s = *m_state;
    if (s.nThreads != 1) {
        Next();
        return;
    }
    s.own->Pass(s.nextPair);
    s.nextPair += 2;
}

QmgLzCandidates CQmgLzSearch::Next()
{
    State& s = *m_state;
    const std::size_t p = s.nextPair;
    s.nextPair += 2;
    if (s.nThreads == 1)
        return {s.distance, s.repeats, s.own->Search(p, s.distance, s.repeats)};
    const std::size_t index = (p - kQmgLzFirstPair) / 2;
    const std::size_t k = index % kChunkPairs;
    if (k == 0) {
        const std::size_t c = index / kChunkPairs;
        s.reading = &s.slots[c % s.slots.size()];
        if (c > 0) { // the chunk before is done with
            Chunk& before = s.slots[(c - 1) % s.slots.size()];
            before.freeFor = std::int64_t(c - 1 + s.slots.size());
            before.freeFor.notify_all();
        }
        for (std::int64_t r = s.reading->ready.load(); r != std::int64_t(c); r = s.reading->ready.load())
            s.reading->ready.wait(r);
    }
    const Chunk& chunk = *s.reading;
    const std::uint32_t from = chunk.start[k], to = chunk.start[k + 1];
    // The next pair's lists, which another core wrote: fetched while this pair is decided.
    if (k + 1 < kChunkPairs && index + 1 < s.PairCount()) {
        const std::uint32_t end = chunk.start[k + 2];
        for (std::uint32_t at = to; at < end; at += 32) {
            __builtin_prefetch(chunk.distance + at);
            __builtin_prefetch(chunk.repeats + at);
        }
        if (to < end) { // the last line, when the lists straddle one more
            __builtin_prefetch(chunk.distance + end - 1);
            __builtin_prefetch(chunk.repeats + end - 1);
        }
    }
    return {chunk.distance + from, chunk.repeats + from, to - from};
}
