#include "Qmg/QmgLzCoarseBounds.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define QMG_LZ_WIDE 1
#endif

namespace {

// Runs end at the current pair, the last lane: every lane summed with those after it, then
// compared with its threshold. gain: per pair its cost less its coarse cost, per 128-bit lane.
#if defined(QMG_LZ_WIDE)
__m128i SuffixSums(__m128i gain)
{
    gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 2));
    gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 4));
    return _mm_add_epi16(gain, _mm_srli_si128(gain, 8));
}

// One distance in 128-bit registers: a pair costs 21 bits less 9 for each repeated symbol.
bool Above(const std::uint16_t* window, __m128i saving, const std::uint16_t* back, std::int16_t threshold)
{
    auto repeated = [&](int at) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + at));
        return _mm_madd_epi16(_mm_cmpeq_epi16(w, b), _mm_set1_epi16(9));
    };
    const __m128i gain = SuffixSums(_mm_sub_epi16(saving, _mm_packs_epi32(repeated(0), repeated(8))));
    return _mm_movemask_epi8(_mm_cmpgt_epi16(gain, _mm_set1_epi16(threshold))) != 0;
}

unsigned AboveNarrow(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                     const std::int16_t* thresholds, std::size_t count)
{
    const __m128i savings = _mm_loadu_si128(reinterpret_cast<const __m128i*>(saving));
    unsigned mask = 0;
    for (std::size_t k = 0; k < count; ++k)
        mask |= unsigned(Above(window, savings, window - distances[k], thresholds[k])) << k;
    return mask;
}

// Per pair of distance d's 8, 9 times its repeated symbols, negated (in 32-bit lanes).
__attribute__((target("avx2"))) inline __m256i RepeatedWide(__m256i window, const std::uint16_t* back)
{
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(back));
    return _mm256_madd_epi16(_mm256_cmpeq_epi16(window, b), _mm256_set1_epi16(9));
}

// Two distances a register: each 128-bit lane holds one distance's 8 pairs.
__attribute__((target("avx2"))) unsigned AboveWide(const std::uint16_t* window, const std::int16_t saving[8],
                                                   const std::uint16_t* distances, const std::int16_t* thresholds,
                                                   std::size_t count)
{
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window));
    const __m256i savings = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(saving)));
    unsigned mask = 0;
    for (std::size_t k = 0; k < count; k += 2) {
        const std::size_t second = k + 1 < count ? k + 1 : k;
        // packs interleaves the halves of its two inputs; the permute puts each distance's 8
        // pairs in a lane of their own.
        const __m256i packed = _mm256_permute4x64_epi64(
            _mm256_packs_epi32(RepeatedWide(w, window - distances[k]), RepeatedWide(w, window - distances[second])),
            0b11011000);
        __m256i gain = _mm256_sub_epi16(savings, packed);
        gain = _mm256_add_epi16(gain, _mm256_srli_si256(gain, 2));
        gain = _mm256_add_epi16(gain, _mm256_srli_si256(gain, 4));
        gain = _mm256_add_epi16(gain, _mm256_srli_si256(gain, 8));
        const __m256i threshold = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi16(thresholds[k])),
                                                          _mm_set1_epi16(thresholds[second]), 1);
        const unsigned bits = unsigned(_mm256_movemask_epi8(_mm256_cmpgt_epi16(gain, threshold)));
        mask |= (unsigned((bits & 0xFFFFu) != 0) | unsigned((bits >> 16) != 0) << 1) << k;
    }
    return count % 2 != 0 ? mask & ((1u << count) - 1) : mask;
}

// The compiler's AVX-512 headers leave lanes undefined on purpose, which it then warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Four distances a register, one a 128-bit lane.
__attribute__((target("avx512f,avx512bw"))) inline __m512i RepeatedWidest(__m512i window, const std::uint16_t* a,
                                                                          const std::uint16_t* b)
{
    const __m512i back =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a))),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)), 1);
    return _mm512_madd_epi16(_mm512_movm_epi16(_mm512_cmpeq_epi16_mask(window, back)), _mm512_set1_epi16(9));
}

