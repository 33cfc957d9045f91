#include "Platform/FlashMovieBitmaps.h"

#include "Platform/FlashMovieInflate.h"
#include "Platform/FlashMovieStream.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int kColourMapped = 3;
constexpr int kRgb15 = 4;
constexpr int kRgb32 = 5;

bool StartsWith(std::span<const unsigned char> data, std::string_view signature)
{
    return data.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), data.begin(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

// Writers put stray end-of-image and start-of-image marker pairs at the start of a stream and
// between the shared tables and the picture; a decoder expects one stream, so the pairs go.
std::string JoinedJpeg(std::span<const unsigned char> tables, std::span<const unsigned char> picture)
{
    if (StartsWith(picture, "\x89PNG") || StartsWith(picture, "GIF8"))
        return std::string(picture.begin(), picture.end());
    std::string out(tables.begin(), tables.end());
    out.append(picture.begin(), picture.end());
    static const std::string kStray {"\xFF\xD9\xFF\xD8"};
    for (std::size_t at = out.find(kStray); at != std::string::npos; at = out.find(kStray, at))
        out.erase(at, kStray.size());
    if (out.size() < 2 || static_cast<unsigned char>(out[0]) != 0xFF || static_cast<unsigned char>(out[1]) != 0xD8)
        out.insert(0, "\xFF\xD8");
    return out;
}

bool WithinLimit(int width, int height)
{
    return width > 0 && height > 0 && std::size_t(width) * std::size_t(height) <= kMaxFlashBitmapPixels;
}

std::optional<QImage> DecodePicture(const std::string& bytes)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!WithinLimit(size.width(), size.height()))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull() || !WithinLimit(image.width(), image.height()))
        return std::nullopt;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The deflated plane holds one alpha byte per pixel; the colours are scaled by it here.
bool ApplyAlpha(QImage& image, std::span<const unsigned char> alpha)
{
    const std::size_t count = std::size_t(image.width()) * std::size_t(image.height());
    const std::optional<std::vector<unsigned char>> plane = InflateFlashData(alpha, count);
    if (!plane || plane->size() != count)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = (*plane)[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)];
            const QRgb c = line[x];
            line[x] = qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a);
        }
    }
    return true;
}

// Rows of colour-mapped and 15-bit pixels are padded to four bytes.
std::size_t RowBytes(int width, int bytesPerPixel)
{
    const std::size_t raw = std::size_t(width) * std::size_t(bytesPerPixel);
    return bytesPerPixel == 4 ? raw : (raw + 3) / 4 * 4;
}

QRgb Premultiplied(int r, int g, int b, int a)
{
    return qRgba(std::min(r, a), std::min(g, a), std::min(b, a), a);
}

} // namespace

std::optional<QImage> DecodeFlashJpeg(std::span<const unsigned char> tables, std::span<const unsigned char> picture,
                                      std::span<const unsigned char> alpha)
{
    std::optional<QImage> image = DecodePicture(JoinedJpeg(tables, picture));
    if (image && !alpha.empty() && !ApplyAlpha(*image, alpha))
        return std::nullopt;
    return image;
}

std::optional<QImage> DecodeFlashLossless(std::span<const unsigned char> body, bool withAlpha)
{
    CFlashStream stream(body);
    const int format = stream.U8();
    const int width = stream.U16();
    const int height = stream.U16();
    const int mapSize = format == kColourMapped ? stream.U8() + 1 : 0;
    if (!stream.Ok() || !WithinLimit(width, height) || (format == kRgb15 && withAlpha))
        return std::nullopt;
    const int pixelBytes = format == kColourMapped ? 1 : format == kRgb15 ? 2 : format == kRgb32 ? 4 : 0;
    if (pixelBytes == 0)
        return std::nullopt;
    const int entryBytes = withAlpha ? 4 : 3;
    const std::size_t mapBytes = std::size_t(mapSize) * std::size_t(entryBytes);
    const std::size_t rowBytes = RowBytes(width, pixelBytes);
    const std::size_t expected = mapBytes + rowBytes * std::size_t(height);
    const std::optional<std::vector<unsigned char>> data = InflateFlashData(stream.Rest(), expected);
    if (!data || data->size() != expected)
        return std::nullopt;

    std::vector<QRgb> map(static_cast<std::size_t>(mapSize));
    for (std::size_t i = 0; i < map.size(); ++i) {
        const unsigned char* entry = data->data() + i * std::size_t(entryBytes);
        map[i] = withAlpha ? Premultiplied(entry[0], entry[1], entry[2], entry[3]) : qRgb(entry[0], entry[1], entry[2]);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data->data() + mapBytes + std::size_t(y) * rowBytes;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (format == kColourMapped) {
                const std::size_t index = row[x];
                line[x] = index < map.size() ? map[index] : qRgba(0, 0, 0, 0);
            } else if (format == kRgb15) {
                const unsigned pixel = (unsigned(row[2 * x]) << 8) | row[2 * x + 1];
                line[x] = qRgb(int((pixel >> 10) & 31) * 255 / 31, int((pixel >> 5) & 31) * 255 / 31,
                               int(pixel & 31) * 255 / 31);
            } else {
                const unsigned char* p = row + 4 * x;
                line[x] = withAlpha ? Premultiplied(p[1], p[2], p[3], p[0]) : qRgb(p[1], p[2], p[3]);
            }
        }
    }
    return image;
}
