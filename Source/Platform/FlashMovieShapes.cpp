#include "Platform/FlashMovieShapes.h"

#include "Platform/FlashMovieStream.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kFillSolid = 0x00;
constexpr int kFillLinear = 0x10;
constexpr int kFillRadial = 0x12;
constexpr int kFillFocal = 0x13;
constexpr int kFillBitmapFirst = 0x40;
constexpr int kFillBitmapLast = 0x43;
constexpr int kJoinMiter = 2;

QColor ReadColour(CFlashStream& stream, FlashShapeVersion version)
{
    return version >= FlashShapeVersion::Three ? stream.Rgba() : stream.Rgb();
}

int ReadStyleCount(CFlashStream& stream, FlashShapeVersion version)
{
    const int count = stream.U8();
    return count == 0xFF && version >= FlashShapeVersion::Two ? stream.U16() : count;
}

// The gradient's spread and its stops; interpolation in linear light is drawn as in sRGB.
void ReadGradient(CFlashStream& stream, FlashShapeVersion version, bool focal, FlashFillStyle& style)
{
    style.nSpread = static_cast<int>(stream.Bits(2));
    stream.Bits(2);
    const int count = static_cast<int>(stream.Bits(4));
    for (int i = 0; i < count && stream.Ok(); ++i) {
        const double position = stream.U8() / 255.0;
        style.stops.emplace_back(position, ReadColour(stream, version));
    }
    if (focal)
        style.fFocal = std::clamp(stream.S16() / 256.0, -1.0, 1.0);
}

void SetFillKind(FlashFillStyle& style, int type, CFlashStream& stream)
{
    if (type == kFillSolid)
        style.kind = FlashFillKind::Solid;
    else if (type == kFillLinear)
        style.kind = FlashFillKind::LinearGradient;
    else if (type == kFillRadial || type == kFillFocal)
        style.kind = FlashFillKind::RadialGradient;
    else if (type >= kFillBitmapFirst && type <= kFillBitmapLast) {
        style.kind = FlashFillKind::Bitmap;
        style.bClipped = (type & 1) != 0;
        style.bSmoothed = (type & 2) == 0;
    } else
        stream.Fail(); // an unknown kind has an unknown length
}

FlashFillStyle ReadFillStyle(CFlashStream& stream, FlashShapeVersion version)
{
    FlashFillStyle style;
    const int type = stream.U8();
    SetFillKind(style, type, stream);
    if (style.kind == FlashFillKind::Solid)
        style.colour = ReadColour(stream, version);
    else if (style.kind == FlashFillKind::Bitmap) {
        style.nBitmap = stream.U16();
        style.matrix = stream.Matrix();
    } else if (style.kind != FlashFillKind::None) {
        style.matrix = stream.Matrix();
        ReadGradient(stream, version, type == kFillFocal, style);
    }
    return style;
}

// The caps, join and fill of the fourth shape tag's lines.
void ReadLineDetails(CFlashStream& stream, FlashLineStyle& style, bool& hasFill)
{
    style.nCap = static_cast<int>(stream.Bits(2));
    style.nJoin = static_cast<int>(stream.Bits(2));
    hasFill = stream.Bits(1) != 0;
    stream.Bits(11); // scaling and hinting hints, reserved bits, no-close, end cap
    if (style.nJoin == kJoinMiter)
        style.fMiterLimit = stream.U16() / 256.0;
}

FlashLineStyle ReadLineStyle(CFlashStream& stream, FlashShapeVersion version)
{
    FlashLineStyle style;
    style.fWidth = stream.U16();
    style.fill.kind = FlashFillKind::Solid;
    if (version < FlashShapeVersion::Four) {
        style.fill.colour = ReadColour(stream, version);
        return style;
    }
    bool hasFill = false;
    ReadLineDetails(stream, style, hasFill);
    if (hasFill)
        style.fill = ReadFillStyle(stream, version);
    else
        style.fill.colour = stream.Rgba();
    return style;
}

