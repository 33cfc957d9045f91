#include "Qmg/QmgLzStage.h"

#include "Qmg/QmgBitWriter.h"
#include "Qmg/QmgContext.h"
#include "Qmg/QmgFormat.h"
#include "Qmg/QmgLzCoarseBounds.h"
#include "Qmg/QmgLzSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// XOR corrections with a code: code c stands for kXorBook[c].
// clang-format off
constexpr std::uint16_t kXorBook[256] = {
    0x1, 0x3, 0x100, 0x2, 0x8, 0x7, 0x6, 0x300, 0x10, 0x4, 0x200, 0x9, 0x40, 0x18, 0x5, 0x20,  // 0-15
    0xC, 0xE, 0xF, 0xA, 0xC0, 0x800, 0x700, 0x101, 0x400, 0xB, 0x30, 0x11, 0x80, 0x600, 0xD, 0x12,  // 16-31
    0x1C, 0x500, 0x1B, 0x1E, 0x14, 0x1A, 0x28, 0x38, 0x1000, 0x1F, 0x19, 0x16, 0x60, 0x2000, 0x13, 0x1D,  // 32-47
    0x103, 0x24, 0x17, 0x15, 0x102, 0x1C0, 0xF00, 0x3C, 0x301, 0xC00, 0x1800, 0x48, 0x21, 0x34, 0xE00, 0x202,  // 48-63
    0x2C, 0x70, 0xA00, 0x303, 0x36, 0x201, 0x3F, 0xD00, 0x180, 0x3E, 0x3000, 0x900, 0x78, 0x22, 0x50, 0x3A,  // 64-79
    0x41, 0x107, 0x33, 0x106, 0x26, 0x2A, 0xA0, 0x23, 0x29, 0x88, 0x44, 0x3D, 0xE0, 0x32, 0x2E, 0x39,  // 80-95
    0x31, 0x2D, 0xF0, 0x140, 0xB00, 0x3B, 0x58, 0x4000, 0x37, 0x35, 0x68, 0x302, 0x7C, 0x2F, 0x27, 0x64,  // 96-111
    0x90, 0x74, 0x203, 0x104, 0x6C, 0x1100, 0x3C0, 0xFF, 0x25, 0xF000, 0x1F00, 0x701, 0x42, 0x7F, 0x2B, 0x105,  // 112-127
    0x54, 0x1C00, 0x4C, 0x801, 0x43, 0x6000, 0x5C, 0x7E, 0xE8, 0x108, 0xF8, 0xE000, 0x206, 0x1E00, 0x380, 0x61,  // 128-143
    0x7A, 0x4E, 0x601, 0x1001, 0xC8, 0x8000, 0x1D00, 0xD0, 0x72, 0x49, 0x1600, 0x1A00, 0x46, 0x7000, 0x10F, 0x110,  // 144-159
    0x76, 0x1200, 0x1400, 0x404, 0x606, 0x10E, 0xFC, 0x1700, 0x6E, 0xFE, 0x1300, 0x62, 0x66, 0xC000, 0x204, 0x306,  // 160-175
    0x63, 0x707, 0x280, 0x602, 0x55, 0x47, 0x6A, 0x10C, 0x52, 0x501, 0xD8, 0x307, 0x73, 0x109, 0x808, 0x401,  // 176-191
    0x4A, 0x2020, 0x5A, 0x702, 0xB0, 0x45, 0x207, 0x304, 0x402, 0x5E, 0x10A, 0x79, 0x3800, 0xF4, 0x1500, 0x1E0,  // 192-207
    0x1B00, 0x71, 0x1010, 0xC1, 0xE4, 0x502, 0x56, 0x7D, 0x81, 0x77, 0xCC, 0x703, 0x10D, 0x205, 0x340, 0x5000,  // 208-223
    0x82, 0x67, 0xFF00, 0x120, 0x69, 0x98, 0xC3, 0x1900, 0x65, 0x7B, 0x240, 0x603, 0xEC, 0x59, 0xFA, 0x403,  // 224-239
    0x75, 0x6F, 0x3100, 0x3300, 0x4F, 0xB8, 0x6D, 0x208, 0x4D, 0x111, 0x51, 0x20E, 0xDC, 0xC4, 0x2100, 0xA8,  // 240-255
};
// clang-format on

