#pragma once

// Where the phone screen lies on the design canvas and how far the canvas scrolls: pure
// functions over the client size, the LCD size, the screen's content extent and the zoom, so the
// view's paint, its scroll bars and the tests share one computation.
//
// Units: device pixels of the canvas window unless a name says LCD. A scroll position of
// kNoScroll means the axis does not scroll (the content fits and is centred).

#include "Data/CanvasZoom.h"
#include "Data/ProjectType.h"
#include "Data/ThemeValues.h"

inline constexpr int kNoScroll = -1;
// The content is shown with this much room around it.
inline constexpr int kContentMargin = 30;

// The view's zoom steps and limits, a single-precision factor as the zoom controls hold it.
inline constexpr float kMinZoom = 0.3f;
inline constexpr float kMaxZoom = 4.0f;
// One Zoom In or Zoom Out: the sum is formed in double with the step 0.1 as a float, stored as
// a float and held inside the limits; from 1.0, Zoom Out shows 89 %, Zoom In 110 %.
float ZoomInStep(float zoom);
float ZoomOutStep(float zoom);
// The whole percent the zoom controls show and the canvas maps with: trunc(zoom x 100) in double.
int ZoomPercent(float zoom);
inline CanvasZoom CanvasZoomOf(float zoom)
{
    return CanvasZoom(ZoomPercent(zoom));
}

// The zoom a project opens at, by its family and LCD size; current where no row applies.
float InitialZoom(ProjectType type, PixelSize lcd, float current);

// One axis of the canvas's scrolling.
struct ScrollAxis {
    int position = kNoScroll;
    int extent = 0;
    int previousExtent = 0;
    friend bool operator==(const ScrollAxis&, const ScrollAxis&) = default;
};

struct CanvasLayoutInput {
    int clientWidth = 0;
    int clientHeight = 0;
    PixelSize lcd;          // LCD pixels
    ThemeBounds contentLcd; // what the screen draws, LCD pixels
    float zoom = 1.0f;
    float previousZoom = 1.0f;
    bool layoutDirty = false; // zoom, size, element or scene changed since the last layout
};

struct CanvasLayoutResult {
    ThemePoint origin;   // the LCD's top-left corner in the window
    ThemeBounds content; // the content widened by the margin, before scrolling moved it
    ScrollAxis horizontal;
    ScrollAxis vertical;
};

// The origin that centres the zoomed LCD in the client area.
ThemePoint CenterScreen(int clientWidth, int clientHeight, PixelSize lcd, CanvasZoom zoom);
// Lays the canvas out; horizontal and vertical carry the positions and extents of the last
// layout in and the new ones out.
CanvasLayoutResult LayoutCanvas(const CanvasLayoutInput& input, ScrollAxis horizontal, ScrollAxis vertical);

// Which scroll bars the canvas shows: an axis scrolls exactly when its extent exceeds the client.
struct ScrollBarPlan {
    bool horizontal = false;
    bool vertical = false;
    friend bool operator==(const ScrollBarPlan&, const ScrollBarPlan&) = default;
};
ScrollBarPlan PlanScrollBars(const ScrollAxis& horizontal, const ScrollAxis& vertical, int clientWidth,
                             int clientHeight);

// A scroll request of a scroll bar.
enum class ScrollRequest : int {
    LineBack = 0,
    LineForward = 1,
    PageBack = 2,
    PageForward = 3,
    Thumb = 4,
};
inline constexpr int kScrollLine = 50;
inline constexpr int kScrollPage = 100;
// The position after a request, held between 0 and extent - client (a thumb goes where it is put).
int ScrollStep(ScrollRequest request, int position, int thumb, int extent, int client);
// The position after a wheel turn of delta (120 a notch; a turn away from the user is positive
// and scrolls back), held between 0 and extent - client.
int WheelScroll(int position, int delta, int extent, int client);
