#pragma once

// A small Flash movie writer: the tags the program's player draws (shapes with solid, gradient and
// bitmap fills and lines, morph shapes, JPEG and lossless bitmaps, glyph fonts and text, sprites,
// the place and remove tags, frames), and the file around them, uncompressed ("FWS") or deflated
// ("CWS") or LZMA-compressed ("ZWS"). It writes the data folder's movies and the movies the tests draw. Coordinates are
// twips (20 to a pixel); the same calls give the same bytes.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSwfTwipsPerPixel = 20;

inline constexpr double SwfTwips(double pixels)
{
    return pixels * kSwfTwipsPerPixel;
}

struct SwfFill {
    enum class Kind { Solid, Linear, Radial, Bitmap };
    Kind kind = Kind::Solid;
    QColor colour;
    std::vector<std::pair<int, QColor>> stops; // ratio 0..255, colour
    QTransform matrix;                         // the gradient square or the bitmap's pixels to shape twips
    std::uint16_t bitmap = 0;
    bool clipped = false;
    bool smoothed = true;

    static SwfFill Solid(const QColor& colour);
    // A gradient across rect (twips): left to right, or from its centre out to its half width.
    static SwfFill Gradient(Kind kind, const QRectF& rect, std::vector<std::pair<int, QColor>> stops);
};

struct SwfLine {
    int width = 20; // twips
    QColor colour;
};

// How a shape's outline is written: with its style arrays (shape tags), with style indices only
// (a morph's start), with moves only (a morph's end), or as a glyph (one fill, no lines).
enum class SwfOutline { WithStyles, IndicesOnly, MovesOnly, Glyph };

// A shape's styles and outline. Styles are numbered from 1 as Use() takes them; 0 is none.
class CSwfShape {
public:
    int AddFill(const SwfFill& fill);
    int AddLine(const SwfLine& line);
    // The fills left (fill0) and right (fill1) of the edges that follow, and their line.
    void Use(int fill0, int fill1, int line);
    // Starts a new set of styles for the edges that follow (shape tags 2 and above).
    void NewStyles();
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double cx, double cy, double x, double y);
    // A closed rectangle and ellipse with the fill inside (fill1 running clockwise on screen).
    void Rect(const QRectF& rect, int fill, int line = 0);
    void Ellipse(const QRectF& rect, int fill, int line = 0);
    // A painter path's subpaths, cubic curves split into quadratic ones.
    void Path(const QPainterPath& path, int fill, int line = 0);

    // version: the shape tag, 1 to 4.
    std::string Encode(int version, SwfOutline outline) const;
    QRectF Bounds() const;
    const std::vector<SwfFill>& Fills() const { return m_groups.front().fills; }

    struct Record {
        enum class Kind { Style, Line, Curve } kind;
        int fill0 = -1, fill1 = -1, line = -1; // -1: unchanged
        bool move = false;
        bool newStyles = false;
        double x = 0, y = 0, cx = 0, cy = 0;
    };
    struct Group {
        std::vector<SwfFill> fills;
        std::vector<SwfLine> lines;
    };
    const std::vector<Record>& Records() const { return m_records; }

private:
    std::vector<Group> m_groups {Group {}};
    std::vector<Record> m_records;
};

// A colour transform: multipliers in 1/256 (256 keeps a channel), additions in channel units.
struct SwfColourTransform {
    std::array<int, 4> mult {256, 256, 256, 256};
    std::array<int, 4> add {0, 0, 0, 0};
};

// What a place tag (2 or 3) sets at a depth; unset parts are left out of the tag.
struct SwfPlacement {
    std::uint16_t depth = 1;
    bool move = false;
    std::optional<std::uint16_t> character;
    std::optional<QTransform> matrix;
    std::optional<SwfColourTransform> colour;
    std::optional<std::uint16_t> ratio;
    std::optional<std::uint16_t> clipDepth;
};

struct SwfTextRun {
    std::uint16_t font = 0;
    QColor colour;
    int height = 240; // twips
    double x = 0, y = 0;
    std::vector<std::pair<int, int>> glyphs; // glyph index, advance in twips
};

std::string SwfTag(int code, const std::string& body);
std::string SwfShowFrame();
std::string SwfBackground(const QColor& colour);
std::string SwfDefineShape(std::uint16_t id, const CSwfShape& shape, int version = 3);
// start and end have the same records; the end's fills are the end values of the start's.
std::string SwfDefineMorph(std::uint16_t id, const CSwfShape& start, const CSwfShape& end);
std::string SwfJpegTables(const std::string& tables);
std::string SwfDefineBits(std::uint16_t id, const std::string& jpegWithoutTables);
std::string SwfDefineJpeg2(std::uint16_t id, const std::string& jpeg);
// alpha: one byte per pixel, deflated into the tag.
std::string SwfDefineJpeg3(std::uint16_t id, const std::string& jpeg, const std::vector<unsigned char>& alpha);
// 32-bit pixels; colourMapped writes an 8-bit colour map instead (at most 256 colours).
std::string SwfDefineLossless(std::uint16_t id, const QImage& image, bool withAlpha, bool colourMapped = false);
std::string SwfPlace(std::uint16_t id, std::uint16_t depth, const QTransform& matrix);
std::string SwfPlace2(const SwfPlacement& placement);
std::string SwfPlace3(const SwfPlacement& placement);
std::string SwfRemove(std::uint16_t id, std::uint16_t depth);
std::string SwfRemove2(std::uint16_t depth);
// tags: the sprite's own place, remove and show-frame tags; the end tag is added.
std::string SwfDefineSprite(std::uint16_t id, int frames, const std::string& tags);
// Glyph outlines in a 1024-unit em square, the fill on the right of each edge.
std::string SwfDefineFont(std::uint16_t id, const std::vector<CSwfShape>& glyphs);
// The same in the third font tag: a 20480-unit em square, a name, no layout.
std::string SwfDefineFont3(std::uint16_t id, const std::string& name, const std::vector<CSwfShape>& glyphs);
std::string SwfDefineText(std::uint16_t id, const QTransform& matrix, const std::vector<SwfTextRun>& runs);

enum class SwfCompression { None, Deflate, Lzma };
// The whole file: head, stage, rate (8.8 fixed point in the file), frame count, tags, end tag.
std::string SwfMovieFile(SwfCompression compression, int width, int height, double framesPerSecond, int frames,
                         const std::string& tags);
