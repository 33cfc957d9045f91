#pragma once

// Helpers of the screen tests: canvases, zoomed points, region checks, and references drawn by
// the painter itself: what a screen must show, put together from the project's own images, fills
// and texts.

#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/Clock.h"
#include "Screens/IScreenRenderer.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The zooms every screen is drawn at.
inline constexpr CanvasZoom kZooms[] = {CanvasZoom(50), kUnitZoom, CanvasZoom(250)};

inline std::ostream& operator<<(std::ostream& out, CanvasZoom zoom)
{
    return out << zoom.Percent() << " %";
}

// An element chosen in the panes of a feature-phone project: its name text and its kind.
inline ElementChoice Chosen(std::string_view name, int kind)
{
    ElementChoice choice;
    choice.strName = std::string(name);
    choice.nKind = kind;
    return choice;
}

inline ElementChoice Chosen(std::string_view name, NonTouchKind kind)
{
    return Chosen(name, ToInt(kind));
}

inline std::ostream& operator<<(std::ostream& out, NonTouchKind kind)
{
    return out << ToInt(kind);
}

// The kind a feature-phone screen answered with; a number that is no kind fails the test.
inline NonTouchKind KindOf(int answer)
{
    const std::optional<NonTouchKind> kind = NonTouchKindFromInt(answer);
    EXPECT_TRUE(kind) << answer << " is no element kind";
    return kind.value_or(NonTouchKind::None);
}

inline ThemePoint At(QPoint point)
{
    return {point.x(), point.y()};
}

// Where the screens' LCD corner lies on the test canvases.
inline constexpr QPoint kOrigin(30, 20);

// The clock of every screen test: Tuesday 28 May 2024, 14:03.
inline const LocalTime kTestTime {2024, 5, 28, 14, 3, 0};

// A canvas as the view's memory bitmap: opaque black, large enough for the screen at the zoom.
inline QImage Canvas(CanvasZoom zoom, int width = 240, int height = 320)
{
    QImage image(zoom.ToDevice(width) + 2 * kOrigin.x(), zoom.ToDevice(height) + 2 * kOrigin.y(),
                 QImage::Format_ARGB32);
    image.fill(0xFF000000u);
    return image;
}

// A design point on the canvas: origin + point x percent / 100.
inline QPoint Device(QPoint lcd, CanvasZoom zoom, QPoint origin = kOrigin)
{
    return origin + QPoint(zoom.ToDevice(lcd.x()), zoom.ToDevice(lcd.y()));
}

// A point for a hit test: relative to the screen origin, in device pixels.
inline QPoint Hit(QPoint lcd, CanvasZoom zoom)
{
    return Device(lcd, zoom, QPoint());
}

inline QRect DeviceRect(QRect lcd, CanvasZoom zoom, QPoint origin = kOrigin)
{
    return QRect(Device(lcd.topLeft(), zoom, origin),
                 Device(lcd.topLeft() + QPoint(lcd.width(), lcd.height()), zoom, origin) - QPoint(1, 1));
}

inline QRgb PixelAt(const QImage& image, QPoint lcd, CanvasZoom zoom)
{
    return image.pixel(Device(lcd, zoom));
}

// Counts the pixels of rect (clipped to the image) that are not colour.
inline int CountOther(const QImage& image, const QRect& rect, QRgb colour)
{
    int other = 0;
    const QRect clipped = rect & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            other += image.pixel(x, y) != colour;
    return other;
}

// Counts the pixels of rect (clipped to both images) that differ from the same pixel of reference.
inline int CountDifferent(const QImage& image, const QImage& reference, const QRect& rect)
{
    int different = 0;
    const QRect clipped = rect & image.rect() & reference.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            different += image.pixel(x, y) != reference.pixel(x, y);
    return different;
}

// Every pixel of rect equals the same pixel of reference.
inline void ExpectSameRegion(const QImage& image, const QImage& reference, const QRect& rect)
{
    const QRect clipped = rect & image.rect() & reference.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ASSERT_EQ(image.pixel(x, y), reference.pixel(x, y)) << "at " << x << ", " << y;
    }
}

// A text as a screen draws it: face, size, style and colour at a position.
struct TextSample {
    std::string face;
    int size;
    int style;
    QRgb colour;
    std::string text;
    int x; // LCD pixels
    int y;
};

// A canvas of the given size, opaque black, with what draw puts on it through a painter with the
// image folder, the origin and the zoom.
inline QImage Reference(QSize size, CanvasZoom zoom, const std::filesystem::path& imageFolder,
                        const std::function<void(CPainter&)>& draw, QPoint origin = kOrigin)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0xFF000000u);
    CPainter painter(&image, imageFolder, origin.x(), origin.y(), zoom);
    draw(painter);
    return image;
}

// A rectangle filled with a colour style of the theme, as the screens and their chrome fill one.
template <class Style>
void FillStyle(CPainter& painter, const Style& style, const QRect& rect)
{
    CThemeCommon::FillRectWithColorStyle(CThemeCommon::ParseColorStyle(style), painter, rect.x(), rect.y(),
                                         rect.width(), rect.height());
}

// The text drawn by a painter as a screen draws it.
inline void DrawSample(CPainter& painter, const TextSample& sample)
{
    painter.SetFont(sample.face, sample.size, sample.colour, sample.style);
    painter.DrawText(sample.text, sample.x, sample.y);
}

// The text drawn by the painter over a copy of base.
inline QImage TextReference(QImage base, CanvasZoom zoom, const TextSample& sample, QPoint origin = kOrigin)
{
    CPainter painter(&base, {}, origin.x(), origin.y(), zoom);
    DrawSample(painter, sample);
    return base;
}

inline PixelSize MeasureText(const TextSample& sample)
{
    CPainter painter(nullptr, {}, 0, 0);
    painter.SetFont(sample.face, sample.size, sample.colour, sample.style);
    return painter.MeasureText(sample.text);
}
