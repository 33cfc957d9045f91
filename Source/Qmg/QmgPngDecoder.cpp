// PNG input through libpng, read from memory. libpng reports errors by longjmp, so everything
// that outlives a jump lives in the caller's session record, never in the jumping frame.

#include "Qmg/QmgDecoderFormats.h"
#include "Qmg/QmgFormat.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace {

struct PngSession {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    QmgRgbaImage* image = nullptr;
    bool headerOnly = false;
    QmgDecodeResult failure = QmgDecodeResult::Corrupt;
    std::vector<png_bytep> rows;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* session = static_cast<PngSession*>(png_get_io_ptr(png));
    if (count > session->size - session->position)
        png_error(png, "truncated");
    std::memcpy(out, session->data + session->position, count);
    session->position += count;
}

void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp)
{
}

// Runs the read inside the jump scope; returns false after a libpng error.
bool ReadPng(png_structp png, png_infop info, PngSession* session)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, kQmgMaxDimension, kQmgMaxDimension);
    png_set_read_fn(png, session, ReadBytes);
    png_read_info(png, info);
    QmgRgbaImage* image = session->image;
    image->width = int(png_get_image_width(png, info));
    image->height = int(png_get_image_height(png, info));
    const int colorType = png_get_color_type(png, info);
    image->hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (session->headerOnly)
        return true;

    png_set_expand(png); // palette to RGB, low bit depths to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!image->hasAlpha)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(image->width) * 4)
        return false;
    session->failure = QmgAllocateRgba(image);
    if (session->failure != QmgDecodeResult::Ok)
        return false;
    session->failure = QmgDecodeResult::Corrupt;
    session->rows.resize(std::size_t(image->height));
    for (int y = 0; y < image->height; ++y)
        session->rows[std::size_t(y)] = image->rgba.data() + std::size_t(y) * image->width * 4;
    png_read_image(png, session->rows.data());
    return true;
}

} // namespace

QmgDecodeResult QmgDecodePng(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image)
{
    PngSession session;
    session.data = data;
    session.size = size;
    session.image = image;
    session.headerOnly = headerOnly;
    try {
        session.rows.reserve(kQmgMaxDimension);
    } catch (const std::bad_alloc&) {
        return QmgDecodeResult::OutOfMemory;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr)
        return QmgDecodeResult::OutOfMemory;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return QmgDecodeResult::OutOfMemory;
    }
    const bool read = ReadPng(png, info, &session);
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? QmgDecodeResult::Ok : session.failure;
}