void ReadStyles(CFlashStream& stream, FlashShapeVersion version, std::vector<FlashFillStyle>& fills,
                std::vector<FlashLineStyle>& lines)
{
    const int fillCount = ReadStyleCount(stream, version);
    for (int i = 0; i < fillCount && stream.Ok(); ++i)
        fills.push_back(ReadFillStyle(stream, version));
    const int lineCount = ReadStyleCount(stream, version);
    for (int i = 0; i < lineCount && stream.Ok(); ++i)
        lines.push_back(ReadLineStyle(stream, version));
}

// The records up to the end record; coordinates are summed in double, which holds every sum of
// 32-bit deltas exactly.
void ReadRecords(CFlashStream& stream, FlashShapeVersion version, bool stylesAllowed,
                 std::vector<FlashShapeRecord>& out)
{
    int fillBits = static_cast<int>(stream.Bits(4));
    int lineBits = static_cast<int>(stream.Bits(4));
    double x = 0.0, y = 0.0;
    while (stream.Ok()) {
        if (out.size() >= kMaxFlashShapeRecords) {
            stream.Fail();
            return;
        }
        FlashShapeRecord record;
        if (stream.Bits(1) == 0) {
            const unsigned flags = stream.Bits(5);
            if (flags == 0)
                return;
            record.kind = FlashShapeRecord::Kind::StyleChange;
            if (flags & 0x01) {
                const int bits = static_cast<int>(stream.Bits(5));
                x = stream.SignedBits(bits);
                y = stream.SignedBits(bits);
                record.bMove = true;
            }
            if (flags & 0x02)
                record.fill0 = static_cast<int>(stream.Bits(fillBits));
            if (flags & 0x04)
                record.fill1 = static_cast<int>(stream.Bits(fillBits));
            if (flags & 0x08)
                record.line = static_cast<int>(stream.Bits(lineBits));
            if (flags & 0x10) {
                if (!stylesAllowed || version == FlashShapeVersion::One) {
                    stream.Fail();
                    return;
                }
                record.bNewStyles = true;
                ReadStyles(stream, version, record.newFills, record.newLines);
                fillBits = static_cast<int>(stream.Bits(4));
                lineBits = static_cast<int>(stream.Bits(4));
            }
        } else if (stream.Bits(1) == 1) {
            const int bits = static_cast<int>(stream.Bits(4)) + 2;
            double dx = 0.0, dy = 0.0;
            if (stream.Bits(1) == 1) {
                dx = stream.SignedBits(bits);
                dy = stream.SignedBits(bits);
            } else if (stream.Bits(1) == 1)
                dy = stream.SignedBits(bits);
            else
                dx = stream.SignedBits(bits);
            x += dx;
            y += dy;
        } else {
            const int bits = static_cast<int>(stream.Bits(4)) + 2;
            record.kind = FlashShapeRecord::Kind::Curve;
            record.cx = x + stream.SignedBits(bits);
            record.cy = y + stream.SignedBits(bits);
            x = record.cx + stream.SignedBits(bits);
            y = record.cy + stream.SignedBits(bits);
        }
        record.x = x;
        record.y = y;
        out.push_back(std::move(record));
    }
}

void ReadMorphFill(CFlashStream& stream, FlashFillStyle& start, FlashFillStyle& end)
{
    const int type = stream.U8();
    SetFillKind(start, type, stream);
    SetFillKind(end, type, stream);
    if (start.kind == FlashFillKind::Solid) {
        start.colour = stream.Rgba();
        end.colour = stream.Rgba();
    } else if (start.kind == FlashFillKind::Bitmap) {
        start.nBitmap = end.nBitmap = stream.U16();
        start.matrix = stream.Matrix();
        end.matrix = stream.Matrix();
    } else if (start.kind != FlashFillKind::None) {
        start.matrix = stream.Matrix();
        end.matrix = stream.Matrix();
        const int count = stream.U8();
        for (int i = 0; i < count && stream.Ok(); ++i) {
            const double startPosition = stream.U8() / 255.0;
            start.stops.emplace_back(startPosition, stream.Rgba());
            const double endPosition = stream.U8() / 255.0;
            end.stops.emplace_back(endPosition, stream.Rgba());
        }
    }
}

