/*
 * Produces test pictures as RGBA pixels, wraps them in image files held in memory, and passes such
 * files to the encoder. The library writers are given callbacks or a memory buffer in place of a
 * file, so their output ends up in a Bytes. Pictures depend on nothing but their arguments, which
 * keeps the tests repeatable. Buffers returned by the encoder are copied and freed in one place,
 * Take, so callers own plain vectors. The remaining helpers build expected byte sequences, with
 * multi-byte numbers low byte first.
 */
#include "QmgFixtures.h"

#include <gif_lib.h>
// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

TestImage FlatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    TestImage image {width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

namespace {
// A linear congruential step modulo 2^32; unsigned overflow is well defined, so a seed gives the
// same sequence on each platform. The low 8 bits are dropped because they repeat with short
// periods, which leaves 24 usable bits.
std::uint32_t Next(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}
} // namespace

TestImage NoiseImage(int width, int height, std::uint32_t seed)
{
    TestImage image {width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // One 24-bit draw supplies the three colour channels, 8 bits each. The seed is the
        // function's own copy, so the caller's value does not advance.
        const std::uint32_t v = Next(seed);
        image.rgba.insert(image.rgba.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), 255});
    }
    return image;
}

TestImage PhotoImage(int width, int height, std::uint32_t seed)
{
    TestImage image {width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The remainder 0 to 8 is shifted to -4 to 4, small enough to keep neighbouring pixels
            // alike.
            const int noise = int(Next(seed) % 9) - 4;
            auto clamp = [](int v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
            const int sky = 255 * y / (height * 2);
            // A disc centred a third of the way in from the left and top, with a radius of about a
            // quarter of the width. For 20 x 12 the centre is (6, 4) and the squared distance must
            // be below 400 / 16 = 25. Its edge gives the picture a sharp step among the gradients.
            const bool disc =
                (x - width / 3) * (x - width / 3) + (y - height / 3) * (y - height / 3) < width * width / 16;
            const int r = disc ? 220 - y / 8 : 60 + sky + x / 6;
            const int g = disc ? 140 + x / 10 : 90 + sky / 2 + (x + y) / 12;
            const int b = disc ? 40 : 200 - sky / 3;
            // Gradients grow with the image size, so sums can leave 0 to 255; without clamping
            // they would wrap to a far-off colour. Blue takes the noise with the opposite sign, so
            // the channels do not move together.
            image.rgba.insert(image.rgba.end(), {clamp(r + noise), clamp(g + noise), clamp(b - noise), 255});
        }
    }
    return image;
}

