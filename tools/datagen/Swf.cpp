#include "Swf.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSwfVersion = 8;
constexpr int kTagEnd = 0;
constexpr int kTagShowFrame = 1;
constexpr int kTagDefineShape = 2;
constexpr int kTagPlaceObject = 4;
constexpr int kTagRemoveObject = 5;
constexpr int kTagDefineBits = 6;
constexpr int kTagJpegTables = 8;
constexpr int kTagSetBackgroundColor = 9;
constexpr int kTagDefineFont = 10;
constexpr int kTagDefineBitsLossless = 20;
constexpr int kTagDefineBitsJpeg2 = 21;
constexpr int kTagDefineShape2 = 22;
constexpr int kTagPlaceObject2 = 26;
constexpr int kTagRemoveObject2 = 28;
constexpr int kTagDefineShape3 = 32;
constexpr int kTagDefineText2 = 33;
constexpr int kTagDefineBitsJpeg3 = 35;
constexpr int kTagDefineBitsLossless2 = 36;
constexpr int kTagDefineSprite = 39;
constexpr int kTagDefineMorphShape = 46;
constexpr int kTagPlaceObject3 = 70;
constexpr int kTagDefineShape4 = 83;
constexpr int kTagDefineFont3 = 75;
constexpr int kShortLengthLimit = 0x3F;
constexpr int kGradientHalf = 16384;

void PutU8(std::string& out, unsigned value)
{
    out += char(value & 0xFF);
}

void PutU16(std::string& out, unsigned value)
{
    PutU8(out, value);
    PutU8(out, value >> 8);
}

void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutRgb(std::string& out, const QColor& colour)
{
    PutU8(out, unsigned(colour.red()));
    PutU8(out, unsigned(colour.green()));
    PutU8(out, unsigned(colour.blue()));
}

void PutRgba(std::string& out, const QColor& colour)
{
    PutRgb(out, colour);
    PutU8(out, unsigned(colour.alpha()));
}

// Bit fields most significant bit first, padded to a whole byte by Align() and Bytes().
class BitWriter {
public:
    void Put(std::uint32_t value, int bits)
    {
        for (int b = bits - 1; b >= 0; --b) {
            m_buffer = (m_buffer << 1) | ((value >> b) & 1u);
            if (++m_used == 8) {
                m_out += char(m_buffer);
                m_buffer = 0;
                m_used = 0;
            }
        }
    }
    void PutSigned(std::int32_t value, int bits) { Put(static_cast<std::uint32_t>(value), bits); }
    void Align()
    {
        if (m_used > 0)
            Put(0, 8 - m_used);
    }
    // Whole bytes written straight after the padding.
    void Append(const std::string& bytes)
    {
        Align();
        m_out += bytes;
    }
    std::string Bytes()
    {
        Align();
        return m_out;
    }

private:
    std::string m_out;
    std::uint32_t m_buffer = 0;
    int m_used = 0;
};

// The bits a two's complement field needs for every value given.
int SignedBits(std::initializer_list<std::int32_t> values)
{
    int bits = 1;
    for (std::int32_t value : values) {
        while (value < -(std::int64_t(1) << (bits - 1)) || value >= (std::int64_t(1) << (bits - 1)))
            ++bits;
    }
    return bits;
}

int UnsignedBits(unsigned value)
{
    int bits = 0;
    while ((value >> bits) != 0)
        ++bits;
    return bits;
}

