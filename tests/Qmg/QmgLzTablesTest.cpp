#include "Qmg/QmgLzStage.h"
#include "Qmg/QmgLzTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Sets the limit while the object lives; the process's tables are shared by every test.
class TableLimit {
public:
    explicit TableLimit(int limit, QmgLzBlock kind = QmgLzBlock::PositionTable)
        : m_kind(kind), m_nSaved(QmgLzTableLimit(kind))
    {
        QmgSetLzTableLimit(limit, kind);
    }
    ~TableLimit() { QmgSetLzTableLimit(m_nSaved, m_kind); }
    TableLimit(const TableLimit&) = delete;
    TableLimit& operator=(const TableLimit&) = delete;

private:
    QmgLzBlock m_kind;
    int m_nSaved;
};

std::vector<std::uint8_t> NoiseInput(std::size_t length, std::uint32_t seed)
{
    std::vector<std::uint8_t> input(length);
    for (std::uint8_t& b : input) {
        seed = seed * 1664525u + 1013904223u;
        b = std::uint8_t(seed >> 29); // few values, so that distances repeat
    }
    return input;
}

TEST(QmgLzTablesTest, NoMoreTablesLiveThanTheLimitAndAWaitingSearchGetsAReturnedOne)
{
    const TableLimit limit(2);
    CQmgLzTableLease first = CQmgLzTableLease::Acquire();
    CQmgLzTableLease second = CQmgLzTableLease::Acquire();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(CQmgLzTableLease::TryAcquire());
    EXPECT_LE(QmgLzTablesAlive(), 2);

    std::atomic<bool> got {false};
    void* const lent = first.Get();
    void* received = nullptr;
    std::thread waiting([&] {
        CQmgLzTableLease third = CQmgLzTableLease::Acquire();
        received = third.Get();
        got = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(got);
    first = CQmgLzTableLease();
    waiting.join();
    EXPECT_EQ(received, lent); // the returned table, not a new one
    EXPECT_LE(QmgLzTablesAlive(), 2);
}

TEST(QmgLzTablesTest, LoweringTheLimitFreesTheFreeTables)
{
    const TableLimit limit(3);
    {
        CQmgLzTableLease a = CQmgLzTableLease::Acquire();
        CQmgLzTableLease b = CQmgLzTableLease::Acquire();
        CQmgLzTableLease c = CQmgLzTableLease::Acquire();
        ASSERT_TRUE(a && b && c);
        QmgSetLzTableLimit(1);
        EXPECT_EQ(QmgLzTablesAlive(), 3); // lent ones go when they come back
    }
    EXPECT_EQ(QmgLzTablesAlive(), 1);
}

// More threads encode than tables may live, searches on several threads among them: every one
// gets the bytes of a search alone, so every table came back empty and none was shared.
TEST(QmgLzTablesTest, ManyThreadsOverFewTablesWriteTheBytesOfOneSearch)
{
    const TableLimit limit(2);
    std::vector<std::vector<std::uint8_t>> inputs, expected;
    for (std::uint32_t i = 0; i < 8; ++i) {
        inputs.push_back(NoiseInput(i % 4 == 0 ? 600000 : 20000 + 4000 * i, i));
        expected.emplace_back();
        ASSERT_TRUE(QmgLzStage(inputs.back().data(), inputs.back().size(), &expected.back()));
    }
    std::vector<std::vector<std::uint8_t>> got(inputs.size());
    std::atomic<int> mostAlive {0};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round) {
                ASSERT_TRUE(QmgLzStage(inputs[i].data(), inputs[i].size(), &got[i], i % 2 ? 3 : 1));
                EXPECT_EQ(got[i], expected[i]) << "input " << i << ", round " << round;
                int seen = mostAlive.load();
                while (!mostAlive.compare_exchange_weak(seen, std::max(seen, QmgLzTablesAlive()))) { }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_LE(mostAlive.load(), 2);
}

// A block made for a lease is zeroed by its first user, even where the allocator hands back dirty
// memory; one kept from an earlier lease is lent as it was left, not cleared again.
TEST(QmgLzTablesTest, ANewBlockIsClearedOnceByItsUser)
{
    const TableLimit two(2, QmgLzBlock::ChunkLists);
    // One block held and none free: the next lease gets a new one.
    CQmgLzTableLease held = CQmgLzTableLease::TryAcquire(QmgLzBlock::ChunkLists);
    CQmgLzTableLease other = CQmgLzTableLease::TryAcquire(QmgLzBlock::ChunkLists);
    ASSERT_TRUE(held && other);
    QmgSetLzTableLimit(1, QmgLzBlock::ChunkLists);
    other = CQmgLzTableLease(); // freed, above the limit
    QmgSetLzTableLimit(2, QmgLzBlock::ChunkLists);
    {
        std::vector<std::uint8_t> dirty(kQmgLzChunkBytes, 0xA5); // likely handed back next
    }
    CQmgLzTableLease lease = CQmgLzTableLease::TryAcquire(QmgLzBlock::ChunkLists);
    ASSERT_TRUE(lease);
    auto* bytes = static_cast<std::uint8_t*>(lease.ClearIfFresh());
    EXPECT_EQ(std::count(bytes, bytes + kQmgLzChunkBytes, 0), std::ptrdiff_t(kQmgLzChunkBytes));
    bytes[0] = 7;
    EXPECT_EQ(static_cast<std::uint8_t*>(lease.ClearIfFresh())[0], 7);
    lease = CQmgLzTableLease();
    CQmgLzTableLease again = CQmgLzTableLease::TryAcquire(QmgLzBlock::ChunkLists);
    ASSERT_EQ(again.Get(), bytes);
    EXPECT_EQ(static_cast<std::uint8_t*>(again.ClearIfFresh())[0], 7);
}

// The chunk lists of a search on threads are kept for the next one: a second search makes none,
// and a limit too low for any lookahead leaves the search on its own thread, with the same bytes.
TEST(QmgLzTablesTest, SearchesOnThreadsReuseTheirChunkListsWithinTheLimit)
{
    const std::vector<std::uint8_t> input = NoiseInput(600000, 7);
    std::vector<std::uint8_t> expected;
    ASSERT_TRUE(QmgLzStage(input.data(), input.size(), &expected));
    for (const int limit : {1, 2, 3, 6, 17}) {
        const TableLimit chunks(limit, QmgLzBlock::ChunkLists);
        std::vector<int> alive;
        for (int round = 0; round < 2; ++round) {
            std::vector<std::uint8_t> got;
            ASSERT_TRUE(QmgLzStage(input.data(), input.size(), &got, 5));
            EXPECT_EQ(got, expected) << "limit " << limit << ", round " << round;
            alive.push_back(QmgLzTablesAlive(QmgLzBlock::ChunkLists));
        }
        EXPECT_LE(alive[0], limit);
        EXPECT_GE(alive[0], std::min(limit, 3)) << "limit " << limit; // kept, even those a search could not use
        EXPECT_EQ(alive[1], alive[0]) << "limit " << limit;
    }
}

} // namespace
