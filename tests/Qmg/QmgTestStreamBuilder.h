#pragma once

// Lays out QMG streams for the decoder's tests from hand-written content: bit strings of '0' and
// '1', word lists and headers. Only the layout is done here (offsets, lengths, fill); what the
// streams say is written out in each test.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace QmgTest::Build {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

void Put16(Bytes& out, unsigned value);
void Put32(Bytes& out, std::uint32_t value);
void Append(Bytes& out, const Bytes& more);
Bytes Concat(std::initializer_list<Bytes> parts);
// The little-endian 16-bit words of a byte plane.
Words WordsOf16(const Bytes& plane);

// value as a string of width binary digits, most significant first.
std::string Bin(unsigned value, int width);
std::string Repeat(std::string_view bits, int count);

// A bit stream written most significant bit first from '0' and '1' (spaces ignored), flushed
// with zero bits and filled with zero bytes to a 4-byte unit.
Bytes BitStream(std::string_view bits);
// 16-bit words, a zero word added to an odd count.
Bytes WordList(Words words);

// A 12-byte still header, 16 bytes for pixel types with alpha (field in bytes 12-15).
Bytes StillHeader(int pixelType, unsigned flagsA, unsigned flagsB, int width, int height, int extraColumns = 0,
                  std::uint32_t field = 0);
// A 24-byte frame header with duration 100 and repeat 1; flagsA without the frame bit.
Bytes FrameHeader(int pixelType, unsigned flagsA, int width, int height, std::uint32_t colourEnd, int count,
                  int number);

// The block coder's part after headerLength bytes of header: the two offsets counted from the
// buffer start, main stream, class stream, word list.
Bytes BlockPart(std::size_t headerLength, std::string_view mainBits, std::string_view classBits, Words words);
// The frame coder's colour part after the 24-byte frame header.
Bytes FrameColourPart(std::string_view bits, Words escapes);
// The frame coder's alpha part.
Bytes FrameAlphaPart(std::string_view bits, Words escapes);
// A run-stage stream; the index and run streams are filled to 4-byte units.
Bytes RunStage(const std::vector<std::uint32_t>& palette, Bytes index, Bytes runs,
               const std::vector<std::uint32_t>& literals);
// An LZ stream of raw groups only over a stream whose length is a multiple of 4 from 48.
Bytes LzAllRaw(const Bytes& stream);

} // namespace QmgTest::Build
