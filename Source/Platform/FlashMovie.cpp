#include "Platform/FlashMovie.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

constexpr int kTwipsPerPixel = 20;
constexpr std::size_t kHeadBytes = 8; // signature, version, uncompressed length

constexpr int kTagEnd = 0;
constexpr int kTagSetBackgroundColor = 9;
constexpr int kTagDefineBitsJpeg2 = 21;
constexpr int kTagDefineBitsJpeg3 = 35;

struct ErrorText {
    FlashLoadError error;
    std::string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {FlashLoadError::None, ""},
    {FlashLoadError::NotFound, "The Flash movie \"%1\" was not found."},
    {FlashLoadError::Unreadable, "The Flash movie \"%1\" could not be read."},
    {FlashLoadError::NotAMovie, "\"%1\" is not a Flash movie."},
    {FlashLoadError::LzmaCompressed,
     "The Flash movie \"%1\" is LZMA-compressed, which this player does not read. Save it with zlib "
     "compression or uncompressed."},
    {FlashLoadError::Damaged, "The Flash movie \"%1\" is damaged."},
    {FlashLoadError::TooLarge, "The Flash movie \"%1\" is too large to be shown."},
};

// Reads bits most significant first, as the stage rectangle is stored.
class BitReader {
public:
    explicit BitReader(std::span<const unsigned char> bytes) : m_bytes(bytes) { }

    std::optional<std::uint32_t> Unsigned(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_bit / 8 >= m_bytes.size())
                return std::nullopt;
            const unsigned byte = m_bytes[m_bit / 8];
            value = (value << 1) | ((byte >> (7 - m_bit % 8)) & 1u);
            ++m_bit;
        }
        return value;
    }

    std::optional<std::int32_t> Signed(int count)
    {
        const std::optional<std::uint32_t> raw = Unsigned(count);
        if (!raw || count == 0)
            return raw ? std::optional<std::int32_t>(0) : std::nullopt;
        const std::uint32_t sign = 1u << (count - 1);
        return static_cast<std::int32_t>((*raw ^ sign) - sign);
    }

    // The byte after the last bit read.
    std::size_t NextByte() const { return (m_bit + 7) / 8; }

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_bit = 0;
};

unsigned U16(std::span<const unsigned char> bytes, std::size_t at)
{
    return bytes[at] | (unsigned(bytes[at + 1]) << 8);
}

std::uint32_t U32(std::span<const unsigned char> bytes, std::size_t at)
{
    return U16(bytes, at) | (std::uint32_t(U16(bytes, at + 2)) << 16);
}

// Inflates up to limit bytes. A stream cut short gives what it held: the header and the first tags
// are all this player needs.
std::optional<std::vector<unsigned char>> Inflate(std::span<const unsigned char> compressed, std::size_t limit)
{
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
    if (result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_NEED_DICT)
        return std::nullopt;
    out.resize(produced);
    return out;
}

// Some writers put a stray end-of-image and start-of-image marker pair inside the stream (and at
// its start); decoders expect one stream, so the pairs go.
std::string JoinedJpeg(std::span<const unsigned char> data)
{
    const auto startsWith = [&](std::string_view signature) {
        return data.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), data.begin(),
                          [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
    };
    std::string out(data.begin(), data.end());
    if (startsWith("\x89PNG") || startsWith("GIF8"))
        return out;
    static const std::string kStray {"\xFF\xD9\xFF\xD8"};
    for (std::size_t at = out.find(kStray); at != std::string::npos; at = out.find(kStray, at))
        out.erase(at, kStray.size());
    if (out.size() < 2 || static_cast<unsigned char>(out[0]) != 0xFF || static_cast<unsigned char>(out[1]) != 0xD8)
        out.insert(0, "\xFF\xD8");
    return out;
}

// Walks the tags for the background colour and the first bitmap; stops at the end tag or where the
// data ends.
void ReadTags(std::span<const unsigned char> body, std::size_t at, FlashMovieInfo& info)
{
    while (at + 2 <= body.size()) {
        const unsigned head = U16(body, at);
        at += 2;
        const int code = static_cast<int>(head >> 6);
        std::size_t length = head & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > body.size())
                return;
            length = U32(body, at);
            at += 4;
        }
        if (code == kTagEnd || length > body.size() - at)
            return;
        const std::span<const unsigned char> tag = body.subspan(at, length);
        if (code == kTagSetBackgroundColor && length >= 3 && !info.background)
            info.background = (std::uint32_t(tag[0]) << 16) | (std::uint32_t(tag[1]) << 8) | tag[2];
        if (code == kTagDefineBitsJpeg2 && length > 2 && info.strStillImage.empty())
            info.strStillImage = JoinedJpeg(tag.subspan(2));
        if (code == kTagDefineBitsJpeg3 && length > 6 && info.strStillImage.empty()) {
            const std::size_t imageLength = U32(tag, 2);
            if (imageLength <= length - 6)
                info.strStillImage = JoinedJpeg(tag.subspan(6, imageLength));
        }
        at += length;
    }
}

} // namespace

