#include "Data/PainterRecording.h"

#include <utility>

namespace {

thread_local CPainterRecording* t_pRecording = nullptr;

// The pixel buffer's own number: a copy that detaches gets a new one, drawing on it does not.
std::int64_t SerialOf(const QImage& image)
{
    return image.cacheKey() >> 32;
}

} // namespace

CPainterRecording::CPainterRecording()
{
    if (!t_pRecording) {
        t_pRecording = this;
        m_bActive = true;
    }
}

CPainterRecording::~CPainterRecording()
{
    if (m_bActive)
        t_pRecording = nullptr;
}

CPainterRecording* CPainterRecording::Active()
{
    return t_pRecording;
}

const PaintSurface* CPainterRecording::SurfaceOf(const QImage& image) const
{
    const std::int64_t serial = SerialOf(image);
    for (const PaintSurface& surface : m_surfaces) {
        if (surface.serial == serial)
            return &surface;
    }
    return nullptr;
}

PaintSurface& CPainterRecording::SurfaceFor(const QImage& target)
{
    const std::int64_t serial = SerialOf(target);
    for (PaintSurface& surface : m_surfaces) {
        if (surface.serial == serial)
            return surface;
    }
    PaintSurface& added = m_surfaces.emplace_back();
    added.serial = serial;
    added.size = target.size();
    return added;
}

void CPainterRecording::AddText(const QImage& target, RecordedText text)
{
    text.order = m_nOrder++;
    SurfaceFor(target).texts.push_back(std::move(text));
}

void CPainterRecording::AddImage(const QImage& target, RecordedImage image)
{
    image.order = m_nOrder++;
    SurfaceFor(target).images.push_back(std::move(image));
}

void CPainterRecording::Drawn(const QImage& target)
{
    PaintSurface& surface = SurfaceFor(target);
    // A deep copy: sharing the buffer would make the next draw detach it into a new surface.
    if (!surface.texts.empty())
        surface.pixels = target.copy();
}