std::int32_t Twips(double value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

std::int32_t Fixed(double value)
{
    return static_cast<std::int32_t>(std::lround(value * 65536.0));
}

void PutRect(BitWriter& bits, const QRectF& rect)
{
    const std::int32_t values[4] = {Twips(rect.left()), Twips(rect.right()), Twips(rect.top()), Twips(rect.bottom())};
    const int count = SignedBits({values[0], values[1], values[2], values[3]});
    bits.Put(std::uint32_t(count), 5);
    for (std::int32_t value : values)
        bits.PutSigned(value, count);
    bits.Align();
}

std::string Rect(const QRectF& rect)
{
    BitWriter bits;
    PutRect(bits, rect);
    return bits.Bytes();
}

std::string Matrix(const QTransform& matrix)
{
    BitWriter bits;
    const bool scaled = matrix.m11() != 1.0 || matrix.m22() != 1.0;
    bits.Put(scaled ? 1 : 0, 1);
    if (scaled) {
        const std::int32_t x = Fixed(matrix.m11()), y = Fixed(matrix.m22());
        const int count = SignedBits({x, y});
        bits.Put(std::uint32_t(count), 5);
        bits.PutSigned(x, count);
        bits.PutSigned(y, count);
    }
    const bool skewed = matrix.m12() != 0.0 || matrix.m21() != 0.0;
    bits.Put(skewed ? 1 : 0, 1);
    if (skewed) {
        const std::int32_t s0 = Fixed(matrix.m12()), s1 = Fixed(matrix.m21());
        const int count = SignedBits({s0, s1});
        bits.Put(std::uint32_t(count), 5);
        bits.PutSigned(s0, count);
        bits.PutSigned(s1, count);
    }
    const std::int32_t tx = Twips(matrix.dx()), ty = Twips(matrix.dy());
    const int count = (tx == 0 && ty == 0) ? 0 : SignedBits({tx, ty});
    bits.Put(std::uint32_t(count), 5);
    bits.PutSigned(tx, count);
    bits.PutSigned(ty, count);
    return bits.Bytes();
}

std::string ColourTransform(const SwfColourTransform& colour)
{
    BitWriter bits;
    bits.Put(1, 1);
    bits.Put(1, 1);
    int count = 1;
    for (int i = 0; i < 4; ++i)
        count = std::max({count, SignedBits({colour.mult[std::size_t(i)], colour.add[std::size_t(i)]})});
    bits.Put(std::uint32_t(count), 4);
    for (int value : colour.mult)
        bits.PutSigned(value, count);
    for (int value : colour.add)
        bits.PutSigned(value, count);
    return bits.Bytes();
}

std::string Deflated(const std::string& data)
{
    uLongf size = compressBound(uLong(data.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
              uLong(data.size()), 9);
    packed.resize(size);
    return packed;
}

void PutColour(std::string& out, const QColor& colour, int version)
{
    if (version >= 3)
        PutRgba(out, colour);
    else
        PutRgb(out, colour);
}

std::string FillStyle(const SwfFill& fill, int version)
{
    std::string out;
    switch (fill.kind) {
    case SwfFill::Kind::Solid:
        PutU8(out, 0x00);
        PutColour(out, fill.colour, version);
        break;
    case SwfFill::Kind::Linear:
    case SwfFill::Kind::Radial:
        PutU8(out, fill.kind == SwfFill::Kind::Linear ? 0x10 : 0x12);
        out += Matrix(fill.matrix);
        PutU8(out, unsigned(std::min<std::size_t>(fill.stops.size(), 15)));
        for (std::size_t i = 0; i < fill.stops.size() && i < 15; ++i) {
            PutU8(out, unsigned(fill.stops[i].first));
            PutColour(out, fill.stops[i].second, version);
        }
        break;
    case SwfFill::Kind::Bitmap:
        PutU8(out, (fill.clipped ? 0x41 : 0x40) | (fill.smoothed ? 0 : 0x02));
        PutU16(out, fill.bitmap);
        out += Matrix(fill.matrix);
        break;
    }
    return out;
}

std::string LineStyle(const SwfLine& line, int version)
{
    std::string out;
    PutU16(out, unsigned(line.width));
    if (version >= 4)
        PutU16(out, 0); // round caps and joins, a plain colour
    PutColour(out, line.colour, version);
    return out;
}

void PutCount(std::string& out, std::size_t count, int version)
{
    if (count >= 0xFF && version >= 2) {
        PutU8(out, 0xFF);
        PutU16(out, unsigned(count));
    } else
        PutU8(out, unsigned(count));
}

std::string StyleArrays(const CSwfShape::Group& group, int version)
{
    std::string out;
    PutCount(out, group.fills.size(), version);
    for (const SwfFill& fill : group.fills)
        out += FillStyle(fill, version);
    PutCount(out, group.lines.size(), version);
    for (const SwfLine& line : group.lines)
        out += LineStyle(line, version);
    return out;
}

int TagForShape(int version)
{
    return version == 1   ? kTagDefineShape
           : version == 2 ? kTagDefineShape2
           : version == 3 ? kTagDefineShape3
                          : kTagDefineShape4;
}

} // namespace

SwfFill SwfFill::Solid(const QColor& colour)
{
    SwfFill fill;
    fill.colour = colour;
    return fill;
}

SwfFill SwfFill::Gradient(Kind kind, const QRectF& rect, std::vector<std::pair<int, QColor>> stops)
{
    SwfFill fill;
    fill.kind = kind;
    fill.stops = std::move(stops);
    const double sx = rect.width() / (2.0 * kGradientHalf);
    const double sy = kind == Kind::Linear ? rect.height() / (2.0 * kGradientHalf) : sx;
    fill.matrix = QTransform(sx, 0, 0, sy, rect.center().x(), rect.center().y());
    return fill;
}

int CSwfShape::AddFill(const SwfFill& fill)
{
    m_groups.back().fills.push_back(fill);
    return int(m_groups.back().fills.size());
}

int CSwfShape::AddLine(const SwfLine& line)
{
    m_groups.back().lines.push_back(line);
    return int(m_groups.back().lines.size());
}

void CSwfShape::Use(int fill0, int fill1, int line)
{
    m_records.push_back({Record::Kind::Style, fill0, fill1, line});
}

void CSwfShape::NewStyles()
{
    m_groups.push_back({});
    Record record {Record::Kind::Style};
    record.newStyles = true;
    m_records.push_back(record);
}

void CSwfShape::MoveTo(double x, double y)
{
    Record record {Record::Kind::Style};
    record.move = true;
    record.x = x;
    record.y = y;
    m_records.push_back(record);
}

void CSwfShape::LineTo(double x, double y)
{
    Record record {Record::Kind::Line};
    record.x = x;
    record.y = y;
    m_records.push_back(record);
}

void CSwfShape::CurveTo(double cx, double cy, double x, double y)
{
    Record record {Record::Kind::Curve};
    record.cx = cx;
    record.cy = cy;
    record.x = x;
    record.y = y;
    m_records.push_back(record);
}

void CSwfShape::Rect(const QRectF& rect, int fill, int line)
{
    QPainterPath path;
    path.addRect(rect);
    Path(path, fill, line);
}

void CSwfShape::Ellipse(const QRectF& rect, int fill, int line)
{
    QPainterPath path;
    path.addEllipse(rect);
    Path(path, fill, line);
}

// Qt's rectangles and ellipses run clockwise on screen (y down), which puts their inside on the
// right of each edge: fill1.
void CSwfShape::Path(const QPainterPath& path, int fill, int line)
{
    Use(0, fill, line);
    QPointF pen;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            MoveTo(e.x, e.y);
            pen = e;
        } else if (e.isLineTo()) {
            LineTo(e.x, e.y);
            pen = e;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPointF c1 = e, c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            // The cubic split in halves, each drawn as the quadratic closest to it.
            const QPointF mid = (pen + 3.0 * c1 + 3.0 * c2 + to) / 8.0;
            const auto quadratic = [](QPointF a, QPointF b, QPointF c, QPointF d) {
                return (3.0 * (b + c) - (a + d)) / 4.0;
            };
            const QPointF left = quadratic(pen, (pen + c1) / 2.0, (pen + 2.0 * c1 + c2) / 4.0, mid);
            const QPointF right = quadratic(mid, (c1 + 2.0 * c2 + to) / 4.0, (c2 + to) / 2.0, to);
            CurveTo(left.x(), left.y(), mid.x(), mid.y());
            CurveTo(right.x(), right.y(), to.x(), to.y());
            pen = to;
            i += 2;
        }
    }
}

