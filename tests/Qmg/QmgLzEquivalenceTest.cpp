// The LZ stage's search may get faster but never choose differently: seeded inputs of many
// lengths and shapes, and whole encodes of small odd images of every pixel type, pinned by the
// hashes of the bytes the plain search wrote. Each stream is also read back by the tests'
// decoder, so a hash that moves with a stream that still decodes points at the search.

#include "Qmg/QmgLzCoarseBounds.h"
#include "Qmg/QmgLzStage.h"
#include "QmgBoundForms.h"
#include "QmgDecoder/QmgTestLzStage.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) { }
    std::uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    std::uint32_t Below(std::uint32_t n) { return Next() % n; }

private:
    std::uint32_t m_state;
};

struct Hash {
    std::uint64_t value = 0xCBF29CE484222325ull;
    void Add(const Bytes& bytes)
    {
        for (std::uint8_t b : bytes)
            value = (value ^ b) * 0x100000001B3ull;
        value = (value ^ bytes.size()) * 0x100000001B3ull;
    }
};

// Input shapes that lead the search down different roads: full rings, near misses that a
// listed correction fixes, distances beyond the window, ties between equal candidates.
enum class Shape { Alphabet, NearRepeats, Words, Periodic };

Bytes MakeInput(Shape shape, std::size_t length, Random& random)
{
    Bytes out(length);
    switch (shape) {
    case Shape::Alphabet: { // few symbol values: every ring full, many equal candidates
        const std::uint32_t values = 2 + random.Below(12);
        for (std::size_t i = 0; i + 1 < length; i += 2) {
            const std::uint32_t v = random.Below(values) * 0x0101u;
            out[i] = std::uint8_t(v), out[i + 1] = std::uint8_t(v >> 8);
        }
        break;
    }
    case Shape::NearRepeats: { // earlier stretches copied with small XOR changes
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t back = 1 + random.Below(i < 600 ? 4 : 600);
            std::uint8_t b = i >= back && random.Below(8) != 0 ? out[i - back] : std::uint8_t(random.Next());
            if (random.Below(6) == 0)
                b ^= std::uint8_t(1u << random.Below(8));
            out[i] = b;
        }
        break;
    }
    case Shape::Words: { // a run-stage-like stream of 32-bit words from a small palette
        std::uint32_t palette[24];
        for (std::uint32_t& w : palette)
            w = random.Next() & 0x0F3F0F3Fu;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint32_t w = palette[(i / 4 / (1 + random.Below(3))) % 24];
            out[i] = std::uint8_t(w >> (8 * (i % 4)));
        }
        break;
    }
    case Shape::Periodic: { // a long period with noise: distances past the window's reach
        const std::size_t period = 40000 + random.Below(60000);
        for (std::size_t i = 0; i < length; ++i)
            out[i] = i >= period && random.Below(16) != 0 ? out[i - period] : std::uint8_t(random.Below(5));
        break;
    }
    }
    return out;
}

struct StageCase {
    const char* name;
    Shape shape;
    std::size_t minLength;
    std::size_t maxLength;
    int count;
    std::uint64_t hash;
};

// clang-format off
const StageCase kStageCases[] = {
    {"alphabet, short",      Shape::Alphabet,    48,     700,    120, 0x538E6534DFB43F43ull},
    {"alphabet, long",       Shape::Alphabet,    20000,  90000,  6,   0x4B4F92A388898083ull},
    {"near repeats, short",  Shape::NearRepeats, 48,     900,    120, 0x043E60134A6469B4ull},
    {"near repeats, long",   Shape::NearRepeats, 30000,  140000, 4,   0xB884D5372514CA13ull},
    {"words",                Shape::Words,       48,     5000,   60,  0x0CD6AC3E743593FAull},
    {"periodic, past reach", Shape::Periodic,    150000, 260000, 2,   0x05013D6B3BFDD923ull},
};
// clang-format on

// The stage's output for every input of a case, hashed in order; `code` runs the stage.
std::uint64_t StageHash(const StageCase& c, const std::function<bool(const Bytes&, Bytes*)>& code)
{
    Random random(std::uint32_t(c.minLength * 31 + c.count));
    Hash hash;
    for (int i = 0; i < c.count; ++i) {
        // Run-stage streams are whole words; the length's low bits still vary the tail.
        const std::size_t length = (c.minLength + random.Below(std::uint32_t(c.maxLength - c.minLength + 1))) & ~3u;
        const Bytes input = MakeInput(c.shape, length, random);
        Bytes out;
        EXPECT_TRUE(code(input, &out));
        const auto decoded = QmgTest::DecodeLzStage(out);
        EXPECT_TRUE(decoded && *decoded == input) << "input " << i << " of " << input.size()
                                                  << " bytes does not read back: " << (decoded ? "" : decoded.Error());
        hash.Add(out);
    }
    return hash.value;
}

