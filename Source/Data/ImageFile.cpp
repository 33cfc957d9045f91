/*
 * Reads image files through Qt and writes them through Qt, giflib or the fast PNG encoder.
 * Whole-file loads go through the image cache, with DecodeImageFile as the decoder it calls on a
 * miss; header reads and scaled reads of oversized images open a reader of their own and are not
 * cached. Saving encodes into memory first and touches the file only once the bytes are complete.
 * For regenerated pictures, a shared record of earlier writes is asked before encoding and updated
 * after writing.
 */
#include "Data/ImageFile.h"

#include "Data/ImageCache.h"
#include "Data/PngEncoder.h"
#include "Platform/AtomicFile.h"
#include "Platform/StringTable.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct FormatRow {
    ImageFormat format;
    const char* qtName; // the reader's and writer's format name
    int nameId;         // the format name in the string table
    std::string_view mimeType;
};

// One row for each format that can be written. Other has no row, so FindFormat gives nullptr for
// it and callers must map or test it first.
constexpr FormatRow kFormats[] = {
    {ImageFormat::Bmp, "bmp", 4143, "image/bmp"},
    {ImageFormat::Png, "png", 4144, "image/png"},
    {ImageFormat::Jpeg, "jpeg", 4145, "image/jpeg"},
    {ImageFormat::Gif, "gif", 4146, "image/gif"},
};

const FormatRow* FindFormat(ImageFormat format)
{
    const auto row =
        std::find_if(std::begin(kFormats), std::end(kFormats), [&](const FormatRow& r) { return r.format == format; });
    return row != std::end(kFormats) ? row : nullptr;
}

// What the designer last wrote into each regenerated file: previews are drawn again after every
// change, most of them as they were, and a file that still holds the bytes written for the same
// pixels is not encoded and written again (nor its readers' decoded copies made stale). The file
// is read and compared, so a file changed since by anyone is written anew. Safe to call from
// several threads.
class CRegeneratedFiles {
public:
    static std::size_t PixelHash(const QImage& image)
    {
        // Size and pixel format go in first, so equal bytes laid out as 2 x 8 and as 4 x 4 pixels
        // do not count as the same picture.
        std::size_t hash =
            std::hash<std::string_view> {}(std::to_string(image.width()) + "x" + std::to_string(image.height()) + "/" +
                                           std::to_string(static_cast<int>(image.format())));
        // Scan lines are padded to four bytes and the padding holds no pixels, so it is left out:
        // a 24-bit image 3 pixels wide has 9 bytes to hash in a 12-byte line.
        const auto lineBytes = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.depth()) / 8;
        for (int y = 0; y < image.height(); ++y) {
            const std::string_view line(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
            // The multiplication makes the order of the lines count, so two swapped lines change
            // the result.
            hash = hash * 31 + std::hash<std::string_view> {}(line);
        }
        return hash;
    }

    // Whether the file at path holds what was last written there for these pixels in this format.
    bool Holds(const std::filesystem::path& path, ImageFormat format, std::size_t pixels)
    {
        std::size_t written = 0;
        {
            // The lock covers only the lookup; the recorded hash is copied out so that the file is
            // read without holding up other threads.
            std::lock_guard lock(m_mutex);
            const auto found = m_files.find(path.string());
            if (found == m_files.end() || found->second.format != format || found->second.pixels != pixels)
                return false;
            written = found->second.bytes;
        }
        std::string bytes;
        // A missing or unreadable file counts as not holding the picture, which makes the caller
        // write it.
        return ReadWholeFile(path, bytes) && std::hash<std::string> {}(bytes) == written;
    }

    // Call this only after the file was written successfully, with the very bytes that went into
    // it: Holds compares their hash with the file's.
    void Wrote(const std::filesystem::path& path, ImageFormat format, std::size_t pixels, const std::string& bytes)
    {
        const std::size_t hash = std::hash<std::string> {}(bytes);
        std::lock_guard lock(m_mutex);
        m_files[path.string()] = {format, pixels, hash};
    }

