#include "Data/PaintList.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

struct CaptureTarget {
    CPaintList* list = nullptr;
    const QImage* target = nullptr;
};

thread_local CaptureTarget t_capture;

// Smooth scaling and antialiased edges reach into the pixel around a paint's bounds.
constexpr double kBoundsSlack = 2.0;

} // namespace

std::size_t CPaintList::CommonPrefix(const std::vector<std::size_t>& hashes) const
{
    const std::size_t count = std::min(hashes.size(), m_paints.size());
    std::size_t same = 0;
    while (same < count && hashes[same] == m_paints[same].hash)
        ++same;
    return same;
}

std::vector<std::size_t> CPaintList::Hashes() const
{
    std::vector<std::size_t> hashes;
    hashes.reserve(m_paints.size());
    for (const Paint& paint : m_paints)
        hashes.push_back(paint.hash);
    return hashes;
}

std::size_t CPaintList::Replay(QImage& target, QPoint offset, const QRect& clip, std::size_t first,
                               std::size_t last) const
{
    std::size_t drawn = 0;
    const QRectF reach =
        QRectF(clip.translated(offset)).adjusted(-kBoundsSlack, -kBoundsSlack, kBoundsSlack, kBoundsSlack);
    for (std::size_t index = first; index < std::min(last, m_paints.size()); ++index) {
        const Paint& paint = m_paints[index];
        if (!paint.bounds.isNull() && !paint.bounds.intersects(reach))
            continue;
        QPainter painter(&target);
        SetPaintHints(painter);
        painter.setClipRect(clip);
        painter.translate(-offset);
        paint.draw(target, painter);
        ++drawn;
    }
    return drawn;
}

void SetPaintHints(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

CPaintList* CPaintList::Capturing(const QImage* target)
{
    return target && target == t_capture.target ? t_capture.list : nullptr;
}

CPaintList::CCapture::CCapture(CPaintList& list, const QImage& target)
{
    t_capture = {&list, &target};
}

CPaintList::CCapture::~CCapture()
{
    t_capture = {};
}