// Exact bit counts of a symbol's correction, of a distance, and of the group choices.
constexpr int kZeroCost = 1, kListedCost = 10, kOtherCost = 18;
constexpr int kRepeatGroupCost = 12;
constexpr int kRawGroupCost = 128;
constexpr std::size_t kMaxDistance = 65535;

struct XorTables {
    std::array<std::uint8_t, 65536> cost {};
    std::array<std::uint8_t, 65536> code {};
    XorTables()
    {
        cost.fill(kOtherCost);
        cost[0] = kZeroCost;
        for (int c = 255; c >= 0; --c) {
            cost[kXorBook[c]] = kListedCost;
            code[kXorBook[c]] = std::uint8_t(c);
        }
    }
    int Cost(std::uint16_t x) const { return cost[x]; }
};

const XorTables& Xor()
{
    static const XorTables tables;
    return tables;
}

int DistanceCost(std::uint32_t d, std::uint32_t previous)
{
    return d == previous ? 0 : d < 256 ? kQmgLzShortDistanceCost : kQmgLzLongDistanceCost;
}

// The bounds below tell listed XOR values by this shape alone.
constexpr bool EveryListedValueIsSmallOrRound()
{
    for (std::uint16_t x : kXorBook)
        if (x >= 0x2100 && (x & 0xFF) != 0)
            return false;
    return true;
}
static_assert(EveryListedValueIsSmallOrRound());

// Upper bounds of the gain of one candidate distance over the decision window, found without
// the XOR table. The coarse bound (QmgLzCoarseBounds.h) knows only which symbols repeat exactly
// (1 bit) and prices every other correction at the listed 10 bits; the fine bound also tells
// surely other corrections (18 bits): every listed XOR value is below 0x2100 or has a zero low
// byte. Each is the best run's gain with those costs, distance costs as in the exact weighing.
class GainBound {
public:
    // The window's 16 symbols and the cost of each pair by age (0 the current).
    GainBound(const std::uint16_t* window, const int cost[8]) : m_window(window)
    {
        // Lanes in window order: lane i is the pair of age 7 - i.
        for (int i = 0; i < 8; ++i) {
            m_saving[i] = std::int16_t(cost[7 - i] - kPlainPairCost);
        }
    }

    // Whether the fine bound of distance d (back = the window less d) is above best. A
    // distance that no pair of the window continues always pays distanceCost; for one that some
    // pair continues, pass 0 (the bound then leaves every distance cost out).
    bool FineAbove(const std::uint16_t* back, int distanceCost, int best) const
    {
#if defined(__SSE2__)
        // A pair costs 21 bits less 9 for each exact symbol and more 8 for each surely other one.
        auto corrections = [&](int at) { // per pair of the 8 symbols from `at`: its cost less 21
            const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_window + at));
            const __m128i earlier = _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + at));
            const __m128i pairs = _mm_madd_epi16(_mm_cmpeq_epi16(window, earlier), _mm_set1_epi16(9));
            const __m128i zero = _mm_setzero_si128();
            const __m128i x = _mm_xor_si128(window, earlier);
            const __m128i listed = _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(x, _mm_set1_epi16(0x20FF)), zero),
                                                _mm_cmpeq_epi16(_mm_and_si128(x, _mm_set1_epi16(0xFF)), zero));
            return _mm_add_epi32(pairs, _mm_madd_epi16(_mm_cmpeq_epi16(listed, zero), _mm_set1_epi16(-8)));
        };
        __m128i gain = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m_saving)),
                                     _mm_packs_epi32(corrections(0), corrections(8)));
        // Runs end at the current pair, the last lane: sum every lane with those after it.
        gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 2));
        gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 4));
        gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 8));
        const __m128i threshold = _mm_set1_epi16(std::int16_t(best + distanceCost));
        return _mm_movemask_epi8(_mm_cmpgt_epi16(gain, threshold)) != 0;
#else
        int bound = INT_MIN, run = 0;
        for (int i = 7; i >= 0; --i) {
            int pair = 1;
            for (int k = 0; k < 2; ++k) {
                const std::uint16_t x = m_window[2 * i + k] ^ back[2 * i + k];
                const bool listed = x < 0x2100 || (x & 0xFF) == 0;
                pair += x == 0 ? 1 : listed ? 10 : 18;
            }
            run += m_saving[i] + kPlainPairCost - pair;
            bound = std::max(bound, run - distanceCost);
        }
        return bound > best;
