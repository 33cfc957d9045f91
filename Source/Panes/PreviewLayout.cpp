#include "Panes/PreviewLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr SPreviewPicture kNonTouchPictures[] = {
    {4903, Scene::Idle},
    {4904, Scene::MainMenu},
    {4905, Scene::Dial},
    {4906, Scene::Submenu},
};
constexpr SPreviewPicture kPallatix3Pictures[] = {
    {4903, Scene::Idle},
    {4904, Scene::MainMenu},
    {4906, Scene::Submenu},
};
constexpr SPreviewPicture kPallatix4Pictures[] = {
    {4938, Scene::Lock},
    {4939, Scene::Idle},
    {4940, Scene::MainMenu},
    {4941, Scene::Submenu},
};

constexpr std::span<const SPreviewPicture> kFamilyPictures[] = {
    kNonTouchPictures,
    kPallatix3Pictures,
    kPallatix3Pictures,
    kPallatix4Pictures,
};

// The gap around the pictures when they do not fit, and the margin a picture keeps at the
// pane's edges before it is scaled.
constexpr int kGap = 10;
constexpr int kMargin = 20;

// Scroll steps in pixels; the horizontal page is smaller than the vertical one.
constexpr int kLineStep = 30;
constexpr int kVerticalPage = 150;
constexpr int kHorizontalPage = 60;
constexpr int kWheelStep = 150;

struct Scaled {
    double scale;
    int width;
    int height;
};

Scaled ScaleTo(PixelSize screen, double scale)
{
    return {scale, static_cast<int>(std::trunc(screen.width * scale)),
            static_cast<int>(std::trunc(screen.height * scale))};
}

void LayRow(SPreviewLayout& layout, int n, PixelSize screen, PixelSize pane, int hScrollPos)
{
    const int W = pane.width;
    const int H = pane.height;
    const Scaled s =
        ScaleTo(screen, H >= screen.height + kMargin ? 1.0 : static_cast<double>(H - kMargin) / screen.height);
    const bool unscaled = s.scale == 1.0;
    const int needed = n * s.width + kGap * (n + 1);
    int gap = kGap;
    if (needed > W) {
        layout.nHScrollRange = needed - W;
    } else {
        gap = (W - n * s.width) / (n + 1);
        layout.nHScrollRange = unscaled ? (n + 1) * gap + n * s.width - W : 0;
    }
    const int top = (H - s.height) / 2;
    for (int i = 0; i < n; ++i)
        layout.rects.push_back({(i + 1) * gap + i * s.width - hScrollPos, top, s.width, s.height});
    layout.fScale = s.scale;
    layout.nVScrollRange = 0;
    layout.bHorizontal = true;
}

void LayColumn(SPreviewLayout& layout, int n, PixelSize screen, PixelSize pane, int vScrollPos)
{
    const int W = pane.width;
    const int H = pane.height;
    const bool unscaled = W - kPreviewScrollBarRoom > screen.width + kMargin;
    const Scaled s =
        ScaleTo(screen, unscaled ? 1.0 : static_cast<double>(W - kPreviewScrollBarRoom - kMargin) / screen.width);
    // The fit is judged on the unrounded height.
    const bool scrolls = n * screen.height * s.scale + kGap * (n + 1) > H;
    int gap = kGap;
    if (scrolls) {
        layout.nVScrollRange = n * s.height + kGap * (n + 1) - H;
    } else {
        gap = (H - n * s.height) / (n + 1);
        layout.nVScrollRange = 0;
    }
    const int left = !unscaled && !scrolls ? (W - s.width) / 2 : (W - s.width - kPreviewScrollBarRoom) / 2;
    for (int i = 0; i < n; ++i)
        layout.rects.push_back({left, (i + 1) * gap + i * s.height - vScrollPos, s.width, s.height});
    layout.fScale = s.scale;
    layout.nHScrollRange = 0;
    layout.bHorizontal = false;
}

} // namespace

std::span<const SPreviewPicture> PreviewPictures(ProjectType projectType)
{
    if (!IsValidProjectType(projectType))
        return {};
    return kFamilyPictures[ToInt(projectType)];
}

SPreviewLayout LayoutPreviews(int count, PixelSize screen, PixelSize pane, int hScrollPos, int vScrollPos)
{
    SPreviewLayout layout;
    // The screen size divides the pane's; a project file may give any size.
    if (count < 1 || screen.width <= 0 || screen.height <= 0)
        return layout;
    if (pane.width >= (count - 1) * screen.width + kGap * count)
        LayRow(layout, count, screen, pane, hScrollPos);
    else
        LayColumn(layout, count, screen, pane, vScrollPos);
    return layout;
}

std::optional<Scene> PreviewSceneAt(ProjectType projectType, const SPreviewLayout& layout, int x, int y)
{
    const std::span<const SPreviewPicture> pictures = PreviewPictures(projectType);
    const std::size_t count = std::min(pictures.size(), layout.rects.size());
    for (std::size_t i = 0; i < count; ++i)
        if (layout.rects[i].Contains(x, y))
            return pictures[i].scene;
    return std::nullopt;
}

int PreviewScrollPosition(PreviewAxis axis, PreviewScrollRequest request, int position, int range, int trackPosition)
{
    const int page = axis == PreviewAxis::Vertical ? kVerticalPage : kHorizontalPage;
    int moved = position;
    switch (request) {
    case PreviewScrollRequest::LineBack:
        moved -= kLineStep;
        break;
    case PreviewScrollRequest::LineForward:
        moved += kLineStep;
        break;
    case PreviewScrollRequest::PageBack:
        moved -= page;
        break;
    case PreviewScrollRequest::PageForward:
        moved += page;
        break;
    case PreviewScrollRequest::Track:
        moved = trackPosition;
        break;
    case PreviewScrollRequest::Other:
        break;
    }
    return std::clamp(moved, 0, std::max(range, 0));
}

std::optional<PreviewAxis> PreviewWheelAxis(const SPreviewLayout& layout)
{
    if (layout.nVScrollRange > 0)
        return PreviewAxis::Vertical;
    if (layout.nHScrollRange > 0)
        return PreviewAxis::Horizontal;
    return std::nullopt;
}

int PreviewWheelPosition(int delta, int position, int range)
{
    if (delta == 0)
        return position;
    const int moved = delta < 0 ? position + kWheelStep : position - kWheelStep;
    return std::clamp(moved, 0, std::max(range, 0));
}