void ReadMorphLine(CFlashStream& stream, int tagVersion, FlashLineStyle& start, FlashLineStyle& end)
{
    start.fWidth = stream.U16();
    end.fWidth = stream.U16();
    start.fill.kind = end.fill.kind = FlashFillKind::Solid;
    bool hasFill = false;
    if (tagVersion >= 2) {
        ReadLineDetails(stream, start, hasFill);
        end.nCap = start.nCap;
        end.nJoin = start.nJoin;
        end.fMiterLimit = start.fMiterLimit;
    }
    if (hasFill)
        ReadMorphFill(stream, start.fill, end.fill);
    else {
        start.fill.colour = stream.Rgba();
        end.fill.colour = stream.Rgba();
    }
}

double Mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor(int(Mix(a.red(), b.red(), t) + 0.5), int(Mix(a.green(), b.green(), t) + 0.5),
                  int(Mix(a.blue(), b.blue(), t) + 0.5), int(Mix(a.alpha(), b.alpha(), t) + 0.5));
}

QTransform Mix(const QTransform& a, const QTransform& b, double t)
{
    return QTransform(Mix(a.m11(), b.m11(), t), Mix(a.m12(), b.m12(), t), Mix(a.m21(), b.m21(), t),
                      Mix(a.m22(), b.m22(), t), Mix(a.dx(), b.dx(), t), Mix(a.dy(), b.dy(), t));
}

FlashFillStyle Mix(const FlashFillStyle& a, const FlashFillStyle& b, double t)
{
    FlashFillStyle out = a;
    out.colour = Mix(a.colour, b.colour, t);
    out.matrix = Mix(a.matrix, b.matrix, t);
    for (std::size_t i = 0; i < out.stops.size() && i < b.stops.size(); ++i)
        out.stops[i] = {Mix(a.stops[i].first, b.stops[i].first, t), Mix(a.stops[i].second, b.stops[i].second, t)};
    return out;
}

// An edge of the outline with the fill on its left in y-down coordinates: the shape tags' right
// fills run forward, their left fills backward, so every region's edges chain one way round.
struct Edge {
    QPointF from;
    QPointF to;
    std::optional<QPointF> control;

    Edge Reversed() const { return {to, from, control}; }
};

void AddEdge(QPainterPath& path, const Edge& edge)
{
    if (edge.control)
        path.quadTo(*edge.control, edge.to);
    else
        path.lineTo(edge.to);
}

using PointKey = std::pair<double, double>;

// Joins a fill's edges end to start into closed loops, so each region fills as one polygon.
QPainterPath ChainedFill(const std::vector<Edge>& edges)
{
    std::map<PointKey, std::vector<std::size_t>> starting;
    for (std::size_t i = edges.size(); i-- > 0;)
        starting[{edges[i].from.x(), edges[i].from.y()}].push_back(i);
    std::vector<bool> used(edges.size(), false);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first])
            continue;
        path.moveTo(edges[first].from);
        for (std::size_t at = first;;) {
            used[at] = true;
            AddEdge(path, edges[at]);
            auto next = starting.find({edges[at].to.x(), edges[at].to.y()});
            while (next != starting.end() && !next->second.empty() && used[next->second.back()])
                next->second.pop_back();
            if (next == starting.end() || next->second.empty() || edges[at].to == edges[first].from)
                break;
            at = next->second.back();
        }
        path.closeSubpath();
    }
    return path;
}

// Lines are drawn in the order they were recorded, a new subpath wherever the pen jumped.
QPainterPath LinePath(const std::vector<Edge>& edges)
{
    QPainterPath path;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (i == 0 || edges[i].from != edges[i - 1].to)
            path.moveTo(edges[i].from);
        AddEdge(path, edges[i]);
    }
    return path;
}

class GeometryBuilder {
public:
    explicit GeometryBuilder(FlashShapeGeometry& out) : m_out(out) { }

