#pragma once

// Image files: loading with the format decided from the content (never from the name), and
// saving in one of the four formats the designer writes.

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class ImageFormat { Other, Bmp, Png, Jpeg, Gif };

struct LoadedImage {
    QImage image; // 32-bit ARGB, not premultiplied
    ImageFormat format = ImageFormat::Other;
};

// Decodes a whole image file. nullopt when the file is missing, is not an image or cannot be
// decoded (a truncated file). Decoded files are kept until they change (Data/ImageCache.h).
std::optional<LoadedImage> LoadImageFile(const std::filesystem::path& path);

// What an image file's header says, without decoding its pixels; nullopt for a file that is no
// image of a format the decoders read.
struct ImageHeader {
    ImageFormat format = ImageFormat::Other;
    int width = 0;
    int height = 0;
};
std::optional<ImageHeader> ReadImageHeader(const std::filesystem::path& path);

// Whether the decoder can hold an image of this size whole: it refuses images beyond its
// allocation limit, which then read as no image at all.
bool FitsImageDecoder(int width, int height);

// The longest side a record's four-digit width and height fields hold.
inline constexpr int kLargestStoredImageSide = 9999;
// Whether a size can be stored in a record as it is.
bool FitsImageRecord(int width, int height);

// Whether an image file can give a picture of some size: it fits the decoder whole, or its format
// scales while it decodes (PNG, JPEG). False for a file that is no image.
bool CanReadImageScaled(const std::filesystem::path& path);

// The image of the file at width x height (its aspect is the caller's choice). An image that fits
// the decoder is decoded whole and scaled smoothly; a larger one is scaled while it is read, so
// that it never exists at full size. nullopt when the file is no image, or too large whole and of
// a format that cannot scale while reading.
std::optional<LoadedImage> LoadImageFileScaled(const std::filesystem::path& path, int width, int height);

// The format name a record's type field holds ("BMP", "PNG", "JPEG", "GIF"); empty for Other.
std::string ImageFormatName(ImageFormat format);

// The format of a MIME type ("image/png", "image/jpeg", "image/bmp", "image/gif", compared
// exactly); nullopt for any other text.
std::optional<ImageFormat> ImageFormatFromMimeType(std::string_view mimeType);

// What a saved file is to the designer.
enum class ImageFileUse {
    Kept,        // the user's own image: packed as small as the format allows and flushed to the disk
    Regenerated, // a picture the designer makes again from the project whenever it is needed (a
                 // preview): not waited for on the disk, a PNG packed fast; it decodes to the same
                 // pixels as a kept one. A file that still holds what was written there for the
                 // same pixels is left as it is.
};

// Encodes the image in a format (Other is written as PNG) and replaces the file with the result
// in one step: a failed save writes nothing and leaves an existing file as it was.
[[nodiscard]] bool SaveImageFile(const QImage& image, const std::filesystem::path& path, ImageFormat format,
                                 ImageFileUse use = ImageFileUse::Kept);

// GIF bytes of an image: colours exact when it has at most 255 (one index is kept for
// transparency), reduced otherwise; pixels with alpha below 128 are transparent.
[[nodiscard]] bool EncodeGif(const QImage& image, std::string& bytes);
