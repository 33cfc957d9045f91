#include "Platform/FlashMovieTags.h"

#include "Platform/FlashMovieBitmaps.h"
#include "Platform/FlashMovieShapes.h"
#include "Platform/FlashMovieStream.h"

#include <string>

namespace {

constexpr int kTagEnd = 0;
constexpr int kTagShowFrame = 1;
constexpr int kTagLongLength = 0x3F;
constexpr double kFont3EmSquare = 1024.0 * 20.0;

class TagReader {
public:
    explicit TagReader(FlashMovieContent& content) : m_content(content) { }

    // Walks tags into the timeline; inside a sprite only its control tags count.
    bool Walk(std::span<const unsigned char> tags, FlashTimeline& timeline, bool inSprite);

private:
    using Handler = bool (TagReader::*)(CFlashStream&);
    struct Row {
        int code;
        Handler handler;
        bool control; // allowed inside a sprite
    };
    static const Row kRows[];

    bool Shape1(CFlashStream& s) { return Shape(s, FlashShapeVersion::One); }
    bool Shape2(CFlashStream& s) { return Shape(s, FlashShapeVersion::Two); }
    bool Shape3(CFlashStream& s) { return Shape(s, FlashShapeVersion::Three); }
    bool Shape4(CFlashStream& s) { return Shape(s, FlashShapeVersion::Four); }
    bool Shape(CFlashStream& s, FlashShapeVersion version);
    bool Morph1(CFlashStream& s) { return Morph(s, 1); }
    bool Morph2(CFlashStream& s) { return Morph(s, 2); }
    bool Morph(CFlashStream& s, int version);
    bool Background(CFlashStream& s);
    bool JpegTables(CFlashStream& s);
    bool Bits(CFlashStream& s);
    bool Jpeg2(CFlashStream& s);
    bool Jpeg3(CFlashStream& s) { return JpegWithAlpha(s, false); }
    bool Jpeg4(CFlashStream& s) { return JpegWithAlpha(s, true); }
    bool JpegWithAlpha(CFlashStream& s, bool deblocking);
    bool Lossless1(CFlashStream& s) { return Lossless(s, false); }
    bool Lossless2(CFlashStream& s) { return Lossless(s, true); }
    bool Lossless(CFlashStream& s, bool withAlpha);
    bool Font1(CFlashStream& s);
    bool Font2(CFlashStream& s) { return FontWithLayout(s, 1024.0); }
    bool Font3(CFlashStream& s) { return FontWithLayout(s, kFont3EmSquare); }
    bool FontWithLayout(CFlashStream& s, double emSquare);
    bool Text1(CFlashStream& s) { return Text(s, false); }
    bool Text2(CFlashStream& s) { return Text(s, true); }
    bool Text(CFlashStream& s, bool withAlpha);
    bool Sprite(CFlashStream& s);
    bool Place1(CFlashStream& s);
    bool Place2(CFlashStream& s) { return PlaceWithFlags(s, false); }
    bool Place3(CFlashStream& s) { return PlaceWithFlags(s, true); }
    bool PlaceWithFlags(CFlashStream& s, bool third);
    bool Remove1(CFlashStream& s);
    bool Remove2(CFlashStream& s);

    bool Define(std::uint16_t id, FlashCharacter character, bool ok);
    bool AddBitmap(std::uint16_t id, std::optional<QImage> image);
    bool CountRecords(std::size_t records);
    bool AddOp(FlashPlaceOp op, bool ok);
    std::optional<QPainterPath> Glyph(std::span<const unsigned char> bytes);

