#pragma once

// Small Flash movies made by the tests: the head, the stage rectangle, frame rate and count, and
// the tags given, uncompressed or deflated.

#include <zlib.h>

#include <cstdint>
#include <string>

namespace flash_test {

inline void PutU16(std::string& out, unsigned value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

inline void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// A tag with its long header, so any body length fits.
inline std::string Tag(int code, const std::string& body)
{
    std::string out;
    PutU16(out, unsigned(code << 6) | 0x3F);
    PutU32(out, std::uint32_t(body.size()));
    return out + body;
}

// A bitmap tag's body: the character id, then the picture's bytes.
inline std::string BitmapBody(unsigned id, const std::string& picture)
{
    std::string out;
    PutU16(out, id);
    return out + picture;
}

// The stage rectangle (0, width, 0, height) in twips with 16-bit fields: 5 + 4 x 16 = 69 bits.
inline std::string StageRect(int width, int height)
{
    const std::uint32_t fields[4] = {0, std::uint32_t(width * 20), 0, std::uint32_t(height * 20)};
    std::string out;
    std::uint64_t bits = 16; // the field width, in 5 bits
    int used = 5;
    std::uint64_t buffer = bits;
    auto flush = [&] {
        while (used >= 8) {
            out += char((buffer >> (used - 8)) & 0xFF);
            used -= 8;
        }
    };
    for (std::uint32_t field : fields) {
        buffer = (buffer << 16) | field;
        used += 16;
        flush();
    }
    if (used > 0)
        out += char((buffer << (8 - used)) & 0xFF);
    return out;
}

inline std::string Movie(const char* signature, int width, int height, unsigned rate88, unsigned frames,
                         const std::string& tags = {})
{
    std::string body = StageRect(width, height);
    PutU16(body, rate88);
    PutU16(body, frames);
    body += tags;
    body += std::string(2, '\0'); // the end tag
    std::string movie(signature, 3);
    movie += char(8);
    PutU32(movie, std::uint32_t(8 + body.size()));
    if (std::string(signature, 3) == "CWS") {
        uLongf size = compressBound(uLong(body.size()));
        std::string packed(size, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                 uLong(body.size()));
        packed.resize(size);
        return movie + packed;
    }
    return movie + body;
}

} // namespace flash_test
