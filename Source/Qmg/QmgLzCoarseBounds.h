#pragma once
// The LZ stage's coarse gain bound for many candidate distances at once. The bound of one
// distance prices every symbol its distance repeats at 1 bit and every other one at the listed
// 10 bits, and is the best gain of a run ending at the current pair; the stage weighs a distance
// only when it is above the best so far. Laid out for wide registers where the processor has
// them, found with the same sums either way.

#include <cstddef>
#include <cstdint>

// Bit k: the coarse bound of distances[k] is above thresholds[k] (k below count, at most 16).
// window: the decision window's 16 symbols, with 16 readable before it down to the farthest
// distance; saving: per pair in window order (lane i the pair of age 7 - i) its cost less 21.
unsigned QmgLzCoarseAbove(const std::uint16_t* window, const std::int16_t saving[8], const std::uint16_t* distances,
                          const std::int16_t* thresholds, std::size_t count);

// The forms of the bounds, narrowest first; each finds the same bits.
enum class QmgLzBoundForm { Narrow = 0, Avx2 = 1, Avx512 = 2 };
// The widest form the processor has, which is taken unless a narrower one is set.
QmgLzBoundForm QmgLzWidestBoundForm();
QmgLzBoundForm QmgLzCoarseBoundForm();
// Takes form, or the widest the processor has when that is narrower (for tests of every form).
void QmgSetLzCoarseBoundForm(QmgLzBoundForm form);