    void Forget(const std::filesystem::path& path)
    {
        std::lock_guard lock(m_mutex);
        m_files.erase(path.string());
    }

private:
    struct Written {
        ImageFormat format;
        // The result of PixelHash, not a number of pixels.
        std::size_t pixels;
        // The hash of the encoded file content, not its length.
        std::size_t bytes;
    };
    std::mutex m_mutex;
    std::map<std::string, Written> m_files;
};

CRegeneratedFiles& RegeneratedFiles()
{
    static CRegeneratedFiles files;
    return files;
}

// Output callback for giflib. UserData is the string that EncodeGif gave to EGifOpen; returning
// the full length tells the library that everything was written.
int WriteToString(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// Opaque colours of the image in order of first appearance, or nothing when there are more
// than limit of them.
std::optional<std::vector<QRgb>> ExactPalette(const QImage& image, std::size_t limit)
{
    std::vector<QRgb> palette;
    std::unordered_map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            // Alpha is forced to opaque, so 0x80102030 and 0xFF102030 are one colour and take one
            // palette place.
            const QRgb colour = line[x] | 0xFF000000u;
            if (seen.emplace(colour, 0).second) {
                // Tested before adding: exactly limit colours still succeed, and the next new one
                // gives up.
                if (palette.size() == limit)
                    return std::nullopt;
                palette.push_back(colour);
            }
        }
    }
    return palette;
}

// Colour indices of every pixel (transparent pixels get transparentIndex) and the colour map.
bool IndexPixels(const QImage& image, int transparentIndex, std::vector<GifByteType>& indices,
                 std::vector<GifColorType>& colours)
{
    // With transparentIndex 255 there is room for 255 colours, at 0 to 254.
    const int mapSize = transparentIndex; // colours go in 0 .. transparentIndex-1
    // The map has all 256 entries even when few colours are used, so the transparent index lies
    // inside it and the count is the power of two that giflib demands.
    colours.assign(256, GifColorType {0, 0, 0});
    indices.assign(static_cast<std::size_t>(image.width()) * image.height(),
                   static_cast<GifByteType>(transparentIndex));

    if (const auto palette = ExactPalette(image, static_cast<std::size_t>(mapSize))) {
        std::unordered_map<QRgb, GifByteType> index;
        for (std::size_t i = 0; i < palette->size(); ++i) {
            const QRgb c = (*palette)[i];
            colours[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                          static_cast<GifByteType>(qBlue(c))};
            index.emplace(c, static_cast<GifByteType>(i));
        }
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The same threshold and forced alpha as in ExactPalette; if they differed, at()
                // could miss a colour and throw. Skipped pixels keep the transparent index they
                // were filled with.
                if (qAlpha(line[x]) >= 128)
                    indices[static_cast<std::size_t>(y) * image.width() + x] = index.at(line[x] | 0xFF000000u);
            }
        }
        return true;
    }

    // Too many colours: reduce the opaque pixels alone, then put them back in place.
    std::vector<GifByteType> red, green, blue;
    // The place in the full image of each opaque pixel collected: in an image 10 wide, x 3 and y 2
    // give 23.
    std::vector<std::size_t> where;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            red.push_back(static_cast<GifByteType>(qRed(line[x])));
            green.push_back(static_cast<GifByteType>(qGreen(line[x])));
            blue.push_back(static_cast<GifByteType>(qBlue(line[x])));
            where.push_back(static_cast<std::size_t>(y) * image.width() + x);
        }
    }
    std::vector<GifByteType> reduced(where.size());
    int size = mapSize;
    // The opaque pixels are passed as an image one row high. There is at least one here, since an
    // image without opaque pixels has an empty exact palette and returned above. size asks for at
    // most mapSize colours, which keeps the transparent index free.
    if (GifQuantizeBuffer(static_cast<unsigned>(where.size()), 1, &size, red.data(), green.data(), blue.data(),
                          reduced.data(), colours.data()) != GIF_OK)
        return false;
    for (std::size_t i = 0; i < where.size(); ++i)
        indices[where[i]] = reduced[i];
    return true;
}