    FlashMovieContent& m_content;
    std::vector<FlashPlaceOp>* m_pFrameOps = nullptr;
    std::vector<unsigned char> m_jpegTables;
    std::size_t m_nRecords = 0;
    std::size_t m_nOps = 0;
    std::size_t m_nPixels = 0;
};

const TagReader::Row TagReader::kRows[] = {
    {2, &TagReader::Shape1, false},  {4, &TagReader::Place1, true},      {5, &TagReader::Remove1, true},
    {6, &TagReader::Bits, false},    {8, &TagReader::JpegTables, false}, {9, &TagReader::Background, false},
    {10, &TagReader::Font1, false},  {11, &TagReader::Text1, false},     {20, &TagReader::Lossless1, false},
    {21, &TagReader::Jpeg2, false},  {22, &TagReader::Shape2, false},    {26, &TagReader::Place2, true},
    {28, &TagReader::Remove2, true}, {32, &TagReader::Shape3, false},    {33, &TagReader::Text2, false},
    {35, &TagReader::Jpeg3, false},  {36, &TagReader::Lossless2, false}, {39, &TagReader::Sprite, false},
    {46, &TagReader::Morph1, false}, {48, &TagReader::Font2, false},     {70, &TagReader::Place3, true},
    {75, &TagReader::Font3, false},  {83, &TagReader::Shape4, false},    {84, &TagReader::Morph2, false},
    {90, &TagReader::Jpeg4, false},
};

bool TagReader::Walk(std::span<const unsigned char> tags, FlashTimeline& timeline, bool inSprite)
{
    CFlashStream stream(tags);
    std::vector<FlashPlaceOp> ops;
    while (stream.Remaining() >= 2) {
        const unsigned head = stream.U16();
        const int code = static_cast<int>(head >> 6);
        std::size_t length = head & kTagLongLength;
        if (length == kTagLongLength)
            length = stream.U32();
        if (!stream.Ok() || code == kTagEnd || length > stream.Remaining())
            break;
        CFlashStream body(stream.Bytes(length));
        if (code == kTagShowFrame) {
            if (timeline.frames.size() < kMaxFlashFrames)
                timeline.frames.push_back(std::move(ops));
            ops.clear();
            continue;
        }
        for (const Row& row : kRows) {
            if (row.code != code || (inSprite && !row.control))
                continue;
            m_pFrameOps = &ops;
            if (!(this->*row.handler)(body))
                return false;
        }
    }
    return true;
}

bool TagReader::Define(std::uint16_t id, FlashCharacter character, bool ok)
{
    if (!ok)
        return false;
    // A later definition of a used id is a writer's mistake; the first one stands.
    m_content.characters.emplace(id, std::move(character));
    return true;
}

bool TagReader::CountRecords(std::size_t records)
{
    m_nRecords += records;
    return m_nRecords <= kMaxFlashMovieShapeRecords;
}

bool TagReader::Shape(CFlashStream& s, FlashShapeVersion version)
{
    const std::uint16_t id = s.U16();
    s.Rect();
    if (version == FlashShapeVersion::Four) {
        s.Rect();
        s.U8();
    }
    const FlashShapeOutline outline = ReadShapeWithStyles(s, version);
    if (!s.Ok() || !CountRecords(outline.records.size()))
        return false;
    return Define(id, FlashShape {BuildShapeGeometry(outline)}, true);
}

bool TagReader::Morph(CFlashStream& s, int version)
{
    const std::uint16_t id = s.U16();
    FlashMorphShape morph = ReadMorphShape(s, version);
    const bool ok = s.Ok() && CountRecords(morph.start.records.size() + morph.end.records.size());
    return Define(id, std::move(morph), ok);
}

bool TagReader::Background(CFlashStream& s)
{
    const QColor colour = s.Rgb();
    if (s.Ok() && !m_content.background)
        m_content.background = colour;
    return s.Ok();
}

bool TagReader::JpegTables(CFlashStream& s)
{
    const std::span<const unsigned char> tables = s.Rest();
    m_jpegTables.assign(tables.begin(), tables.end());
    return true;
}

bool TagReader::AddBitmap(std::uint16_t id, std::optional<QImage> image)
{
    if (!image)
        return false;
    m_nPixels += std::size_t(image->width()) * std::size_t(image->height());
    if (m_nPixels > kMaxFlashMoviePixels)
        return false;
    return Define(id, FlashBitmap {std::move(*image)}, true);
}

bool TagReader::Bits(CFlashStream& s)
{
    const std::uint16_t id = s.U16();
    const std::span<const unsigned char> picture = s.Rest();
    return s.Ok() && AddBitmap(id, DecodeFlashJpeg(m_jpegTables, picture, {}));
}

bool TagReader::Jpeg2(CFlashStream& s)
{
    const std::uint16_t id = s.U16();
    const std::span<const unsigned char> picture = s.Rest();
    return s.Ok() && AddBitmap(id, DecodeFlashJpeg({}, picture, {}));
}

bool TagReader::JpegWithAlpha(CFlashStream& s, bool deblocking)
{
    const std::uint16_t id = s.U16();
    const std::uint32_t pictureBytes = s.U32();
    if (deblocking)
        s.U16();
    const std::span<const unsigned char> picture = s.Bytes(pictureBytes);
    const std::span<const unsigned char> alpha = s.Rest();
    return s.Ok() && AddBitmap(id, DecodeFlashJpeg({}, picture, alpha));
}

bool TagReader::Lossless(CFlashStream& s, bool withAlpha)
{
    const std::uint16_t id = s.U16();
    const std::span<const unsigned char> body = s.Rest();
    return s.Ok() && AddBitmap(id, DecodeFlashLossless(body, withAlpha));
}

// A glyph is a bare outline filled with the text's colour.
std::optional<QPainterPath> TagReader::Glyph(std::span<const unsigned char> bytes)
{
    CFlashStream s(bytes);
    FlashShapeOutline outline = ReadBareShape(s, FlashShapeVersion::One);
    if (!s.Ok() || !CountRecords(outline.records.size()))
        return std::nullopt;
    FlashFillStyle fill;
    fill.kind = FlashFillKind::Solid;
    outline.fills = {fill};
    return BuildShapeGeometry(outline).area;
}

// Glyph offsets count from the offset table's start; a glyph ends where the next begins.
bool TagReader::Font1(CFlashStream& s)
{
    const std::uint16_t id = s.U16();
    const std::span<const unsigned char> table = s.Rest();
    CFlashStream offsets(table);
    const std::size_t count = offsets.U16() / 2;
    std::vector<std::size_t> starts;
    offsets = CFlashStream(table);
    for (std::size_t i = 0; i < count && offsets.Ok(); ++i)
        starts.push_back(offsets.U16());
    if (!offsets.Ok())
        return false;
    FlashFont font;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : table.size();
        if (starts[i] > end || end > table.size())
            return false;
        const std::optional<QPainterPath> glyph = Glyph(table.subspan(starts[i], end - starts[i]));
        if (!glyph)
            return false;
        font.glyphs.push_back(*glyph);
    }
    return Define(id, std::move(font), true);
}

