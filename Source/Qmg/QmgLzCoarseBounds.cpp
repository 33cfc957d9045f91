#include "Qmg/QmgLzCoarseBounds.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define QMG_LZ_WIDE 1
#endif

namespace {

// Per pair of the window, its cost less its coarse cost (21 bits less 9 for each repeated
// symbol). Runs end at the current pair, the last one: the sums from each pair to the current
// one are the runs, and the bound is the largest. One distance a 16-bit lane.
#if defined(QMG_LZ_WIDE)
// Each bound less its distance cost, a continued distance told by one compare with each.
void BoundsNarrow(const std::int16_t saving[8], const std::uint16_t* repeats, const std::uint16_t* distances,
                  std::size_t count, const QmgLzContinued& continued, std::int16_t* bounds)
{
    __m128i broadcast[8];
    for (int c = 0; c < 8; ++c)
        broadcast[c] = _mm_set1_epi16(std::int16_t(continued.distance[c]));
    for (std::size_t k = 0; k < count; k += 8) {
        const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(repeats + k));
        __m128i run = _mm_setzero_si128(), bound = _mm_set1_epi16(-32768);
        for (int i = 7; i >= 0; --i) {
            const __m128i pair = _mm_and_si128(_mm_srl_epi16(mask, _mm_cvtsi32_si128(2 * i)), _mm_set1_epi16(3));
            const __m128i repeated = _mm_sub_epi16(pair, _mm_srli_epi16(pair, 1)); // its two bits counted
            run = _mm_add_epi16(run,
                                _mm_add_epi16(_mm_set1_epi16(saving[i]), _mm_mullo_epi16(repeated, _mm_set1_epi16(9))));
            bound = _mm_max_epi16(bound, run);
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(distances + k));
        __m128i free = _mm_setzero_si128();
        for (int c = 0; c < 8; ++c)
            free = _mm_or_si128(free, _mm_cmpeq_epi16(d, broadcast[c]));
        const __m128i isShort = _mm_cmpeq_epi16(_mm_subs_epu16(d, _mm_set1_epi16(255)), _mm_setzero_si128());
        const __m128i cost =
            _mm_add_epi16(_mm_set1_epi16(kQmgLzLongDistanceCost),
                          _mm_and_si128(isShort, _mm_set1_epi16(kQmgLzShortDistanceCost - kQmgLzLongDistanceCost)));
        bound = _mm_subs_epi16(bound, _mm_andnot_si128(free, cost));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bounds + k), bound);
    }
}

__attribute__((target("avx2"))) void BoundsWide(const std::int16_t saving[8], const std::uint16_t* repeats,
                                                const std::uint16_t* distances, std::size_t count,
                                                const QmgLzContinued& continued, std::int16_t* bounds)
{
    __m256i broadcast[8];
    for (int c = 0; c < 8; ++c)
        broadcast[c] = _mm256_set1_epi16(std::int16_t(continued.distance[c]));
    for (std::size_t k = 0; k < count; k += 16) {
        const __m256i mask = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(repeats + k));
        __m256i run = _mm256_setzero_si256(), bound = _mm256_set1_epi16(-32768);
        for (int i = 7; i >= 0; --i) {
            const __m256i pair =
                _mm256_and_si256(_mm256_srl_epi16(mask, _mm_cvtsi32_si128(2 * i)), _mm256_set1_epi16(3));
            const __m256i repeated = _mm256_sub_epi16(pair, _mm256_srli_epi16(pair, 1));
            run = _mm256_add_epi16(run, _mm256_add_epi16(_mm256_set1_epi16(saving[i]),
                                                         _mm256_mullo_epi16(repeated, _mm256_set1_epi16(9))));
            bound = _mm256_max_epi16(bound, run);
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(distances + k));
        __m256i free = _mm256_setzero_si256();
        for (int c = 0; c < 8; ++c)
            free = _mm256_or_si256(free, _mm256_cmpeq_epi16(d, broadcast[c]));
        const __m256i isShort =
            _mm256_cmpeq_epi16(_mm256_subs_epu16(d, _mm256_set1_epi16(255)), _mm256_setzero_si256());
        const __m256i cost = _mm256_add_epi16(
            _mm256_set1_epi16(kQmgLzLongDistanceCost),
            _mm256_and_si256(isShort, _mm256_set1_epi16(kQmgLzShortDistanceCost - kQmgLzLongDistanceCost)));
        bound = _mm256_subs_epi16(bound, _mm256_andnot_si256(free, cost));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(bounds + k), bound);
    }
}

