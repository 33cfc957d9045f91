#pragma once

// Our stand-in for a Flash player: it reads a movie's header and the few tags that say how it
// looks at rest, and steps frames on the caller's timer. It draws no vector content; the widget
// that shows it (Platform/Widgets/FlashPlayerWidget.h) paints the movie's still picture or a
// placeholder with the movie's name.
//
// Movies: "FWS" (uncompressed) and "CWS" (the body after the 8-byte head deflated with zlib) are
// read; "ZWS" (LZMA) is refused with its own error. Frame numbers are 0-based, as the players'
// scripting interfaces count them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class FlashLoadError : int {
    None = 0,
    NotFound,       // no such file, or not a regular file
    Unreadable,     // the file could not be read
    NotAMovie,      // no "FWS", "CWS" or "ZWS" signature
    LzmaCompressed, // "ZWS": a compression this player does not read
    Damaged,        // truncated, or the compressed body does not inflate
    TooLarge,       // the file or its inflated body is above kMaxFlashMovieBytes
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
    // The first bitmap the movie defines, as an image file (JPEG, PNG or GIF); empty when none.
    std::string strStillImage;
};

// Reads a whole movie file's bytes.
[[nodiscard]] FlashLoadError ReadFlashMovie(std::span<const unsigned char> bytes, FlashMovieInfo& info);

class CFlashMovie {
public:
    // Loads a movie in place of the one held, stopped at frame 0. On failure nothing is held.
    [[nodiscard]] FlashLoadError Load(const std::filesystem::path& path);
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

private:
    FlashMovieInfo m_Info;
    std::filesystem::path m_strPath;
    bool m_bLoaded = false;
    bool m_bPlaying = false;
    bool m_bLooping = true;
    int m_nFrame = 0;
};
