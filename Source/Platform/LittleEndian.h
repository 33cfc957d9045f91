#pragma once

// Little-endian numbers in byte strings, for the readers of binary formats. The caller checks
// that the bytes are there.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::uint16_t ReadU16LE(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

inline std::uint32_t ReadU32LE(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(ReadU16LE(bytes, at)) | static_cast<std::uint32_t>(ReadU16LE(bytes, at + 2))
                                                                  << 16;
}

inline std::uint64_t ReadU64LE(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint64_t>(ReadU32LE(bytes, at)) | static_cast<std::uint64_t>(ReadU32LE(bytes, at + 4))
                                                                  << 32;
}
