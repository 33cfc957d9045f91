/*
 * Decodes one still image held in memory into a Picture, taking the header first and then one of
 * two coders. DecodeImage calls ReadHeader, whose range checks the later arithmetic on sizes and
 * offsets relies on, and passes the same bytes and the checked header to DecodeRunLzImage or
 * DecodeBlockImage. Each of those starts from EmptyPicture, fills the planes its stream carries
 * and derives the rest from them at the end. Faults come back as text, with the name of the part
 * put in front on the way up.
 */
#include "QmgTestDecoder.h"

#include "QmgTestBlockStage.h"
#include "QmgTestPixels.h"
#include "QmgTestReaders.h"
#include "QmgTestRunStage.h"

namespace QmgTest {
namespace {

constexpr int kVersion = 11;
constexpr int kMaxLevel = 25;
constexpr int kMaxExtraColumns = 64;
// Below this many bytes of pixels a lossless image is stored as it is.
constexpr std::uint64_t kTinyImage = 48;

// Widened before the multiplication because the largest accepted size does not fit 32 bits: (65535
// + 64) x 65535 is 4299030465, above 2^32.
std::uint64_t PixelCount(const Header& header)
{
    return static_cast<std::uint64_t>(header.CodedWidth()) * header.height;
}

Picture EmptyPicture(const Header& header)
{
    Picture picture;
    picture.header = header;
    picture.codedWidth = header.CodedWidth();
    picture.height = header.height;
    return picture;
}

// The alpha part of the run/LZ coder: pairs of alpha bytes, coded as one plane.
std::string DecodeRunAlpha(std::span<const std::uint8_t> part, const Header& header, Picture& picture)
{
    // An odd coded width rounds up to a whole pair, so the plane can be larger than the pixel
    // count: 5 x 3 pixels take 3 pairs a row, 18 bytes instead of 15.
    const std::size_t pairBytes = static_cast<std::size_t>(PairsPerRow(header.CodedWidth())) * 2 * header.height;
    auto bytes = DecodeRunPlane(part, pairBytes, header.lzAlpha);
    if (!bytes)
        return "alpha part: " + bytes.Error();
    auto alpha = AlphaFromPairs(WordsOf(*bytes), header.CodedWidth(), header.height);
    if (!alpha)
        return alpha.Error();
    picture.alpha = std::move(*alpha);
    return {};
}

Result<Picture> DecodeRunLzImage(std::span<const std::uint8_t> data, const Header& header)
{
    Picture picture = EmptyPicture(header);
    const std::size_t h = header.headerLength;
    const std::uint64_t pixelBytes = PixelCount(header) * BytesPerPixel(header.pixelType);
    const bool split = header.pixelType == 3 || header.pixelType == 4;
    // A split type still goes through the single plane when it is raw and tiny; a run/LZ-coded one
    // stays split however small it is.
    if (!split || (header.raw && pixelBytes < kTinyImage)) {
        // One plane of pixels in the type's own layout.
        if (header.raw) {
            if (data.size() - h != pixelBytes)
                return Failure {"raw image of " + std::to_string(data.size() - h) + " bytes after the header, " +
                                std::to_string(pixelBytes) + " expected"};
            picture.pixels.assign(data.begin() + h, data.end());
        } else {
            auto pixels = DecodeRunPlane(data.subspan(h), pixelBytes, header.lzColour);
            if (!pixels)
                return Failure {"pixel part: " + pixels.Error()};
            picture.pixels = std::move(*pixels);
        }
        SplitPixels(picture);
        return picture;
    }
    // RGB565 and alpha apart; bytes 12-15 give the colour part's length.
    const std::uint64_t colourBytes = PixelCount(header) * 2;
    // Here alphaField is a length without the header, so it is held against the bytes after the
    // header; with a 16-byte header and a value of 100, alpha starts at byte 116. The check has to
    // precede subspan, which needs a range inside the data.
    if (header.alphaField > data.size() - h)
        return Failure {"colour part of " + std::to_string(header.alphaField) + " bytes runs past the image"};
    const auto colourPart = data.subspan(h, header.alphaField);
    if (header.raw) {
        if (colourPart.size() != colourBytes)
            return Failure {"raw colour part of " + std::to_string(colourPart.size()) + " bytes, " +
                            std::to_string(colourBytes) + " expected"};
        picture.rgb565 = WordsOf(colourPart);
    } else {
        auto colour = DecodeRunPlane(colourPart, colourBytes, header.lzColour);
        if (!colour)
            return Failure {"colour part: " + colour.Error()};
        picture.rgb565 = WordsOf(*colour);
    }
    // The alpha part is run/LZ-coded even when the colour is raw, and takes everything left after
    // the colour. An empty string means success.
    if (const std::string fault = DecodeRunAlpha(data.subspan(h + colourPart.size()), header, picture); !fault.empty())
        return Failure {fault};
    ComposePixels(picture);
    return picture;
}

Result<Picture> DecodeBlockImage(std::span<const std::uint8_t> data, const Header& header)
{
    Picture picture = EmptyPicture(header);
    const std::size_t h = header.headerLength;
    const bool alpha = HasAlpha(header.pixelType);
    // For this coder alphaField is an offset from byte 0, so it is compared with the whole size.
    // Requiring it to be at least h also keeps colourEnd - h below from wrapping.
    const std::size_t colourEnd = alpha ? header.alphaField : data.size();
    if (colourEnd < h || colourEnd > data.size())
        return Failure {"alpha part offset " + std::to_string(colourEnd) + " lies outside the image"};
    // Keeps the header bytes in front because the block coder's offsets count from byte 0; the raw
    // branch has to skip them itself.
    const auto colourPart = data.first(colourEnd);
    if (header.raw) {
        if (colourEnd - h != PixelCount(header) * 2)
            return Failure {"raw colour part of " + std::to_string(colourEnd - h) + " bytes, " +
                            std::to_string(PixelCount(header) * 2) + " expected"};
        picture.rgb565 = WordsOf(colourPart.subspan(h));
    } else {
        const PlaneFormat format {header.CodedWidth(), header.height, header.level, false, header.escapeMode};
        auto colour = DecodeBlockPlane(colourPart, h, format);
        if (!colour)
            return Failure {"colour part: " + colour.Error()};
        if (colour->end != colourEnd)
            return Failure {"colour part ends at " + std::to_string(colour->end) + ", the " +
                            (alpha ? "alpha offset says " : "image at ") + std::to_string(colourEnd)};
        picture.rgb565 = std::move(colour->values);
    }
    if (alpha) {
        const PlaneFormat format {PairsPerRow(header.CodedWidth()), header.height, header.level, true, false};
        auto pairs = DecodeBlockPlane(data.subspan(colourEnd), 0, format);
        if (!pairs)
            return Failure {"alpha part: " + pairs.Error()};
        // The alpha decoder got a span starting at colourEnd and counts its end from there: with
        // colourEnd 200 and an end of 60 the image must be 260 bytes long.
        if (colourEnd + pairs->end != data.size())
            return Failure {"alpha part ends at " + std::to_string(colourEnd + pairs->end) + ", the image at " +
                            std::to_string(data.size())};
        auto bytes = AlphaFromPairs(pairs->values, header.CodedWidth(), header.height);
        if (!bytes)
            return Failure {bytes.Error()};
        picture.alpha = std::move(*bytes);
    }
    ComposePixels(picture);
    return picture;
}

} // namespace

Result<Header> ReadHeader(std::span<const std::uint8_t> data)
{
    if (data.size() < 12)
        return Failure {"shorter than a header"};
    CByteReader reader(data);
    Header header;
    if (reader.U8() != 'Q' || reader.U8() != 'M')
        return Failure {"no \"QM\" at the start"};
    if (const int version = reader.U8(); version != kVersion)
        return Failure {"version " + std::to_string(version)};
    header.pixelType = reader.U8();
    const unsigned flagsA = reader.U8();
    const unsigned flagsB = reader.U8();
    header.width = reader.U16();
    header.height = reader.U16();
    header.extraColumns = reader.U8();
    const int spare = reader.U8();
    if (header.pixelType > 7)
        return Failure {"pixel type " + std::to_string(header.pixelType)};
    // For example, flags A of 0xA5 gives frame and raw set, keyed clear and level 5.
    header.frame = (flagsA & 0x80) != 0;
    header.keyed = (flagsA & 0x40) != 0;
    header.raw = (flagsA & 0x20) != 0;
    header.level = static_cast<int>(flagsA & 0x1F);
    header.escapeMode = (flagsB & 0x80) != 0;
    header.lzColour = (flagsB & 0x40) != 0;
    header.lzAlpha = (flagsB & 0x20) != 0;
    header.coder = static_cast<int>(flagsB & 0x07);
    if (header.level > kMaxLevel)
        return Failure {"level " + std::to_string(header.level)};
    if ((flagsB & 0x18) != 0 || header.coder > 1)
        return Failure {"flags B " + std::to_string(flagsB) + " name no coder"};
    if (header.width == 0 || header.height == 0)
        return Failure {"size " + std::to_string(header.width) + " x " + std::to_string(header.height)};
    if (header.extraColumns > kMaxExtraColumns)
        return Failure {std::to_string(header.extraColumns) + " extra columns"};
    if (spare != 0)
        return Failure {"byte 11 is not zero"};
    // A frame has the long header even without alpha, so alphaField below is read for it too. The
    // first size check covered 12 bytes; this length needs its own before the reader goes on.
    header.headerLength = header.frame ? 24 : HasAlpha(header.pixelType) ? 16 : 12;
    if (data.size() < static_cast<std::size_t>(header.headerLength))
        return Failure {"shorter than its " + std::to_string(header.headerLength) + "-byte header"};
    if (header.headerLength >= 16)
        header.alphaField = reader.U32();
    if (!header.frame)
        return header;
    if (header.coder != 0 || header.escapeMode)
        return Failure {"a frame names the run/LZ coder or escape mode"};
    // The reader stands at byte 16 here, having taken 12 bytes and then alphaField; the five reads
    // below end exactly at byte 24, so their order is the layout.
    header.frameCount = reader.U16();
    header.frameNumber = reader.U16();
    header.duration = reader.U16();
    header.repeat = reader.U8();
    if (reader.U8() != 0)
        return Failure {"byte 23 is not zero"};
    if (header.frameCount < 2 || header.frameNumber < 1 || header.frameNumber > header.frameCount)
        return Failure {"frame " + std::to_string(header.frameNumber) + " of " + std::to_string(header.frameCount)};
    return header;
}

Result<Picture> DecodeImage(std::span<const std::uint8_t> data)
{
    auto header = ReadHeader(data);
    if (!header)
        return Failure {"header: " + header.Error()};
    if (header->frame)
        return Failure {"header: an animation frame, not a still image"};
    // ReadHeader lets through only coder 0 or 1, so the other branch is the block coder.
    return header->coder == 1 ? DecodeRunLzImage(data, *header) : DecodeBlockImage(data, *header);
}

} // namespace QmgTest
