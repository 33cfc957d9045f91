/*
 * Rebuilds a plane of 16-bit values from blocks of up to 4 x 4, read from three streams that
 * advance side by side: main bits, class bits and a word list. DecodeBlockPlane checks the stream
 * offsets, cuts the spans, runs the block decoder and then checks how the word list closes. Blocks
 * go row by row from the top left, because predictions read values already stored in the same
 * plane. Faults travel as strings, an empty one meaning success.
 */
#include "QmgTestBlockStage.h"

#include "QmgTestCodeBooks.h"
#include "QmgTestReaders.h"

#include <algorithm>
#include <optional>

namespace QmgTest {
namespace {

class CBlockPlaneDecoder {
public:
    CBlockPlaneDecoder(const PlaneFormat& format, std::span<const std::uint8_t> main,
                       std::span<const std::uint8_t> classes, std::span<const std::uint8_t> words)
        : m_format(format), m_main(main), m_classes(classes), m_words(words),
          m_values(static_cast<std::size_t>(format.width) * format.height)
    {
    }

    // Every block in order, then the fill of both bit streams: empty, or the fault.
    std::string DecodeBlocks();
    std::size_t WordBytesUsed() const { return m_words.Used(); }
    // Moves the plane out, so it must be the last call on the decoder.
    std::vector<std::uint16_t> TakeValues() { return std::move(m_values); }

private:
    // Empty, or what is wrong with the block at (x0, y0).
    std::string DecodeBlock(int x0, int y0);
    // Reads are not checked one by one; DecodeBlocks asks here after each block.
    bool Overrun() const { return m_main.Overrun() || m_classes.Overrun() || m_words.Overrun(); }
    std::uint16_t& At(int x, int y) { return m_values[static_cast<std::size_t>(y) * m_format.width + x]; }
    // The reconstructed neighbour that a mode predicts from, if it lies inside the plane.
    std::optional<std::uint16_t> Prediction(int mode, int x, int y)
    {
        // dx and dy are distances to the left and upwards, so a coordinate smaller than its
        // distance would fall outside the plane.
        const auto [dx, dy] = SpatialNeighbour(mode);
        if (x < dx || y < dy)
            return std::nullopt;
        return At(x - dx, y - dy);
    }

