#include "Screens/CanvasRuler.h"

#include "Data/Painter.h"

#include <QImage>

#include <cstdlib>
#include <system_error>

namespace {

constexpr const char* kHorizontalImage = "HorizontalRulerImage.png";
constexpr const char* kVerticalImage = "VerticalRulerImage.png";
constexpr const char* kDatumImage = "DatumRulerImage.png";

constexpr ArgbColor kWhite = 0xFFFFFFFF;
constexpr ArgbColor kBlack = 0xFF000000;
constexpr ArgbColor kHorizontalGuideColour = 0xFF8A2BE2;
constexpr ArgbColor kVerticalGuideColour = 0xFF00BFFF;
constexpr int kLabelSize = 10;

struct BandRow {
    int fromPercent; // the band holds zooms from here up to the next row's
    CCanvasRuler::Band band;
};

constexpr BandRow kBands[] = {
    {30, {20, 200, 100, true}}, {32, {20, 100, 1, false}}, {50, {10, 100, 50, true}}, {65, {10, 50, 1, false}},
    {100, {5, 50, 10, true}},   {160, {5, 20, 10, true}},  {250, {2, 20, 10, true}},  {320, {2, 10, 1, false}},
};
constexpr int kHighestPercent = 400;

// The LCD pixels a ruler covers on one side of the datum.
int Reach(int pixels, CanvasZoom zoom)
{
    return zoom.Percent() < 100 ? zoom.ToLcd(pixels) : pixels;
}

CCanvasRuler::Tick MakeTick(int n, CanvasZoom zoom, const CCanvasRuler::Band& band)
{
    const bool labelled = n % band.label == 0;
    const int length = labelled ? 15 : (band.mediumMarks && n % band.medium == 0 ? 7 : 3);
    return {zoom.ToDevice(n), length, labelled ? std::to_string(std::abs(n)) : std::string()};
}

void PrepareStrip(CPainter& painter, double x, double y, double width, double height)
{
    painter.SetPen(kWhite, 1.0f);
    painter.FillRect(x, y, width, height);
    painter.SetPen(kBlack, 1.0f);
    painter.DrawRect(x, y, width, height);
    painter.SetFont({}, kLabelSize, kBlack, kFontStyleNormal);
}

// Where a strip is saved, its folder made first; empty when it cannot be. Without a data folder
// there is nowhere to write: never the current folder.
std::filesystem::path StripFile(const QImage& image, const std::filesystem::path& folder, const char* name)
{
    if (folder.empty() || image.isNull())
        return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder / name;
}

// Whether a tick at a device position along a strip length pixels long can put ink on it. A label
// runs on from its tick, five digits of the label size at most. At high zooms most ticks of the
// ruler's range lie far past the strip; drawing them costs the most and shows nothing.
bool ReachesStrip(int position, int length)
{
    constexpr int kLabelReach = 128;
    constexpr int kPenReach = 1; // a line's pen touches the pixel beside its position
    return position + kLabelReach >= 0 && position - kPenReach < length;
}

QImage NewStrip(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    // The painter's own format: its solid fills then go straight to memory instead of through
    // the blending that a straight-alpha target needs.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0u);
    return image;
}

} // namespace

std::optional<CCanvasRuler::Band> CCanvasRuler::BandFor(CanvasZoom zoom)
{
    const int percent = zoom.Percent();
    if (percent < kBands[0].fromPercent || percent > kHighestPercent)
        return std::nullopt;
    const BandRow* found = &kBands[0];
    for (const BandRow& row : kBands) {
        if (percent >= row.fromPercent)
            found = &row;
    }
    return found->band;
}

std::vector<CCanvasRuler::Tick> CCanvasRuler::Ticks(CanvasZoom zoom, int extent, int datum)
{
    const auto band = BandFor(zoom);
    if (!band)
        return {};
    std::vector<Tick> ticks;
    const int forward = Reach(extent, zoom);
    for (int n = 0; n < forward; n += band->step)
        ticks.push_back(MakeTick(n, zoom, *band));
    const int backward = Reach(datum, zoom);
    for (int n = 0; n > -backward; n -= band->step)
        ticks.push_back(MakeTick(n, zoom, *band));
    return ticks;
}

void CCanvasRuler::SetImageFolder(const std::filesystem::path& folder)
{
    m_strImageFolder = folder.empty() ? folder : folder / "Ruler";
    m_RenderedZoom.reset();
}

bool CCanvasRuler::WaitForSaves()
{
    if (!m_pSaves)
        return true;
    const bool saved = m_pSaves->Wait();
    m_pSaves.reset();
    if (!saved)
        m_RenderedZoom.reset();
    return saved;
}

bool CCanvasRuler::UpdateImages(int originX, int originY, const ThemeBounds& canvas)
{
    const bool saved = WaitForSaves();
    const bool moved = originX != m_nOriginX || originY != m_nOriginY;
    const bool same = canvas == m_rcCanvas;
    m_rcCanvas = canvas;
    m_nOriginX = originX;
    m_nOriginY = originY;
    if (!moved && same && m_RenderedZoom == m_Zoom)
        return true;
    const bool horizontal = RenderHorizontalImage();
    const bool vertical = RenderVerticalImage();
    if (!horizontal || !vertical) {
        m_RenderedZoom.reset();
        return false;
    }
    m_RenderedZoom = m_Zoom;
    return saved;
}