bool TagReader::FontWithLayout(CFlashStream& s, double emSquare)
{
    constexpr unsigned kWideOffsets = 0x08;
    const std::uint16_t id = s.U16();
    const unsigned flags = s.U8();
    s.U8();          // language
    s.Bytes(s.U8()); // name
    const std::size_t count = s.U16();
    const std::span<const unsigned char> table = s.Rest();
    CFlashStream offsets(table);
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i <= count && offsets.Ok(); ++i) // the last is the code table's
        starts.push_back((flags & kWideOffsets) ? offsets.U32() : offsets.U16());
    if (!s.Ok() || !offsets.Ok())
        return false;
    FlashFont font;
    font.fEmSquare = emSquare;
    for (std::size_t i = 0; i < count; ++i) {
        if (starts[i] > starts[i + 1] || starts[i + 1] > table.size())
            return false;
        const std::optional<QPainterPath> glyph = Glyph(table.subspan(starts[i], starts[i + 1] - starts[i]));
        if (!glyph)
            return false;
        font.glyphs.push_back(*glyph);
    }
    return Define(id, std::move(font), true);
}

bool TagReader::Text(CFlashStream& s, bool withAlpha)
{
    constexpr unsigned kHasFont = 0x08, kHasColour = 0x04, kHasY = 0x02, kHasX = 0x01;
    const std::uint16_t id = s.U16();
    s.Rect();
    FlashText text;
    text.matrix = s.Matrix();
    const int glyphBits = s.U8();
    const int advanceBits = s.U8();
    FlashText::Run style;
    double x = 0.0, y = 0.0;
    for (unsigned flags = s.U8(); s.Ok() && flags != 0; flags = s.U8()) {
        if (flags & kHasFont)
            style.nFont = s.U16();
        if (flags & kHasColour)
            style.colour = withAlpha ? s.Rgba() : s.Rgb();
        if (flags & kHasX)
            x = s.S16();
        if (flags & kHasY)
            y = s.S16();
        if (flags & kHasFont)
            style.fHeight = s.U16();
        FlashText::Run run = style;
        run.glyphs.clear();
        const int count = s.U8();
        for (int i = 0; i < count && s.Ok(); ++i) {
            const int glyph = static_cast<int>(s.Bits(glyphBits));
            run.glyphs.emplace_back(glyph, QPointF(x, y));
            x += s.SignedBits(advanceBits);
        }
        s.Align();
        text.runs.push_back(std::move(run));
    }
    return Define(id, std::move(text), s.Ok());
}

