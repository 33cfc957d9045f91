// The animation part of the decoder declared in QmgTestDecoder.h: frames in sequence, each against
// the previous reconstruction.

#include "QmgTestBlockStage.h"
#include "QmgTestDecoder.h"
#include "QmgTestFrameStage.h"
#include "QmgTestPixels.h"

namespace QmgTest {
namespace {

// Coded and raw colour data both start right behind this many header bytes.
constexpr std::size_t kFrameHeader = 24;

} // namespace

// For a buffer that holds exactly one frame. The length is checked after decoding, when
// m_nFramesDone already counts this frame, so the message uses it without adding one. Storing the
// message also makes later calls fail.
Result<Picture> CAnimationDecoder::DecodeFrame(std::span<const std::uint8_t> data)
{
    std::size_t length = 0;
    auto picture = DecodeFrameAt(data, length);
    if (picture && length != data.size()) {
        m_strFailure = "frame " + std::to_string(m_nFramesDone) + ": ends at " + std::to_string(length) +
                       " of the buffer's " + std::to_string(data.size()) + " bytes";
        return Failure {m_strFailure};
    }
    return picture;
}

Result<Picture> CAnimationDecoder::DecodeFrameAt(std::span<const std::uint8_t> data, std::size_t& frameLength)
{
    // A failure is final: later frames build on the previous reconstruction, so further calls
    // repeat the first message and decode nothing.
    if (!m_strFailure.empty())
        return Failure {m_strFailure};
    auto picture = Decode(data, frameLength);
    if (picture)
        return picture;
    m_strFailure = "frame " + std::to_string(m_nFramesDone + 1) + ": " + picture.Error();
    return Failure {m_strFailure};
}

// Returns an empty string if the header may come next. Numbers must run 1, 2, 3 without gaps, and
// from the second frame on the fields listed below must equal those of frame 1. Level and the raw
// flag are not compared, so they may change from frame to frame.
std::string CAnimationDecoder::CheckSequence(const Header& header) const
{
    if (header.frameNumber != m_nFramesDone + 1)
        return "numbered " + std::to_string(header.frameNumber);
    if (m_nFramesDone == 0)
        return {};
    struct Field {
        const char* name;
        int value;
        int first;
    };
    const Field fields[] = {
        {"pixel type", header.pixelType, m_first.pixelType}, {"coded width", header.CodedWidth(), m_first.CodedWidth()},
        {"height", header.height, m_first.height},           {"frame count", header.frameCount, m_first.frameCount},
        {"duration", header.duration, m_first.duration},     {"repeat", header.repeat, m_first.repeat},
    };
    for (const Field& field : fields)
        if (field.value != field.first)
            return std::string(field.name) + " " + std::to_string(field.value) + " differs from frame 1's " +
                   std::to_string(field.first);
    return {};
}

// Rebuilds one frame, colour first and then alpha. The members that the next frame depends on are
// written only at the end, so a fault on the way leaves them as they were.
Result<Picture> CAnimationDecoder::Decode(std::span<const std::uint8_t> data, std::size_t& frameLength)
{
    auto header = ReadHeader(data);
    if (!header)
        return Failure {"header: " + header.Error()};
    if (!header->frame)
        return Failure {"header: a still image, not an animation frame"};
    if (const std::string fault = CheckSequence(*header); !fault.empty())
        return Failure {"header: " + fault};

    // Frame 1 comes from the block coder, every later frame from the frame coder.
    const bool first = header->frameNumber == 1;
    const PlaneFormat colourFormat {header->CodedWidth(), header->height, header->level, false, false};
    const std::size_t colourEnd = header->alphaField;
    // Checked before data.first, which requires a count within the span; the lower bound also
    // keeps the raw size subtraction from wrapping.
    if (colourEnd < kFrameHeader || colourEnd > data.size())
        return Failure {"colour part end " + std::to_string(colourEnd) + " lies outside the " +
                        std::to_string(data.size()) + " bytes"};
    // Keeps the header in the span, so that stream offsets count from the frame's first byte.
    const auto colourPart = data.first(colourEnd);
    Result<CodedPlane> colour = Failure {};
    if (header->raw) {
        // Widened before multiplying, so large dimensions do not overflow int. A raw 10 x 4 frame
        // needs 80 bytes, which means a colour end of 104.
        const std::uint64_t expected = static_cast<std::uint64_t>(colourFormat.width) * colourFormat.height * 2;
        if (colourEnd - kFrameHeader != expected)
            return Failure {"raw colour part of " + std::to_string(colourEnd - kFrameHeader) + " bytes, " +
                            std::to_string(expected) + " expected"};
        colour = CodedPlane {WordsOf(colourPart.subspan(kFrameHeader)), colourEnd};
    } else {
        colour = first ? DecodeBlockPlane(colourPart, kFrameHeader, colourFormat)
                       : DecodeFrameColourPart(colourPart, colourFormat, m_prevColor);
    }
    if (!colour)
        return Failure {"colour part: " + colour.Error()};
    if (colour->end != colourEnd)
        return Failure {"colour part ends at " + std::to_string(colour->end) + ", bytes 12-15 say " +
                        std::to_string(colourEnd)};

    Picture picture;
    picture.header = *header;
    picture.codedWidth = colourFormat.width;
    picture.height = colourFormat.height;
    picture.rgb565 = std::move(colour->values);
    std::vector<std::uint16_t> pairs;
    frameLength = colourEnd;
    if (HasAlpha(header->pixelType)) {
        const PlaneFormat alphaFormat {PairsPerRow(colourFormat.width), colourFormat.height, 0, true, false};
        // Alpha offsets count from here. The span may run on into later frames when a whole file
        // is being read, so the end found by the decoder, not the span's size, gives the frame
        // length: a colour end of 104 and an alpha end of 40 make 144.
        const auto alphaPart = data.subspan(colourEnd);
        auto alpha = first ? DecodeBlockPlane(alphaPart, 0, alphaFormat)
                           : DecodeFrameAlphaPart(alphaPart, alphaFormat, m_prevAlpha);
        if (!alpha)
            return Failure {"alpha part: " + alpha.Error()};
        auto bytes = AlphaFromPairs(alpha->values, colourFormat.width, colourFormat.height);
        if (!bytes)
            return Failure {bytes.Error()};
        picture.alpha = std::move(*bytes);
        // The pairs are kept beside the unpacked bytes because the next frame's alpha is decoded
        // against pairs. The move has to follow AlphaFromPairs, which still reads them.
        pairs = std::move(alpha->values);
        frameLength += alpha->end;
    }
    ComposePixels(picture);

    if (first)
        m_first = *header;
    // Copied, not moved, since the picture is still to be returned. Without alpha, pairs is empty
    // and so is m_prevAlpha.
    m_prevColor = picture.rgb565;
    m_prevAlpha = std::move(pairs);
    ++m_nFramesDone;
    return picture;
}

Result<std::vector<Picture>> DecodeAnimation(std::span<const std::uint8_t> file)
{
    CAnimationDecoder decoder;
    std::vector<Picture> frames;
    std::size_t position = 0;
    // Each decoded frame is at least as long as its 24-byte header, so position always advances.
    while (position < file.size() && !decoder.Complete()) {
        std::size_t length = 0;
        auto frame = decoder.DecodeFrameAt(file.subspan(position), length);
        if (!frame)
            return Failure {frame.Error() + " (frame at byte " + std::to_string(position) + ")"};
        frames.push_back(std::move(*frame));
        position += length;
    }
    // The total comes from the first decoded frame's header, so it is left out when no frame was
    // decoded.
    if (!decoder.Complete())
        return Failure {"the file ends after " + std::to_string(decoder.FramesDone()) + " frames" +
                        (frames.empty() ? "" : " of " + std::to_string(frames.front().header.frameCount))};
    if (position != file.size())
        return Failure {std::to_string(file.size() - position) + " bytes follow the last frame"};
    return frames;
}

} // namespace QmgTest