    void StartGroup(const std::vector<FlashFillStyle>& fills, const std::vector<FlashLineStyle>& lines)
    {
        Finish();
        m_pFills = &fills;
        m_pLines = &lines;
        m_fillEdges.assign(fills.size(), {});
        m_lineEdges.assign(lines.size(), {});
        m_fill0 = m_fill1 = m_line = 0;
    }

    void Record(const FlashShapeRecord& record)
    {
        if (record.kind == FlashShapeRecord::Kind::StyleChange) {
            if (record.bNewStyles)
                StartGroup(record.newFills, record.newLines);
            m_fill0 = record.fill0.value_or(m_fill0);
            m_fill1 = record.fill1.value_or(m_fill1);
            m_line = record.line.value_or(m_line);
            if (record.bMove)
                m_pen = QPointF(record.x, record.y);
            return;
        }
        Edge edge {m_pen, QPointF(record.x, record.y), std::nullopt};
        if (record.kind == FlashShapeRecord::Kind::Curve)
            edge.control = QPointF(record.cx, record.cy);
        m_pen = edge.to;
        if (m_fill0 > 0 && std::size_t(m_fill0) <= m_fillEdges.size())
            m_fillEdges[m_fill0 - 1].push_back(edge.Reversed());
        if (m_fill1 > 0 && std::size_t(m_fill1) <= m_fillEdges.size())
            m_fillEdges[m_fill1 - 1].push_back(edge);
        if (m_line > 0 && std::size_t(m_line) <= m_lineEdges.size())
            m_lineEdges[m_line - 1].push_back(edge);
    }

    void Finish()
    {
        if (!m_pFills)
            return;
        FlashShapeGeometry::Group group;
        for (std::size_t i = 0; i < m_fillEdges.size(); ++i) {
            if (m_fillEdges[i].empty())
                continue;
            QPainterPath path = ChainedFill(m_fillEdges[i]);
            m_out.area.addPath(path);
            group.fills.emplace_back((*m_pFills)[i], std::move(path));
        }
        for (std::size_t i = 0; i < m_lineEdges.size(); ++i) {
            if (!m_lineEdges[i].empty())
                group.lines.emplace_back((*m_pLines)[i], LinePath(m_lineEdges[i]));
        }
        if (!group.fills.empty() || !group.lines.empty())
            m_out.groups.push_back(std::move(group));
        m_pFills = nullptr;
    }

private:
    FlashShapeGeometry& m_out;
    const std::vector<FlashFillStyle>* m_pFills = nullptr;
    const std::vector<FlashLineStyle>* m_pLines = nullptr;
    std::vector<std::vector<Edge>> m_fillEdges;
    std::vector<std::vector<Edge>> m_lineEdges;
    int m_fill0 = 0, m_fill1 = 0, m_line = 0;
    QPointF m_pen;
};

} // namespace

FlashShapeOutline ReadShapeWithStyles(CFlashStream& stream, FlashShapeVersion version)
{
    FlashShapeOutline outline;
    ReadStyles(stream, version, outline.fills, outline.lines);
    ReadRecords(stream, version, true, outline.records);
    return outline;
}

FlashShapeOutline ReadBareShape(CFlashStream& stream, FlashShapeVersion version)
{
    FlashShapeOutline outline;
    ReadRecords(stream, version, false, outline.records);
    return outline;
}

FlashMorphShape ReadMorphShape(CFlashStream& stream, int tagVersion)
{
    FlashMorphShape morph;
    stream.Rect();
    stream.Rect();
    if (tagVersion >= 2) {
        stream.Rect();
        stream.Rect();
        stream.U8();
    }
    stream.U32(); // where the end records start; they follow the start records directly
    const int fillCount = ReadStyleCount(stream, FlashShapeVersion::Three);
    for (int i = 0; i < fillCount && stream.Ok(); ++i)
        ReadMorphFill(stream, morph.start.fills.emplace_back(), morph.end.fills.emplace_back());
    const int lineCount = ReadStyleCount(stream, FlashShapeVersion::Three);
    for (int i = 0; i < lineCount && stream.Ok(); ++i)
        ReadMorphLine(stream, tagVersion, morph.start.lines.emplace_back(), morph.end.lines.emplace_back());
    ReadRecords(stream, FlashShapeVersion::Three, false, morph.start.records);
    stream.Align();
    ReadRecords(stream, FlashShapeVersion::Three, false, morph.end.records);
    return morph;
}

