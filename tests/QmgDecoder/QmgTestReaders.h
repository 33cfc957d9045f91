#pragma once

// Bounded readers for the decoder's stages. Numbers are little-endian; bit fields are read most
// significant bit first. A read past the end yields zeros and sets a sticky flag: every stage
// loops over a pixel count checked beforehand, so it can finish its loop and report the
// truncation once, and nothing ever reads outside the span.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace QmgTest {

inline std::size_t RoundUp4(std::size_t n)
{
    return (n + 3) & ~std::size_t {3};
}

class CByteReader {
public:
    CByteReader() = default;
    explicit CByteReader(std::span<const std::uint8_t> data) : m_data(data) { }

    std::uint8_t U8()
    {
        if (m_pos >= m_data.size()) {
            m_bOverrun = true;
            return 0;
        }
        return m_data[m_pos++];
    }
    std::uint16_t U16()
    {
        const std::uint16_t low = U8();
        return static_cast<std::uint16_t>(low | U8() << 8);
    }
    std::uint32_t U32()
    {
        const std::uint32_t low = U16();
        return low | static_cast<std::uint32_t>(U16()) << 16;
    }

    std::size_t Used() const { return m_pos; }
    std::size_t Size() const { return m_data.size(); }
    bool Overrun() const { return m_bOverrun; }
    bool RestIsZero() const
    {
        for (std::size_t i = m_pos; i < m_data.size(); ++i)
            if (m_data[i] != 0)
                return false;
        return true;
    }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
    bool m_bOverrun = false;
};

class CBitReader {
public:
    CBitReader() = default;
    explicit CBitReader(std::span<const std::uint8_t> data) : m_data(data) { }

    // count is 1 to 16; the first bit read becomes the result's highest bit.
    std::uint32_t Bits(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const std::size_t byte = m_bitPos / 8;
            if (byte >= m_data.size()) {
                m_bOverrun = true;
                return 0;
            }
            value = value << 1 | ((m_data[byte] >> (7 - m_bitPos % 8)) & 1u);
            ++m_bitPos;
        }
        return value;
    }
    bool Bit() { return Bits(1) != 0; }

    std::size_t Used() const { return (m_bitPos + 7) / 8; }
    std::size_t Size() const { return m_data.size(); }
    bool Overrun() const { return m_bOverrun; }
    // The unread bits of the current byte and all later bytes are zero.
    bool RestIsZero() const
    {
        const std::size_t byte = m_bitPos / 8;
        if (byte < m_data.size() && m_bitPos % 8 != 0 && (m_data[byte] & (0xFFu >> (m_bitPos % 8))) != 0)
            return false;
        for (std::size_t i = Used(); i < m_data.size(); ++i)
            if (m_data[i] != 0)
                return false;
        return true;
    }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_bitPos = 0;
    bool m_bOverrun = false;
};

// Empty when a fully decoded stream was followed by zero fill up to its next 4-byte unit and
// nothing more; else the fault, naming the stream.
template <typename Reader>
std::string FillFault(const Reader& reader, const char* name)
{
    if (reader.Overrun())
        return std::string(name) + " ends early";
    if (RoundUp4(reader.Used()) != reader.Size())
        return std::string(name) + " holds " + std::to_string(reader.Size()) + " bytes where " +
               std::to_string(reader.Used()) + " are used";
    if (!reader.RestIsZero())
        return std::string(name) + " has non-zero fill";
    return {};
}

} // namespace QmgTest
