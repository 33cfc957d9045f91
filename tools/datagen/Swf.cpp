#include "Swf.h"

#include <cstdint>

namespace {

constexpr int kSwfVersion = 6;
constexpr int kTwipsPerPixel = 20;
constexpr int kTagEnd = 0;
constexpr int kTagShowFrame = 1;
constexpr int kTagSetBackgroundColor = 9;

void PutU16(std::string& out, unsigned value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += char((value >> shift) & 0xFF);
}

// A tag with a short header: code in the upper ten bits, length (below 63) in the lower six.
void PutTag(std::string& out, int code, const std::string& body)
{
    PutU16(out, unsigned(code << 6) | unsigned(body.size()));
    out += body;
}

// The stage rectangle: a 5-bit field count, then Xmin, Xmax, Ymin, Ymax, most significant bit
// first, padded to a whole byte.
std::string Rect(int width, int height)
{
    const std::int32_t values[4] = {0, width * kTwipsPerPixel, 0, height * kTwipsPerPixel};
    int bits = 1;
    for (std::int32_t value : values) {
        while ((value >> (bits - 1)) != 0)
            ++bits;
    }
    std::string out;
    std::uint32_t buffer = 0;
    int used = 0;
    auto put = [&](std::uint32_t value, int count) {
        for (int b = count - 1; b >= 0; --b) {
            buffer = (buffer << 1) | ((value >> b) & 1u);
            if (++used == 8) {
                out += char(buffer);
                buffer = 0;
                used = 0;
            }
        }
    };
    put(std::uint32_t(bits), 5);
    for (std::int32_t value : values)
        put(std::uint32_t(value), bits);
    if (used > 0)
        out += char(buffer << (8 - used));
    return out;
}

} // namespace

std::string SwfMovie(int width, int height, int framesPerSecond, int frames, const QColor& background)
{
    std::string body = Rect(width, height);
    PutU16(body, unsigned(framesPerSecond) << 8); // 8.8 fixed point
    PutU16(body, unsigned(frames));
    PutTag(body, kTagSetBackgroundColor,
           std::string {char(background.red()), char(background.green()), char(background.blue())});
    for (int frame = 0; frame < frames; ++frame)
        PutTag(body, kTagShowFrame, {});
    PutTag(body, kTagEnd, {});

    std::string movie = "FWS";
    movie += char(kSwfVersion);
    PutU32(movie, std::uint32_t(8 + body.size()));
    return movie + body;
}
