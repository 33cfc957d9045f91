#include "Platform/FlashMovieRenderer.h"

#include "Platform/FlashMovieDisplayList.h"
#include "Platform/FlashMovieShapes.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr double kGradientHalf = 16384.0; // twips from the gradient square's centre to its side
constexpr double kTwipsPerPixel = 20.0;

QImage Recoloured(const QImage& image, const FlashColourTransform& colour)
{
    if (colour.IsIdentity())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = colour.Apply(QColor::fromRgba(line[x])).rgba();
    }
    return out;
}

QGradient::Spread Spread(int spread)
{
    return spread == 1 ? QGradient::ReflectSpread : spread == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
}

class FrameRenderer {
public:
    FrameRenderer(const FlashMovieContent& content, QPainter& painter) : m_content(content), m_painter(painter) { }

    void DrawList(const FlashDisplayList& list, int frame, const QTransform& parent, const FlashColourTransform& colour,
                  int nesting);

private:
    void Draw(const FlashPlaced& placed, int frame, const QTransform& parent, const FlashColourTransform& colour,
              int nesting);
    void DrawGeometry(const FlashShapeGeometry& geometry, const QTransform& transform,
                      const FlashColourTransform& colour);
    void Fill(const FlashFillStyle& style, const QPainterPath& path, const FlashColourTransform& colour);
    QBrush Brush(const FlashFillStyle& style, const FlashColourTransform& colour) const;
    const QImage* Bitmap(std::uint16_t id) const;
    void DrawText(const FlashText& text, const QTransform& transform, const FlashColourTransform& colour);
    // The area a clipping layer lets through, in its parent's space; nothing for what is no shape.
    std::optional<QPainterPath> ClipArea(const FlashPlaced& placed) const;

    const FlashMovieContent& m_content;
    QPainter& m_painter;
    int m_nDrawn = 0;
};

void FrameRenderer::DrawList(const FlashDisplayList& list, int frame, const QTransform& parent,
                             const FlashColourTransform& colour, int nesting)
{
    std::vector<std::uint16_t> clips; // the top depth of every open clipping layer
    for (const auto& [depth, placed] : list) {
        while (!clips.empty() && depth > clips.back()) {
            m_painter.restore();
            clips.pop_back();
        }
        if (placed.nClipDepth > 0) {
            m_painter.save();
            clips.push_back(placed.nClipDepth);
            m_painter.setTransform(placed.matrix * parent);
            m_painter.setClipPath(ClipArea(placed).value_or(QPainterPath()), Qt::IntersectClip);
            continue;
        }
        Draw(placed, frame, parent, colour, nesting);
    }
    for (; !clips.empty(); clips.pop_back())
        m_painter.restore();
}

std::optional<QPainterPath> FrameRenderer::ClipArea(const FlashPlaced& placed) const
{
    const auto found = m_content.characters.find(placed.nCharacter);
    if (found == m_content.characters.end())
        return std::nullopt;
    if (const auto* shape = std::get_if<FlashShape>(&found->second))
        return shape->geometry.area;
    if (const auto* morph = std::get_if<FlashMorphShape>(&found->second))
        return BuildShapeGeometry(BlendMorph(*morph, placed.nRatio / 65535.0)).area;
    return std::nullopt;
}

void FrameRenderer::Draw(const FlashPlaced& placed, int frame, const QTransform& parent,
                         const FlashColourTransform& parentColour, int nesting)
{
    const auto found = m_content.characters.find(placed.nCharacter);
    if (found == m_content.characters.end() || ++m_nDrawn > kMaxFlashDrawnObjects)
        return;
    const QTransform transform = placed.matrix * parent;
    const FlashColourTransform colour = parentColour.After(placed.colour);
    const FlashCharacter& character = found->second;
    if (const auto* shape = std::get_if<FlashShape>(&character))
        DrawGeometry(shape->geometry, transform, colour);
    else if (const auto* morph = std::get_if<FlashMorphShape>(&character))
        DrawGeometry(BuildShapeGeometry(BlendMorph(*morph, placed.nRatio / 65535.0)), transform, colour);
    else if (const auto* text = std::get_if<FlashText>(&character))
        DrawText(*text, transform, colour);
    else if (const auto* bitmap = std::get_if<FlashBitmap>(&character)) {
        m_painter.setTransform(QTransform::fromScale(kTwipsPerPixel, kTwipsPerPixel) * transform);
        m_painter.drawImage(QPointF(0, 0), Recoloured(bitmap->image, colour));
    } else if (const auto* sprite = std::get_if<FlashSprite>(&character)) {
        if (nesting >= kMaxFlashNesting)
            return;
        const int own = FlashSpriteFrame(sprite->timeline, placed.nBornFrame, frame);
        DrawList(FlashDisplayListAt(sprite->timeline, own), own, transform, colour, nesting + 1);
    }
}

