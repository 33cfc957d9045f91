#pragma once

// Reads one tag of a movie: bytes little-endian, bit fields most significant bit first, as the
// format packs its rectangles, matrices, colour transforms and shape records. A read past the end
// fails for good: every later read gives zero and Ok() stays false, so a parser reads a whole
// record and checks once.

#include "Platform/FlashMovieContent.h"

#include <cstdint>
#include <span>
#include <string>

class CFlashStream {
public:
    explicit CFlashStream(std::span<const unsigned char> bytes) : m_bytes(bytes) { }

    bool Ok() const { return m_bOk; }
    void Fail() { m_bOk = false; }
    // Whole bytes left after the bits read so far.
    std::size_t Remaining() const { return m_bOk ? m_bytes.size() - Position() : 0; }
    std::size_t Position() const { return (m_nBit + 7) / 8; }

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    // The next count bytes (aligned first); empty and failed when fewer are left.
    std::span<const unsigned char> Bytes(std::size_t count);
    std::span<const unsigned char> Rest() { return Bytes(Remaining()); }
    // A string ended by a zero byte.
    std::string String();

    std::uint32_t Bits(int count);
    std::int32_t SignedBits(int count);
    // 16.16 fixed point in count bits.
    double FixedBits(int count) { return SignedBits(count) / 65536.0; }
    // Moves to the next whole byte, as every record after a bit field starts there.
    void Align() { m_nBit = Position() * 8; }

    // The format's compound records.
    QRectF Rect();
    QTransform Matrix();
    FlashColourTransform ColourTransform(bool withAlpha);
    QColor Rgb();
    QColor Rgba();

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_nBit = 0;
    bool m_bOk = true;
};
