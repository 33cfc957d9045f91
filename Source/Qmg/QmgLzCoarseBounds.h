#pragma once
// The LZ stage's coarse gain bounds of many candidate distances at once. The bound of one
// distance prices every symbol its distance repeats at 1 bit and every other one at the listed
// 10 bits, and is the best gain of a run ending at the current pair, distance costs left out;
// the stage weighs a distance only when its bound less the distance cost it pays is above the
// best so far.
//
// Which symbols a distance repeats depends on the symbols alone, so the search finds it with the
// candidates (on the threads that run ahead of the decisions); the bounds, which also depend on
// the costs the decisions gave the window's pairs, are then sums of bits found before, laid out
// for wide registers where the processor has them, with the same sums in every form.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Entries a form may read past the last repeat mask and write past the last bound: the caller's
// arrays hold that many more.
inline constexpr std::size_t kQmgLzCoarseBoundsSpill = 32;

// repeats[k], bit j: window[j] equals the symbol distances[k] before it (k below count). window:
// the decision window's 16 symbols, with every symbol from the farthest distance on readable.
void QmgLzRepeats(const std::uint16_t* window, const std::uint16_t* distances, std::size_t count,
                  std::uint16_t* repeats);

// The search finds each candidate in the chain of the pair's second symbol, of its first, or as
// 2 or 1, and drops a distance found again after the second symbol's chain: one with bit 15 of
// its mask set and at most reach1 away, or (the last two entries) with bit 14 set and at most
// reach0 away. Drops those among entries from..count of both arrays, keeping the order, and
// returns the count kept; a form may write up to kQmgLzCoarseBoundsSpill entries past it.
std::size_t QmgLzDropFoundAgain(std::uint16_t* distances, std::uint16_t* repeats, std::size_t from, std::size_t count,
                                std::size_t reach0, std::size_t reach1);
// Whether the drop has a wide form here: else the search drops the distances found again before
// it takes the masks, which then costs less than taking the masks of them all.
bool QmgLzDropsWide();

// Bits of a distance other than the previous pair's: a byte below 256, else a value.
inline constexpr int kQmgLzShortDistanceCost = 9, kQmgLzLongDistanceCost = 17;

// The distances of the window's pairs, which a candidate continues without paying for it. An
// entry that holds none is 0, which no candidate's distance is: every form then compares a
// candidate with all eight, in a loop whose length never changes.
struct QmgLzContinued {
    std::uint16_t distance[8];
};

// Whether a candidate's distance d is one of the continued ones, by one compare with all eight: a
// table by distance would be a load from 64 KB on the way to every weighing.
inline bool QmgLzIsContinued(const QmgLzContinued& continued, std::uint16_t d)
{
#if defined(__SSE2__)
    const __m128i distances = _mm_loadu_si128(reinterpret_cast<const __m128i*>(continued.distance));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_set1_epi16(std::int16_t(d)), distances)) != 0;
#else
    return std::find(std::begin(continued.distance), std::end(continued.distance), d) != std::end(continued.distance);
#endif
}

// bounds[k]: the coarse bound of distances[k], whose repeat mask is repeats[k] (k below count),
// less the distance cost it pays: none when continued, else as DistanceCost; a bound at the
// lowest stays there. saving: per pair in window order (lane i the pair of age 7 - i) its cost
// less 21, the cost of a pair of two listed corrections. distances[] is read as repeats[] is.
void QmgLzCoarseBounds(const std::int16_t saving[8], const std::uint16_t* repeats, const std::uint16_t* distances,
                       std::size_t count, const QmgLzContinued& continued, std::int16_t* bounds);

// The forms of the bounds, of the repeat masks and of the search's chain moves, narrowest first.
enum class QmgLzBoundForm { Narrow = 0, Avx2 = 1, Avx512 = 2 };
// The widest form the processor has, which is taken unless a narrower one is set.
QmgLzBoundForm QmgLzWidestBoundForm();
QmgLzBoundForm QmgLzCoarseBoundForm();
// Takes form, or the widest the processor has when that is narrower (for tests of every form).
void QmgSetLzCoarseBoundForm(QmgLzBoundForm form);