void FrameRenderer::DrawGeometry(const FlashShapeGeometry& geometry, const QTransform& transform,
                                 const FlashColourTransform& colour)
{
    for (const FlashShapeGeometry::Group& group : geometry.groups) {
        for (const auto& [style, path] : group.fills) {
            m_painter.setTransform(transform);
            Fill(style, path, colour);
        }
        m_painter.setTransform(transform);
        for (const auto& [style, path] : group.lines) {
            QPen pen(Brush(style.fill, colour), style.fWidth);
            pen.setCapStyle(style.nCap == 1 ? Qt::FlatCap : style.nCap == 2 ? Qt::SquareCap : Qt::RoundCap);
            pen.setJoinStyle(style.nJoin == 1 ? Qt::BevelJoin : style.nJoin == 2 ? Qt::MiterJoin : Qt::RoundJoin);
            pen.setMiterLimit(style.fMiterLimit);
            m_painter.strokePath(path, pen);
        }
    }
}

void FrameRenderer::Fill(const FlashFillStyle& style, const QPainterPath& path, const FlashColourTransform& colour)
{
    const QImage* bitmap = style.kind == FlashFillKind::Bitmap ? Bitmap(style.nBitmap) : nullptr;
    if (bitmap && style.bClipped) {
        m_painter.save();
        m_painter.setClipPath(path, Qt::IntersectClip);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, style.bSmoothed);
        m_painter.setTransform(style.matrix * m_painter.transform());
        m_painter.drawImage(QPointF(0, 0), Recoloured(*bitmap, colour));
        m_painter.restore();
        return;
    }
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, style.bSmoothed);
    m_painter.fillPath(path, Brush(style, colour));
}

const QImage* FrameRenderer::Bitmap(std::uint16_t id) const
{
    const auto found = m_content.characters.find(id);
    if (found == m_content.characters.end())
        return nullptr;
    const auto* bitmap = std::get_if<FlashBitmap>(&found->second);
    return bitmap ? &bitmap->image : nullptr;
}

QBrush FrameRenderer::Brush(const FlashFillStyle& style, const FlashColourTransform& colour) const
{
    if (style.kind == FlashFillKind::Solid)
        return QBrush(colour.Apply(style.colour));
    if (style.kind == FlashFillKind::LinearGradient || style.kind == FlashFillKind::RadialGradient) {
        QLinearGradient linear(-kGradientHalf, 0.0, kGradientHalf, 0.0);
        QRadialGradient radial(QPointF(0.0, 0.0), kGradientHalf, QPointF(style.fFocal * kGradientHalf, 0.0));
        QGradient& gradient = style.kind == FlashFillKind::LinearGradient ? static_cast<QGradient&>(linear)
                                                                          : static_cast<QGradient&>(radial);
        gradient.setSpread(Spread(style.nSpread));
        for (const auto& [position, stop] : style.stops)
            gradient.setColorAt(std::clamp(position, 0.0, 1.0), colour.Apply(stop));
        QBrush brush(gradient);
        brush.setTransform(style.matrix);
        return brush;
    }
    if (const QImage* bitmap = style.kind == FlashFillKind::Bitmap ? Bitmap(style.nBitmap) : nullptr) {
        QBrush brush(Recoloured(*bitmap, colour));
        brush.setTransform(style.matrix);
        return brush;
    }
    return Qt::NoBrush;
}

void FrameRenderer::DrawText(const FlashText& text, const QTransform& transform, const FlashColourTransform& colour)
{
    m_painter.setTransform(text.matrix * transform);
    for (const FlashText::Run& run : text.runs) {
        const auto found = m_content.characters.find(run.nFont);
        const auto* font = found == m_content.characters.end() ? nullptr : std::get_if<FlashFont>(&found->second);
        if (!font)
            continue;
        const double scale = run.fHeight / font->fEmSquare;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (const auto& [glyph, origin] : run.glyphs) {
            if (glyph < 0 || std::size_t(glyph) >= font->glyphs.size())
                continue;
            const QTransform place =
                QTransform::fromScale(scale, scale) * QTransform::fromTranslate(origin.x(), origin.y());
            path.addPath(place.map(font->glyphs[std::size_t(glyph)]));
        }
        m_painter.fillPath(path, colour.Apply(run.colour));
    }
}

} // namespace

void PaintFlashFrame(const FlashMovieContent& content, int frame, QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, content.background.value_or(Qt::white));
    const QRectF& stage = content.stage;
    if (stage.width() > 0 && stage.height() > 0 && area.width() > 0 && area.height() > 0) {
        const double scale = std::min(area.width() / stage.width(), area.height() / stage.height());
        const QPointF offset(area.center().x() - stage.center().x() * scale,
                             area.center().y() - stage.center().y() * scale);
        const QTransform stageToArea =
            QTransform::fromScale(scale, scale) * QTransform::fromTranslate(offset.x(), offset.y());
        painter.setRenderHint(QPainter::Antialiasing);
        FrameRenderer renderer(content, painter);
        renderer.DrawList(FlashDisplayListAt(content.timeline, frame), frame, stageToArea * painter.transform(),
                          FlashColourTransform {}, 0);
    }
    painter.restore();
}
