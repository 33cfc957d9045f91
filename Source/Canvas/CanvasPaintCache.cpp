#include "Canvas/CanvasPaintCache.h"

#include <QPainter>
#include <QRegion>

#include <cstdint>
#include <utility>

namespace {

// A kept screen grows with scrolling up to this many times the exposed area; past it (a jump to a
// far part of a large canvas) it starts again from what is shown.
constexpr std::int64_t kMaxGrowth = 8;

std::int64_t Area(const QRect& rect)
{
    return std::int64_t {rect.width()} * rect.height();
}

QPoint Offset(ThemePoint origin, const QRect& layerRect)
{
    return QPoint(origin.x, origin.y) + layerRect.topLeft();
}

bool SameHashes(const CPaintList& paints, const std::vector<std::size_t>& hashes)
{
    return paints.Size() == hashes.size() && paints.CommonPrefix(hashes) == hashes.size();
}

// Copies source's pixels as they are, alpha included.
void CopyPixels(QImage& target, QPoint at, const QImage& source, const QRect& sourceRect)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, source, sourceRect);
}

} // namespace

void CCanvasPaintCache::Invalidate()
{
    m_bKeyed = false;
    m_full = {};
    m_base = {};
    m_fixed.clear();
}

void CCanvasPaintCache::Paint(QImage& client, const QRect& exposed, ThemePoint origin, const CPaintList& paints,
                              const Key& key, const Under& under)
{
    m_nDrawnPaints = 0;
    const QRect shown = exposed.intersected(client.rect());
    if (shown.isEmpty())
        return;
    if (!m_bKeyed || !(key == m_key)) {
        Invalidate();
        m_bKeyed = true;
        m_key = key;
    }
    const QRect needed = shown.translated(-origin.x, -origin.y);
    // A screen drawn at another origin is not always the same pixels moved (texts are placed by
    // their fractional position), so a scrolled canvas draws again what it shows.
    if (m_full.IsEmpty() || !(m_full.origin == origin) || !SameHashes(paints, m_full.hashes))
        Redraw(needed, origin, paints, under);
    else if (!m_full.rect.contains(needed))
        Extend(needed, origin, paints, under);
    CopyPixels(client, shown.topLeft(), m_full.image, needed.translated(-m_full.rect.topLeft()));
    for (std::size_t index = 0; index < under.fixed.size(); ++index) {
        const QRect& rect = under.fixed[index];
        const QRect part = rect.intersected(shown);
        if (!part.isEmpty())
            CopyPixels(client, part.topLeft(), Fixed(index, rect, origin, paints, under),
                       part.translated(-rect.topLeft()));
    }
}

QImage CCanvasPaintCache::NewLayerImage(const QRect& rect, ThemePoint origin, const Under& under) const
{
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(m_key.background));
    QPainter painter(&image);
    painter.translate(-Offset(origin, rect));
    if (under.moving)
        under.moving(painter);
    return image;
}

void CCanvasPaintCache::Replay(QImage& image, const QRect& rect, const QRect& clip, ThemePoint origin,
                               const CPaintList& paints, std::size_t first, std::size_t last)
{
    m_nDrawnPaints += paints.Replay(image, Offset(origin, rect), clip.translated(-rect.topLeft()), first, last);
}

void CCanvasPaintCache::Redraw(const QRect& needed, ThemePoint origin, const CPaintList& paints, const Under& under)
{
    const std::size_t count = paints.Size();
    Layer next {QImage(), needed, origin, paints.Hashes()};
    const std::size_t kept = m_base.hashes.size();
    if (!m_base.IsEmpty() && m_base.origin == origin && paints.CommonPrefix(m_base.hashes) == kept &&
        m_base.rect.contains(needed)) {
        next.image = m_base.image.copy(needed.translated(-m_base.rect.topLeft()));
        Replay(next.image, needed, needed, origin, paints, kept, count);
    } else {
        // The paints this list shares with the last are what a drag leaves alone: kept apart, the
        // next step draws only the rest over them.
        const std::size_t shared = m_full.IsEmpty() ? 0 : paints.CommonPrefix(m_full.hashes);
        next.image = NewLayerImage(needed, origin, under);
        if (shared > 0 && shared < count) {
            Replay(next.image, needed, needed, origin, paints, 0, shared);
            m_base = {next.image.copy(), needed, origin,
                      std::vector<std::size_t>(next.hashes.begin(), next.hashes.begin() + shared)};
            Replay(next.image, needed, needed, origin, paints, shared, count);
        } else {
            Replay(next.image, needed, needed, origin, paints, 0, count);
        }
    }
    m_full = std::move(next);
}

void CCanvasPaintCache::Extend(const QRect& needed, ThemePoint origin, const CPaintList& paints, const Under& under)
{
    const QRect grown = m_full.rect.united(needed);
    if (Area(grown) > kMaxGrowth * Area(needed)) {
        m_full = {};
        Redraw(needed, origin, paints, under);
        return;
    }
    QImage image = NewLayerImage(grown, origin, under);
    CopyPixels(image, m_full.rect.topLeft() - grown.topLeft(), m_full.image, m_full.image.rect());
    // Each missing part is drawn on an image of its own: a clip that cuts through a text's box
    // makes Qt clip that text otherwise than a draw on the whole target does.
    for (const QRect& missing : QRegion(grown).subtracted(QRegion(m_full.rect))) {
        QImage part = NewLayerImage(missing, origin, under);
        Replay(part, missing, missing, origin, paints, 0, paints.Size());
        CopyPixels(image, missing.topLeft() - grown.topLeft(), part, part.rect());
    }
    m_full.image = std::move(image);
    m_full.rect = grown;
}

const QImage& CCanvasPaintCache::Fixed(std::size_t index, const QRect& rect, ThemePoint origin,
                                       const CPaintList& paints, const Under& under)
{
    if (m_fixed.size() <= index)
        m_fixed.resize(index + 1);
    Layer& fixed = m_fixed[index];
    if (!fixed.IsEmpty() && fixed.rect == rect && fixed.origin == origin && SameHashes(paints, fixed.hashes))
        return fixed.image;
    fixed.image = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
    fixed.image.fill(QColor::fromRgba(m_key.background));
    {
        QPainter painter(&fixed.image);
        painter.translate(-rect.topLeft());
        if (under.all)
            under.all(painter);
    }
    m_nDrawnPaints += paints.Replay(fixed.image, rect.topLeft(), fixed.image.rect(), 0, paints.Size());
    fixed.rect = rect;
    fixed.origin = origin;
    fixed.hashes = paints.Hashes();
    return fixed.image;
}
