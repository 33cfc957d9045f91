#pragma once

// Our Flash player: it reads a movie's header and its tags (Platform/FlashMovieTags.h), steps
// frames on the caller's timer and draws any frame with QPainter (Platform/FlashMovieRenderer.h).
// The timeline plays as it is laid out; scripts in the movie are not run. The widget that shows
// it is Platform/Widgets/FlashPlayerWidget.h.
//
// Movies: "FWS" (uncompressed), "CWS" (the body after the 8-byte head deflated with zlib) and
// "ZWS" (the body after a 12-byte head LZMA-compressed) are read. Frame numbers are 0-based, as the players'
// scripting interfaces count them.

#include "Platform/FlashMovieContent.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QPainter;

enum class FlashLoadError : int {
    None = 0,
    NotFound,   // no such file, or not a regular file
    Unreadable, // the file could not be read
    NotAMovie,  // no "FWS", "CWS" or "ZWS" signature
    Damaged,    // truncated head, a body that does not inflate, or a tag whose content is broken
    TooLarge,   // the file or its inflated body is above kMaxFlashMovieBytes
};

// Movies are small animations; anything larger is refused before it is read or inflated.
inline constexpr std::size_t kMaxFlashMovieBytes = 64u << 20;

// The user's text for a load error, naming the movie.
std::string FlashLoadErrorText(FlashLoadError error, std::string_view movieName);

struct FlashMovieInfo {
    int nVersion = 0;
    int nWidth = 0; // stage size in pixels (the header holds twips, 20 to a pixel)
    int nHeight = 0;
    double fFrameRate = 0.0; // frames per second (8.8 fixed point in the header)
    int nFrameCount = 0;
    std::optional<std::uint32_t> background; // 0xRRGGBB from the background-colour tag
    // What the frames are drawn from; shared, as a read movie does not change.
    std::shared_ptr<const FlashMovieContent> pContent;
};

// Reads a whole movie file's bytes.
[[nodiscard]] FlashLoadError ReadFlashMovie(std::span<const unsigned char> bytes, FlashMovieInfo& info);

class CFlashMovie {
public:
    // Loads a movie in place of the one held, stopped at frame 0. On failure nothing is held.
    [[nodiscard]] FlashLoadError Load(const std::filesystem::path& path);
    // The same from a movie file's bytes; the path stays empty.
    [[nodiscard]] FlashLoadError LoadBytes(std::span<const unsigned char> bytes);
    void Unload();

    bool IsLoaded() const { return m_bLoaded; }
    const FlashMovieInfo& Info() const { return m_Info; }
    const std::filesystem::path& Path() const { return m_strPath; }

    void Play();
    // Pauses at the current frame.
    void Stop();
    // Held inside the movie's frames; a playing movie plays on from there.
    void GotoFrame(int frame);
    int CurrentFrame() const { return m_nFrame; }
    int TotalFrames() const { return m_bLoaded ? m_Info.nFrameCount : 0; }
    bool IsPlaying() const { return m_bPlaying; }
    // A looping movie starts again after its last frame; otherwise it stops there. Loops by
    // default, as players do with a movie that does not stop itself.
    void SetLooping(bool looping) { m_bLooping = looping; }

    // One tick of the caller's frame timer: advances a frame while playing. True when the frame
    // or the play state changed.
    bool Tick();
    // The timer interval of the movie's frame rate, in milliseconds (1 to 1000).
    int FrameIntervalMs() const;

    // Draws the current frame into area (stage fitted, aspect kept); nothing without a movie.
    void PaintFrame(QPainter& painter, const QRectF& area) const;
    // The current frame as an image of the given size; a null image without a movie.
    QImage FrameImage(const QSize& size) const;

private:
    FlashMovieInfo m_Info;
    std::filesystem::path m_strPath;
    bool m_bLoaded = false;
    bool m_bPlaying = false;
    bool m_bLooping = true;
    int m_nFrame = 0;
};