// For entry 16g + b of the pair-group tables (g the group, b its four repeat bits, pair 2g's
// low), the entries of the gains of its newer and its older pair.
struct PairGroups {
    alignas(64) std::int16_t newer[2][32];
    alignas(64) std::int16_t older[2][32];
};
constexpr PairGroups MakePairGroups()
{
    PairGroups groups {};
    for (int e = 0; e < 64; ++e) {
        const int g = e / 16, bits = e % 16;
        groups.newer[e / 32][e % 32] = std::int16_t(4 * (2 * g + 1) + (bits >> 2));
        groups.older[e / 32][e % 32] = std::int16_t(4 * (2 * g) + (bits & 3));
    }
    return groups;
}
constexpr PairGroups kPairGroups = MakePairGroups();

__attribute__((target("avx512f,avx512bw"))) void BoundsWidest(const std::int16_t saving[8],
                                                              const std::uint16_t* repeats,
                                                              const std::uint16_t* distances, std::size_t count,
                                                              const QmgLzContinued& continued, std::int16_t* bounds)
{
    __m512i broadcast[8];
    for (int c = 0; c < 8; ++c)
        broadcast[c] = _mm512_set1_epi16(std::int16_t(continued.distance[c]));
    // Entry 4i + b of gains: what pair i gains with repeat bits b. Pairs go two at a time, one
    // permute of each table: entry 16g + b, for pairs 2g + 1 and 2g with bits b (those of 2g
    // low), holds what both gain together, and the better of the newer alone and both. Half the
    // steps of a pair at a time, and none of them a multiply.
    const __m512i pairOf = _mm512_set_epi16(7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1,
                                            1, 1, 1, 0, 0, 0, 0);
    const __m512i repeatedGain = _mm512_set_epi16(18, 9, 9, 0, 18, 9, 9, 0, 18, 9, 9, 0, 18, 9, 9, 0, 18, 9, 9, 0, 18,
                                                  9, 9, 0, 18, 9, 9, 0, 18, 9, 9, 0);
    const __m512i gains =
        _mm512_add_epi16(_mm512_permutexvar_epi16(
                             pairOf, _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(saving)))),
                         repeatedGain);
    __m512i both[2], better[2];
    for (int h = 0; h < 2; ++h) {
        const __m512i newer = _mm512_permutexvar_epi16(_mm512_load_si512(kPairGroups.newer[h]), gains);
        const __m512i older = _mm512_permutexvar_epi16(_mm512_load_si512(kPairGroups.older[h]), gains);
        both[h] = _mm512_add_epi16(newer, older);
        better[h] = _mm512_max_epi16(newer, both[h]);
    }
    for (std::size_t k = 0; k < count; k += 32) {
        const __m512i mask = _mm512_loadu_si512(repeats + k);
        __m512i run = _mm512_setzero_si512(), bound = _mm512_set1_epi16(-32768);
        for (int g = 3; g >= 0; --g) {
            // The group's four bits above its number: the entry of both tables.
            const __m512i index =
                _mm512_ternarylogic_epi32(_mm512_srli_epi16(mask, unsigned(4 * g)), _mm512_set1_epi16(15),
                                          _mm512_set1_epi16(std::int16_t(16 * g)), 0xEA);
            bound =
                _mm512_max_epi16(bound, _mm512_add_epi16(run, _mm512_permutex2var_epi16(better[0], index, better[1])));
            run = _mm512_add_epi16(run, _mm512_permutex2var_epi16(both[0], index, both[1]));
        }
        const __m512i d = _mm512_loadu_si512(distances + k);
        __mmask32 free = 0;
        for (int c = 0; c < 8; ++c)
            free |= _mm512_cmpeq_epi16_mask(d, broadcast[c]);
        const __mmask32 isShort = _mm512_cmple_epu16_mask(d, _mm512_set1_epi16(255));
        const __m512i cost = _mm512_mask_blend_epi16(isShort, _mm512_set1_epi16(kQmgLzLongDistanceCost),
                                                     _mm512_set1_epi16(kQmgLzShortDistanceCost));
        bound = _mm512_mask_subs_epi16(bound, ~free, bound, cost);
        _mm512_storeu_si512(bounds + k, bound);
    }
}

// A window's 16 symbols against those a distance back, one distance at a time: the loads, two
// compares and the packing are most of a search's work per candidate.
void RepeatsNarrow(const std::uint16_t* window, const std::uint16_t* distances, std::size_t count,
                   std::uint16_t* repeats)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + 8));
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint16_t* back = window - distances[k];
        const __m128i same =
            _mm_packs_epi16(_mm_cmpeq_epi16(low, _mm_loadu_si128(reinterpret_cast<const __m128i*>(back))),
                            _mm_cmpeq_epi16(high, _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + 8))));
        repeats[k] = std::uint16_t(_mm_movemask_epi8(same));
    }
}