std::string FlashLoadErrorText(FlashLoadError error, std::string_view movieName)
{
    for (const ErrorText& row : kErrorTexts) {
        if (row.error != error)
            continue;
        std::string text(row.text);
        if (const std::size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, movieName);
        return text;
    }
    return {};
}

FlashLoadError ReadFlashMovie(std::span<const unsigned char> bytes, FlashMovieInfo& info)
{
    info = {};
    if (bytes.size() < 3)
        return bytes.empty() ? FlashLoadError::NotAMovie : FlashLoadError::Damaged;
    const std::string_view signature(reinterpret_cast<const char*>(bytes.data()), 3);
    if (signature == "ZWS")
        return FlashLoadError::LzmaCompressed;
    if (signature != "FWS" && signature != "CWS")
        return FlashLoadError::NotAMovie;
    if (bytes.size() < kHeadBytes)
        return FlashLoadError::Damaged;
    if (bytes.size() > kMaxFlashMovieBytes)
        return FlashLoadError::TooLarge;

    std::vector<unsigned char> inflated;
    std::span<const unsigned char> body = bytes.subspan(kHeadBytes);
    if (signature == "CWS") {
        const std::uint32_t declared = U32(bytes, 4);
        if (declared > kMaxFlashMovieBytes)
            return FlashLoadError::TooLarge;
        std::optional<std::vector<unsigned char>> out =
            Inflate(body, declared > kHeadBytes ? declared - kHeadBytes : 0);
        if (!out)
            return FlashLoadError::Damaged;
        inflated = std::move(*out);
        body = inflated;
    }

    BitReader bits(body);
    const std::optional<std::uint32_t> fieldBits = bits.Unsigned(5);
    std::optional<std::int32_t> field[4];
    for (std::optional<std::int32_t>& value : field)
        value = fieldBits ? bits.Signed(static_cast<int>(*fieldBits)) : std::nullopt;
    const std::size_t afterRect = bits.NextByte();
    if (!field[3] || afterRect + 4 > body.size())
        return FlashLoadError::Damaged;

    info.nVersion = bytes[3];
    info.nWidth = std::max(0, (*field[1] - *field[0]) / kTwipsPerPixel);
    info.nHeight = std::max(0, (*field[3] - *field[2]) / kTwipsPerPixel);
    info.fFrameRate = U16(body, afterRect) / 256.0;
    info.nFrameCount = static_cast<int>(U16(body, afterRect + 2));
    ReadTags(body, afterRect + 4, info);
    return FlashLoadError::None;
}

FlashLoadError CFlashMovie::Load(const std::filesystem::path& path)
{
    Unload();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return FlashLoadError::NotFound;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return FlashLoadError::Unreadable;
    if (size > kMaxFlashMovieBytes)
        return FlashLoadError::TooLarge;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return FlashLoadError::Unreadable;

    FlashMovieInfo info;
    if (const FlashLoadError result = ReadFlashMovie(bytes, info); result != FlashLoadError::None)
        return result;
    m_Info = std::move(info);
    m_strPath = path;
    m_bLoaded = true;
    return FlashLoadError::None;
}

void CFlashMovie::Unload()
{
    *this = CFlashMovie {};
}

void CFlashMovie::Play()
{
    m_bPlaying = m_bLoaded && m_Info.nFrameCount > 0;
}

void CFlashMovie::Stop()
{
    m_bPlaying = false;
}

void CFlashMovie::GotoFrame(int frame)
{
    m_nFrame = std::clamp(frame, 0, std::max(0, TotalFrames() - 1));
}

bool CFlashMovie::Tick()
{
    if (!m_bPlaying)
        return false;
    if (m_nFrame + 1 < TotalFrames()) {
        ++m_nFrame;
        return true;
    }
    if (m_bLooping) {
        const bool moved = m_nFrame != 0;
        m_nFrame = 0;
        return moved;
    }
    m_bPlaying = false;
    return true;
}

int CFlashMovie::FrameIntervalMs() const
{
    const double rate = m_Info.fFrameRate;
    if (rate <= 1.0)
        return 1000;
    return std::max(1, static_cast<int>(1000.0 / rate));
}