#endif
    }
    // Per pair in window order, its cost less that of a pair whose corrections are listed.
    const std::int16_t* Saving() const
    {
        return m_saving;
    }

private:
    const std::uint16_t* m_window;
    // A pair whose two corrections are listed.
    static constexpr int kPlainPairCost = 1 + 2 * kListedCost;
    std::int16_t m_saving[8]; // the pair's cost less kPlainPairCost
};

// The distances of the window's pairs, those a candidate may continue and so not pay for. A
// distance listed twice costs nothing: every candidate is compared with all eight entries.
QmgLzContinued ContinuedDistances(const std::uint32_t predecessors[8])
{
    QmgLzContinued continued;
    for (int k = 0; k < 8; ++k)
        continued.distance[k] = predecessors[k] <= kMaxDistance ? std::uint16_t(predecessors[k]) : 0;
    return continued;
}

// Bit k: bounds[k] is above best (32 bounds).
std::uint32_t BoundsAbove(const std::int16_t* bounds, int best)
{
#if defined(__SSE2__)
    const __m128i threshold = _mm_set1_epi16(std::int16_t(best));
    auto above = [&](int at) {
        return _mm_cmpgt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bounds + at)), threshold);
    };
    const auto low = unsigned(_mm_movemask_epi8(_mm_packs_epi16(above(0), above(8))));
    const auto high = unsigned(_mm_movemask_epi8(_mm_packs_epi16(above(16), above(24))));
    return std::uint32_t(low | high << 16);
#else
    std::uint32_t mask = 0;
    for (int k = 0; k < 32; ++k)
        mask |= std::uint32_t(bounds[k] > best) << k;
    return mask;
#endif
}

// The candidates whose bounds are above the best, as bits. The weighing takes the first, and
// marks them again from the next one on when the weighing raised the best: one find for each
// candidate weighed and no more, where a walk over the bounds a block at a time took a branch
// for each block and each bit in it, mispredicted at every block's end.
class CandidatesAbove {
public:
    // Mark reads this many bounds, those past the count included, and marks none past it.
    static constexpr std::size_t kBoundsRead = 160;
    static_assert(kQmgLzMaxCandidates <= kBoundsRead);
    static constexpr std::size_t kNone = ~std::size_t(0);

    CandidatesAbove(const std::int16_t* bounds, std::size_t count) : m_bounds(bounds)
    {
        for (std::size_t w = 0; w < 3; ++w)
            m_beforeCount[w] = Below(count, 64 * w);
    }

    // Marks the candidates from `from` on whose bounds are above best, and no other.
    void Mark(std::size_t from, int best)
    {
        for (std::size_t w = 0; w < 3; ++w) {
            const std::size_t at = 64 * w;
            const std::uint64_t bits =
                std::uint64_t(BoundsAbove(m_bounds + at, best)) |
                (at + 32 < kBoundsRead ? std::uint64_t(BoundsAbove(m_bounds + at + 32, best)) : 0) << 32;
            m_words[w] = bits & ~Below(from, at) & m_beforeCount[w];
        }
    }
    // The first candidate marked, or kNone.
    std::size_t First() const
    {
        if (m_words[0] != 0)
            return std::size_t(std::countr_zero(m_words[0]));
        if (m_words[1] != 0)
            return 64 + std::size_t(std::countr_zero(m_words[1]));
        if (m_words[2] != 0)
            return 128 + std::size_t(std::countr_zero(m_words[2]));
        return kNone;
    }
    void Clear(std::size_t i) { m_words[i / 64] &= ~(std::uint64_t(1) << (i % 64)); }

private:
    // The bits of the word of candidates at .. at + 63 that are below n.
    static std::uint64_t Below(std::size_t n, std::size_t at)
    {
        return n >= at + 64 ? ~0ull : n <= at ? 0 : ~(~0ull << (n - at));
    }

    const std::int16_t* m_bounds;
    std::uint64_t m_beforeCount[3]; // per word, the bits of the candidates below the count
    std::uint64_t m_words[3] = {};
};

