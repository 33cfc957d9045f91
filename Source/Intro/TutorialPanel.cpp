#include "Intro/TutorialPanel.h"

#include "Data/DataFolderNames.h"
#include "Data/Painter.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kFramesPerSecond = 10;
constexpr ArgbColor kSeekFillColour = 0xFFBAFF00;
constexpr ArgbColor kTimeTextColour = 0xFFFFFFFF;
constexpr int kTimeTextSize = 10;
constexpr int kSmallestTimeTextSize = 6;
constexpr ThemePoint kTimeTextAt = {35, 19};
// The time text ends inside its dark box, before the seek bar, which would cut it.
constexpr int kTimeTextRight = kTutorialSeekBar.x - 6;

struct PartRow {
    ThemeRect rect;
    std::string_view normal;
    std::string_view hover;
    std::string_view pressed;
};

constexpr PartRow kParts[TUTORIAL_PART_COUNT] = {
    {{0, 0, 260, 92}, "TutorialBG.png", "TutorialBG.png", "TutorialBG.png"},
    {{18, 54, 20, 19}, "TutorialStopNormal.png", "TutorialStopOnMouse.png", "TutorialStopPress.png"},
    {{72, 58, 9, 9}, "TutorialPrevNormal.png", "TutorialPrevOnMouse.png", "TutorialPrevPress.png"},
    {{107, 59, 13, 8}, "TutorialRewindNormal.png", "TutorialRewindOnMouse.png", "TutorialRewindPress.png"},
    {{133, 49, 29, 29}, "TutorialPlayNormal.png", "TutorialPlayOnMouse.png", "TutorialPlayPress.png"},
    {{174, 59, 14, 8},
     "TutorialFastForwardNormal.png",
     "TutorialFastForwardOnMouse.png",
     "TutorialFastForwardPress.png"},
    {{214, 58, 8, 9}, "TutorialNextNormal.png", "TutorialNextOnMouse.png", "TutorialNextPress.png"},
    {{20, 21, 9, 9}, DataFolderNames::kTutorialKnob, DataFolderNames::kTutorialKnob, DataFolderNames::kTutorialKnob},
    {kTutorialSeekBar, "", "", ""},
};

constexpr std::string_view kPauseImages[] = {"TutorialPauseNormal.png", "TutorialPauseOnMouse.png",
                                             "TutorialPausePress.png"};

// Whole seconds of a frame count, as the panel has always counted them.
int ElapsedSeconds(int frame)
{
    return static_cast<int>(std::ceil((frame - 1) / static_cast<double>(kFramesPerSecond)));
}

int TotalSeconds(int totalFrames)
{
    const int seconds = ElapsedSeconds(totalFrames);
    return (totalFrames - 1) % kFramesPerSecond == 1 ? seconds - 1 : seconds;
}

std::string MinutesSeconds(int seconds)
{
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60 % 100, seconds % 60);
    return text;
}

} // namespace

int TutorialSeekFrame(int panelX, int totalFrames)
{
    const double share = (panelX - kTutorialSeekBar.x) / static_cast<double>(kTutorialSeekBar.width);
    const int frame = static_cast<int>(share * totalFrames);
    return std::clamp(frame, 1, std::max(totalFrames, 1));
}

std::string TutorialTimeText(int currentFrame, int totalFrames, bool clipChosen)
{
    if (!clipChosen)
        return "00:00/00:00";
    return MinutesSeconds(ElapsedSeconds(currentFrame)) + "/" + MinutesSeconds(TotalSeconds(totalFrames));
}

int TutorialSeekFill(int currentFrame, int totalFrames, bool clipChosen)
{
    const int total = TotalSeconds(totalFrames);
    if (!clipChosen || total <= 0)
        return 0;
    const double share = ElapsedSeconds(currentFrame) / static_cast<double>(total);
    return std::clamp(static_cast<int>(share * kTutorialSeekBar.width), 0, kTutorialSeekBar.width);
}

CTutorialPanel::CTutorialPanel() : m_nKnobX(kParts[TUTORIAL_KNOB].rect.x)
{
}

ThemeRect CTutorialPanel::PartRect(int part) const
{
    ThemeRect rect = kParts[part].rect;
    if (part == TUTORIAL_KNOB)
        rect.x = m_nKnobX;
    return rect;
}

bool CTutorialPanel::Contains(int part, ThemePoint point) const
{
    if (part < 0 || part >= TUTORIAL_PART_COUNT)
        return false;
    const ThemeRect r = PartRect(part);
    return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
}

int CTutorialPanel::HitTest(ThemePoint point) const
{
    for (int part = TUTORIAL_STOP; part < TUTORIAL_PART_COUNT; ++part) {
        if (Contains(part, point))
            return part;
    }
    return -1;
}

std::string CTutorialPanel::ImageFile(int part) const
{
    const PartRow& row = kParts[part];
    const auto state = static_cast<std::size_t>(State(part));
    if (part == TUTORIAL_KNOB)
        return std::string(row.normal);
    if (part == TUTORIAL_SEEK_BAR)
        return {};
    const std::string_view images[] = {row.normal, row.hover, row.pressed};
    const std::string_view image = part == TUTORIAL_PLAY && m_bPause ? kPauseImages[state] : images[state];
    return std::string(DataFolderNames::kTutorial) + "/" + std::string(image);
}

void CTutorialPanel::Paint(QImage& target, const std::filesystem::path& resourceFolder, int currentFrame,
                           int totalFrames, bool clipChosen)
{
    CPainter painter(&target, {}, 0, 0);
    for (int part = TUTORIAL_BACKGROUND; part <= TUTORIAL_NEXT; ++part) {
        const ThemeRect r = PartRect(part);
        painter.DrawImageScaled(resourceFolder / ImageFile(part), 1.0, r.x, r.y);
    }
    // The desktop's font may be wider than the panel was drawn for: the text steps down in size
    // until it ends before the seek bar.
    const std::string time = TutorialTimeText(currentFrame, totalFrames, clipChosen);
    for (int size = kTimeTextSize; size >= kSmallestTimeTextSize; --size) {
        painter.SetFont({}, size, kTimeTextColour, kFontStyleBold);
        if (kTimeTextAt.x + painter.MeasureText(time).width <= kTimeTextRight)
            break;
    }
    painter.DrawText(time, kTimeTextAt.x, kTimeTextAt.y);

    const int filled = TutorialSeekFill(currentFrame, totalFrames, clipChosen);
    painter.m_clrCurrentPen = kSeekFillColour;
    painter.FillRect(kTutorialSeekBar.x, kTutorialSeekBar.y, filled, kTutorialSeekBar.height);
    m_nKnobX = kTutorialSeekBar.x + filled;
    const ThemeRect knob = PartRect(TUTORIAL_KNOB);
    painter.DrawImageScaled(resourceFolder / ImageFile(TUTORIAL_KNOB), 1.0, knob.x, knob.y);
}
