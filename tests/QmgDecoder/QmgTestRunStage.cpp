/*
 * Rebuilds a plane from 32-bit words, each stored once as a literal or taken from a palette and
 * repeated. The index stream leads: 0 calls for the next literal, n for palette word n - 1 with a
 * repeat count from the run stream. The head's lengths must match the input exactly before the
 * streams are cut, and the streams must be used up at the end. With lz set, the LZ stage first
 * produces the stream that is decoded here.
 */
#include "QmgTestRunStage.h"

#include "QmgTestLzStage.h"
#include "QmgTestReaders.h"

namespace QmgTest {
namespace {

constexpr std::uint64_t kMaxPalette = 508;

// A 255-escaped number: bytes of 255 add up until the first byte below 255, which adds itself.
std::uint64_t ReadEscaped(CByteReader& reader)
{
    // 255, 255, 3 gives 513 and 255, 0 gives 255. A stream that ends midway also stops the loop,
    // since the reader then returns 0; callers test Overrun.
    std::uint64_t value = 0;
    for (;;) {
        const std::uint8_t byte = reader.U8();
        value += byte;
        if (byte < 255)
            return value;
    }
}

void PutWord(std::vector<std::uint8_t>& plane, std::uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        plane.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

} // namespace

Result<std::vector<std::uint8_t>> DecodeRunStage(std::span<const std::uint8_t> stream, std::size_t byteCount)
{
    if (stream.size() < 16)
        return Failure {"run stage: shorter than its 16-byte head"};
    CByteReader head(stream.first(16));
    const std::uint64_t paletteCount = head.U32();
    const std::uint64_t indexLength = head.U32();
    const std::uint64_t runLength = head.U32();
    const std::uint64_t literalCount = head.U32();
    if (paletteCount > kMaxPalette)
        return Failure {"run stage: palette of " + std::to_string(paletteCount) + " words"};
    // 64-bit sums of 32-bit fields cannot wrap, and equality puts every subspan below inside the
    // stream.
    const std::uint64_t total = 16 + 4 * paletteCount + indexLength + runLength + 4 * literalCount;
    if (total != stream.size())
        return Failure {"run stage: its lengths add up to " + std::to_string(total) + " bytes, the stream has " +
                        std::to_string(stream.size())};
    const std::uint64_t words = byteCount / 4;
    // Every word takes an index byte or is one of at most 255 repetitions per run-stream byte.
    if (words > indexLength + 255 * runLength)
        return Failure {"run stage: streams too short for " + std::to_string(words) + " words"};

    CByteReader palette(stream.subspan(16, 4 * paletteCount));
    std::vector<std::uint32_t> paletteWords(paletteCount);
    for (std::uint32_t& word : paletteWords)
        word = palette.U32();
    const std::size_t indexStart = 16 + 4 * paletteCount;
    CByteReader index(stream.subspan(indexStart, indexLength));
    CByteReader runs(stream.subspan(indexStart + indexLength, runLength));
    CByteReader literals(stream.subspan(indexStart + indexLength + runLength));

    std::vector<std::uint8_t> plane;
    plane.reserve(byteCount);
    for (std::uint64_t done = 0; done < words;) {
        const std::string where = " at word " + std::to_string(done);
        const std::uint64_t entry = ReadEscaped(index);
        // Comes before the value is used: the zero of an ended stream would pass for a literal.
        if (index.Overrun())
            return Failure {"run stage: index stream ends early" + where};
        if (entry == 0) {
            PutWord(plane, literals.U32());
            if (literals.Overrun())
                return Failure {"run stage: literals end early" + where};
            ++done;
            continue;
        }
        if (entry > paletteCount)
            return Failure {"run stage: index " + std::to_string(entry) + where + " names no palette word"};
        const std::uint64_t repeats = ReadEscaped(runs);
        if (runs.Overrun())
            return Failure {"run stage: run stream ends early" + where};
        // repeats counts the copies after the first, so with three words left it may be 2 at most.
        if (repeats >= words - done)
            return Failure {"run stage: run of " + std::to_string(repeats) + where + " passes the plane's end"};
        for (std::uint64_t i = 0; i <= repeats; ++i)
            PutWord(plane, paletteWords[entry - 1]);
        done += repeats + 1;
    }
    // A plane of 10 bytes is two words and two bytes; those odd bytes close the index stream, so
    // they are read before its fill is tested.
    for (std::size_t i = 0; i < byteCount % 4; ++i)
        plane.push_back(index.U8());
    for (const std::string& fault : {FillFault(index, "index stream"), FillFault(runs, "run stream")})
        if (!fault.empty())
            return Failure {"run stage: " + fault};
    // Literals are whole words and have no fill, so anything left over is a fault.
    if (literals.Used() != literals.Size())
        return Failure {"run stage: " + std::to_string((literals.Size() - literals.Used()) / 4) +
                        " literals left unused"};
    return plane;
}

Result<std::vector<std::uint8_t>> DecodeRunPlane(std::span<const std::uint8_t> part, std::size_t byteCount, bool lz)
{
    if (!lz)
        return DecodeRunStage(part, byteCount);
    auto stream = DecodeLzStage(part);
    if (!stream)
        return Failure {"LZ stage: " + stream.Error()};
    return DecodeRunStage(*stream, byteCount);
}

} // namespace QmgTest
