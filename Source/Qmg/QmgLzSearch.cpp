#include "Qmg/QmgLzSearch.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kRingPositions = 64;
constexpr std::size_t kMaxDistance = 65535;
constexpr std::size_t kFirstCandidate = 16; // starts before it are never weighed

// For every symbol value, the ring of its last 64 positions. Only positions within the longest
// distance of the newest one are ever weighed, so the ring keeps the newest position whole and
// the others by their low 16 bits: consecutive kept positions are never 65536 or more apart,
// because an occurrence that far from the newest one starts the ring afresh (what it drops is
// out of every later position's reach).
struct PositionEntry {
    std::uint32_t count; // positions in the ring since it started
    std::uint32_t newest;
    std::uint16_t ring[kRingPositions];

    void Enter(std::size_t position)
    {
        if (count != 0 && position - newest > kMaxDistance)
            count = 0;
        ring[count % kRingPositions] = std::uint16_t(position);
        newest = std::uint32_t(position);
        ++count;
    }
};

using TablePointer = std::unique_ptr<PositionEntry, decltype(&std::free)>;

// Taken from the system zeroed, so only the entries a search touches are ever paged in.
TablePointer NewTable()
{
    return TablePointer(static_cast<PositionEntry*>(std::calloc(65536, sizeof(PositionEntry))), &std::free);
}

// The calling thread's table, kept between calls: every search on it leaves the entries it
// touched empty again, so no call clears more than the one before it used.
thread_local TablePointer t_table {nullptr, &std::free};

// Searches the pairs in order over one position table.
class PairSearcher {
public:
    PairSearcher(const std::uint16_t* symbols, std::size_t count, PositionEntry* table)
        : m_symbols(symbols), m_nCount(count), m_table(table)
    {
    }

    // Enters the positions from max(the next one, to - the longest distance - 1) up to `to`:
    // older positions are out of reach of every pair from `to` on.
    void EnterUpTo(std::size_t to)
    {
        m_nEntered = std::max(m_nEntered, to > kMaxDistance + 1 ? to - kMaxDistance - 1 : 0);
        for (; m_nEntered < to; ++m_nEntered)
            m_table[m_symbols[m_nEntered]].Enter(m_nEntered);
    }

    // The candidates of pair p (all positions before p entered) into distance[] and, unless
    // null, their repeated symbols into matches[];
    // enters p and p + 1.
    std::size_t Search(std::size_t p, std::uint16_t* distance, std::uint8_t* matches);

    // Leaves the entries of every symbol entered empty.
    void EmptyTable()
    {
        for (std::size_t k = 0; k < m_nEntered; ++k)
            m_table[m_symbols[k]].count = 0;
    }

private:
    // The window's symbols equal to those at distance d: 16 x those of pairs 0 to 3 (by age,
    // the newer half) + those of pairs 4 to 7.
    int Matches(std::size_t p, std::uint32_t d) const
    {
        const std::uint16_t* window = m_symbols + p - 14;
        const std::uint16_t* back = window - d;
#if defined(__SSE2__)
        auto equal = [&](int at) {
            return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(window + at)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + at)));
        };
        // Each equal symbol a byte of 1, summed by halves.
        const __m128i ones = _mm_and_si128(_mm_packs_epi16(equal(0), equal(8)), _mm_set1_epi8(1));
        const __m128i sums = _mm_sad_epu8(ones, _mm_setzero_si128());
        return 16 * _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)) + _mm_cvtsi128_si32(sums);
#else
        int older = 0, newer = 0;
        for (int k = 0; k < 8; ++k)
            older += window[k] == back[k], newer += window[k + 8] == back[k + 8];
        return 16 * newer + older;
#endif
    }

    const std::uint16_t* m_symbols;
    std::size_t m_nCount;
    PositionEntry* m_table;
    std::size_t m_nEntered = 0;
};

std::size_t PairSearcher::Search(std::size_t p, std::uint16_t* distance, std::uint8_t* matches)
{
    // The next pair's rings are far apart in the table: ask for them while this pair is weighed.
    if (p + 3 < m_nCount) {
        for (std::size_t j = 2; j < 4; ++j) {
            const PositionEntry& next = m_table[m_symbols[p + j]];
            for (std::size_t line = 0; line < sizeof(PositionEntry); line += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(&next) + line);
        }
    }
    // The distances in the order they are found: 1 and 2, then those from the rings of the
    // pair's two symbols (newest first).
    std::uint32_t found[kQmgLzMaxCandidates];
    std::size_t n = 0;
    found[n++] = 1; // the starts p - 1 and p - 2; p is 22 or more
    found[n++] = 2;
    std::size_t ringStart[2] = {};
    std::size_t oldestTaken[2] = {SIZE_MAX, SIZE_MAX};
    for (std::size_t j = 0; j < 2; ++j) {
        ringStart[j] = n;
        const PositionEntry& entry = m_table[m_symbols[p + j]];
        const std::uint32_t count = std::min<std::uint32_t>(entry.count, kRingPositions);
        // Distances grow along the ring, so the first one too far ends it. Starts before the
        // first candidate are never weighed.
        const std::size_t farthest = std::min(kMaxDistance, p - kFirstCandidate);
        if (count != 0 && p + j - entry.newest <= farthest) {
            // Consecutive positions are less than 65536 apart, so each distance is its low 16
            // bits as long as they grow: the first that does not grow is 65536 or more.
            std::uint32_t previous = std::uint32_t(p + j - entry.newest);
            found[n++] = previous;
            for (std::uint32_t i = 1; i < count; ++i) {
                const std::uint32_t d = std::uint16_t(p + j - entry.ring[(entry.count - 1 - i) % kRingPositions]);
                if (d <= previous || d > farthest)
                    break;
                found[n++] = previous = d;
            }
        }
        if (n > ringStart[j])
            oldestTaken[j] = p + j - found[n - 1];
        m_table[m_symbols[p + j]].Enter(p + j);
    }
    m_nEntered = p + 2;
    // A ring holds the latest occurrences of its symbol, so the distances taken from it are
    // exactly the occurrences from the oldest taken one on: distance d came from the ring of
    // symbol P + j when s[P + j - d] is that symbol, at or after that position. Each ring's
    // distances are distinct, so only a later ring repeats a distance.
    auto fromRing = [&](std::size_t j, std::uint32_t d) {
        return m_symbols[p + j - d] == m_symbols[p + j] && p + j - d >= oldestTaken[j];
    };
    std::size_t kept = 0;
    for (std::size_t i = n; i-- > 0;) {
        const std::uint32_t d = found[i];
        if (i < ringStart[1] && (fromRing(1, d) || (i < ringStart[0] && fromRing(0, d))))
            continue;
        distance[kept] = std::uint16_t(d);
        if (matches != nullptr)
            matches[kept] = std::uint8_t(Matches(p, d));
        ++kept;
    }
    return kept;
}

