#include "Qmg/QmgLzCoarseBounds.h"
#include "QmgBoundForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The bound written out: the best sum of the pairs' gains from some pair to the current one.
std::int16_t PlainBound(const std::int16_t saving[8], std::uint16_t repeats)
{
    int run = 0, bound = -32768;
    for (int i = 7; i >= 0; --i) {
        const int repeated = (repeats >> (2 * i) & 1) + (repeats >> (2 * i + 1) & 1);
        run += saving[i] + 9 * repeated;
        bound = std::max(bound, run);
    }
    return std::int16_t(bound);
}

std::uint32_t Step(std::uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

class FormRestorer {
public:
    FormRestorer() : m_saved(QmgLzCoarseBoundForm()) { }
    ~FormRestorer() { QmgSetLzCoarseBoundForm(m_saved); }
    FormRestorer(const FormRestorer&) = delete;
    FormRestorer& operator=(const FormRestorer&) = delete;

private:
    QmgLzBoundForm m_saved;
};

} // namespace

// The distance cost a candidate pays: none when some pair of the window has its distance.
int PlainDistanceCost(std::uint16_t d, const QmgLzContinued& continued)
{
    for (const std::uint16_t c : continued.distance)
        if (c == d)
            return 0;
    return d < 256 ? 9 : 17;
}

// Every form sums each lane's own pairs and takes the distance cost off: masks with every pair
// shape, short, long and continued distances, in lists whose length leaves every remainder of the
// widest register, the entries behind the list left as garbage.
TEST(QmgLzCoarseBoundsTest, EveryFormGivesThePlainSums)
{
    const FormRestorer restore;
    std::uint32_t seed = 7;
    for (const QmgLzBoundForm form : RunnableBoundForms()) {
        QmgSetLzCoarseBoundForm(form);
        for (const std::size_t count :
             {std::size_t(1), std::size_t(7), std::size_t(17), std::size_t(33), std::size_t(64), std::size_t(130)}) {
            SCOPED_TRACE("form " + std::to_string(int(form)) + ", count " + std::to_string(count));
            std::vector<std::uint16_t> repeats(count + kQmgLzCoarseBoundsSpill, 0xA5A5);
            std::vector<std::uint16_t> distances(count + kQmgLzCoarseBoundsSpill, 0xA5A5);
            constexpr std::uint16_t kEdges[] = {0, 0xFFFF, 0x8000, 0x0001}; // none, all, the current, the oldest
            constexpr std::uint16_t kDistances[] = {1, 255, 256, 65535};    // the last of each cost and the first
            for (std::size_t k = 0; k < count; ++k) {
                repeats[k] = k < std::size(kEdges) ? kEdges[k] : std::uint16_t(Step(seed));
                distances[k] = k < std::size(kDistances) ? kDistances[k] : std::uint16_t(1 + Step(seed) % 600);
            }
            // Savings of either sign put the best run anywhere in the window.
            for (int set = 0; set < 16; ++set) {
                std::int16_t saving[8];
                for (std::int16_t& s : saving)
                    s = std::int16_t(int(Step(seed) % 51) - 18); // a pair costs 3 to 53 bits; 21 is plain
                // None to all eight continued, some of them in the list and one repeated, the
                // entries that hold none 0.
                QmgLzContinued continued {};
                for (int c = 0; c < set % 9; ++c)
                    continued.distance[c] = c == 1  ? continued.distance[0]
                                            : c % 2 ? std::uint16_t(1 + Step(seed) % 600)
                                                    : distances[Step(seed) % count];
                std::vector<std::int16_t> bounds(count + kQmgLzCoarseBoundsSpill);
                QmgLzCoarseBounds(saving, repeats.data(), distances.data(), count, continued, bounds.data());
                for (std::size_t k = 0; k < count; ++k)
                    ASSERT_EQ(bounds[k], PlainBound(saving, repeats[k]) - PlainDistanceCost(distances[k], continued))
                        << "entry " << k << ", set " << set;
            }
        }
    }
}