FlashShapeGeometry BuildShapeGeometry(const FlashShapeOutline& outline)
{
    FlashShapeGeometry geometry;
    geometry.area.setFillRule(Qt::WindingFill);
    GeometryBuilder builder(geometry);
    builder.StartGroup(outline.fills, outline.lines);
    for (const FlashShapeRecord& record : outline.records)
        builder.Record(record);
    builder.Finish();
    return geometry;
}

FlashShapeOutline BlendMorph(const FlashMorphShape& morph, double ratio)
{
    const double t = std::clamp(ratio, 0.0, 1.0);
    FlashShapeOutline out;
    for (std::size_t i = 0; i < morph.start.fills.size() && i < morph.end.fills.size(); ++i)
        out.fills.push_back(Mix(morph.start.fills[i], morph.end.fills[i], t));
    for (std::size_t i = 0; i < morph.start.lines.size() && i < morph.end.lines.size(); ++i) {
        FlashLineStyle line = morph.start.lines[i];
        line.fWidth = Mix(line.fWidth, morph.end.lines[i].fWidth, t);
        line.fill = Mix(line.fill, morph.end.lines[i].fill, t);
        out.lines.push_back(line);
    }

    // The end outline's edges, each with the pen position it starts from; its moves only place
    // the pen.
    struct EndEdge {
        QPointF from;
        const FlashShapeRecord* record;
    };
    std::vector<EndEdge> endEdges;
    QPointF pen;
    for (const FlashShapeRecord& record : morph.end.records) {
        if (record.kind != FlashShapeRecord::Kind::StyleChange)
            endEdges.push_back({pen, &record});
        if (record.kind != FlashShapeRecord::Kind::StyleChange || record.bMove)
            pen = QPointF(record.x, record.y);
    }

    std::size_t edge = 0;
    pen = QPointF();
    for (const FlashShapeRecord& record : morph.start.records) {
        FlashShapeRecord blended = record;
        const QPointF startTo(record.x, record.y);
        if (record.kind == FlashShapeRecord::Kind::StyleChange) {
            if (record.bMove && edge < endEdges.size()) {
                const QPointF endTo = endEdges[edge].from;
                blended.x = Mix(record.x, endTo.x(), t);
                blended.y = Mix(record.y, endTo.y(), t);
            }
        } else if (edge < endEdges.size()) {
            const EndEdge& end = endEdges[edge];
            const QPointF endTo(end.record->x, end.record->y);
            const bool curved =
                record.kind == FlashShapeRecord::Kind::Curve || end.record->kind == FlashShapeRecord::Kind::Curve;
            const QPointF startControl =
                record.kind == FlashShapeRecord::Kind::Curve ? QPointF(record.cx, record.cy) : (pen + startTo) / 2.0;
            const QPointF endControl = end.record->kind == FlashShapeRecord::Kind::Curve
                                           ? QPointF(end.record->cx, end.record->cy)
                                           : (end.from + endTo) / 2.0;
            blended.kind = curved ? FlashShapeRecord::Kind::Curve : FlashShapeRecord::Kind::Straight;
            blended.x = Mix(startTo.x(), endTo.x(), t);
            blended.y = Mix(startTo.y(), endTo.y(), t);
            blended.cx = Mix(startControl.x(), endControl.x(), t);
            blended.cy = Mix(startControl.y(), endControl.y(), t);
            ++edge;
        }
        if (record.kind != FlashShapeRecord::Kind::StyleChange || record.bMove)
            pen = startTo;
        out.records.push_back(std::move(blended));
    }
    return out;
}
