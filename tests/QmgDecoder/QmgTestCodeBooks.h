#pragma once

// The residual code books of the block and frame coders and the XOR book of the LZ stage.

#include <cstdint>

namespace QmgTest {

enum class Book { ExactColour, QuantisedColour, Alpha };

// Length class 7 means an escaped value; classes 0 to 6 carry a suffix of class + 1 bits.
constexpr int kEscapeClass = 7;

// The value a residual code rebuilds: prediction plus the book entry that the length class (0 to
// 6) and its suffix (below 2^(class + 1)) name, modulo 65536.
std::uint16_t ApplyResidual(std::uint16_t prediction, Book book, int lengthClass, std::uint32_t suffix);

// The XOR value of an LZ correction code.
std::uint16_t XorBookValue(std::uint8_t code);

} // namespace QmgTest
