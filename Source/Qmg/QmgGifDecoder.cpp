// GIF input (87a and 89a) through giflib, read from memory. The image is the logical screen
// with the first image drawn on it; screen pixels outside that image stay zero (transparent
// black), and the first image's transparent colour gets alpha 0 with its palette colour.

#include "Qmg/QmgDecoderFormats.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The unread input runs from position to size. Position never passes size, which keeps the
// subtraction in ReadBytes from wrapping. The bytes stay the caller's.
struct GifSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

// The read callback of giflib. Near the end of the input it returns fewer bytes than asked, which
// giflib takes as a failed read: with 3 bytes left and 10 asked, it copies 3 and returns 3.
int ReadBytes(GifFileType* gif, GifByteType* out, int count)
{
    auto* source = static_cast<GifSource*>(gif->UserData);
    const std::size_t available = source->size - source->position;
    const std::size_t taken = std::min(available, std::size_t(count < 0 ? 0 : count));
    std::memcpy(out, source->data + source->position, taken);
    source->position += taken;
    return int(taken);
}

// Closes the decoder on every way out of QmgDecodeGif once it is open, early returns included; the
// close error is dropped because the result is settled by then.
struct GifCloser {
    GifFileType* gif;
    ~GifCloser()
    {
        int error = 0;
        if (gif != nullptr)
            DGifCloseFile(gif, &error);
    }
};

// Reads extensions up to the first image; returns the transparent index, -1 for none, or -2
// on failure (also when the file ends before any image).
int SkipToFirstImage(GifFileType* gif)
{
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) != GIF_OK)
            return -2;
        if (record == IMAGE_DESC_RECORD_TYPE)
            return transparent;
        if (record != EXTENSION_RECORD_TYPE)
            return -2;
        int code = 0;
        GifByteType* extension = nullptr;
        if (DGifGetExtension(gif, &code, &extension) != GIF_OK)
            return -2;
        // extension[0] is the block's length, so its data starts at 1: flags, two bytes of delay,
        // then the transparent index. Bytes 4, 1, 0, 0, 7 give index 7. A later control block
        // without the flag sets -1 again.
        if (code == GRAPHICS_EXT_FUNC_CODE && extension != nullptr && extension[0] >= 4)
            transparent = (extension[1] & 0x01) != 0 ? extension[4] : -1;
        // The remaining sub-blocks must be read through, until giflib hands back null, or the next
        // record type would be read from inside the extension.
        while (extension != nullptr) {
            if (DGifGetExtensionNext(gif, &extension) != GIF_OK)
                return -2;
        }
    }
}

bool DrawFirstImage(GifFileType* gif, int transparent, QmgRgbaImage* image)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return false;
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* colors = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    if (colors == nullptr || desc.Width <= 0 || desc.Height <= 0)
        return false;
    std::vector<GifPixelType> line(std::size_t(desc.Width));
    // Interlaced images arrive in four passes of rows.
    constexpr int kPassStart[4] = {0, 4, 2, 1};
    constexpr int kPassStep[4] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    // With 10 rows the passes deliver 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9; a
    // plain image is one pass over every row.
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? kPassStart[pass] : 0;
        const int step = desc.Interlace ? kPassStep[pass] : 1;
        for (int row = start; row < desc.Height; row += step) {
            // Rows off the screen are decoded too, since the pixels form one compressed stream and
            // later rows are reached only through them.
            if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK)
                return false;
            const int y = desc.Top + row;
            if (y < 0 || y >= image->height)
                continue;
            std::uint8_t* out = image->rgba.data() + std::size_t(y) * image->width * 4;
            for (int column = 0; column < desc.Width; ++column) {
                const int x = desc.Left + column;
                if (x < 0 || x >= image->width)
                    continue;
                const int index = line[std::size_t(column)];
                std::uint8_t* pixel = out + std::size_t(x) * 4;
                // An index past the colour table leaves the colour at zero but still gets its
                // alpha below, so it shows as opaque black unless it is the transparent index.
                if (index < colors->ColorCount) {
                    pixel[0] = colors->Colors[index].Red;
                    pixel[1] = colors->Colors[index].Green;
                    pixel[2] = colors->Colors[index].Blue;
                }
                pixel[3] = index == transparent ? 0 : 0xFF;
            }
        }
    }
    return true;
}

} // namespace

QmgDecodeResult QmgDecodeGif(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image)
{
    GifSource source {data, size, 0};
    int error = 0;
    GifCloser closer {DGifOpen(&source, ReadBytes, &error)};
    if (closer.gif == nullptr)
        return error == D_GIF_ERR_NOT_ENOUGH_MEM ? QmgDecodeResult::OutOfMemory : QmgDecodeResult::Corrupt;
    image->width = closer.gif->SWidth;
    image->height = closer.gif->SHeight;
    // DGifOpen has already read the logical screen size, so a header read ends before the pixels
    // are allocated.
    if (headerOnly)
        return QmgDecodeResult::Ok;
    const QmgDecodeResult allocated = QmgAllocateRgba(image);
    if (allocated != QmgDecodeResult::Ok)
        return allocated;
    const int transparent = SkipToFirstImage(closer.gif);
    if (transparent == -2)
        return QmgDecodeResult::Corrupt;
    try {
        return DrawFirstImage(closer.gif, transparent, image) ? QmgDecodeResult::Ok : QmgDecodeResult::Corrupt;
    } catch (const std::bad_alloc&) {
        return QmgDecodeResult::OutOfMemory;
    }
}
