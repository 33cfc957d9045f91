#pragma once

// The tutorial player's control panel without its window: nine parts (background, stop, previous,
// rewind, play/pause, fast forward, next, the seek knob and the seek bar) with their pointer states,
// the hit test, the seek position, the time text, and the painting into a panel image. Positions
// are pixels of the panel; the window lays the panel at the right of the movie area.

#include "Data/ThemeValues.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

class QImage;

enum TutorialPart : int {
    TUTORIAL_BACKGROUND,
    TUTORIAL_STOP,
    TUTORIAL_PREVIOUS,
    TUTORIAL_REWIND,
    TUTORIAL_PLAY,
    TUTORIAL_FAST_FORWARD,
    TUTORIAL_NEXT,
    TUTORIAL_KNOB,
    TUTORIAL_SEEK_BAR,
    TUTORIAL_PART_COUNT
};

enum class TutorialPartState : int { Normal = 0, Hover = 1, Pressed = 2 };

inline constexpr PixelSize kTutorialPanelSize = {260, 92};
inline constexpr ThemeRect kTutorialSeekBar = {92, 22, 124, 5};

// The movie frame of a panel x on the seek bar: trunc((x - bar left) / bar width x total frames),
// held to 1 .. total frames (a press beyond either end of the bar seeks to that end).
int TutorialSeekFrame(int panelX, int totalFrames);

// "mm:ss/" and "mm:ss" of the current and the last frame at ten frames a second, joined; "00:00/00:00"
// without a clip.
std::string TutorialTimeText(int currentFrame, int totalFrames, bool clipChosen);
// The part of the seek bar that is filled, in pixels.
int TutorialSeekFill(int currentFrame, int totalFrames, bool clipChosen);

class CTutorialPanel {
public:
    CTutorialPanel();

    // The first of the parts from stop to the seek bar whose rectangle holds the point; -1 for none.
    int HitTest(ThemePoint point) const;
    bool Contains(int part, ThemePoint point) const;

    TutorialPartState State(int part) const { return m_aState[static_cast<std::size_t>(part)]; }
    void SetState(int part, TutorialPartState state) { m_aState[static_cast<std::size_t>(part)] = state; }
    // While a movie plays, the play part shows the pause images.
    void ShowPause(bool pause) { m_bPause = pause; }
    bool ShowsPause() const { return m_bPause; }
    // The file of a part's image for its state, in the resource folder: "Tutorial/..." or, for the
    // knob, the knob's file itself; empty for the seek bar.
    std::string ImageFile(int part) const;

    // Paints the panel into an image of the panel's size: the images from the resource folder, the
    // time text, the filled seek bar and the knob after it.
    void Paint(QImage& target, const std::filesystem::path& resourceFolder, int currentFrame, int totalFrames,
               bool clipChosen);

    ThemeRect PartRect(int part) const;

private:
    std::array<TutorialPartState, TUTORIAL_PART_COUNT> m_aState {};
    int m_nKnobX;
    bool m_bPause = false;
};
