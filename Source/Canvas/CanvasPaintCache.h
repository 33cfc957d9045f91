#pragma once

// The design canvas's screen kept between paints, already scaled, so that a paint that shows the
// canvas again unchanged copies pixels instead of drawing, and a paint during a drag draws only
// what changed over what did not.
//
// Each paint hands over the screen's draw as a paint list (Data/PaintList.h), captured with the
// LCD corner at origin. Kept pixels are used only where the list's paints hash alike, paint for
// paint, with the ones they were drawn from: whatever changed the screen (an edit, a selection, an
// animation step, a drag) changes the hashes, so the cache needs no telling. What the hashes do
// not see (a file rewritten in place, a skin swapped) calls Invalidate.
//
// Coordinates: client pixels of the paint unless a name says layer; layer pixels are device
// pixels relative to the LCD corner. Pixels are those of drawing the list straight on the client:
// kept pixels serve only paints with the screen at the origin they were drawn at (a screen drawn
// a few pixels further is not always the same pixels moved), every paint is put on a kept image
// at a whole-pixel offset, and what lies under the screen is drawn the same way.

#include "Data/PaintList.h"
#include "Data/ThemeValues.h"

#include <QImage>
#include <QRect>

#include <cstddef>
#include <functional>
#include <vector>

class QPainter;

class CCanvasPaintCache {
public:
    // What kept pixels depend on besides the paints; a paint with another key starts again.
    struct Key {
        const void* renderer = nullptr;
        int zoomPercent = 0;
        ArgbColor background = 0;
        PixelSize lcd;
        int scene = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // What lies under the screen, drawn through a painter in client coordinates of the paint.
    struct Under {
        // What moves with the screen when the canvas scrolls (the background colour, the marks at
        // the screen's corners).
        std::function<void(QPainter&)> moving;
        // All of it, with the pictures that keep their place in the client, and where those lie
        // (client pixels): there the screen is drawn over them on every paint that shows them.
        std::function<void(QPainter&)> all;
        std::vector<QRect> fixed;
    };

    // Puts what lies under the screen and the screen itself on client within exposed.
    void Paint(QImage& client, const QRect& exposed, ThemePoint origin, const CPaintList& paints, const Key& key,
               const Under& under);
    // Forgets every kept pixel.
    void Invalidate();

    // How many paints of the list the last Paint drew (over all the rectangles it drew).
    std::size_t DrawnPaints() const { return m_nDrawnPaints; }

private:
    // Pixels of a rectangle, drawn from the first count paints of a list with these hashes.
    struct Layer {
        QImage image;
        QRect rect; // layer pixels (fixed pictures: client pixels)
        ThemePoint origin;
        std::vector<std::size_t> hashes;
        bool IsEmpty() const { return image.isNull(); }
    };

    // A layer image for rect with what moves under the screen on it.
    QImage NewLayerImage(const QRect& rect, ThemePoint origin, const Under& under) const;
    // Draws paints first to last - 1 on the layer image of rect, cut to clip (layer pixels).
    void Replay(QImage& image, const QRect& rect, const QRect& clip, ThemePoint origin, const CPaintList& paints,
                std::size_t first, std::size_t last);
    // m_full drawn again for needed (layer pixels), from the kept prefix where it still holds.
    void Redraw(const QRect& needed, ThemePoint origin, const CPaintList& paints, const Under& under);
    // m_full, whose paints are the list's, grown to hold needed.
    void Extend(const QRect& needed, ThemePoint origin, const CPaintList& paints, const Under& under);
    // The fixed picture's rectangle of the client, the screen drawn over it.
    const QImage& Fixed(std::size_t index, const QRect& rect, ThemePoint origin, const CPaintList& paints,
                        const Under& under);

    bool m_bKeyed = false;
    Key m_key;
    // Every paint of the last list, over the layer rectangles shown since it changed.
    Layer m_full;
    // The paints the last two lists shared from the first, kept while a drag moves the rest.
    Layer m_base;
    std::vector<Layer> m_fixed;
    std::size_t m_nDrawnPaints = 0;
};
