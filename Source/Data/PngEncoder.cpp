// libpng reports errors by longjmp, so nothing with a destructor lives in the frame that sets the
// jump; the output and the rows live in the caller's session.

#include "Data/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <new>

namespace {

struct PngOutput {
    const QImage* image = nullptr;
    std::string* bytes = nullptr;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        output->bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    // The jump leaves only after the handler ended, so no exception is left behind.
    if (!appended)
        png_error(png, "out of memory");
}

void FlushNothing(png_structp)
{
}

void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp)
{
}

// Runs the write inside the jump scope; false after a libpng error. The image is ARGB32 or RGB32:
// one 32-bit word per pixel, which libpng reads as B, G, R, A bytes on a little-endian machine.
bool WritePng(png_structp png, png_infop info, PngOutput* output)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const QImage& image = *output->image;
    const bool alpha = image.format() == QImage::Format_ARGB32;
    png_set_write_fn(png, output, AppendBytes, FlushNothing);
    // The adaptive search tries five filters on every row and took most of the time. Unfiltered
    // rows of screen pictures (flat areas, large transparent parts) pack as small at deflate's
    // fastest level, and in less than half the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        if (!alpha)
            png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        if (alpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool EncodeFastPng(const QImage& source, std::string& bytes)
{
    if (source.isNull())
        return false;
    const bool packed = source.format() == QImage::Format_ARGB32 || source.format() == QImage::Format_RGB32;
    const QImage image =
        packed ? source
               : source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    bytes.clear();
    PngOutput output {&image, &bytes};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const bool written = WritePng(png, info, &output);
    png_destroy_write_struct(&png, &info);
    return written;
}
