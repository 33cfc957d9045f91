#pragma once

// What the player keeps of a movie after reading it: the characters its definition tags made
// (shapes, morph shapes, bitmaps, fonts, texts, sprites) by character id, and the timeline of
// display-list changes per frame. All geometry is in twips (20 to a pixel), as the movie stores it;
// the renderer (Platform/FlashMovieRenderer.h) maps twips to the painter.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

// A colour transform: each channel becomes channel x mult + add, clamped to 0..255. mult is a
// factor (the movie's 8.8 value / 256), add is in channel units.
struct FlashColourTransform {
    double mult[4] = {1.0, 1.0, 1.0, 1.0}; // red, green, blue, alpha
    double add[4] = {0.0, 0.0, 0.0, 0.0};

    bool IsIdentity() const;
    QColor Apply(const QColor& colour) const;
    // This transform applied after inner: what a child drawn with inner inside this one shows.
    FlashColourTransform After(const FlashColourTransform& inner) const;
};

enum class FlashFillKind : int {
    None = 0,
    Solid,
    LinearGradient,
    RadialGradient,
    Bitmap,
};

// Positions 0..1 along the gradient square, colours with alpha.
using FlashGradientStops = std::vector<std::pair<double, QColor>>;

struct FlashFillStyle {
    FlashFillKind kind = FlashFillKind::None;
    QColor colour;
    // Gradients: the gradient square (-16384..16384 twips) to shape space. Bitmaps: bitmap pixels
    // to shape space.
    QTransform matrix;
    FlashGradientStops stops;
    int nSpread = 0;     // 0 pad, 1 reflect, 2 repeat
    double fFocal = 0.0; // radial gradients: the focal point's place on the x axis, -1..1
    std::uint16_t nBitmap = 0;
    bool bClipped = false; // bitmaps: drawn once instead of tiled
    bool bSmoothed = true;
};

struct FlashLineStyle {
    double fWidth = 0.0; // twips; 0 draws a hairline
    FlashFillStyle fill; // a solid colour for most lines
    int nCap = 0;        // 0 round, 1 none, 2 square
    int nJoin = 0;       // 0 round, 1 bevel, 2 miter
    double fMiterLimit = 3.0;
};

// One record of a shape's outline with absolute twip coordinates: a style change (new styles,
// a move, fill and line indices into the current style arrays) or an edge from the pen position.
struct FlashShapeRecord {
    enum class Kind : int { StyleChange, Straight, Curve };
    Kind kind = Kind::Straight;
    // Style changes: which parts are set.
    bool bNewStyles = false;
    bool bMove = false;
    std::optional<int> fill0;
    std::optional<int> fill1;
    std::optional<int> line;
    std::vector<FlashFillStyle> newFills;
    std::vector<FlashLineStyle> newLines;
    // The move target or the edge's end, and a curve's control point.
    double x = 0.0, y = 0.0;
    double cx = 0.0, cy = 0.0;
};

struct FlashShapeOutline {
    std::vector<FlashFillStyle> fills;
    std::vector<FlashLineStyle> lines;
    std::vector<FlashShapeRecord> records;
};

// An outline turned into paths, one group per style array, drawn in order: fills, then lines.
struct FlashShapeGeometry {
    struct Group {
        std::vector<std::pair<FlashFillStyle, QPainterPath>> fills;
        std::vector<std::pair<FlashLineStyle, QPainterPath>> lines;
    };
    std::vector<Group> groups;
    // Every fill of every group together: what a clipping layer lets through, and a glyph's shape.
    QPainterPath area;
};

struct FlashShape {
    FlashShapeGeometry geometry;
};

// A shape between two outlines with the same records; a placed morph's ratio (0..65535) picks
// the point between them.
struct FlashMorphShape {
    FlashShapeOutline start;
    FlashShapeOutline end; // styles here are the end values of the start's styles
};

struct FlashBitmap {
    QImage image; // premultiplied ARGB
};

struct FlashFont {
    std::vector<QPainterPath> glyphs; // in the font's em square
    double fEmSquare = 1024.0;        // the glyph units of one text height
};

struct FlashText {
    QTransform matrix;
    struct Run {
        std::uint16_t nFont = 0;
        QColor colour;
        double fHeight = 0.0;                        // twips
        std::vector<std::pair<int, QPointF>> glyphs; // glyph index, origin in text space
    };
    std::vector<Run> runs;
};

// A change to the display list, as the place and remove tags make it.
struct FlashPlaceOp {
    bool bRemove = false;
    std::uint16_t nDepth = 0;
    bool bMove = false; // changes what stands at the depth instead of placing anew
    std::optional<std::uint16_t> character;
    std::optional<QTransform> matrix;
    std::optional<FlashColourTransform> colour;
    std::optional<std::uint16_t> ratio;
    std::optional<std::uint16_t> clipDepth;
};

// The changes of each shown frame, in order.
struct FlashTimeline {
    std::vector<std::vector<FlashPlaceOp>> frames;
};

struct FlashSprite {
    FlashTimeline timeline;
};

using FlashCharacter = std::variant<FlashShape, FlashMorphShape, FlashBitmap, FlashFont, FlashText, FlashSprite>;

struct FlashMovieContent {
    QRectF stage; // twips
    std::optional<QColor> background;
    std::map<std::uint16_t, FlashCharacter> characters;
    FlashTimeline timeline;
};
