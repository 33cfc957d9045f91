/*
 * Rebuilds one plane of a predicted animation frame, colour or alpha pairs, from a bit stream, an
 * escape list and the same plane of the frame before. The two part functions check the offsets and
 * cut out both streams, and DecodeStreams hands them to a CFramePlaneDecoder that walks
 * macroblocks and their 4x4 sub-blocks in raster order. Both readers advance with that walk and
 * spatial prediction reads values it has already written, so the order is fixed. The previous
 * plane must hold width x height values, as it sets the new plane's size.
 */
#include "QmgTestFrameStage.h"

#include "QmgTestCodeBooks.h"
#include "QmgTestReaders.h"

#include <algorithm>
#include <optional>

namespace QmgTest {
namespace {

constexpr int kMacroblock = 16;

// Copy stands for both a skip, with vector (0, 0), and a copy with its own vector; neither carries
// sub-blocks.
enum class Macroblock { Intra, Inter, Copy };

// Serves for one plane: construct it, run DecodeMacroblocks, then take the values once, as
// TakeValues moves them out. It keeps a reference to the format and a view of the previous plane,
// so both must outlive it.
class CFramePlaneDecoder {
public:
    CFramePlaneDecoder(const PlaneFormat& format, std::span<const std::uint16_t> previous,
                       std::span<const std::uint8_t> bits, std::span<const std::uint8_t> escapes)
        : m_bits(bits), m_escapes(escapes), m_values(previous.size()), m_format(format), m_previous(previous)
    {
    }

    // Every macroblock in order, then the fill of both streams: empty, or the fault.
    std::string DecodeMacroblocks();
    std::vector<std::uint16_t> TakeValues() { return std::move(m_values); }

private:
    // Empty, or what is wrong with the macroblock at (x0, y0).
    std::string DecodeMacroblock(int x0, int y0);
    std::string DecodeSubBlock(int x0, int y0, bool inter);
    bool Overrun() const { return m_bits.Overrun() || m_escapes.Overrun(); }
    std::optional<std::uint16_t> Prediction(int mode, int x, int y);
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_format.width + x; }