    // Held by reference: the format has to outlive the decoder.
    const PlaneFormat& m_format;
    CBitReader m_main;
    CBitReader m_classes;
    CByteReader m_words;
    std::vector<std::uint16_t> m_values;
};

std::string CBlockPlaneDecoder::DecodeBlocks()
{
    // Rounded up, so a width of 10 gives three blocks, the last of them 2 values wide.
    const int blocksAcross = (m_format.width + 3) / 4;
    const int blocksDown = (m_format.height + 3) / 4;
    for (int by = 0; by < blocksDown; ++by) {
        for (int bx = 0; bx < blocksAcross; ++bx) {
            const std::string fault = DecodeBlock(bx * 4, by * 4);
            const std::string where = "block (" + std::to_string(bx) + ", " + std::to_string(by) + ")";
            // Tested before the fault, because a fault found in data read past the end would hide
            // the real cause.
            if (Overrun())
                return "streams end early at " + where;
            if (!fault.empty())
                return where + ": " + fault;
        }
    }
    for (const std::string& fault : {FillFault(m_main, "main stream"), FillFault(m_classes, "class stream")})
        if (!fault.empty())
            return fault;
    return {};
}

std::string CBlockPlaneDecoder::DecodeBlock(int x0, int y0)
{
    // Blocks at the right and bottom edges are cut to the plane and their values numbered without
    // gaps. In a 10 x 6 plane the last block is 2 x 2, and value 3 lies at x0 + 1, y0 + 1.
    const int blockWidth = std::min(4, m_format.width - x0);
    const int count = blockWidth * std::min(4, m_format.height - y0);
    const int mode = static_cast<int>(m_main.Bits(2));
    // Mode 3 reads nothing beyond its two bits. Each value is stored before the next is predicted,
    // so later ones can copy earlier ones of the same block.
    if (mode == 3) {
        for (int i = 0; i < count; ++i) {
            const int x = x0 + i % blockWidth;
            const int y = y0 + i / blockWidth;
            const auto left = Prediction(0, x, y);
            if (!left)
                return "mode 3 at the left edge";
            At(x, y) = *left;
        }
        return {};
    }
    // The bit is consumed only when the format has one; the order of the conditions keeps the main
    // stream in step.
    const bool quantised = !m_format.alpha && m_format.level != 0 && m_main.Bit();
    const Book book = m_format.alpha ? Book::Alpha : quantised ? Book::QuantisedColour : Book::ExactColour;
    const unsigned zeroMask = m_words.U16();
    // Bit i belongs to value i, so bits from count upwards must be clear: with 4 values, a mask of
    // 0x0013 is refused.
    if (zeroMask >> count != 0)
        return "zero mask marks values outside the image";
    for (int i = 0; i < count; ++i) {
        const int x = x0 + i % blockWidth;
        const int y = y0 + i / blockWidth;
        const auto prediction = Prediction(mode, x, y);
        if ((zeroMask >> i & 1) != 0) {
            if (!prediction)
                return "value " + std::to_string(i) + " has no prediction but a zero residual";
            At(x, y) = *prediction;
            continue;
        }
        // Stays an escape when escape mode's main bit is set. Otherwise three class bits decide,
        // and there class 7 is the escape, which escape mode refuses as it has its own bit.
        int lengthClass = kEscapeClass;
        if (!m_format.escapeMode || !m_main.Bit()) {
            lengthClass = static_cast<int>(m_classes.Bits(3));
            if (m_format.escapeMode && lengthClass == kEscapeClass)
                return "length class 7 in escape mode";
        }
        if (lengthClass == kEscapeClass) {
            // An escaped value is taken whole from the word list, so it works without a neighbour,
            // as the plane's first value needs.
            At(x, y) = m_words.U16();
            continue;
        }
        if (!prediction)
            return "value " + std::to_string(i) + " has no prediction but is not escaped";
        // Class n is followed by n + 1 main bits: one for class 0, seven for class 6.
        At(x, y) = ApplyResidual(*prediction, book, lengthClass, m_main.Bits(lengthClass + 1));
    }
    return {};
}

} // namespace

Result<CodedPlane> DecodeBlockPlane(std::span<const std::uint8_t> part, std::size_t headerLength,
                                    const PlaneFormat& format)
{
    if (part.size() < headerLength + 8)
        return Failure {"too short for its stream offsets"};
    CByteReader offsets(part.subspan(headerLength, 8));
    const std::size_t classStart = offsets.U32();
    const std::size_t wordStart = offsets.U32();
    // Keeps the three spans in order and inside the part. With a 24-byte header, offsets 40 and 44
    // give 8 bytes of main stream and 4 of classes.
    if (classStart < headerLength + 8 || classStart > wordStart || wordStart > part.size())
        return Failure {"stream offsets " + std::to_string(classStart) + " and " + std::to_string(wordStart) +
                        " do not fit a part of " + std::to_string(part.size()) + " bytes"};
    const std::uint64_t blocksAcross = (format.width + 3) / 4;
    const std::uint64_t blocksDown = (format.height + 3) / 4;
    const std::size_t mainStart = headerLength + 8;
    // Each block takes at least its two mode bits, so 6 blocks need 12 bits. Testing this before
    // the decoder is built stops a short part with huge dimensions from allocating the plane.
    if (blocksAcross * blocksDown * 2 > (classStart - mainStart) * std::uint64_t {8})
        return Failure {"main stream too short for " + std::to_string(blocksAcross * blocksDown) + " blocks"};

    CBlockPlaneDecoder decoder(format, part.subspan(mainStart, classStart - mainStart),
                               part.subspan(classStart, wordStart - classStart), part.subspan(wordStart));
    if (const std::string fault = decoder.DecodeBlocks(); !fault.empty())
        return Failure {fault};
    // The word list's end is known only from its use: an odd count of words gets a zero word.
    const std::size_t used = wordStart + decoder.WordBytesUsed();
    // Counted from the start of the part, header included: words that stop at 50 give an end of
    // 52, and bytes 50 and 51 must be zero.
    const std::size_t end = RoundUp4(used);
    if (end > part.size())
        return Failure {"word list lacks its closing zero word"};
    for (std::size_t i = used; i < end; ++i)
        if (part[i] != 0)
            return Failure {"word list's closing word is not zero"};
    return CodedPlane {decoder.TakeValues(), end};
}

} // namespace QmgTest
