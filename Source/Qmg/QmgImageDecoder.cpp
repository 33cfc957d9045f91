/*
 * Recognises an encoded picture by its leading bytes, runs the decoder that a table pairs with
 * them, and rewrites the decoded pixels in a requested layout. The header is read first and then
 * handed to the full decode, which refuses data whose format or size disagrees with it. Both steps
 * call the same decoder function and differ in its header-only flag. The size and allocation
 * checks also serve the decoders themselves.
 */
#include "Qmg/QmgImageDecoder.h"

#include "Qmg/QmgDecoderFormats.h"
#include "Qmg/QmgEncoder.h"

#include <cstring>
#include <new>

namespace {

struct FormatRow {
    int format;
    const char* signature;
    std::size_t signatureLength;
    int decodeError;
    QmgDecodeResult (*decode)(const std::uint8_t*, std::size_t, bool, QmgRgbaImage*);
};

// clang-format off
constexpr FormatRow kFormats[] = {
    {QMG_FORMAT_JPEG, "\xFF\xD8\xFF", 3, QMG_ERR_JPEG_DECODE, QmgDecodeJpeg},
    {QMG_FORMAT_BMP, "BM", 2, QMG_ERR_BMP_DECODE, QmgDecodeBmp},
    {QMG_FORMAT_PNG, "\x89PNG\r\n\x1A\n", 8, QMG_ERR_PNG_DECODE, QmgDecodePng},
    {QMG_FORMAT_GIF, "GIF87a", 6, QMG_ERR_GIF_DECODE, QmgDecodeGif},
    {QMG_FORMAT_GIF, "GIF89a", 6, QMG_ERR_GIF_DECODE, QmgDecodeGif},
};
// clang-format on

const FormatRow* FindFormat(const std::uint8_t* data, std::size_t size)
{
    for (const FormatRow& row : kFormats) {
        // The length test comes first so that memcmp stays inside short inputs: the 5 bytes
        // "GIF89" match no row.
        if (size >= row.signatureLength && std::memcmp(data, row.signature, row.signatureLength) == 0)
            return &row;
    }
    return nullptr;
}

int ErrorOf(const FormatRow& row, QmgDecodeResult result)
{
    return result == QmgDecodeResult::OutOfMemory ? QMG_ERR_OUT_OF_MEMORY : row.decodeError;
}

// Each case advances out by its own pixel size, so 2 pixels of Rgb565Alpha fill 6 bytes: two of
// colour and one of alpha, twice.
void PackRow(const std::uint8_t* rgba, int width, QmgLayout layout, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x, rgba += 4) {
        switch (layout) {
        case QmgLayout::Rgb565:
            PutU16LE(out, QmgPack565(rgba[0], rgba[1], rgba[2]));
            out += 2;
            break;
        case QmgLayout::Rgb888:
            std::memcpy(out, rgba, 3);
            out += 3;
            break;
        case QmgLayout::Rgb565Alpha:
            PutU16LE(out, QmgPack565(rgba[0], rgba[1], rgba[2]));
            out[2] = rgba[3];
            out += 3;
            break;
        case QmgLayout::Rgba:
            std::memcpy(out, rgba, 4);
            out += 4;
            break;
        }
    }
}

} // namespace

bool QmgValidImageSize(std::int64_t width, std::int64_t height)
{
    return width >= 1 && height >= 1 && width <= kQmgMaxDimension && height <= kQmgMaxDimension;
}

// The decoder sets width and height beforehand. A size out of range counts as broken data, but a
// valid one with too many pixels counts as lack of memory, like a failed allocation.
QmgDecodeResult QmgAllocateRgba(QmgRgbaImage* image)
{
    if (!QmgValidImageSize(image->width, image->height))
        return QmgDecodeResult::Corrupt;
    // Widened before multiplying: 65535 x 65535 is 4294836225, more than a 32-bit int holds.
    std::uint64_t pixels = std::uint64_t(image->width) * std::uint64_t(image->height);
    if (pixels > kQmgMaxPixels)
        return QmgDecodeResult::OutOfMemory;
    try {
        image->rgba.assign(pixels * 4, 0);
    } catch (const std::bad_alloc&) {
        return QmgDecodeResult::OutOfMemory;
    }
    return QmgDecodeResult::Ok;
}

int QmgReadImageHeader(const std::uint8_t* data, std::size_t size, QmgImageHeader* header)
{
    const FormatRow* row = FindFormat(data, size);
    if (row == nullptr)
        return QMG_ERR_UNKNOWN_FORMAT;
    QmgRgbaImage image;
    QmgDecodeResult result = row->decode(data, size, true, &image);
    // A header-only decode may return a size it has not checked, as the GIF and JPEG ones do, so
    // the range is tested here.
    if (result == QmgDecodeResult::Ok && !QmgValidImageSize(image.width, image.height))
        result = QmgDecodeResult::Corrupt;
    if (result != QmgDecodeResult::Ok)
        return ErrorOf(*row, result);
    header->format = row->format;
    header->width = image.width;
    header->height = image.height;
    header->hasAlpha = row->format == QMG_FORMAT_PNG && image.hasAlpha;
    return 0;
}

int QmgDecodeImage(const std::uint8_t* data, std::size_t size, const QmgImageHeader& header, QmgRgbaImage* image)
{
    const FormatRow* row = FindFormat(data, size);
    if (row == nullptr || row->format != header.format)
        return QMG_ERR_UNKNOWN_FORMAT;
    QmgDecodeResult result = row->decode(data, size, false, image);
    // A buffer sized from the header would not fit an image of another size, so a mismatch is an
    // error.
    if (result == QmgDecodeResult::Ok && (image->width != header.width || image->height != header.height))
        result = QmgDecodeResult::Corrupt;
    return result == QmgDecodeResult::Ok ? 0 : ErrorOf(*row, result);
}

// The last row needs no full stride: 3 rows of 5 Rgb888 pixels at stride 16 take 2 * 16 + 15 = 47
// bytes.
void QmgPackImage(const QmgRgbaImage& image, QmgLayout layout, std::uint8_t* destination, std::size_t stride)
{
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        PackRow(image.rgba.data() + std::size_t(y) * rowBytes, image.width, layout,
                destination + std::size_t(y) * stride);
}