// Pairs per chunk of the lookahead: large enough that entering the positions before a chunk
// costs little next to searching it, small enough that the chunks in flight stay a few MB.
constexpr std::size_t kChunkPairs = 4096;
// Below this many pairs the threads would cost more than they save.
constexpr std::size_t kThreadedMinimumPairs = 32 * kChunkPairs;

// One chunk's candidate lists, written by one searcher and read by the decisions.
struct Chunk {
    std::vector<std::uint16_t> distance;
    std::vector<std::uint8_t> matches;
    std::vector<std::uint32_t> start;      // per pair of the chunk, and its end
    std::atomic<std::int64_t> ready {-1};  // the chunk index it holds
    std::atomic<std::int64_t> freeFor {0}; // the chunk index it may be filled with
};

} // namespace

struct CQmgLzSearch::State {
    const std::uint16_t* symbols;
    std::size_t nCount;
    int nThreads;
    std::size_t nextPair = kQmgLzFirstPair;
    // Searching on the calling thread.
    std::unique_ptr<PairSearcher> own;
    std::uint16_t distance[kQmgLzMaxCandidates + kQmgLzCandidatePadding] = {};
    // Searching ahead on other threads.
    std::vector<TablePointer> tables;
    std::vector<Chunk> slots;
    std::vector<std::thread> workers;
    std::atomic<bool> stop {false};
    std::size_t nChunks = 0;

    std::size_t PairCount() const { return nCount / 2 - kQmgLzFirstPair / 2; }
    bool StartThreads();
    void Work(int worker);
    void StopThreads();
};

bool CQmgLzSearch::State::StartThreads()
{
    const int nWorkers = nThreads - 1;
    for (int w = 0; w < nWorkers; ++w) {
        tables.push_back(NewTable());
        if (tables.back() == nullptr)
            return false;
    }
    nChunks = (PairCount() + kChunkPairs - 1) / kChunkPairs;
    slots = std::vector<Chunk>(std::size_t(nWorkers) + 2);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        slots[s].distance.resize(kChunkPairs * kQmgLzMaxCandidates + kQmgLzCandidatePadding);
        slots[s].matches.resize(kChunkPairs * kQmgLzMaxCandidates + kQmgLzCandidatePadding);
        slots[s].start.resize(kChunkPairs + 1);
        slots[s].freeFor = std::int64_t(s);
    }
    try {
        for (int w = 0; w < nWorkers; ++w)
            workers.emplace_back([this, w] { Work(w); });
    } catch (...) {
        StopThreads();
        return false;
    }
    return true;
}

void CQmgLzSearch::State::Work(int worker)
{
    const int nWorkers = nThreads - 1;
    PairSearcher searcher(symbols, nCount, tables[std::size_t(worker)].get());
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
            at += searcher.Search(p, chunk.distance.data() + at, chunk.matches.data() + at);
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
    for (std::thread& worker : workers)
        worker.join();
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
    if (m_state->own != nullptr)
        m_state->own->EmptyTable();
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
    if (t_table == nullptr)
        t_table = NewTable();
    if (t_table == nullptr)
        return false;
    s.own = std::make_unique<PairSearcher>(s.symbols, s.nCount, t_table.get());
    s.own->EnterUpTo(kQmgLzFirstPair);
    return true;
}

QmgLzCandidates CQmgLzSearch::Next()
{
    State& s = *m_state;
    const std::size_t p = s.nextPair;
    s.nextPair += 2;
    if (s.nThreads == 1)
        return {s.distance, nullptr, s.own->Search(p, s.distance, nullptr)};
    const std::size_t index = (p - kQmgLzFirstPair) / 2;
    const std::size_t c = index / kChunkPairs, k = index % kChunkPairs;
    Chunk& chunk = s.slots[c % s.slots.size()];
    if (k == 0) {
        if (c > 0) { // the chunk before is done with
            Chunk& before = s.slots[(c - 1) % s.slots.size()];
            before.freeFor = std::int64_t(c - 1 + s.slots.size());
            before.freeFor.notify_all();
        }
        for (std::int64_t r = chunk.ready.load(); r != std::int64_t(c); r = chunk.ready.load())
            chunk.ready.wait(r);
    }
    const std::uint32_t from = chunk.start[k];
    return {chunk.distance.data() + from, chunk.matches.data() + from, chunk.start[k + 1] - from};
}