    CBitReader m_bits;
    CByteReader m_escapes;
    std::vector<std::uint16_t> m_values;
    const PlaneFormat& m_format;
    std::span<const std::uint16_t> m_previous;
    int m_dx = 0; // the current macroblock's vector
    int m_dy = 0;
};

// Receives modes 0 to 2, 4 and 6, as DecodeSubBlock folds the all-zero modes into these. Spatial
// modes look at the plane being built: mode 2 at (4, 8) reads (3, 7), and at (0, 8) gives nothing
// because column -1 is outside.
std::optional<std::uint16_t> CFramePlaneDecoder::Prediction(int mode, int x, int y)
{
    switch (mode) {
    case 4:
        return m_previous[Index(x, y)];
    case 6:
        return m_previous[Index(x + m_dx, y + m_dy)];
    default: {
        const auto [dx, dy] = SpatialNeighbour(mode);
        if (x < dx || y < dy)
            return std::nullopt;
        return m_values[Index(x - dx, y - dy)];
    }
    }
}

std::string CFramePlaneDecoder::DecodeMacroblock(int x0, int y0)
{
    const bool whole = x0 + kMacroblock <= m_format.width && y0 + kMacroblock <= m_format.height;
    Macroblock kind = Macroblock::Intra;
    m_dx = 0;
    m_dy = 0;
    if (m_bits.Bit()) {
        if (m_bits.Bit()) {
            kind = Macroblock::Copy; // skip: the previous frame's block in place
        } else if (m_bits.Bit()) {
            kind = Macroblock::Inter;
        } else {
            // The biased fields give -127 to 128 across and -63 to 64 down. Bits 10000010 and
            // 0111101 are 130 and 61, so the vector is (3, -2).
            m_dx = static_cast<int>(m_bits.Bits(8)) - 127;
            m_dy = static_cast<int>(m_bits.Bits(7)) - 63;
            kind = m_bits.Bit() ? Macroblock::Copy : Macroblock::Inter;
            if (x0 + m_dx < 0 || x0 + m_dx + kMacroblock > m_format.width || y0 + m_dy < 0 ||
                y0 + m_dy + kMacroblock > m_format.height)
                return "vector (" + std::to_string(m_dx) + ", " + std::to_string(m_dy) + ") leaves the previous frame";
        }
        // The vector check does not cover this: in a frame 40 wide, the macroblock at x 32 with dx
        // -8 reads columns 24 to 39, yet would write up to column 47.
        if (!whole)
            return "an edge macroblock must be intra";
    }
    if (kind == Macroblock::Copy) {
        for (int y = y0; y < y0 + kMacroblock; ++y)
            for (int x = x0; x < x0 + kMacroblock; ++x)
                m_values[Index(x, y)] = m_previous[Index(x + m_dx, y + m_dy)];
        return {};
    }
    for (int sy = y0; sy < std::min(y0 + kMacroblock, m_format.height); sy += 4) {
        for (int sx = x0; sx < std::min(x0 + kMacroblock, m_format.width); sx += 4) {
            const std::string fault = DecodeSubBlock(sx, sy, kind == Macroblock::Inter);
            if (!fault.empty())
                return "sub-block at (" + std::to_string(sx) + ", " + std::to_string(sy) + "): " + fault;
        }
    }
    return {};
}

std::string CFramePlaneDecoder::DecodeSubBlock(int x0, int y0, bool inter)
{
    // This test comes before any bit is read, since such a sub-block has no mode on the bit
    // stream; reading one would shift everything after it.
    if (x0 + 4 > m_format.width || y0 + 4 > m_format.height) {
        // Reaches past the edge: its values stand as they are in the escape list.
        for (int y = y0; y < std::min(y0 + 4, m_format.height); ++y)
            for (int x = x0; x < std::min(x0 + 4, m_format.width); ++x)
                m_values[Index(x, y)] = m_escapes.U16();
        return {};
    }
    const int mode = static_cast<int>(m_bits.Bits(inter ? 3 : 2));
    // The order of the operands counts: the class bit is taken from the stream only for a colour
    // plane with a level above 0. It is taken for the all-zero modes too, although they use no
    // book.
    const bool quantised = !m_format.alpha && m_format.level != 0 && m_bits.Bit();
    const Book book = m_format.alpha ? Book::Alpha : quantised ? Book::QuantisedColour : Book::ExactColour;
    // Modes 3, 5 and 7 are modes 0, 4 and 6 with every residual zero.
    const bool allZero = mode == 3 || mode == 5 || mode == 7;
    const int predictFrom = mode == 3 ? 0 : allZero ? mode - 1 : mode;
    for (int y = y0; y < y0 + 4; ++y) {
        for (int x = x0; x < x0 + 4; ++x) {
            const auto prediction = Prediction(predictFrom, x, y);
            std::uint16_t& value = m_values[Index(x, y)];
            if (allZero || m_bits.Bit()) {
                if (!prediction)
                    return "mode " + std::to_string(mode) + " has no prediction at the frame's edge";
                value = *prediction;
                continue;
            }
            const int lengthClass = static_cast<int>(m_bits.Bits(3));
            // An escape works without a prediction, so a value in the frame's corner can still be
            // coded in a spatial mode.
            if (lengthClass == kEscapeClass) {
                value = m_escapes.U16();
                continue;
            }
            if (!prediction)
                return "mode " + std::to_string(mode) + " has no prediction but a value is not escaped";
            value = ApplyResidual(*prediction, book, lengthClass, m_bits.Bits(lengthClass + 1));
        }
    }
    return {};
}

std::string CFramePlaneDecoder::DecodeMacroblocks()
{
    const int across = (m_format.width + kMacroblock - 1) / kMacroblock;
    const int down = (m_format.height + kMacroblock - 1) / kMacroblock;
    for (int my = 0; my < down; ++my) {
        for (int mx = 0; mx < across; ++mx) {
            const std::string fault = DecodeMacroblock(mx * kMacroblock, my * kMacroblock);
            const std::string where = "macroblock (" + std::to_string(mx) + ", " + std::to_string(my) + ")";
            // Tested before fault: once a stream has run out, a fault may stem from bits that were
            // not there, and the early end tells more.
            if (Overrun())
                return "streams end early at " + where;
            if (!fault.empty())
                return where + ": " + fault;
        }
    }
    for (const std::string& fault : {FillFault(m_bits, "bit stream"), FillFault(m_escapes, "escape list")})
        if (!fault.empty())
            return fault;
    return {};
}

Result<std::vector<std::uint16_t>> DecodeStreams(std::span<const std::uint8_t> bits,
                                                 std::span<const std::uint8_t> escapes, const PlaneFormat& format,
                                                 std::span<const std::uint16_t> previous)
{
    // Every macroblock takes at least one bit.
    const std::uint64_t across = (format.width + kMacroblock - 1) / kMacroblock;
    const std::uint64_t macroblocks = across * ((format.height + kMacroblock - 1) / kMacroblock);
    // Refusing here avoids allocating a plane the stream cannot hold: 64 x 48 values are 4 x 3 =
    // 12 macroblocks, so one byte of bits is too few.
    if (macroblocks > bits.size() * std::uint64_t {8})
        return Failure {"bit stream too short for " + std::to_string(macroblocks) + " macroblocks"};
    CFramePlaneDecoder decoder(format, previous, bits, escapes);
    if (const std::string fault = decoder.DecodeMacroblocks(); !fault.empty())
        return Failure {fault};
    return decoder.TakeValues();
}

} // namespace