__attribute__((target("avx512f,avx512bw"))) unsigned AboveWidest(const std::uint16_t* window,
                                                                 const std::int16_t saving[8],
                                                                 const std::uint16_t* distances,
                                                                 const std::int16_t* thresholds, std::size_t count)
{
    const __m512i w = _mm512_broadcast_i64x4(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(window)));
    const __m512i savings = _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(saving)));
    // packs of (a, b) and (c, d) holds, by 64 bits, a0-3 c0-3 a4-7 c4-7 b0-3 d0-3 b4-7 d4-7.
    const __m512i order = _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0);
    // Lane j of the thresholds is that of distance j / 8.
    const __m512i spread = _mm512_set_epi16(3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0,
                                            0, 0, 0, 0, 0, 0, 0);
    unsigned mask = 0;
    for (std::size_t k = 0; k < count; k += 4) {
        std::size_t at[4];
        std::int16_t limit[4];
        for (std::size_t j = 0; j < 4; ++j) {
            at[j] = k + j < count ? k + j : k;
            limit[j] = thresholds[at[j]];
        }
        const __m512i packed = _mm512_permutexvar_epi64(
            order, _mm512_packs_epi32(RepeatedWidest(w, window - distances[at[0]], window - distances[at[1]]),
                                      RepeatedWidest(w, window - distances[at[2]], window - distances[at[3]])));
        __m512i gain = _mm512_sub_epi16(savings, packed);
        gain = _mm512_add_epi16(gain, _mm512_bsrli_epi128(gain, 2));
        gain = _mm512_add_epi16(gain, _mm512_bsrli_epi128(gain, 4));
        gain = _mm512_add_epi16(gain, _mm512_bsrli_epi128(gain, 8));
        std::uint64_t limits;
        std::memcpy(&limits, limit, sizeof limits);
        const __m512i threshold =
            _mm512_permutexvar_epi16(spread, _mm512_castsi128_si512(_mm_cvtsi64_si128(std::int64_t(limits))));
        const std::uint32_t above = _mm512_cmpgt_epi16_mask(gain, threshold);
        // A distance is above when any of its 8 lanes is.
        const std::uint32_t high = (((above & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | above) & 0x80808080u;
        mask |= unsigned((high >> 7 | high >> 14 | high >> 21 | high >> 28) & 0xF) << k;
    }
    return count % 4 != 0 ? mask & ((1u << count) - 1) : mask;
}

#pragma GCC diagnostic pop

// The widest form the processor has, or a narrower one the tests chose.
std::atomic<QmgLzBoundForm>& Form()
{
    static std::atomic<QmgLzBoundForm> form {QmgLzWidestBoundForm()};
    return form;
}
#else
unsigned AboveNarrow(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                     const std::int16_t* thresholds, std::size_t count)
{
    unsigned mask = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint16_t* back = window - distances[k];
        int run = 0;
        bool above = false;
        for (int i = 7; i >= 0; --i) {
            run += saving[i] + 9 * (int(window[2 * i] == back[2 * i]) + int(window[2 * i + 1] == back[2 * i + 1]));
            above |= run > thresholds[k];
        }
        mask |= unsigned(above) << k;
    }
    return mask;
}
#endif

} // namespace

unsigned QmgLzCoarseAbove(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                          const std::int16_t* thresholds, std::size_t count)
{
#if defined(QMG_LZ_WIDE)
    switch (Form().load(std::memory_order_relaxed)) {
    case QmgLzBoundForm::Avx512:
        return AboveWidest(window, saving, distances, thresholds, count);
    case QmgLzBoundForm::Avx2:
        return AboveWide(window, saving, distances, thresholds, count);
    case QmgLzBoundForm::Narrow:
        break;
    }
#endif
    return AboveNarrow(window, saving, distances, thresholds, count);
}

QmgLzBoundForm QmgLzWidestBoundForm()
{
#if defined(QMG_LZ_WIDE)
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f"))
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