__attribute__((target("avx2"))) void RepeatsWide(const std::uint16_t* window, const std::uint16_t* distances,
                                                 std::size_t count, std::uint16_t* repeats)
{
    const __m256i symbols = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window));
    for (std::size_t k = 0; k < count; ++k) {
        const __m256i same =
            _mm256_cmpeq_epi16(symbols, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window - distances[k])));
        // Packed within each half: bytes 0-7 hold symbols 0-7 and bytes 16-23 symbols 8-15.
        const unsigned bits = unsigned(_mm256_movemask_epi8(_mm256_packs_epi16(same, same)));
        repeats[k] = std::uint16_t((bits & 0xFF) | (bits >> 8 & 0xFF00));
    }
}

// Two distances to a register.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i
TwoEarlier(const std::uint16_t* window, const std::uint16_t* distances, std::size_t k)
{
    // Negated first, a distance is the index of a load from the window: one instruction for each
    // address, where the difference took three.
    const std::ptrdiff_t back0 = -std::ptrdiff_t(distances[k]), back1 = -std::ptrdiff_t(distances[k + 1]);
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window + back0));
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window + back1));
    return _mm512_maskz_inserti64x4(0xFF, _mm512_castsi256_si512(first), second, 1);
}

// The masks of four distances from k on, in one word: a mask register stored as it is costs more
// than the load and the compare.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline std::uint64_t
FourMasks(const __m512i& both, const std::uint16_t* window, const std::uint16_t* distances, std::size_t k)
{
    return _cvtmask64_u64(_mm512_kunpackd(_mm512_cmpeq_epi16_mask(both, TwoEarlier(window, distances, k + 2)),
                                          _mm512_cmpeq_epi16_mask(both, TwoEarlier(window, distances, k))));
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) void
RepeatsWidest(const std::uint16_t* window, const std::uint16_t* distances, std::size_t count, std::uint16_t* repeats)
{
    const __m256i symbols = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window));
    const __m512i both = _mm512_maskz_broadcast_i64x4(0xFF, symbols);
    std::size_t k = 0;
    // The masks of 32 distances to a store, as the drop loads them: a load of what several
    // smaller stores wrote waits until all of them are written out.
    for (; k + 32 <= count; k += 32) {
        std::int64_t masks[8];
        for (int q = 0; q < 8; ++q)
            masks[q] = std::int64_t(FourMasks(both, window, distances, k + 4 * std::size_t(q)));
        _mm512_storeu_si512(repeats + k, _mm512_set_epi64(masks[7], masks[6], masks[5], masks[4], masks[3], masks[2],
                                                          masks[1], masks[0]));
    }
    for (; k + 4 <= count; k += 4) {
        const std::uint64_t four = FourMasks(both, window, distances, k);
        std::memcpy(repeats + k, &four, sizeof four);
    }
    for (; k < count; ++k)
        repeats[k] = _mm256_cmpeq_epi16_mask(
            symbols, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window - distances[k])));
}

// In place: a block's stores end before the next block's loads begin.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi2"))) std::size_t
DropWidest(std::uint16_t* distances, std::uint16_t* repeats, std::size_t from, std::size_t count, std::size_t reach0,
           std::size_t reach1)
{
    const __m512i farthest1 = _mm512_set1_epi16(std::int16_t(reach1)),
                  farthest0 = _mm512_set1_epi16(std::int16_t(reach0));
    const std::size_t lastTwo = count - 2;
    std::size_t kept = from;
    for (std::size_t i = from; i < count; i += 32) {
        const __mmask32 valid = count - i >= 32 ? ~__mmask32(0) : (__mmask32(1) << (count - i)) - 1;
        const __m512i d = _mm512_maskz_loadu_epi16(valid, distances + i);
        const __m512i mask = _mm512_maskz_loadu_epi16(valid, repeats + i);
        const __mmask32 tail = lastTwo <= i ? ~__mmask32(0) : lastTwo - i >= 32 ? 0 : ~__mmask32(0) << (lastTwo - i);
        const __mmask32 again1 = _mm512_cmple_epu16_mask(d, farthest1) &
                                 _mm512_test_epi16_mask(mask, _mm512_set1_epi16(std::int16_t(0x8000)));
        const __mmask32 again0 =
            tail & _mm512_cmple_epu16_mask(d, farthest0) & _mm512_test_epi16_mask(mask, _mm512_set1_epi16(0x4000));
        const __mmask32 keep = valid & ~(again1 | again0);
        _mm512_storeu_si512(distances + kept, _mm512_maskz_compress_epi16(keep, d));
        _mm512_storeu_si512(repeats + kept, _mm512_maskz_compress_epi16(keep, mask));
        kept += std::size_t(__builtin_popcount(keep));
    }
    return kept;
}