QRectF CSwfShape::Bounds() const
{
    QRectF bounds;
    bool first = true;
    int width = 0;
    for (const Group& group : m_groups) {
        for (const SwfLine& line : group.lines)
            width = std::max(width, line.width);
    }
    for (const Record& record : m_records) {
        if (record.kind == Record::Kind::Style && !record.move)
            continue;
        const QRectF point(record.x, record.y, 0, 0);
        bounds = first ? point : bounds.united(point);
        if (record.kind == Record::Kind::Curve)
            bounds = bounds.united(QRectF(record.cx, record.cy, 0, 0));
        first = false;
    }
    return bounds.adjusted(-width / 2.0, -width / 2.0, width / 2.0, width / 2.0);
}

std::string CSwfShape::Encode(int version, SwfOutline outline) const
{
    BitWriter bits;
    std::size_t group = 0;
    const bool withStyles = outline == SwfOutline::WithStyles || outline == SwfOutline::IndicesOnly;
    auto indexBits = [&](std::size_t g) {
        if (outline == SwfOutline::Glyph)
            return std::pair<int, int> {1, 0};
        if (outline == SwfOutline::MovesOnly)
            return std::pair<int, int> {0, 0};
        return std::pair<int, int> {UnsignedBits(unsigned(m_groups[g].fills.size())),
                                    UnsignedBits(unsigned(m_groups[g].lines.size()))};
    };
    if (outline == SwfOutline::WithStyles)
        bits.Append(StyleArrays(m_groups[0], version));
    auto [fillBits, lineBits] = indexBits(0);
    bits.Put(std::uint32_t(fillBits), 4);
    bits.Put(std::uint32_t(lineBits), 4);
    std::int32_t x = 0, y = 0;
    for (const Record& record : m_records) {
        if (record.kind == Record::Kind::Style) {
            const bool fills = withStyles || outline == SwfOutline::Glyph;
            const bool fill0 = fills && record.fill0 >= 0;
            const bool fill1 = fills && record.fill1 >= 0;
            const bool line = withStyles && record.line >= 0;
            const bool newStyles = outline == SwfOutline::WithStyles && record.newStyles;
            if (!record.move && !fill0 && !fill1 && !line && !newStyles)
                continue; // nothing to say, and an empty record would end the shape
            bits.Put(0, 1);
            bits.Put((newStyles ? 0x10 : 0) | (line ? 0x08 : 0) | (fill1 ? 0x04 : 0) | (fill0 ? 0x02 : 0) |
                         (record.move ? 0x01 : 0),
                     5);
            if (record.move) {
                x = Twips(record.x);
                y = Twips(record.y);
                const int count = SignedBits({x, y});
                bits.Put(std::uint32_t(count), 5);
                bits.PutSigned(x, count);
                bits.PutSigned(y, count);
            }
            if (fill0)
                bits.Put(std::uint32_t(record.fill0), fillBits);
            if (fill1)
                bits.Put(std::uint32_t(record.fill1), fillBits);
            if (line)
                bits.Put(std::uint32_t(record.line), lineBits);
            if (newStyles) {
                ++group;
                bits.Append(StyleArrays(m_groups[group], version));
                std::tie(fillBits, lineBits) = indexBits(group);
                bits.Put(std::uint32_t(fillBits), 4);
                bits.Put(std::uint32_t(lineBits), 4);
            }
        } else if (record.kind == Record::Kind::Line) {
            const std::int32_t dx = Twips(record.x) - x, dy = Twips(record.y) - y;
            const int count = std::max(2, SignedBits({dx, dy}));
            bits.Put(1, 1);
            bits.Put(1, 1);
            bits.Put(std::uint32_t(count - 2), 4);
            bits.Put(1, 1);
            bits.PutSigned(dx, count);
            bits.PutSigned(dy, count);
            x += dx;
            y += dy;
        } else {
            const std::int32_t cx = Twips(record.cx) - x, cy = Twips(record.cy) - y;
            const std::int32_t ax = Twips(record.x) - Twips(record.cx), ay = Twips(record.y) - Twips(record.cy);
            const int count = std::max(2, SignedBits({cx, cy, ax, ay}));
            bits.Put(1, 1);
            bits.Put(0, 1);
            bits.Put(std::uint32_t(count - 2), 4);
            bits.PutSigned(cx, count);
            bits.PutSigned(cy, count);
            bits.PutSigned(ax, count);
            bits.PutSigned(ay, count);
            x += cx + ax;
            y += cy + ay;
        }
    }
    bits.Put(0, 6);
    return bits.Bytes();
}