std::string Hex(std::uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

TEST(QmgLzEquivalenceTest, StageWritesThePinnedBytes)
{
    for (const StageCase& c : kStageCases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t got =
            StageHash(c, [](const Bytes& input, Bytes* out) { return QmgLzStage(input.data(), input.size(), out); });
        EXPECT_EQ(got, c.hash) << "now " << Hex(got);
    }
}

// Every form of the coarse bounds the processor has (the narrow one always) writes the pinned
// bytes: the forms differ only in how many candidates one register weighs.
TEST(QmgLzEquivalenceTest, EveryFormOfTheBoundsWritesThePinnedBytes)
{
    for (const QmgLzBoundForm form : RunnableBoundForms()) {
        QmgSetLzCoarseBoundForm(form);
        ASSERT_EQ(QmgLzCoarseBoundForm(), form);
        for (const StageCase& c : kStageCases) {
            SCOPED_TRACE(std::string(c.name) + ", form " + std::to_string(int(form)));
            const std::uint64_t got = StageHash(
                c, [](const Bytes& input, Bytes* out) { return QmgLzStage(input.data(), input.size(), out); });
            EXPECT_EQ(got, c.hash) << "now " << Hex(got);
        }
    }
    QmgSetLzCoarseBoundForm(QmgLzWidestBoundForm());
}

// The search run ahead on other threads gives the same bytes, chunk seams and all: long inputs,
// and inputs of a few chunks, fewer than the threads asked for; the shorter inputs stay on the
// calling thread.
TEST(QmgLzEquivalenceTest, SearchOnThreadsWritesTheBytesOfTheSearchOnOne)
{
    struct Run {
        std::size_t length;
        std::vector<int> threads;
    };
    const Run runs[] = {{600000, {2, 4}}, {70000, {3, 8}}, {160000, {16}}};
    Random random(99);
    for (const Run& run : runs) {
        for (const Shape shape : {Shape::NearRepeats, Shape::Alphabet, Shape::Periodic}) {
            const Bytes input = MakeInput(shape, run.length + 4 * random.Below(5000), random);
            Bytes one;
            ASSERT_TRUE(QmgLzStage(input.data(), input.size(), &one));
            for (const int threads : run.threads) {
                Bytes many;
                ASSERT_TRUE(QmgLzStage(input.data(), input.size(), &many, threads));
                EXPECT_EQ(many, one) << "length " << input.size() << ", shape " << int(shape) << ", threads "
                                     << threads;
            }
        }
    }
}

TEST(QmgLzEquivalenceTest, SearchOnThreadsWritesThePinnedBytes)
{
    for (const int threads : {2, 5}) {
        for (const StageCase& c : kStageCases) {
            SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
            const std::uint64_t got = StageHash(c, [threads](const Bytes& input, Bytes* out) {
                return QmgLzStage(input.data(), input.size(), out, threads);
            });
            EXPECT_EQ(got, c.hash) << "now " << Hex(got);
        }
    }
}

TEST(QmgLzEquivalenceTest, EncodeOnThreadsEqualsTheEncodeOnOne)
{
    const Bytes png = MakePng(PhotoImage(512, 320, 5), PngKind::Rgba); // large enough for threads
    const Bytes one = EncodeStill(png, Lossless(7));
    ASSERT_FALSE(one.empty());
    std::int32_t size = 0;
    unsigned char* qmg = QmgEncodeImageOnThreads(png.data(), std::int32_t(png.size()), &size, Lossless(7), 4);
    ASSERT_NE(qmg, nullptr);
    EXPECT_EQ(Bytes(qmg, qmg + size), one);
    std::free(qmg);
}

// Small and odd images of every pixel type, lossless and lossy (the automatic level included),
// from seeded sizes and contents.
TEST(QmgLzEquivalenceTest, EncodesOfOddImagesWriteThePinnedBytes)
{
    struct ImageCase {
        const char* name;
        bool lossy;
        std::uint64_t hash;
    };
    // clang-format off
    const ImageCase cases[] = {
        {"lossless", false, 0x7D75A7A3F59A324Cull},
        {"lossy",    true,  0x85DD283EBD6B7D09ull},
    };
    // clang-format on
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(c.lossy ? 77 : 78);
        Hash hash;
        for (int i = 0; i < 48; ++i) {
            const int width = 1 + int(random.Below(97)), height = 1 + int(random.Below(61));
            const int pixelType = int(random.Below(8));
            const TestImage image = random.Below(3) == 0 ? NoiseImage(width, height, random.Next())
                                                         : PhotoImage(width, height, random.Next());
            QmgEncodeOptions options = c.lossy ? Lossy(pixelType, int(random.Below(26))) : Lossless(pixelType);
            options.autoLevel = c.lossy && random.Below(2) == 0;
            const Bytes qmg = EncodeStill(MakePng(image, i % 2 ? PngKind::Rgba : PngKind::Rgb), options);
            EXPECT_FALSE(qmg.empty()) << "image " << i;
            hash.Add(qmg);
        }
        EXPECT_EQ(hash.value, c.hash) << "now " << Hex(hash.value);
    }
}

} // namespace
