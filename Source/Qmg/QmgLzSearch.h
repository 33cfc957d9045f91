#pragma once
// The half of the LZ stage's search that depends on the symbols alone: for each pair, the
// candidate distances in the order the decisions weigh them, a distance found again later in the
// list already dropped (it weighs the same as its last repetition, which decides the ties), and
// which of the decision window's symbols each distance repeats. The decisions are left to the
// stage; this part may run ahead of them on other threads.
//
// The window of the pair whose first symbol is P is the symbols P - 14 .. P + 1.

#include <cstddef>
#include <cstdint>
#include <memory>

inline constexpr std::size_t kQmgLzFirstPair = 22;      // first symbol of the first pair weighed
inline constexpr std::size_t kQmgLzMaxCandidates = 130; // 1 and 2, and 64 from each symbol's chain
// The candidate lists are padded so that a 32-entry load from any entry stays inside them.
inline constexpr std::size_t kQmgLzCandidatePadding = 32;
// Pairs per chunk of the search that runs ahead on other threads.
inline constexpr std::size_t kQmgLzChunkPairs = 4096;

struct QmgLzCandidates {
    const std::uint16_t* distance;
    const std::uint16_t* repeats; // per distance, as QmgLzRepeats() (QmgLzCoarseBounds.h) gives them
    std::size_t count;
};

class CQmgLzSearch {
public:
    // symbols: the stage's input, count of them even and at least 24. threads: at most that many
    // threads search (the caller's included); 1 searches on the calling thread as it asks.
    CQmgLzSearch(const std::uint16_t* symbols, std::size_t count, int threads);
    ~CQmgLzSearch();
    CQmgLzSearch(const CQmgLzSearch&) = delete;
    CQmgLzSearch& operator=(const CQmgLzSearch&) = delete;

    // False when the position table cannot be allocated.
    [[nodiscard]] bool Start();
    // The candidates of the next pair, from kQmgLzFirstPair on; valid until the next call.
    QmgLzCandidates Next();
    // Moves past the next pair, whose candidates are not wanted (no list is made for it here).
    void Pass();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