std::string SwfTag(int code, const std::string& body)
{
    // Bitmap tags take the long header whatever their length, as readers expect.
    const bool bitmap = code == kTagDefineBits || code == kTagDefineBitsJpeg2 || code == kTagDefineBitsJpeg3 ||
                        code == kTagDefineBitsLossless || code == kTagDefineBitsLossless2;
    std::string out;
    if (body.size() < kShortLengthLimit && !bitmap)
        PutU16(out, unsigned(code << 6) | unsigned(body.size()));
    else {
        PutU16(out, unsigned(code << 6) | kShortLengthLimit);
        PutU32(out, std::uint32_t(body.size()));
    }
    return out + body;
}

std::string SwfShowFrame()
{
    return SwfTag(kTagShowFrame, {});
}

std::string SwfBackground(const QColor& colour)
{
    std::string body;
    PutRgb(body, colour);
    return SwfTag(kTagSetBackgroundColor, body);
}

std::string SwfDefineShape(std::uint16_t id, const CSwfShape& shape, int version)
{
    std::string body;
    PutU16(body, id);
    body += Rect(shape.Bounds());
    if (version >= 4) {
        body += Rect(shape.Bounds());
        PutU8(body, 0);
    }
    body += shape.Encode(version, SwfOutline::WithStyles);
    return SwfTag(TagForShape(version), body);
}