// Bit j tells whether symbol j of the window equals the one the distance back, for near and far
// distances, in every form.
TEST(QmgLzCoarseBoundsTest, RepeatsMarkTheSymbolsADistanceRepeats)
{
    const FormRestorer restore;
    std::uint32_t seed = 3;
    std::vector<std::uint16_t> symbols(70000);
    for (std::uint16_t& s : symbols)
        s = std::uint16_t(Step(seed) % 3); // small alphabet: many repeats, many not
    const std::uint16_t* window = symbols.data() + symbols.size() - 16;
    const std::vector<std::uint16_t> distances = {1, 2, 3, 15, 16, 17, 255, 256, 4096, 65535};
    for (const QmgLzBoundForm form : RunnableBoundForms()) {
        QmgSetLzCoarseBoundForm(form);
        // Every length of the list: a form may take several distances at a time.
        for (std::size_t count = 1; count <= distances.size(); ++count) {
            std::vector<std::uint16_t> repeats(distances.size() + 1, 0xA5A5);
            QmgLzRepeats(window, distances.data(), count, repeats.data());
            for (std::size_t k = 0; k < count; ++k) {
                unsigned expected = 0;
                for (int j = 0; j < 16; ++j)
                    expected |= unsigned(window[j] == window[j - int(distances[k])]) << j;
                EXPECT_EQ(repeats[k], expected) << "form " << int(form) << ", distance " << distances[k];
            }
            EXPECT_EQ(repeats[count], 0xA5A5) << "form " << int(form) << ", count " << count; // none written past
        }
    }
}

// A distance found again is dropped by its mask's bits and its reach alone, the order of the rest
// kept, in every form: lists shorter and longer than a register, entries at the reach and one
// past it, and the last two entries, which alone are tested against the first symbol's chain.
TEST(QmgLzCoarseBoundsTest, DropFoundAgainKeepsTheFirstFoundInOrder)
{
    const FormRestorer restore;
    std::uint32_t seed = 11;
    for (const QmgLzBoundForm form : RunnableBoundForms()) {
        QmgSetLzCoarseBoundForm(form);
        for (const std::size_t count :
             {std::size_t(2), std::size_t(5), std::size_t(33), std::size_t(70), std::size_t(130)}) {
            for (const std::size_t from : {std::size_t(0), std::size_t(1), std::size_t(31)}) {
                if (from > count - 2)
                    continue;
                SCOPED_TRACE("form " + std::to_string(int(form)) + ", count " + std::to_string(count) + ", from " +
                             std::to_string(from));
                const std::size_t reach0 = 300, reach1 = 200;
                constexpr std::uint16_t kEdges[] = {200, 201, 300, 301, 1, 65535};
                std::vector<std::uint16_t> distances(count + kQmgLzCoarseBoundsSpill, 0xBEEF);
                std::vector<std::uint16_t> repeats(count + kQmgLzCoarseBoundsSpill, 0xBEEF);
                for (std::size_t k = 0; k < count; ++k) {
                    distances[k] = kEdges[Step(seed) % std::size(kEdges)];
                    repeats[k] = std::uint16_t(Step(seed)); // bits 14 and 15 in every combination
                }
                std::vector<std::uint16_t> expectedDistances(distances.begin(),
                                                             distances.begin() + std::ptrdiff_t(from));
                std::vector<std::uint16_t> expectedRepeats(repeats.begin(), repeats.begin() + std::ptrdiff_t(from));
                for (std::size_t k = from; k < count; ++k) {
                    const bool again1 = distances[k] <= reach1 && (repeats[k] & 0x8000) != 0;
                    const bool again0 = k + 2 >= count && distances[k] <= reach0 && (repeats[k] & 0x4000) != 0;
                    if (!again1 && !again0) {
                        expectedDistances.push_back(distances[k]);
                        expectedRepeats.push_back(repeats[k]);
                    }
                }
                const std::size_t kept =
                    QmgLzDropFoundAgain(distances.data(), repeats.data(), from, count, reach0, reach1);
                ASSERT_EQ(kept, expectedDistances.size());
                EXPECT_EQ(std::vector<std::uint16_t>(distances.begin(), distances.begin() + std::ptrdiff_t(kept)),
                          expectedDistances);
                EXPECT_EQ(std::vector<std::uint16_t>(repeats.begin(), repeats.begin() + std::ptrdiff_t(kept)),
                          expectedRepeats);
            }
        }
    }
}
