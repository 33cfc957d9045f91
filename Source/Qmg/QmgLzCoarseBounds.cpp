#include "Qmg/QmgLzCoarseBounds.h"

#include <algorithm>
#include <atomic>

#if defined(__x86_64__)
#include <immintrin.h>
#define QMG_LZ_WIDE 1
#endif

namespace {

// Per pair of the window, its cost less its coarse cost (21 bits less 9 for each repeated
// symbol). Runs end at the current pair, the last lane: every lane summed with those after it
// gives the run from there, and the bound is the largest, left in lane 0 of each 128 bits.
#if defined(QMG_LZ_WIDE)
std::int16_t Bound(const std::uint16_t* window, __m128i saving, const std::uint16_t* back)
{
    auto repeated = [&](int at) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + at));
        return _mm_madd_epi16(_mm_cmpeq_epi16(w, b), _mm_set1_epi16(9));
    };
    __m128i gain = _mm_sub_epi16(saving, _mm_packs_epi32(repeated(0), repeated(8)));
    gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 2));
    gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 4));
    gain = _mm_add_epi16(gain, _mm_srli_si128(gain, 8));
    gain = _mm_max_epi16(gain, _mm_srli_si128(gain, 2));
    gain = _mm_max_epi16(gain, _mm_srli_si128(gain, 4));
    gain = _mm_max_epi16(gain, _mm_srli_si128(gain, 8));
    return std::int16_t(_mm_extract_epi16(gain, 0));
}

void BoundsNarrow(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                  std::size_t count, std::int16_t* bounds)
{
    const __m128i savings = _mm_loadu_si128(reinterpret_cast<const __m128i*>(saving));
    for (std::size_t k = 0; k < count; ++k)
        bounds[k] = Bound(window, savings, window - distances[k]);
}

// Per pair of the 8 of the distance at `back`, 9 times its repeated symbols, negated (32 bits
// a pair).
__attribute__((target("avx2"))) inline __m256i RepeatedWide(__m256i window, const std::uint16_t* back)
{
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(back));
    return _mm256_madd_epi16(_mm256_cmpeq_epi16(window, b), _mm256_set1_epi16(9));
}

// Two distances a register, one a 128-bit lane.
__attribute__((target("avx2"))) void BoundsWide(const std::uint16_t* window, const std::int16_t saving[8],
                                                const std::uint16_t* distances, std::size_t count, std::int16_t* bounds)
{
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window));
    const __m256i savings = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(saving)));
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
        gain = _mm256_max_epi16(gain, _mm256_srli_si256(gain, 2));
        gain = _mm256_max_epi16(gain, _mm256_srli_si256(gain, 4));
        gain = _mm256_max_epi16(gain, _mm256_srli_si256(gain, 8));
        bounds[k] = std::int16_t(_mm256_extract_epi16(gain, 0));
        bounds[k + 1] = std::int16_t(_mm256_extract_epi16(gain, 8));
    }
}

// The compiler's AVX-512 headers leave lanes undefined on purpose, which it then warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Two distances, one 256-bit half each.
__attribute__((target("avx512f,avx512bw"))) inline __m512i RepeatedWidest(__m512i window, const std::uint16_t* a,
                                                                          const std::uint16_t* b)
{
    const __m512i back =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a))),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)), 1);
    return _mm512_madd_epi16(_mm512_movm_epi16(_mm512_cmpeq_epi16_mask(window, back)), _mm512_set1_epi16(9));
}

// Four distances a register, one a 128-bit lane.
__attribute__((target("avx512f,avx512bw"))) void BoundsWidest(const std::uint16_t* window, const std::int16_t saving[8],
                                                              const std::uint16_t* distances, std::size_t count,
                                                              std::int16_t* bounds)
{
    const __m512i w = _mm512_broadcast_i64x4(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(window)));
    const __m512i savings = _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(saving)));
    // packs of (a, b) and (c, d) holds, by 64 bits, a0-3 c0-3 a4-7 c4-7 b0-3 d0-3 b4-7 d4-7.
    const __m512i order = _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0);
    // Lane 0 of each 128 bits, into the lowest four.
    const __m512i firsts = _mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 24, 16, 8, 0);
    for (std::size_t k = 0; k < count; k += 4) {
        const std::uint16_t* back[4];
        for (std::size_t j = 0; j < 4; ++j)
            back[j] = window - distances[k + j < count ? k + j : k];
        const __m512i packed = _mm512_permutexvar_epi64(
            order, _mm512_packs_epi32(RepeatedWidest(w, back[0], back[1]), RepeatedWidest(w, back[2], back[3])));
        __m512i gain = _mm512_sub_epi16(savings, packed);
        gain = _mm512_add_epi16(gain, _mm512_bsrli_epi128(gain, 2));
        gain = _mm512_add_epi16(gain, _mm512_bsrli_epi128(gain, 4));
        gain = _mm512_add_epi16(gain, _mm512_bsrli_epi128(gain, 8));
        gain = _mm512_max_epi16(gain, _mm512_bsrli_epi128(gain, 2));
        gain = _mm512_max_epi16(gain, _mm512_bsrli_epi128(gain, 4));
        gain = _mm512_max_epi16(gain, _mm512_bsrli_epi128(gain, 8));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(bounds + k),
                         _mm512_castsi512_si128(_mm512_permutexvar_epi16(firsts, gain)));
    }
}

#pragma GCC diagnostic pop

// The widest form the processor has, or a narrower one the tests chose.
std::atomic<QmgLzBoundForm>& Form()
{
    static std::atomic<QmgLzBoundForm> form {QmgLzWidestBoundForm()};
    return form;
}
#else
void BoundsNarrow(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                  std::size_t count, std::int16_t* bounds)
{
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint16_t* back = window - distances[k];
        int run = 0, bound = -32768;
        for (int i = 7; i >= 0; --i) {
            run += saving[i] + 9 * (int(window[2 * i] == back[2 * i]) + int(window[2 * i + 1] == back[2 * i + 1]));
            bound = std::max(bound, run);
        }
        bounds[k] = std::int16_t(bound);
    }
}
#endif

} // namespace

void QmgLzCoarseBounds(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                       std::size_t count, std::int16_t* bounds)
{
#if defined(QMG_LZ_WIDE)
    switch (Form().load(std::memory_order_relaxed)) {
    case QmgLzBoundForm::Avx512:
        return BoundsWidest(window, saving, distances, count, bounds);
    case QmgLzBoundForm::Avx2:
        return BoundsWide(window, saving, distances, count, bounds);
    case QmgLzBoundForm::Narrow:
        break;
    }
#endif
    BoundsNarrow(window, saving, distances, count, bounds);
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