std::string SwfDefineMorph(std::uint16_t id, const CSwfShape& start, const CSwfShape& end)
{
    std::string styles;
    const std::vector<SwfFill>& startFills = start.Fills();
    const std::vector<SwfFill>& endFills = end.Fills();
    PutCount(styles, startFills.size(), 3);
    for (std::size_t i = 0; i < startFills.size(); ++i) {
        const SwfFill& a = startFills[i];
        const SwfFill& b = i < endFills.size() ? endFills[i] : a;
        if (a.kind == SwfFill::Kind::Solid) {
            PutU8(styles, 0x00);
            PutRgba(styles, a.colour);
            PutRgba(styles, b.colour);
        } else if (a.kind == SwfFill::Kind::Bitmap) {
            PutU8(styles, (a.clipped ? 0x41 : 0x40) | (a.smoothed ? 0 : 0x02));
            PutU16(styles, a.bitmap);
            styles += Matrix(a.matrix) + Matrix(b.matrix);
        } else {
            PutU8(styles, a.kind == SwfFill::Kind::Linear ? 0x10 : 0x12);
            styles += Matrix(a.matrix) + Matrix(b.matrix);
            PutU8(styles, unsigned(a.stops.size()));
            for (std::size_t s = 0; s < a.stops.size(); ++s) {
                const auto& bs = s < b.stops.size() ? b.stops[s] : a.stops[s];
                PutU8(styles, unsigned(a.stops[s].first));
                PutRgba(styles, a.stops[s].second);
                PutU8(styles, unsigned(bs.first));
                PutRgba(styles, bs.second);
            }
        }
    }
    PutU8(styles, 0); // no lines
    const std::string startEdges = start.Encode(3, SwfOutline::IndicesOnly);
    const std::string endEdges = end.Encode(3, SwfOutline::MovesOnly);

    std::string body;
    PutU16(body, id);
    body += Rect(start.Bounds()) + Rect(end.Bounds());
    PutU32(body, std::uint32_t(styles.size() + startEdges.size()));
    body += styles + startEdges + endEdges;
    return SwfTag(kTagDefineMorphShape, body);
}

std::string SwfJpegTables(const std::string& tables)
{
    return SwfTag(kTagJpegTables, tables);
}

std::string SwfDefineBits(std::uint16_t id, const std::string& jpegWithoutTables)
{
    std::string body;
    PutU16(body, id);
    return SwfTag(kTagDefineBits, body + jpegWithoutTables);
}

std::string SwfDefineJpeg2(std::uint16_t id, const std::string& jpeg)
{
    std::string body;
    PutU16(body, id);
    return SwfTag(kTagDefineBitsJpeg2, body + jpeg);
}

std::string SwfDefineJpeg3(std::uint16_t id, const std::string& jpeg, const std::vector<unsigned char>& alpha)
{
    std::string body;
    PutU16(body, id);
    PutU32(body, std::uint32_t(jpeg.size()));
    body += jpeg;
    body += Deflated(std::string(alpha.begin(), alpha.end()));
    return SwfTag(kTagDefineBitsJpeg3, body);
}