// A reader of the file that decides the format from the content; nullptr for no regular file.
std::unique_ptr<QImageReader> OpenImageReader(const std::filesystem::path& path)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return nullptr;
    auto reader = std::make_unique<QImageReader>(QString::fromStdString(path.string()));
    // Without this the file name's extension would influence which decoder is tried.
    reader->setDecideFormatFromContent(true);
    return reader;
}

// The comparison is exact; an image that Qt reads in a format without a row still loads, but as
// Other.
ImageFormat FormatOfReaderName(const QByteArray& name)
{
    for (const auto& row : kFormats) {
        if (name == row.qtName)
            return row.format;
    }
    return ImageFormat::Other;
}

std::optional<LoadedImage> DecodeImageFile(const std::filesystem::path& path)
{
    const auto reader = OpenImageReader(path);
    if (!reader)
        return std::nullopt;
    const QByteArray name = reader->format(); // asked before reading, while the file is open
    QImage image = reader->read();
    if (image.isNull())
        return std::nullopt;
    // One pixel layout for every source format, so callers can rely on four bytes per pixel.
    return LoadedImage {image.convertToFormat(QImage::Format_ARGB32), FormatOfReaderName(name)};
}

} // namespace

std::optional<LoadedImage> LoadImageFile(const std::filesystem::path& path)
{
    std::error_code error;
    // Checked before the cache is asked, so a deleted file gives nullopt even while its decoded
    // copy is still held.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    return CachedImageFile(path, DecodeImageFile);
}

std::optional<ImageHeader> ReadImageHeader(const std::filesystem::path& path)
{
    const auto reader = OpenImageReader(path);
    if (!reader)
        return std::nullopt;
    const QByteArray name = reader->format();
    const QSize size = reader->size();
    // The size is invalid when the format's decoder cannot tell it without decoding; such a file
    // is reported as having no header.
    if (name.isEmpty() || !size.isValid())
        return std::nullopt;
    return ImageHeader {FormatOfReaderName(name), size.width(), size.height()};
}

bool FitsImageDecoder(int width, int height)
{
    // The limit is in megabytes of decoded pixels, four bytes each.
    const std::int64_t bytes = std::int64_t {width} * height * 4;
    // A limit of 0 means none. With 256, an image of 8192 x 8192 needs exactly 268,435,456 bytes
    // and fits, while one more column does not. The product is 64-bit because 40000 x 40000 x 4
    // would overflow an int.
    const int limit = QImageReader::allocationLimit();
    return width > 0 && height > 0 && (limit == 0 || bytes <= std::int64_t {limit} * 1024 * 1024);
}

bool FitsImageRecord(int width, int height)
{
    return width > 0 && height > 0 && width <= kLargestStoredImageSide && height <= kLargestStoredImageSide;
}

bool CanReadImageScaled(const std::filesystem::path& path)
{
    const auto header = ReadImageHeader(path);
    if (!header)
        return false;
    if (FitsImageDecoder(header->width, header->height))
        return true;
    const auto reader = OpenImageReader(path);
    // The file is opened a second time and may have gone since the header was read, hence the null
    // test.
    return reader && reader->supportsOption(QImageIOHandler::ScaledSize);
}

std::optional<LoadedImage> LoadImageFileScaled(const std::filesystem::path& path, int width, int height)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const auto header = ReadImageHeader(path);
    if (!header)
        return std::nullopt;
    if (FitsImageDecoder(header->width, header->height)) {
        auto loaded = LoadImageFile(path);
        // An image already of the wanted size is returned without resampling. Otherwise only the
        // caller's copy gets the scaled picture; the cached one keeps its full size.
        if (loaded && loaded->image.size() != QSize(width, height))
            loaded->image = loaded->image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return loaded;
    }
    // Too large whole: a reader that scales while it decodes never holds the full picture.
    const auto reader = OpenImageReader(path);
    if (!reader || !reader->supportsOption(QImageIOHandler::ScaledSize))
        return std::nullopt;
    // Must be set before read(), which then decodes straight to this size.
    reader->setScaledSize(QSize(width, height));
    const QImage image = reader->read();
    // A picture of another size is treated as a failure, so callers can count on the size they
    // asked for.
    if (image.isNull() || image.size() != QSize(width, height))
        return std::nullopt;
    return LoadedImage {image.convertToFormat(QImage::Format_ARGB32), header->format};
}