struct PairChoice {
    std::size_t position; // first symbol
    std::uint32_t distance;
    // Its bits with its distance after the pair queued before it: the ring's cost, final once
    // queued, since a run that changes a pair's predecessor changes the pair too.
    int cost;
};

class LzCoder {
public:
    LzCoder(const std::uint8_t* input, std::size_t length)
        : m_input(input), m_nLength(length), m_nPairs((length & ~std::size_t(15)) / 4), m_xor(Xor()),
          m_control(m_controlBytes)
    {
        m_symbols.resize(m_nPairs * 2);
        for (std::size_t k = 0; k < m_symbols.size(); ++k)
            m_symbols[k] = GetU16LE(input + 2 * k);
        m_controlBytes.resize(m_nPairs + 16);
        m_bytes.reserve(m_nPairs * 4 + 32);
        m_values.reserve(m_nPairs * 4 + 16);
    }

    bool Run(CQmgLzSearch* search, std::vector<std::uint8_t>* out);
    const std::vector<std::uint16_t>& Symbols() const { return m_symbols; }

private:
    int PairCost(std::size_t p, std::uint32_t d) const
    {
        return 1 + m_xor.Cost(m_symbols[p] ^ m_symbols[p - d]) + m_xor.Cost(m_symbols[p + 1] ^ m_symbols[p + 1 - d]);
    }
    // Ring slot of the pair whose first symbol is p.
    static std::size_t Slot(std::size_t p) { return (p / 2) % 8; }
    void Decide(std::size_t p, CQmgLzSearch* search);
    void Queue(PairChoice choice);
    void WriteGroup();
    bool Finish(std::vector<std::uint8_t>* out);

    const std::uint8_t* m_input;
    std::size_t m_nLength;
    std::size_t m_nPairs;
    const XorTables& m_xor;
    std::vector<std::uint16_t> m_symbols;
    std::vector<std::uint8_t> m_controlBytes;
    QmgBitWriter m_control;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::uint16_t> m_values;
    // Decision ring: pairs P - 14 .. P, by Slot().
    int m_ringCost[8] = {};
    std::uint32_t m_ringDistance[8] = {};
    PairChoice m_queue[4] = {};
    int m_nQueued = 0;
    std::uint32_t m_lastQueued = 1;
    std::uint32_t m_queuedBefore = 1; // the distance queued before the group's first pair
    std::uint32_t m_lastWritten = 1;
    // The coarse bounds of a pair's candidates. Those past a pair's count are left from earlier
    // pairs: CandidatesAbove reads them and marks none. On cache lines, as the bounds' widest form
    // stores them and the marks load them.
    static constexpr std::size_t kBoundsHeld =
        std::max(CandidatesAbove::kBoundsRead, kQmgLzMaxCandidates + kQmgLzCoarseBoundsSpill);
    alignas(64) std::array<std::int16_t, kBoundsHeld> m_bounds {};
};