std::string SwfDefineLossless(std::uint16_t id, const QImage& image, bool withAlpha, bool colourMapped)
{
    const QImage pixels = image.convertToFormat(withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::string data;
    std::vector<QRgb> map;
    if (colourMapped) {
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (std::find(map.begin(), map.end(), pixels.pixel(x, y)) == map.end() && map.size() < 256)
                    map.push_back(pixels.pixel(x, y));
        for (QRgb c : map) {
            PutRgb(data, QColor(qRed(c), qGreen(c), qBlue(c)));
            if (withAlpha)
                PutU8(data, unsigned(qAlpha(c)));
        }
    }
    for (int y = 0; y < pixels.height(); ++y) {
        std::string row;
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb c = pixels.pixel(x, y);
            if (colourMapped)
                PutU8(row, unsigned(std::find(map.begin(), map.end(), c) - map.begin()));
            else {
                PutU8(row, withAlpha ? unsigned(qAlpha(c)) : 0xFF);
                PutRgb(row, QColor(qRed(c), qGreen(c), qBlue(c)));
            }
        }
        while (colourMapped && row.size() % 4 != 0)
            row += '\0';
        data += row;
    }
    std::string body;
    PutU16(body, id);
    PutU8(body, colourMapped ? 3 : 5);
    PutU16(body, unsigned(pixels.width()));
    PutU16(body, unsigned(pixels.height()));
    if (colourMapped)
        PutU8(body, unsigned(map.size() - 1));
    body += Deflated(data);
    return SwfTag(withAlpha ? kTagDefineBitsLossless2 : kTagDefineBitsLossless, body);
}

std::string SwfPlace(std::uint16_t id, std::uint16_t depth, const QTransform& matrix)
{
    std::string body;
    PutU16(body, id);
    PutU16(body, depth);
    return SwfTag(kTagPlaceObject, body + Matrix(matrix));
}

namespace {

std::string PlacementBody(const SwfPlacement& p, bool third)
{
    std::string body;
    PutU8(body, (p.clipDepth ? 0x40 : 0) | (p.ratio ? 0x10 : 0) | (p.colour ? 0x08 : 0) | (p.matrix ? 0x04 : 0) |
                    (p.character ? 0x02 : 0) | (p.move ? 0x01 : 0));
    if (third)
        PutU8(body, 0);
    PutU16(body, p.depth);
    if (p.character)
        PutU16(body, *p.character);
    if (p.matrix)
        body += Matrix(*p.matrix);
    if (p.colour)
        body += ColourTransform(*p.colour);
    if (p.ratio)
        PutU16(body, *p.ratio);
    if (p.clipDepth)
        PutU16(body, *p.clipDepth);
    return body;
}

} // namespace

std::string SwfPlace2(const SwfPlacement& placement)
{
    return SwfTag(kTagPlaceObject2, PlacementBody(placement, false));
}

std::string SwfPlace3(const SwfPlacement& placement)
{
    return SwfTag(kTagPlaceObject3, PlacementBody(placement, true));
}

std::string SwfRemove(std::uint16_t id, std::uint16_t depth)
{
    std::string body;
    PutU16(body, id);
    PutU16(body, depth);
    return SwfTag(kTagRemoveObject, body);
}

std::string SwfRemove2(std::uint16_t depth)
{
    std::string body;
    PutU16(body, depth);
    return SwfTag(kTagRemoveObject2, body);
}

std::string SwfDefineSprite(std::uint16_t id, int frames, const std::string& tags)
{
    std::string body;
    PutU16(body, id);
    PutU16(body, unsigned(frames));
    return SwfTag(kTagDefineSprite, body + tags + SwfTag(kTagEnd, {}));
}

std::string SwfDefineFont(std::uint16_t id, const std::vector<CSwfShape>& glyphs)
{
    std::vector<std::string> shapes;
    for (const CSwfShape& glyph : glyphs)
        shapes.push_back(glyph.Encode(1, SwfOutline::Glyph));
    std::string offsets;
    std::size_t at = glyphs.size() * 2;
    for (const std::string& shape : shapes) {
        PutU16(offsets, unsigned(at));
        at += shape.size();
    }
    std::string body;
    PutU16(body, id);
    body += offsets;
    for (const std::string& shape : shapes)
        body += shape;
    return SwfTag(kTagDefineFont, body);
}

