#pragma once

// The paints of one draw, kept to be put on a target later, in part and as often as wanted: while
// a list captures for a target on this thread, every painter built on that target adds its
// images, texts and shapes to the list instead of drawing them (see CPainter). A paint keeps what
// it needs to draw (the pixels it reads are shared, not copied) and a hash of everything that
// decides its pixels, so two draws can be compared paint by paint without drawing either.
//
// Coordinates: a paint's bounds are target pixels of the draw that made it; the list's origin is
// the point its hashes are taken relative to (the screen's LCD corner), so a draw moved by whole
// pixels hashes the same.

#include "Data/ThemeValues.h"

#include <QRect>
#include <QRectF>

#include <cstddef>
#include <functional>
#include <vector>

class QImage;
class QPainter;

class CPaintList {
public:
    // Draws one paint through a painter on the target whose transform and clip are set.
    using Draw = std::function<void(QImage& target, QPainter& painter)>;
    struct Paint {
        std::size_t hash = 0;
        // What the paint can touch, in target pixels of the draw; null when not known before it
        // is drawn (texts laid out at a point).
        QRectF bounds;
        Draw draw;
    };

    explicit CPaintList(ThemePoint origin) : m_origin(origin) { }

    ThemePoint Origin() const { return m_origin; }
    void Add(Paint paint) { m_paints.push_back(std::move(paint)); }
    std::size_t Size() const { return m_paints.size(); }
    std::size_t HashAt(std::size_t index) const { return m_paints[index].hash; }
    // How many paints from the first this list and other have alike.
    std::size_t CommonPrefix(const std::vector<std::size_t>& hashes) const;
    std::vector<std::size_t> Hashes() const;

    // Draws the paints first to last - 1 on target, each moved by -offset (whole pixels) and cut
    // to clip (target pixels); a paint whose bounds miss the clip is not drawn at all. Returns how
    // many were drawn.
    std::size_t Replay(QImage& target, QPoint offset, const QRect& clip, std::size_t first, std::size_t last) const;

    // The list that captures the paints of target on this thread; nullptr when none does.
    static CPaintList* Capturing(const QImage* target);

    // Makes list capture the paints on target for the scope (one at a time on a thread).
    class CCapture {
    public:
        CCapture(CPaintList& list, const QImage& target);
        ~CCapture();
        CCapture(const CCapture&) = delete;
        CCapture& operator=(const CCapture&) = delete;
    };

private:
    ThemePoint m_origin;
    std::vector<Paint> m_paints;
};

// The hints every painter draws with.
void SetPaintHints(QPainter& painter);

// Mixes value into seed (the order matters).
template <class T>
void HashInto(std::size_t& seed, const T& value)
{
    seed ^= std::hash<T> {}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
