#include "GalleryChecks.h"

#include "Data/PainterRecording.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Layout rounds line boxes to fractions of a pixel; a text that touches an edge is not outside.
constexpr double kTolerance = 0.75;
// Two line boxes that share less than this in either direction do not overlap: a line's box
// holds the font's leading, where no ink lies.
constexpr double kOverlapMinimum = 2.0;
// A text is hidden when this share of its box lies under opaque pixels drawn after it.
constexpr double kCoveredShare = 0.3;
constexpr int kOpaqueAlpha = 240;
constexpr double kMinimumContrast = 3.0;
// The share of a line box's pixels that are the text's own: the background is their median,
// the ink the pixel this far from the top of the contrast ranking.
constexpr double kInkRank = 0.03;
constexpr int kMeasurableHeight = 5;

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour)
{
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) + 0.0722 * Linear(qBlue(colour));
}

double Ratio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool Contains(const QRectF& outer, const QRectF& inner)
{
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
           inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

std::string Describe(const QRectF& r)
{
    std::ostringstream out;
    out << static_cast<int>(r.x()) << "," << static_cast<int>(r.y()) << " " << static_cast<int>(r.width()) << "x"
        << static_cast<int>(r.height());
    return out.str();
}

// The part of a line box that the text's clip box lets show.
QRectF Shown(const RecordedText& text, const QRectF& line)
{
    return text.clip ? line.intersected(*text.clip) : line;
}

void CheckPlace(const RecordedText& text, const QRectF& screen, std::vector<GalleryFinding>& findings)
{
    for (const QRectF& line : text.lines) {
        if (line.width() <= 0)
            continue;
        if (!Contains(screen, line)) {
            findings.push_back({FindingKind::OutsideScreen, text.text, line, "screen " + Describe(screen)});
            return;
        }
        if (text.clip && !Contains(*text.clip, line)) {
            findings.push_back({FindingKind::CutByItsBox, text.text, line, "box " + Describe(*text.clip)});
            return;
        }
    }
}

// Where two texts' shown line boxes first overlap; empty when they do not.
QRectF FirstOverlap(const RecordedText& first, const RecordedText& second)
{
    for (const QRectF& l1 : first.lines) {
        for (const QRectF& l2 : second.lines) {
            const QRectF common = Shown(first, l1).intersected(Shown(second, l2));
            if (common.width() >= kOverlapMinimum && common.height() >= kOverlapMinimum)
                return common;
        }
    }
    return {};
}

void CheckOverlaps(const std::vector<RecordedText>& texts, std::vector<GalleryFinding>& findings)
{
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const RecordedText& first = texts[a];
            const RecordedText& second = texts[b];
            // The same text drawn again in the same place (a frame drawn twice) is one text.
            if (first.text == second.text && first.lines == second.lines)
                continue;
            const QRectF common = FirstOverlap(first, second);
            if (!common.isEmpty())
                findings.push_back({FindingKind::Overlap, first.text, common, "over \"" + second.text + "\""});
        }
    }
}

// How many pixels of area the image's opaque pixels cover.
int OpaquePixelsOver(const RecordedImage& image, const QRect& area)
{
    if (image.pixels.isNull() || image.rect.width() <= 0 || image.rect.height() <= 0 || image.opacity < 0.95)
        return 0;
    const QImage pixels = image.pixels.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double u = (x + 0.5 - image.rect.x()) / image.rect.width() * pixels.width();
            const double v = (y + 0.5 - image.rect.y()) / image.rect.height() * pixels.height();
            if (u < 0 || v < 0 || u >= pixels.width() || v >= pixels.height())
                continue;
            if (qAlpha(pixels.pixel(static_cast<int>(u), static_cast<int>(v))) >= kOpaqueAlpha)
                ++covered;
        }
    }
    return covered;
}

void CheckCovered(const PaintSurface& surface, const RecordedText& text, std::vector<GalleryFinding>& findings)
{
    for (const QRectF& line : text.lines) {
        const QRect box = Shown(text, line).toAlignedRect();
        const int area = box.width() * box.height();
        if (area <= 0)
            continue;
        for (const RecordedImage& image : surface.images) {
            if (image.order < text.order || !image.rect.intersects(box))
                continue;
            const QRect common = box.intersected(image.rect.toAlignedRect());
            if (OpaquePixelsOver(image, common) >= kCoveredShare * area) {
                findings.push_back({FindingKind::Covered, text.text, line, "under " + image.name});
                return;
            }
        }
    }
}

void CheckContrast(const PaintSurface& surface, const RecordedText& text, std::vector<GalleryFinding>& findings)
{
    if (surface.pixels.isNull())
        return;
    // Transparent pixels count as what lies under them when the image is shown: black.
    const QImage pixels = surface.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QRectF& line : text.lines) {
        const QRect box = Shown(text, line).toAlignedRect().intersected(pixels.rect());
        // A line a few pixels high has no pixel of full ink to measure.
        if (box.width() < 2 || box.height() < kMeasurableHeight)
            continue;
        std::vector<double> luminances;
        luminances.reserve(static_cast<std::size_t>(box.width() * box.height()));
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = box.left(); x <= box.right(); ++x)
                luminances.push_back(Luminance(row[x]));
        }
        std::vector<double> sorted = luminances;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
        const double background = sorted[sorted.size() / 2];
        std::vector<double> ratios;
        ratios.reserve(luminances.size());
        for (const double l : luminances)
            ratios.push_back(Ratio(l, background));
        std::sort(ratios.begin(), ratios.end(), std::greater<>());
        const double ink = ratios[static_cast<std::size_t>(kInkRank * static_cast<double>(ratios.size()))];
        if (ink < kMinimumContrast) {
            std::ostringstream detail;
            detail.precision(2);
            detail << std::fixed << ink << ":1 (its colour " << Ratio(Luminance(text.colour), background) << ":1)";
            findings.push_back({FindingKind::LowContrast, text.text, line, detail.str()});
            return;
        }
    }
}

} // namespace

std::string FindingKindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::OutsideScreen:
        return "outside the screen";
    case FindingKind::CutByItsBox:
        return "cut by its box";
    case FindingKind::Overlap:
        return "overlaps another text";
    case FindingKind::Covered:
        return "covered by a later opaque image";
    case FindingKind::LowContrast:
        return "contrast below 3:1";
    }
    return {};
}

double ContrastRatio(unsigned int first, unsigned int second)
{
    return Ratio(Luminance(first), Luminance(second));
}

std::vector<GalleryFinding> CheckSurface(const PaintSurface& surface, const QRectF& screen)
{
    std::vector<GalleryFinding> findings;
    std::vector<RecordedText> texts;
    for (const RecordedText& text : surface.texts) {
        if (!IsBlank(text.text) && !text.lines.empty())
            texts.push_back(text);
    }
    for (const RecordedText& text : texts) {
        CheckPlace(text, screen, findings);
        CheckCovered(surface, text, findings);
        CheckContrast(surface, text, findings);
    }
    CheckOverlaps(texts, findings);
    return findings;
}