bool TagReader::Sprite(CFlashStream& s)
{
    const std::uint16_t id = s.U16();
    s.U16(); // the declared frame count; the shown frames are what plays
    FlashSprite sprite;
    if (!s.Ok() || !Walk(s.Rest(), sprite.timeline, true))
        return false;
    return Define(id, std::move(sprite), true);
}

bool TagReader::AddOp(FlashPlaceOp op, bool ok)
{
    if (!ok || ++m_nOps > kMaxFlashPlaceOps)
        return false;
    m_pFrameOps->push_back(std::move(op));
    return true;
}

bool TagReader::Place1(CFlashStream& s)
{
    FlashPlaceOp op;
    op.character = s.U16();
    op.nDepth = s.U16();
    op.matrix = s.Matrix();
    if (s.Remaining() > 0)
        op.colour = s.ColourTransform(false);
    return AddOp(std::move(op), s.Ok());
}

bool TagReader::PlaceWithFlags(CFlashStream& s, bool third)
{
    constexpr unsigned kClipDepth = 0x40, kName = 0x20, kRatio = 0x10, kColour = 0x08, kMatrix = 0x04,
                       kCharacter = 0x02, kMove = 0x01;
    constexpr unsigned kImage = 0x10, kClassName = 0x08;
    FlashPlaceOp op;
    const unsigned flags = s.U8();
    const unsigned moreFlags = third ? s.U8() : 0;
    op.nDepth = s.U16();
    if ((moreFlags & kClassName) || ((moreFlags & kImage) && (flags & kCharacter)))
        s.String();
    op.bMove = (flags & kMove) != 0;
    if (flags & kCharacter)
        op.character = s.U16();
    if (flags & kMatrix)
        op.matrix = s.Matrix();
    if (flags & kColour)
        op.colour = s.ColourTransform(true);
    if (flags & kRatio)
        op.ratio = s.U16();
    if (flags & kName)
        s.String();
    if (flags & kClipDepth)
        op.clipDepth = s.U16();
    // Filters, blend modes and clip actions follow; they are not drawn.
    return AddOp(std::move(op), s.Ok());
}

bool TagReader::Remove1(CFlashStream& s)
{
    FlashPlaceOp op;
    op.bRemove = true;
    s.U16();
    op.nDepth = s.U16();
    return AddOp(std::move(op), s.Ok());
}

bool TagReader::Remove2(CFlashStream& s)
{
    FlashPlaceOp op;
    op.bRemove = true;
    op.nDepth = s.U16();
    return AddOp(std::move(op), s.Ok());
}

} // namespace

bool ReadFlashTags(std::span<const unsigned char> tags, FlashMovieContent& content)
{
    TagReader reader(content);
    return reader.Walk(tags, content.timeline, false);
}
