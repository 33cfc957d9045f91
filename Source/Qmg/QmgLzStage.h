#pragma once
// The LZ stage of the run/LZ coder: 16-bit symbols copied in pairs from an earlier distance,
// each copied symbol corrected by an XOR with a code from a fixed book. Groups of 8 symbols
// are written as a repeat, as raw symbols or as coded pairs; a lookahead over the last 8 pairs
// may revise their distances before they are written.
//
// Control stream bits (most significant bit of each byte first) after the preset
// 0xAD and 0 1 1 0 1 0 1, per group of pairs 4, 5, ...:
//   0 1   repeat: every symbol equals the one at the last written distance
//   0 0   raw: the 8 symbols are in the value stream
//   1     coded: a flags byte in the byte stream (1 per zero-corrected symbol, first symbol in
//         the most significant bit), then per pair its distance (1: the previous pair's; 0 1 and
//         a byte; 0 0 and a value) and per symbol not zero-corrected 0 and an XOR code byte, or
//         1 and the symbol itself in the value stream.

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::size_t kQmgLzMinimumInput = 48;

// Codes `length` (at least 48) bytes into *out. False (with the last error set) when the
// position table cannot be allocated. threads: the search of a large input may run ahead of the
// decisions on up to that many threads (the caller's included); the bytes are the same.
bool QmgLzStage(const std::uint8_t* input, std::size_t length, std::vector<std::uint8_t>* out, int threads = 1);
