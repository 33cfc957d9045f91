#include "Platform/FlashMovieInflate.h"

#include <zlib.h>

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
