#include "Platform/FlashMovieInflate.h"

#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <limits>

std::optional<std::vector<unsigned char>> InflateFlashData(std::span<const unsigned char> compressed, std::size_t limit)
{
    if (compressed.size() > std::numeric_limits<uInt>::max() || limit > std::numeric_limits<uInt>::max())
        return std::nullopt;
    std::vector<unsigned char> out(limit);
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = const_cast<unsigned char*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_NEED_DICT || result == Z_STREAM_ERROR)
        return std::nullopt;
    out.resize(produced);
    return out;
}

std::optional<std::vector<unsigned char>> DecodeFlashLzma(std::span<const unsigned char> propertiesAndData,
                                                          std::size_t limit)
{
    constexpr std::size_t kPropertyBytes = 5;
    constexpr std::uint64_t kMemoryLimit = 256u << 20; // the decoder's dictionary; the format allows 4 GiB
    if (propertiesAndData.size() < kPropertyBytes)
        return std::nullopt;
    // The stand-alone LZMA header is the properties and the 64-bit decoded size, which the movie
    // keeps in its own head instead.
    std::vector<unsigned char> header(propertiesAndData.begin(), propertiesAndData.begin() + kPropertyBytes);
    for (int shift = 0; shift < 64; shift += 8)
        header.push_back(static_cast<unsigned char>((std::uint64_t(limit) >> shift) & 0xFF));
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, kMemoryLimit) != LZMA_OK)
        return std::nullopt;
    std::vector<unsigned char> out(limit);
    stream.next_out = out.data();
    stream.avail_out = out.size();
    lzma_ret result = LZMA_OK;
    for (std::span<const unsigned char> part :
         {std::span<const unsigned char>(header), propertiesAndData.subspan(kPropertyBytes)}) {
        stream.next_in = part.data();
        stream.avail_in = part.size();
        while (result == LZMA_OK && stream.avail_in > 0 && stream.avail_out > 0)
            result = lzma_code(&stream, LZMA_RUN);
    }
    const std::size_t produced = stream.total_out;
    lzma_end(&stream);
    if (result != LZMA_OK && result != LZMA_STREAM_END)
        return std::nullopt;
    out.resize(produced);
    return out;
}