namespace {
// Called by libpng for each piece of output. The io pointer is the Bytes that MakePng registered,
// and pieces must be appended in the order they arrive.
void AppendPng(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
} // namespace

Bytes MakePng(const TestImage& image, PngKind kind)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp then returns nonzero.
    // The structures are released and the caller gets an empty file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    const bool alpha = kind == PngKind::Rgba;
    png_set_IHDR(png, info, std::uint32_t(image.width), std::uint32_t(image.height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Marks the colour of the first pixel as transparent, so the image must not be empty. This has
    // to happen before png_write_info, which writes the chunks that precede the pixel data.
    if (kind == PngKind::TransparentColor) {
        png_color_16 key {};
        key.red = image.rgba[0], key.green = image.rgba[1], key.blue = image.rgba[2];
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    Bytes row;
    for (int y = 0; y < image.height; ++y) {
        row.clear();
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[std::size_t(y * image.width + x) * 4];
            row.insert(row.end(), p, p + (alpha ? 4 : 3));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes MakeJpeg(const TestImage& image, bool progressive)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr errors {};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as the output grows, so the pointer and
    // size are final once jpeg_finish_compress has run. Destroying the compressor does not release
    // the buffer; that is why it is copied and freed by hand.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width);
    cinfo.image_height = JDIMENSION(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // Progressive scans are set up after the defaults, which would otherwise overwrite them, and
    // before compression starts.
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row;
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (cinfo.next_scanline < cinfo.image_height) {
        row.clear();
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[(cinfo.next_scanline * image.width + x) * 4];
            row.insert(row.end(), p, p + 3);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

namespace {
// Must return the number of bytes taken; giflib treats a different number as a failed write.
int AppendGif(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}
} // namespace

Bytes MakeGif(int width, int height, const Bytes& indices, const std::vector<std::uint32_t>& palette,
              int transparentIndex)
{
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendGif, &error);
    // The map has a fixed 256 entries, as giflib wants a power of two; colours beyond the given
    // palette stay black. The palette must therefore hold no more than 256 entries, each 0xRRGGBB.
    std::vector<GifColorType> colors(256);
    for (std::size_t i = 0; i < palette.size(); ++i)
        colors[i] = {GifByteType(palette[i] >> 16), GifByteType(palette[i] >> 8), GifByteType(palette[i])};
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    // Selects GIF89a, the version that defines the graphics control extension written below. That
    // extension applies to the image that follows it, so it goes out before the image descriptor.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    if (transparentIndex >= 0) {
        GraphicsControlBlock block {};
        block.DisposalMode = DISPOSAL_UNSPECIFIED;
        block.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&block, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    Bytes line;
    for (int y = 0; y < height; ++y) {
        line.assign(indices.begin() + y * width, indices.begin() + (y + 1) * width);
        EGifPutLine(gif, line.data(), width);
    }
    // Closing writes the trailer and releases gif, so the bytes are complete only after this call.
    // The colour map made above is still ours to free.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

Bytes MakeBmp(const TestImage& image, int bitsPerPixel)
{
    const int bytes = bitsPerPixel / 8;
    // BMP rows are padded to a multiple of 4 bytes: 7 pixels at 24 bits take 21 bytes, and (21 +
    // 3) / 4 * 4 gives 24.
    const int stride = (image.width * bytes + 3) / 4 * 4;
    const std::uint32_t pixelOffset = 14 + 40;
    const std::uint32_t fileSize = pixelOffset + std::uint32_t(stride * image.height);
    Bytes out;
    auto u16 = [&](std::uint32_t v) { out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    out.insert(out.end(), {'B', 'M'});
    u32(fileSize), u32(0), u32(pixelOffset);
    // A positive height tells readers that rows are stored bottom-up, which is why the loop below
    // starts with the last one. The first zero after the bit count means uncompressed pixels.
    u32(40), u32(std::uint32_t(image.width)), u32(std::uint32_t(image.height)), u16(1),
        u16(std::uint32_t(bitsPerPixel)), u32(0), u32(0), u32(2835), u32(2835), u32(0), u32(0);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[std::size_t(y * image.width + x) * 4];
            // Pixels go out as blue, green, red. At 32 bits the fourth byte is a zero filler, not
            // the picture's alpha.
            out.insert(out.end(), {p[2], p[1], p[0]});
            if (bytes == 4)
                out.push_back(0);
        }
        out.resize(start + std::size_t(stride), 0);
    }
    return out;
}

namespace {
// Takes ownership of an encoder result: copies it, then frees the original with std::free. A null
// result becomes an empty vector, which is how the tests recognise failure.
Bytes Take(unsigned char* data, std::int32_t size)
{
    if (data == nullptr)
        return {};
    Bytes out(data, data + size);
    std::free(data);
    return out;
}
} // namespace

Bytes EncodeStill(const Bytes& file, const QmgEncodeOptions& options)
{
    std::int32_t size = 0;
    unsigned char* data = QmgEncodeImage(file.data(), std::int32_t(file.size()), &size, options);
    return Take(data, size);
}

Bytes EncodeFrame(const Bytes& file, QmgAnimation* animation, const QmgEncodeOptions& options)
{
    std::int32_t size = 0;
    unsigned char* data = QmgEncodeAnimationFrame(file.data(), std::int32_t(file.size()), animation, &size, options);
    return Take(data, size);
}

QmgEncodeOptions Lossless(int pixelType)
{
    QmgEncodeOptions options;
    options.mode = 1;
    options.pixelType = pixelType;
    return options;
}

QmgEncodeOptions Lossy(int pixelType, int level)
{
    QmgEncodeOptions options;
    options.level = level;
    options.pixelType = pixelType;
    return options;
}

// Bits fill each byte from the top. For "1 0 11" the spaces are skipped, the ones set 0x80, 0x20
// and 0x10, and the single byte 0xB0 is followed by three zero bytes when align is 4. The
// alignment must not be 0, as it is used as a divisor.
Bytes BitsToBytes(const std::string& bits, std::size_t align)
{
    Bytes out;
    int count = 0;
    for (char c : bits) {
        if (c != '0' && c != '1')
            continue;
        if (count % 8 == 0)
            out.push_back(0);
        if (c == '1')
            out.back() |= std::uint8_t(0x80 >> (count % 8));
        ++count;
    }
    while (out.size() % align != 0)
        out.push_back(0);
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Low byte first, whatever the machine's own order: 4 becomes 04 00 00 00.
Bytes U32(std::uint32_t value)
{
    return {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16), std::uint8_t(value >> 24)};
}

Bytes U16s(std::initializer_list<std::uint16_t> values)
{
    Bytes out;
    for (std::uint16_t v : values)
        out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    return out;
}