std::string ImageFormatName(ImageFormat format)
{
    const FormatRow* row = FindFormat(format);
    return row ? LoadResourceString(row->nameId) : std::string();
}

std::optional<ImageFormat> ImageFormatFromMimeType(std::string_view mimeType)
{
    for (const auto& row : kFormats) {
        if (row.mimeType == mimeType)
            return row.format;
    }
    return std::nullopt;
}

bool EncodeGif(const QImage& source, std::string& bytes)
{
    if (source.isNull())
        return false;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    constexpr int kTransparent = 255;
    std::vector<GifByteType> indices;
    std::vector<GifColorType> colours;
    if (!IndexPixels(image, kTransparent, indices, colours))
        return false;

    // Cleared only once the indices are ready; a failure before this point leaves the caller's
    // string as it was.
    bytes.clear();
    int error = 0;
    // giflib keeps the address of bytes and appends to it until EGifCloseFile, so the string must
    // stay in place until then.
    GifFileType* gif = EGifOpen(&bytes, WriteToString, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    bool ok = map != nullptr;
    // Selects GIF89a, the version that has the graphics control extension used below for
    // transparency.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK;

    GraphicsControlBlock control {};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = kTransparent;
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    // The extension applies to the image that follows it, so it has to be written before the image
    // descriptor.
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension) == GIF_OK;

    // No colour map of its own: the image uses the one written with the screen descriptor.
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y) {
        ok = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * image.width(), image.width()) == GIF_OK;
    }
    // Closing comes first in the expression so that it runs after an earlier failure too: it
    // writes the trailer and releases the encoder. The map is freed on both paths as well.
    ok = (EGifCloseFile(gif, &error) == GIF_OK) && ok;
    GifFreeMapObject(map);
    return ok;
}

bool SaveImageFile(const QImage& image, const std::filesystem::path& path, ImageFormat format, ImageFileUse use)
{
    if (image.isNull() || path.empty())
        return false;
    const bool regenerated = use == ImageFileUse::Regenerated;
    // Hashing every pixel is spent only on regenerated pictures; for kept files the 0 is never
    // used.
    const std::size_t pixels = regenerated ? CRegeneratedFiles::PixelHash(image) : 0;
    if (regenerated && RegeneratedFiles().Holds(path, format, pixels))
        return true;
    std::string bytes;
    const bool png = format == ImageFormat::Png || format == ImageFormat::Other;
    if (format == ImageFormat::Gif) {
        if (!EncodeGif(image, bytes))
            return false;
    } else if (png && use == ImageFileUse::Regenerated) {
        if (!EncodeFastPng(image, bytes))
            return false;
    } else {
        // Never null: GIF was handled above and Other is looked up as PNG, which leaves formats
        // that have a row.
        const FormatRow* row = FindFormat(png ? ImageFormat::Png : format);
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, row->qtName);
        // JPEG and BMP files of the designer hold no alpha.
        const QImage opaque = format == ImageFormat::Jpeg || format == ImageFormat::Bmp
                                  ? image.convertToFormat(QImage::Format_RGB32)
                                  : image;
        if (!writer.write(opaque))
            return false;
        bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    // A kept file has no record, so a later regenerated save to the same path is encoded and
    // written whatever the file holds.
    if (!regenerated) {
        RegeneratedFiles().Forget(path);
        return WriteFileAtomically(path, bytes);
    }
    // After a failed write the old record is dropped too, so the next save of this picture tries
    // again instead of relying on it.
    if (!WriteRegeneratedFileAtomically(path, bytes)) {
        RegeneratedFiles().Forget(path);
        return false;
    }
    RegeneratedFiles().Wrote(path, format, pixels, bytes);
    return true;
}
