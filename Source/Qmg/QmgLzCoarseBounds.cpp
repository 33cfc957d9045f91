#include "Qmg/QmgLzCoarseBounds.h"

#include <atomic>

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

std::atomic<bool>& Wide()
{
    static std::atomic<bool> wide {__builtin_cpu_supports("avx2") != 0};
    return wide;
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
    if (Wide().load(std::memory_order_relaxed))
        return AboveWide(window, saving, distances, thresholds, count);
#endif
    return AboveNarrow(window, saving, distances, thresholds, count);
}

bool QmgLzWideCoarseBounds()
{
#if defined(QMG_LZ_WIDE)
    return Wide().load();
#else
    return false;
#endif
}

void QmgSetLzWideCoarseBounds(bool wide)
{
#if defined(QMG_LZ_WIDE)
    Wide() = wide && __builtin_cpu_supports("avx2");
#else
    (void)wide;
#endif
}