bool HasCompress()
{
    static const bool has = __builtin_cpu_supports("avx512vbmi2");
    return has;
}

// The widest form the processor has, or a narrower one the tests chose.
std::atomic<QmgLzBoundForm>& Form()
{
    static std::atomic<QmgLzBoundForm> form {QmgLzWidestBoundForm()};
    return form;
}
#else
void BoundsNarrow(const std::int16_t saving[8], const std::uint16_t* repeats, const std::uint16_t* distances,
                  std::size_t count, const QmgLzContinued& continued, std::int16_t* bounds)
{
    for (std::size_t k = 0; k < count; ++k) {
        int run = 0, bound = -32768;
        for (int i = 7; i >= 0; --i) {
            run += saving[i] + 9 * int((repeats[k] >> (2 * i) & 1) + (repeats[k] >> (2 * i + 1) & 1));
            bound = std::max(bound, run);
        }
        const bool free = QmgLzIsContinued(continued, distances[k]);
        const int cost = free ? 0 : distances[k] < 256 ? kQmgLzShortDistanceCost : kQmgLzLongDistanceCost;
        bounds[k] = std::int16_t(std::max(-32768, bound - cost));
    }
}
#endif

} // namespace

void QmgLzRepeats(const std::uint16_t* window, const std::uint16_t* distances, std::size_t count,
                  std::uint16_t* repeats)
{
#if defined(QMG_LZ_WIDE)
    switch (Form().load(std::memory_order_relaxed)) {
    case QmgLzBoundForm::Avx512:
        return RepeatsWidest(window, distances, count, repeats);
    case QmgLzBoundForm::Avx2:
        return RepeatsWide(window, distances, count, repeats);
    case QmgLzBoundForm::Narrow:
        return RepeatsNarrow(window, distances, count, repeats);
    }
#else
    for (std::size_t k = 0; k < count; ++k) {
        unsigned mask = 0;
        for (int j = 0; j < 16; ++j)
            mask |= unsigned(window[j] == window[j - distances[k]]) << j;
        repeats[k] = std::uint16_t(mask);
    }
#endif
}

void QmgLzCoarseBounds(const std::int16_t saving[8], const std::uint16_t* repeats, const std::uint16_t* distances,
                       std::size_t count, const QmgLzContinued& continued, std::int16_t* bounds)
{
#if defined(QMG_LZ_WIDE)
    switch (Form().load(std::memory_order_relaxed)) {
    case QmgLzBoundForm::Avx512:
        return BoundsWidest(saving, repeats, distances, count, continued, bounds);
    case QmgLzBoundForm::Avx2:
        return BoundsWide(saving, repeats, distances, count, continued, bounds);
    case QmgLzBoundForm::Narrow:
        break;
    }
#endif
    BoundsNarrow(saving, repeats, distances, count, continued, bounds);
}

QmgLzBoundForm QmgLzWidestBoundForm()
{
#if defined(QMG_LZ_WIDE)
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl"))
        return QmgLzBoundForm::Avx512;
    if (__builtin_cpu_supports("avx2"))
        return QmgLzBoundForm::Avx2;
#endif
    return QmgLzBoundForm::Narrow;
}

QmgLzBoundForm QmgLzCoarseBoundForm()
{
#if defined(QMG_LZ_WIDE)
    return Form().load();
#else
    return QmgLzBoundForm::Narrow;
#endif
}

void QmgSetLzCoarseBoundForm(QmgLzBoundForm form)
{
#if defined(QMG_LZ_WIDE)
    Form() = std::min(form, QmgLzWidestBoundForm());
#else
    (void)form;
#endif
}

bool QmgLzDropsWide()
{
#if defined(QMG_LZ_WIDE)
    return Form().load(std::memory_order_relaxed) == QmgLzBoundForm::Avx512 && HasCompress();
#else
    return false;
#endif
}

std::size_t QmgLzDropFoundAgain(std::uint16_t* distances, std::uint16_t* repeats, std::size_t from, std::size_t count,
                                std::size_t reach0, std::size_t reach1)
{
#if defined(QMG_LZ_WIDE)
    if (QmgLzDropsWide())
        return DropWidest(distances, repeats, from, count, reach0, reach1);
#endif
    std::size_t kept = from;
    for (std::size_t i = from; i < count; ++i) {
        const std::size_t d = distances[i];
        const unsigned mask = repeats[i];
        distances[kept] = std::uint16_t(d);
        repeats[kept] = std::uint16_t(mask);
        const bool again1 = d <= reach1 && (mask & 0x8000) != 0;
        const bool again0 = i + 2 >= count && d <= reach0 && (mask & 0x4000) != 0;
        kept += !(again1 || again0);
    }
    return kept;
}