// Weighs every candidate distance over the current pair and runs of up to 7 pairs before it,
// and gives the best run its distance.
void LzCoder::Decide(std::size_t p, CQmgLzSearch* search)
{
    std::uint32_t distance[8]; // by age: 0 the current pair, 7 the pair P - 14
    int cost[8];
    for (int k = 0; k < 8; ++k) {
        distance[k] = m_ringDistance[Slot(p - 2 * k)];
        cost[k] = m_ringCost[Slot(p - 2 * k)];
    }
    auto predecessor = [&](int k) { return k < 7 ? distance[k + 1] : m_lastQueued; };
    std::uint32_t predecessors[8];
    for (int k = 0; k < 8; ++k)
        predecessors[k] = predecessor(k);
    // The most any candidate can save: no pair costs less than 3 bits.
    int reach = 0;
    for (int k = 0; k < 8; ++k)
        reach += cost[k] - 3;
    // Every pair repeats already: no candidate can save a bit, so none is looked at.
    if (reach == 0) {
        search->Pass();
        return;
    }
    const QmgLzCandidates candidates = search->Next();
    const std::uint16_t* window = m_symbols.data() + p - 14;
    const GainBound gainBound(window, cost);
    // The distances some pair continues: only they can save their distance cost.
    const QmgLzContinued continued = ContinuedDistances(predecessors);

    // The rule: the last candidate (and within it the longest run) whose gain is the highest
    // wins, and only a gain above 0 is applied. Walking the candidates from the last, a candidate
    // must beat the best so far strictly, which lets ties be skipped unweighed.
    int best = 0;
    std::uint32_t bestDistance = 0;
    int bestRun = 0;
    // Weighs candidate i, whose coarse bound is above the best; true when no later candidate can
    // win.
    auto weigh = [&](std::size_t i) {
        const std::uint32_t d = candidates.distance[i];
        const int distanceCost = DistanceCost(d, 0); // against any other distance
        const std::uint16_t* back = window - d;
        const int paid = QmgLzIsContinued(continued, std::uint16_t(d)) ? 0 : distanceCost;
        if (!gainBound.FineAbove(back, paid, best))
            return false;
        // The window's 16 symbols against the same 16 at distance d: pair k (by age) is
        // symbols 14 - 2k and 15 - 2k. Every run is weighed: the lookups are independent, and a
        // stop once no longer run could win, which hangs on them, is mispredicted more than it
        // saves.
        int pair[8];
        for (int t = 0; t < 8; ++t) {
            const int at = 14 - 2 * t;
            pair[t] = cost[t] - 1 - m_xor.Cost(window[at] ^ back[at]) - m_xor.Cost(window[at + 1] ^ back[at + 1]);
        }
        // Each run's gain with its last pair's age in the low bits: the highest is the best gain,
        // and of runs with that gain the longest, in one max a run rather than a branch on it.
        int saving = 0; // of the pairs so far, without distance costs
        int bestRunKey = INT_MIN;
        for (int t = 0; t < 8; ++t) {
            saving += pair[t];
            const int gain = saving - distanceCost * int(predecessors[t] != d);
            bestRunKey = std::max(bestRunKey, gain * 8 + t);
        }
        const int candidateGain = bestRunKey >> 3; // an arithmetic shift: gains may be below 0
        const int candidateRun = bestRunKey & 7;
        if (candidateGain <= best)
            return false;
        best = candidateGain;
        bestDistance = d;
        bestRun = candidateRun;
        // No candidate saves more than every pair's cost above 3 bits, and only a higher gain
        // would replace this one.
        return best >= reach;
    };
    // Every coarse bound less the distance cost it pays, found before the weighing; the
    // candidates are then weighed in order while their bounds are above the best.
    QmgLzCoarseBounds(gainBound.Saving(), candidates.repeats, candidates.distance, candidates.count, continued,
                      m_bounds.data());
    CandidatesAbove above(m_bounds.data(), candidates.count);
    above.Mark(0, best);
    for (std::size_t i = above.First(); i != CandidatesAbove::kNone; i = above.First()) {
        const int before = best;
        if (weigh(i))
            break;
        if (best != before)
            above.Mark(i + 1, best);
        else
            above.Clear(i);
    }
    if (best <= 0 || bestDistance == 1)
        return;
    for (int k = 0; k <= bestRun; ++k) {
        const std::size_t slot = Slot(p - 2 * k);
        m_ringDistance[slot] = bestDistance;
        m_ringCost[slot] = PairCost(p - 2 * k, bestDistance);
    }
    m_ringCost[Slot(p - 2 * bestRun)] += DistanceCost(bestDistance, predecessor(bestRun));
}

void LzCoder::Queue(PairChoice choice)
{
    if (m_nQueued == 0)
        m_queuedBefore = m_lastQueued;
    m_lastQueued = choice.distance;
    m_queue[m_nQueued++] = choice;
    if (m_nQueued == 4) {
        WriteGroup();
        m_nQueued = 0;
    }
}

