#include "Canvas/CanvasLayout.h"

#include <algorithm>

namespace {

constexpr double kZoomStep = static_cast<double>(0.1f);

// The widened content's reach past the client's two edges on one axis.
struct AxisSpan {
    int low;  // widened left or top
    int high; // widened right or bottom
    int client;
};

void LayOutAxis(const AxisSpan& span, const CanvasLayoutInput& input, ScrollAxis& axis, int& origin)
{
    axis.previousExtent = axis.extent;
    const int oldPosition = axis.position;
    axis.position = kNoScroll;
    int overflow = 0;
    if (span.low < 0) {
        overflow = -span.low;
        axis.position = oldPosition;
    }
    if (span.high > span.client) {
        overflow += span.high - span.client;
        axis.position = oldPosition;
    }
    axis.extent = span.client + overflow;
    if (axis.extent <= span.client) {
        // Nothing to scroll: the content fits and stays centred.
        axis.position = kNoScroll;
        return;
    }

    if (input.layoutDirty) {
        if (axis.position == kNoScroll)
            axis.position = std::max(-span.low, span.high - span.client);
        else if (input.zoom > input.previousZoom)
            axis.position += (axis.extent - axis.previousExtent) / 2;
        else if (input.zoom < input.previousZoom)
            axis.position = std::max(0, axis.position - (axis.previousExtent - axis.extent) / 2);
    }
    axis.position = std::clamp(axis.position, 0, axis.extent - span.client);
    origin -= span.low + axis.position;
}

} // namespace

float ZoomInStep(float zoom)
{
    const float stepped = static_cast<float>(static_cast<double>(zoom) + kZoomStep);
    return std::min(stepped, kMaxZoom);
}

float ZoomOutStep(float zoom)
{
    const float stepped = static_cast<float>(static_cast<double>(zoom) - kZoomStep);
    return std::max(stepped, kMinZoom);
}

int ZoomPercent(float zoom)
{
    return static_cast<int>(static_cast<double>(zoom) * 100.0);
}

float InitialZoom(ProjectType type, PixelSize lcd, float current)
{
    struct HeightRow {
        int height;
        float zoom;
    };
    static constexpr HeightRow kNonTouch[] = {{160, 2.0f}, {220, 1.3f}, {320, 1.0f}, {400, 1.0f}, {800, 0.5f}};
    static constexpr HeightRow kPallatix4[] = {{400, 1.0f}, {480, 0.75f}, {800, 0.5f}};
    const auto byHeight = [&](const auto& rows) {
        for (const HeightRow& row : rows)
            if (row.height == lcd.height)
                return row.zoom;
        return current;
    };
    switch (type) {
    case PROJECT_NONTOUCH:
        return byHeight(kNonTouch);
    case PROJECT_ORMO_2X:
        return byHeight(kPallatix4);
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        break;
    }
    return lcd.height >= 800 || lcd.width >= 480 ? 0.5f : 1.0f;
}

ThemePoint CenterScreen(int clientWidth, int clientHeight, PixelSize lcd, CanvasZoom zoom)
{
    return {(clientWidth - zoom.ToDevice(lcd.width)) / 2, (clientHeight - zoom.ToDevice(lcd.height)) / 2};
}

CanvasLayoutResult LayoutCanvas(const CanvasLayoutInput& input, ScrollAxis horizontal, ScrollAxis vertical)
{
    const CanvasZoom zoom = CanvasZoomOf(input.zoom);
    CanvasLayoutResult result;
    result.origin = CenterScreen(input.clientWidth, input.clientHeight, input.lcd, zoom);
    result.content = {zoom.ToDevice(input.contentLcd.left) + result.origin.x - kContentMargin,
                      zoom.ToDevice(input.contentLcd.top) + result.origin.y - kContentMargin,
                      zoom.ToDevice(input.contentLcd.right) + result.origin.x + kContentMargin,
                      zoom.ToDevice(input.contentLcd.bottom) + result.origin.y + kContentMargin};
    LayOutAxis({result.content.top, result.content.bottom, input.clientHeight}, input, vertical, result.origin.y);
    LayOutAxis({result.content.left, result.content.right, input.clientWidth}, input, horizontal, result.origin.x);
    result.horizontal = horizontal;
    result.vertical = vertical;
    return result;
}

ScrollBarPlan PlanScrollBars(const ScrollAxis& horizontal, const ScrollAxis& vertical, int clientWidth,
                             int clientHeight)
{
    return {horizontal.extent > clientWidth, vertical.extent > clientHeight};
}

int ScrollStep(ScrollRequest request, int position, int thumb, int extent, int client)
{
    const int last = std::max(0, extent - client);
    switch (request) {
    case ScrollRequest::LineBack:
        return std::max(0, position - kScrollLine);
    case ScrollRequest::LineForward:
        return std::min(last, position + kScrollLine);
    case ScrollRequest::PageBack:
        return std::max(0, position - kScrollPage);
    case ScrollRequest::PageForward:
        return std::min(last, position + kScrollPage);
    case ScrollRequest::Thumb:
        return thumb;
    }
    return position;
}

int WheelScroll(int position, int delta, int extent, int client)
{
    return std::clamp(position - delta, 0, std::max(0, extent - client));
}
