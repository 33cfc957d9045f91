#pragma once

// What the painters of one thread drew while a recording was alive: for every image drawn on (a
// surface), each text with its line boxes, its clip box and its colour, and each image with its
// rectangle, its opacity and its pixels as drawn, in the order of drawing; and the surface's
// pixels after its last draw. The gallery's checks read it; nothing else records, so a painter
// outside a recording costs nothing more.
//
// Rectangles are target pixels of the surface. A surface is one image's pixel buffer: an image
// that is copied and then drawn on again becomes a new surface.

#include "Data/ThemeValues.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RecordedText {
    std::string text;
    // One box a line: its advance width by the line's height.
    std::vector<QRectF> lines;
    // The box the text was wrapped and clipped to; none for a text drawn at a point.
    std::optional<QRectF> clip;
    ArgbColor colour = 0;
    int order = 0;
};

struct RecordedImage {
    std::string name;
    QRectF rect;
    // The colour transform's alpha factor (1 without one).
    double opacity = 1.0;
    // The pixels as they were drawn into rect, after the colour transform or colour key.
    QImage pixels;
    int order = 0;
};

struct PaintSurface {
    std::int64_t serial = 0;
    QSize size;
    std::vector<RecordedText> texts;
    std::vector<RecordedImage> images;
    // The surface after its last draw; kept only once it holds a text.
    QImage pixels;
};

class CPainterRecording {
public:
    // Starts recording the painters of this thread; one recording a thread at a time (a second
    // one records nothing).
    CPainterRecording();
    ~CPainterRecording();
    CPainterRecording(const CPainterRecording&) = delete;
    CPainterRecording& operator=(const CPainterRecording&) = delete;

    const std::vector<PaintSurface>& Surfaces() const { return m_surfaces; }
    // The surface of an image's current pixel buffer; null when nothing was drawn on it.
    const PaintSurface* SurfaceOf(const QImage& image) const;

    // The recording of this thread, or null: for the painter.
    static CPainterRecording* Active();
    void AddText(const QImage& target, RecordedText text);
    void AddImage(const QImage& target, RecordedImage image);
    // After every draw on target: its pixels are kept while they hold a text.
    void Drawn(const QImage& target);

private:
    PaintSurface& SurfaceFor(const QImage& target);

    std::vector<PaintSurface> m_surfaces;
    int m_nOrder = 0;
    bool m_bActive = false;
};