// The span must end where the colour part ends, as the escape list is taken to run to its last
// byte. An offset of 100 in 140 bytes gives 68 bytes of bits and 40 of escapes.
Result<CodedPlane> DecodeFrameColourPart(std::span<const std::uint8_t> frame, const PlaneFormat& format,
                                         std::span<const std::uint16_t> previous)
{
    constexpr std::size_t kBitsStart = 32;
    if (frame.size() < kBitsStart)
        return Failure {"too short for its escape-list offset"};
    CByteReader head(frame.subspan(24, 8));
    const std::size_t escapesStart = head.U32();
    if (head.U32() != 0)
        return Failure {"the word after the escape-list offset is not zero"};
    if (escapesStart < kBitsStart || escapesStart > frame.size())
        return Failure {"escape-list offset " + std::to_string(escapesStart) + " does not fit a part ending at " +
                        std::to_string(frame.size())};
    auto values = DecodeStreams(frame.subspan(kBitsStart, escapesStart - kBitsStart), frame.subspan(escapesStart),
                                format, previous);
    if (!values)
        return Failure {values.Error()};
    return CodedPlane {std::move(*values), frame.size()};
}

// Unlike the colour part, this one states its own length, so the span may run on past it; the
// result's end is that length. With length 60 and offset 48 the bits take bytes 8 to 47 and the
// escape list 12 bytes, six values.
Result<CodedPlane> DecodeFrameAlphaPart(std::span<const std::uint8_t> part, const PlaneFormat& format,
                                        std::span<const std::uint16_t> previous)
{
    constexpr std::size_t kBitsStart = 8;
    if (part.size() < kBitsStart)
        return Failure {"too short for its length and escape-list offset"};
    CByteReader head(part.first(kBitsStart));
    const std::size_t length = head.U32();
    const std::size_t escapesStart = head.U32();
    if (length < kBitsStart || length > part.size())
        return Failure {"length " + std::to_string(length) + " does not fit the " + std::to_string(part.size()) +
                        " bytes left"};
    if (escapesStart < kBitsStart || escapesStart > length)
        return Failure {"escape-list offset " + std::to_string(escapesStart) + " does not fit a part of " +
                        std::to_string(length) + " bytes"};
    auto values = DecodeStreams(part.subspan(kBitsStart, escapesStart - kBitsStart),
                                part.subspan(escapesStart, length - escapesStart), format, previous);
    if (!values)
        return Failure {values.Error()};
    return CodedPlane {std::move(*values), length};
}

} // namespace QmgTest