std::string SwfDefineFont3(std::uint16_t id, const std::string& name, const std::vector<CSwfShape>& glyphs)
{
    std::vector<std::string> shapes;
    for (const CSwfShape& glyph : glyphs)
        shapes.push_back(glyph.Encode(1, SwfOutline::Glyph));
    // Offsets count from the table's start; the one after the glyphs is the code table's.
    std::string offsets;
    std::size_t at = (glyphs.size() + 1) * 2;
    for (const std::string& shape : shapes) {
        PutU16(offsets, unsigned(at));
        at += shape.size();
    }
    PutU16(offsets, unsigned(at));
    std::string body;
    PutU16(body, id);
    PutU8(body, 0x04); // wide codes
    PutU8(body, 0);    // no language
    PutU8(body, unsigned(name.size()));
    body += name;
    PutU16(body, unsigned(glyphs.size()));
    body += offsets;
    for (const std::string& shape : shapes)
        body += shape;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        PutU16(body, unsigned('A' + i));
    return SwfTag(kTagDefineFont3, body);
}

std::string SwfDefineText(std::uint16_t id, const QTransform& matrix, const std::vector<SwfTextRun>& runs)
{
    unsigned maxGlyph = 0;
    std::int32_t minAdvance = 0, maxAdvance = 0;
    double right = 0, bottom = 0;
    for (const SwfTextRun& run : runs) {
        double x = run.x;
        for (const auto& [glyph, advance] : run.glyphs) {
            maxGlyph = std::max(maxGlyph, unsigned(glyph));
            minAdvance = std::min(minAdvance, advance);
            maxAdvance = std::max(maxAdvance, advance);
            x += advance;
        }
        right = std::max(right, x);
        bottom = std::max(bottom, run.y + run.height / 4.0);
    }
    const int glyphBits = std::max(1, UnsignedBits(maxGlyph));
    const int advanceBits = SignedBits({minAdvance, maxAdvance});
    std::string body;
    PutU16(body, id);
    body += Rect(QRectF(0, -bottom, right, 2 * bottom));
    body += Matrix(matrix);
    PutU8(body, unsigned(glyphBits));
    PutU8(body, unsigned(advanceBits));
    for (const SwfTextRun& run : runs) {
        PutU8(body, 0x80 | 0x08 | 0x04 | 0x02 | 0x01);
        PutU16(body, run.font);
        PutRgba(body, run.colour);
        PutU16(body, unsigned(Twips(run.x)));
        PutU16(body, unsigned(Twips(run.y)));
        PutU16(body, unsigned(run.height));
        PutU8(body, unsigned(run.glyphs.size()));
        BitWriter bits;
        for (const auto& [glyph, advance] : run.glyphs) {
            bits.Put(std::uint32_t(glyph), glyphBits);
            bits.PutSigned(advance, advanceBits);
        }
        body += bits.Bytes();
    }
    PutU8(body, 0);
    return SwfTag(kTagDefineText2, body);
}

namespace {

// The stand-alone LZMA encoding's 13-byte header (properties and decoded size) becomes the movie's
// compressed length and the properties alone.
std::string LzmaBody(const std::string& body)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    std::string out;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        return out;
    std::string packed(body.size() + body.size() / 2 + 1024, '\0');
    stream.next_in = reinterpret_cast<const std::uint8_t*>(body.data());
    stream.avail_in = body.size();
    stream.next_out = reinterpret_cast<std::uint8_t*>(packed.data());
    stream.avail_out = packed.size();
    while (lzma_code(&stream, LZMA_FINISH) == LZMA_OK) { }
    packed.resize(stream.total_out);
    lzma_end(&stream);
    constexpr std::size_t kAloneHeader = 13, kProperties = 5;
    PutU32(out, std::uint32_t(packed.size() - kAloneHeader));
    return out + packed.substr(0, kProperties) + packed.substr(kAloneHeader);
}

} // namespace

std::string SwfMovieFile(SwfCompression compression, int width, int height, double framesPerSecond, int frames,
                         const std::string& tags)
{
    std::string body = Rect(QRectF(0, 0, width * kSwfTwipsPerPixel, height * kSwfTwipsPerPixel));
    PutU16(body, unsigned(std::lround(framesPerSecond * 256.0)));
    PutU16(body, unsigned(frames));
    body += tags;
    body += SwfTag(kTagEnd, {});

    std::string movie = compression == SwfCompression::Deflate ? "CWS"
                        : compression == SwfCompression::Lzma  ? "ZWS"
                                                               : "FWS";
    movie += char(kSwfVersion);
    PutU32(movie, std::uint32_t(8 + body.size()));
    if (compression == SwfCompression::Deflate)
        return movie + Deflated(body);
    return movie + (compression == SwfCompression::Lzma ? LzmaBody(body) : body);
}
