#include "Platform/FlashMovie.h"

#include "Platform/FlashMovieInflate.h"
#include "Platform/FlashMovieRenderer.h"
#include "Platform/FlashMovieStream.h"
#include "Platform/FlashMovieTags.h"

#include <QPainter>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

constexpr int kTwipsPerPixel = 20;
constexpr std::size_t kHeadBytes = 8; // signature, version, uncompressed length

// Stage sizes above this are drawn into images no larger.
constexpr int kMaxFrameImageSide = 4096;

struct ErrorText {
    FlashLoadError error;
    std::string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {FlashLoadError::None, ""},
    {FlashLoadError::NotFound, "The Flash movie \"%1\" was not found."},
    {FlashLoadError::Unreadable, "The Flash movie \"%1\" could not be read."},
    {FlashLoadError::NotAMovie, "\"%1\" is not a Flash movie."},
    {FlashLoadError::Damaged, "The Flash movie \"%1\" is damaged."},
    {FlashLoadError::TooLarge, "The Flash movie \"%1\" is too large to be shown."},
};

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
    if (signature != "FWS" && signature != "CWS" && signature != "ZWS")
        return FlashLoadError::NotAMovie;
    if (bytes.size() < kHeadBytes)
        return FlashLoadError::Damaged;
    if (bytes.size() > kMaxFlashMovieBytes)
        return FlashLoadError::TooLarge;

    std::vector<unsigned char> inflated;
    std::span<const unsigned char> body = bytes.subspan(kHeadBytes);
    if (signature != "FWS") {
        const std::uint32_t declared = CFlashStream(bytes.subspan(4)).U32();
        if (declared > kMaxFlashMovieBytes)
            return FlashLoadError::TooLarge;
        const std::size_t limit = declared > kHeadBytes ? declared - kHeadBytes : 0;
        // An LZMA movie's head goes on with the compressed length, which the decoder does not need.
        constexpr std::size_t kLzmaLengthBytes = 4;
        std::optional<std::vector<unsigned char>> out = signature == "CWS" ? InflateFlashData(body, limit)
                                                        : body.size() >= kLzmaLengthBytes
                                                            ? DecodeFlashLzma(body.subspan(kLzmaLengthBytes), limit)
                                                            : std::nullopt;
        if (!out)
            return FlashLoadError::Damaged;
        inflated = std::move(*out);
        body = inflated;
    }

    CFlashStream head(body);
    const QRectF stage = head.Rect();
    const double rate = head.U16() / 256.0;
    const int frames = head.U16();
    if (!head.Ok())
        return FlashLoadError::Damaged;

    auto content = std::make_shared<FlashMovieContent>();
    content->stage = stage;
    if (!ReadFlashTags(body.subspan(head.Position()), *content))
        return FlashLoadError::Damaged;
    info.nVersion = bytes[3];
    info.nWidth = static_cast<int>(std::clamp(stage.width() / kTwipsPerPixel, 0.0, double(kMaxFrameImageSide)));
    info.nHeight = static_cast<int>(std::clamp(stage.height() / kTwipsPerPixel, 0.0, double(kMaxFrameImageSide)));
    info.fFrameRate = rate;
    info.nFrameCount = frames;
    if (content->background)
        info.background = content->background->rgb() & 0xFFFFFFu;
    info.pContent = std::move(content);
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

    const FlashLoadError result = LoadBytes(bytes);
    if (result == FlashLoadError::None)
        m_strPath = path;
    return result;
}

FlashLoadError CFlashMovie::LoadBytes(std::span<const unsigned char> bytes)
{
    Unload();
    FlashMovieInfo info;
    if (const FlashLoadError result = ReadFlashMovie(bytes, info); result != FlashLoadError::None)
        return result;
    m_Info = std::move(info);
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

void CFlashMovie::PaintFrame(QPainter& painter, const QRectF& area) const
{
    if (m_bLoaded && m_Info.pContent)
        PaintFlashFrame(*m_Info.pContent, m_nFrame, painter, area);
}

QImage CFlashMovie::FrameImage(const QSize& size) const
{
    if (!m_bLoaded || size.isEmpty() || size.width() > kMaxFrameImageSide || size.height() > kMaxFrameImageSide)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintFrame(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
