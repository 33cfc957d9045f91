#pragma once
// The LZ stage's coarse gain bounds of many candidate distances at once. The bound of one
// distance prices every symbol its distance repeats at 1 bit and every other one at the listed
// 10 bits, and is the best gain of a run ending at the current pair, distance costs left out;
// the stage weighs a distance only when its bound less the distance cost it pays is above the
// best so far. Found for a whole list before the weighing starts, so that no bound waits for
// the weighing of the one before; laid out for wide registers where the processor has them,
// with the same sums in every form.

#include <cstddef>
#include <cstdint>

// Lanes a form may write past the last bound: the caller's array holds that many more.
inline constexpr std::size_t kQmgLzCoarseBoundsSpill = 4;

// bounds[k]: the coarse bound of distances[k] (k below count). window: the decision window's 16
// symbols, with every symbol from the farthest distance on readable; saving: per pair in window
// order (lane i the pair of age 7 - i) its cost less 21, the cost of a pair of two listed
// corrections.
void QmgLzCoarseBounds(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                       std::size_t count, std::int16_t* bounds);

// The forms of the bounds, narrowest first.
enum class QmgLzBoundForm { Narrow = 0, Avx2 = 1, Avx512 = 2 };
// The widest form the processor has, which is taken unless a narrower one is set.
QmgLzBoundForm QmgLzWidestBoundForm();
QmgLzBoundForm QmgLzCoarseBoundForm();
// Takes form, or the widest the processor has when that is narrower (for tests of every form).
void QmgSetLzCoarseBoundForm(QmgLzBoundForm form);
