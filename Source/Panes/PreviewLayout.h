#pragma once

// The screen preview pane without its widget: which preview pictures each family shows and the
// scene a click on each selects, where the pictures lie for a pane size (a row when the pane is
// wide enough, else a column; scaled down when the pane is too small; scrolled when they do not
// fit), which picture a point hits, and how the scroll bars and the wheel move. Sizes and
// positions are pixels of the pane's widget, scroll bars included.

#include "Data/ProjectType.h"
#include "Data/ThemeValues.h"
#include "Screens/Scene.h"

#include <optional>
#include <span>
#include <vector>

// One preview picture: its file in the data folder's "Resources/Preview" folder (a string id)
// and the scene that a click on it shows.
struct SPreviewPicture {
    int fileText;
    Scene scene;
};

// The pictures of a family, in their order; empty for a family outside 0 to 3.
std::span<const SPreviewPicture> PreviewPictures(ProjectType projectType);

struct SPreviewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Left and top edges inside, right and bottom outside.
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    friend bool operator==(const SPreviewRect&, const SPreviewRect&) = default;
};

struct SPreviewLayout {
    bool bHorizontal = true;
    double fScale = 1.0;             // the pictures' size over the screen's; never above 1
    int nHScrollRange = 0;           // 0 or less: no horizontal scrolling
    int nVScrollRange = 0;           // 0 or less: no vertical scrolling
    std::vector<SPreviewRect> rects; // in picture order, scrolled; may reach past the pane
};

// The room a column keeps for the vertical scroll bar.
inline constexpr int kPreviewScrollBarRoom = 17;

// Lays count pictures of the handset's screen size out in a pane of size pane, scrolled by
// hScrollPos and vScrollPos. A screen without a positive width and height lays out nothing; a
// pane too small for any picture gives rectangles without area.
SPreviewLayout LayoutPreviews(int count, PixelSize screen, PixelSize pane, int hScrollPos, int vScrollPos);

// The scene of the first picture of the family that holds the point; nullopt for none.
std::optional<Scene> PreviewSceneAt(ProjectType projectType, const SPreviewLayout& layout, int x, int y);

// A scroll bar's request.
enum class PreviewScrollRequest : int {
    LineBack = 0,    // up or left
    LineForward = 1, // down or right
    PageBack = 2,
    PageForward = 3,
    Track = 4, // the thumb is dragged to the track position
    Other = 5,
};

enum class PreviewAxis : int {
    Vertical = 0,
    Horizontal = 1,
};

// The position after a request on the axis, held between 0 and range.
int PreviewScrollPosition(PreviewAxis axis, PreviewScrollRequest request, int position, int range, int trackPosition);

// The axis the wheel scrolls: vertical when it scrolls, else horizontal when it does, else none.
std::optional<PreviewAxis> PreviewWheelAxis(const SPreviewLayout& layout);
// The position after a wheel turn of delta (negative: towards the user, forward), held between
// 0 and range.
int PreviewWheelPosition(int delta, int position, int range);