void LzCoder::WriteGroup()
{
    // The first pair's distance is written after the last written one, which a repeat or a raw
    // group leaves as it was, not after the pair queued before it.
    const std::uint32_t first = m_queue[0].distance;
    int cost = DistanceCost(first, m_lastWritten) - DistanceCost(first, m_queuedBefore);
    for (const PairChoice& pair : m_queue)
        cost += pair.cost;
    if (cost == kRepeatGroupCost) {
        m_control.Put(0b01, 2);
        return;
    }
    if (cost >= kRawGroupCost) {
        m_control.Put(0b00, 2);
        for (const PairChoice& pair : m_queue) {
            m_values.push_back(m_symbols[pair.position]);
            m_values.push_back(m_symbols[pair.position + 1]);
        }
        return;
    }
    m_control.Put(1, 1);
    const std::size_t flagsAt = m_bytes.size();
    m_bytes.push_back(0);
    std::uint8_t flags = 0;
    int bit = 7;
    std::uint32_t previous = m_lastWritten;
    for (const PairChoice& pair : m_queue) {
        const std::uint32_t d = pair.distance;
        if (d == previous) {
            m_control.Put(1, 1);
        } else if (d < 256) {
            m_control.Put(0b01, 2);
            m_bytes.push_back(std::uint8_t(d));
        } else {
            m_control.Put(0b00, 2);
            m_values.push_back(std::uint16_t(d));
        }
        previous = d;
        for (std::size_t k = pair.position; k < pair.position + 2; ++k, --bit) {
            const std::uint16_t x = m_symbols[k] ^ m_symbols[k - d];
            if (x == 0) {
                flags |= std::uint8_t(1u << bit);
            } else if (m_xor.Cost(x) == kListedCost) {
                m_control.Put(0, 1);
                m_bytes.push_back(Xor().code[x]);
            } else {
                m_control.Put(1, 1);
                m_values.push_back(m_symbols[k]);
            }
        }
    }
    m_bytes[flagsAt] = flags;
    m_lastWritten = previous;
}

bool LzCoder::Run(CQmgLzSearch* search, std::vector<std::uint8_t>* out)
{
    m_values.assign(m_symbols.begin(), m_symbols.begin() + 8);
    m_control.Put(0xAD, 8);
    m_control.Put(0b0110101, 7);
    for (std::size_t a = 8; a <= 22; a += 2) {
        m_ringDistance[Slot(a)] = 1;
        m_ringCost[Slot(a)] = PairCost(a, 1);
    }
    std::size_t p = 22;
    for (;;) {
        Decide(p, search);
        Queue({p - 14, m_ringDistance[Slot(p - 14)], m_ringCost[Slot(p - 14)]});
        if ((p + 2) / 2 == m_nPairs)
            break;
        const std::uint32_t carried = m_ringDistance[Slot(p)];
        m_ringDistance[Slot(p + 2)] = carried;
        m_ringCost[Slot(p + 2)] = PairCost(p + 2, carried);
        p += 2;
    }
    for (int k = 6; k >= 0; --k)
        Queue({p - 2 * std::size_t(k), m_ringDistance[Slot(p - 2 * k)], m_ringCost[Slot(p - 2 * k)]});
    return Finish(out);
}

bool LzCoder::Finish(std::vector<std::uint8_t>* out)
{
    m_control.PadTo4();
    if (m_control.overflow)
        return false;
    m_bytes.insert(m_bytes.end(), m_input + 4 * m_nPairs, m_input + m_nLength);
    PadTo4(m_bytes);
    if (m_values.size() % 2 != 0)
        m_values.push_back(0);
    out->clear();
    out->reserve(12 + m_control.Size() + m_bytes.size() + 2 * m_values.size());
    AppendU32LE(*out, std::uint32_t(m_nLength));
    AppendU32LE(*out, std::uint32_t(m_control.Size()));
    AppendU32LE(*out, std::uint32_t(m_bytes.size()));
    out->insert(out->end(), m_controlBytes.begin(), m_controlBytes.begin() + std::ptrdiff_t(m_control.Size()));
    out->insert(out->end(), m_bytes.begin(), m_bytes.end());
    for (std::uint16_t value : m_values)
        AppendU16LE(*out, value);
    return true;
}

} // namespace

bool QmgLzStage(const std::uint8_t* input, std::size_t length, std::vector<std::uint8_t>* out, int threads)
{
    if (length < kQmgLzMinimumInput)
        return QmgFail(QMG_ERR_ENCODE_FAILED);
    LzCoder coder(input, length);
    CQmgLzSearch search(coder.Symbols().data(), coder.Symbols().size(), threads);
    if (!search.Start())
        return QmgFail(QMG_ERR_OUT_OF_MEMORY);
    return coder.Run(&search, out) || QmgFail(QMG_ERR_ENCODE_FAILED);
}
