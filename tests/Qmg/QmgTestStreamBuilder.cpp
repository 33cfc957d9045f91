/*
 * Turns bit strings, words and numbers into stream bytes, numbers low byte first and bit strings
 * high bit first. BitStream and WordList give sizes that are multiples of four, and the part
 * builders lay such blocks end to end. Offsets and lengths stand ahead of the data they describe,
 * so a part's streams are built and measured before its first number is written. Functions with an
 * out parameter extend that buffer, the others return a new value.
 */
#include "QmgTestStreamBuilder.h"

#include <utility>

namespace QmgTest::Build {

// The casts keep only the low 16 bits: 0x1234 gives the bytes 34 12, and anything higher is
// dropped without notice.
void Put16(Bytes& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void Append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

namespace {

void FillTo4(Bytes& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

} // namespace

// A value too large for width loses its high bits: Bin(5, 4) is 0101, but Bin(5, 2) is 01.
std::string Bin(unsigned value, int width)
{
    std::string bits;
    for (int i = width - 1; i >= 0; --i)
        bits += (value >> i & 1) != 0 ? '1' : '0';
    return bits;
}

std::string Repeat(std::string_view bits, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += bits;
    return out;
}

Bytes BitStream(std::string_view bits)
{
    Bytes out;
    int used = 0;
    for (const char c : bits) {
        if (c == ' ')
            continue;
        // used counts bits and not spaces, so a new byte starts at every eighth bit. The bits 101
        // make the byte A0, which the fill extends to A0 00 00 00.
        if (used % 8 == 0)
            out.push_back(0);
        if (c == '1')
            out.back() |= static_cast<std::uint8_t>(0x80 >> used % 8);
        ++used;
    }
    FillTo4(out);
    return out;
}

Bytes WordList(Words words)
{
    if (words.size() % 2 != 0)
        words.push_back(0);
    Bytes out;
    for (const std::uint16_t word : words)
        Put16(out, word);
    return out;
}

Bytes StillHeader(int pixelType, unsigned flagsA, unsigned flagsB, int width, int height, int extraColumns,
                  std::uint32_t field)
{
    Bytes out = {'Q',
                 'M',
                 11,
                 static_cast<std::uint8_t>(pixelType),
                 static_cast<std::uint8_t>(flagsA),
                 static_cast<std::uint8_t>(flagsB)};
    Put16(out, width);
    Put16(out, height);
    out.push_back(static_cast<std::uint8_t>(extraColumns));
    out.push_back(0);
    if (pixelType >= 3)
        Put32(out, field);
    return out;
}

Bytes FrameHeader(int pixelType, unsigned flagsA, int width, int height, std::uint32_t colourEnd, int count, int number)
{
    Bytes out = {'Q', 'M', 11, static_cast<std::uint8_t>(pixelType), static_cast<std::uint8_t>(0x80 | flagsA), 0};
    Put16(out, width);
    Put16(out, height);
    out.push_back(0);
    out.push_back(0);
    Put32(out, colourEnd);
    Put16(out, count);
    Put16(out, number);
    Put16(out, 100);  // duration
    out.push_back(1); // repeat
    out.push_back(0);
    return out;
}

Bytes BlockPart(std::size_t headerLength, std::string_view mainBits, std::string_view classBits, Words words)
{
    const Bytes main = BitStream(mainBits);
    const Bytes classes = BitStream(classBits);
    Bytes out;
    // Both offsets include the header that the caller puts in front: a 12-byte header and 4 bytes
    // in each bit stream give 24 and 28.
    Put32(out, static_cast<std::uint32_t>(headerLength + 8 + main.size()));
    Put32(out, static_cast<std::uint32_t>(headerLength + 8 + main.size() + classes.size()));
    Append(out, main);
    Append(out, classes);
    Append(out, WordList(std::move(words)));
    return out;
}

Bytes FrameColourPart(std::string_view bits, Words escapes)
{
    const Bytes stream = BitStream(bits);
    Bytes out;
    // 32 is the 24-byte frame header plus these two words, so an 8-byte stream puts the escapes at
    // 40.
    Put32(out, static_cast<std::uint32_t>(32 + stream.size()));
    Put32(out, 0);
    Append(out, stream);
    Append(out, WordList(std::move(escapes)));
    return out;
}

Bytes FrameAlphaPart(std::string_view bits, Words escapes)
{
    const Bytes stream = BitStream(bits);
    const Bytes list = WordList(std::move(escapes));
    Bytes out;
    // The part's end is written before the start of its list, both counted from the part itself: 4
    // bytes of stream and 4 of list give 16 and 12.
    Put32(out, static_cast<std::uint32_t>(8 + stream.size() + list.size()));
    Put32(out, static_cast<std::uint32_t>(8 + stream.size()));
    Append(out, stream);
    Append(out, list);
    return out;
}

Bytes RunStage(const std::vector<std::uint32_t>& palette, Bytes index, Bytes runs,
               const std::vector<std::uint32_t>& literals)
{
    // Filled before being measured, so the byte lengths below include the fill; palette and
    // literals are counted in 32-bit words.
    FillTo4(index);
    FillTo4(runs);
    Bytes out;
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, static_cast<std::uint32_t>(index.size()));
    Put32(out, static_cast<std::uint32_t>(runs.size()));
    Put32(out, static_cast<std::uint32_t>(literals.size()));
    for (const std::uint32_t word : palette)
        Put32(out, word);
    Append(out, index);
    Append(out, runs);
    for (const std::uint32_t word : literals)
        Put32(out, word);
    return out;
}

Bytes LzAllRaw(const Bytes& stream)
{
    // Counts 16-bit symbols in whole 16-byte groups; what is left over becomes the tail. 52 bytes
    // give 24 symbols, a 4-byte tail and two 00 pairs of control bits, one for each group after
    // the first. The stream must hold at least 16 bytes, because symbols - 8 is unsigned and would
    // wrap.
    const std::size_t symbols = (stream.size() & ~std::size_t {15}) / 2;
    Bytes control = BitStream("10101101 0110101" + Repeat("00", static_cast<int>((symbols - 8) / 8)));
    Bytes tail(stream.begin() + static_cast<std::ptrdiff_t>(symbols * 2), stream.end());
    FillTo4(tail);
    Bytes values(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(symbols * 2));
    FillTo4(values);
    Bytes out;
    Put32(out, static_cast<std::uint32_t>(stream.size()));
    Put32(out, static_cast<std::uint32_t>(control.size()));
    Put32(out, static_cast<std::uint32_t>(tail.size()));
    Append(out, control);
    Append(out, tail);
    Append(out, values);
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        Append(out, part);
    return out;
}

Words WordsOf16(const Bytes& plane)
{
    Words words;
    // Testing i + 1 keeps the pair inside the plane; an odd last byte is left out.
    for (std::size_t i = 0; i + 1 < plane.size(); i += 2)
        words.push_back(static_cast<std::uint16_t>(plane[i] | plane[i + 1] << 8));
    return words;
}

} // namespace QmgTest::Build