void CCanvasRuler::DrawHorizontalRuler(QImage& target) const
{
    const auto band = BandFor(m_Zoom);
    if (!band)
        return;
    const int width = m_rcCanvas.right - m_rcCanvas.left;
    CPainter painter(&target, {}, m_nOriginX, 0);
    PrepareStrip(painter, -m_nOriginX, 0, width, kStripSize);
    for (const Tick& tick : Ticks(m_Zoom, width, m_nOriginX)) {
        if (!ReachesStrip(m_nOriginX + tick.position, target.width()))
            continue;
        painter.SetPen(kBlack, 1.0f);
        painter.DrawLine(tick.position, kStripSize, tick.position, kStripSize - tick.length);
        if (!tick.label.empty())
            painter.DrawText(tick.label, tick.position, 0);
    }
}

void CCanvasRuler::DrawVerticalRuler(QImage& target) const
{
    const auto band = BandFor(m_Zoom);
    if (!band)
        return;
    const int height = m_rcCanvas.bottom - m_rcCanvas.top;
    CPainter painter(&target, {}, 0, m_nOriginY);
    PrepareStrip(painter, 0, -m_nOriginY, kStripSize, height);
    // A label one digit wide and as many digits high: its digits stand one above the other.
    const PixelSize digit = painter.MeasureText("5");
    for (const Tick& tick : Ticks(m_Zoom, height, m_nOriginY)) {
        if (!ReachesStrip(m_nOriginY + tick.position, target.height()))
            continue;
        painter.SetPen(kBlack, 1.0f);
        painter.DrawLine(kStripSize, tick.position, kStripSize - tick.length, tick.position);
        if (!tick.label.empty()) {
            painter.DrawTextInRect(tick.label, 0, tick.position, digit.width,
                                   static_cast<double>(tick.label.size()) * digit.height);
        }
    }
}

bool CCanvasRuler::RenderStrip(Strip& strip, const char* name, int origin, QSize size, int length,
                               void (CCanvasRuler::*draw)(QImage&) const)
{
    if (!strip.Shows(origin, length, m_Zoom) || strip.image.isNull()) {
        strip = {NewStrip(size.width(), size.height()), origin, length, m_Zoom};
        if (!strip.image.isNull())
            (this->*draw)(strip.image);
    }
    const std::filesystem::path file = StripFile(strip.image, m_strImageFolder, name);
    if (file.empty()) {
        strip = {};
        return false;
    }
    if (!m_pSaves)
        m_pSaves = std::make_unique<CImageWriteBatch>();
    (void)m_pSaves->Save(strip.image, file);
    return true;
}

bool CCanvasRuler::RenderHorizontalImage()
{
    const int width = m_rcCanvas.right - m_rcCanvas.left;
    return RenderStrip(m_Horizontal, kHorizontalImage, m_nOriginX, QSize(width, kStripSize), width,
                       &CCanvasRuler::DrawHorizontalRuler);
}

bool CCanvasRuler::RenderVerticalImage()
{
    const int height = m_rcCanvas.bottom - m_rcCanvas.top;
    return RenderStrip(m_Vertical, kVerticalImage, m_nOriginY, QSize(kStripSize, height), height,
                       &CCanvasRuler::DrawVerticalRuler);
}

void CCanvasRuler::Draw(QImage& target) const
{
    CPainter horizontal(&target, {}, 0, m_nOriginY);
    for (int i = 0; i < m_HorizontalGuides.count; ++i) {
        const int y = m_Zoom.ToDevice(m_HorizontalGuides.positions[static_cast<std::size_t>(i)]);
        horizontal.SetPen(kHorizontalGuideColour, 1.0f);
        horizontal.DrawLine(0, y, m_rcCanvas.right - m_rcCanvas.left, y);
    }
    CPainter vertical(&target, {}, m_nOriginX, 0);
    for (int i = 0; i < m_VerticalGuides.count; ++i) {
        const int x = m_Zoom.ToDevice(m_VerticalGuides.positions[static_cast<std::size_t>(i)]);
        vertical.SetPen(kVerticalGuideColour, 1.0f);
        vertical.DrawLine(x, 0, x, m_rcCanvas.bottom - m_rcCanvas.top);
    }
    CPainter images(&target, m_strImageFolder, 0, 0);
    images.DrawHeldImage(kHorizontalImage, m_Horizontal.image, 0, 0);
    images.DrawHeldImage(kVerticalImage, m_Vertical.image, 0, 0);
    images.DrawImage(kDatumImage, 0, 0);
}

bool CCanvasRuler::AddGuide(Guides& guides, int position)
{
    if (guides.count >= kMaxGuides)
        return false;
    guides.positions[static_cast<std::size_t>(guides.count++)] = position;
    return true;
}

bool CCanvasRuler::AddHorizontalGuide(int y)
{
    return AddGuide(m_HorizontalGuides, y);
}

bool CCanvasRuler::AddVerticalGuide(int x)
{
    return AddGuide(m_VerticalGuides, x);
}

void CCanvasRuler::ClearGuides()
{
    m_HorizontalGuides = {};
    m_VerticalGuides = {};
}
