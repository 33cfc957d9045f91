// Our own BMP reader: core and info headers (sizes 12, 40, 52, 56, 108, 124), 1, 4, 8, 16, 24
// and 32 bits per pixel, uncompressed or with bit-field masks, bottom-up or top-down. Run-length
// compressed files are refused. Pixels are opaque unless the header carries an alpha mask.

#include "Qmg/QmgDecoderFormats.h"
#include "Qmg/QmgFormat.h"

#include <bit>

namespace {

// ReadHeader accepts only these two compression values: kRgb at any supported depth, kBitFields
// with 16 or 32 bits per pixel.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// One colour channel of a bit-field pixel, with shift and width worked out once per row instead of
// once per pixel. Mask 0x07E0 gives shift 5 and 6 bits, so Read takes pixel bits 5 to 10.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m)
    {
        // countr_zero of 0 is 32, and shifting a 32-bit value that far is undefined. An absent
        // channel keeps shift 0 and Read returns before it shifts.
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        bits = std::popcount(mask);
    }
    std::uint8_t Read(std::uint32_t pixel, std::uint8_t missing) const
    {
        if (mask == 0)
            return missing;
        const std::uint32_t value = (pixel & mask) >> shift;
        // Wide channels keep their top 8 bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
        if (bits >= 8)
            return std::uint8_t(value >> (bits - 8));
        // Narrow channels are scaled so that the largest value reaches 255, rounding down: with 5
        // bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
        return std::uint8_t(value * 255 / ((1u << bits) - 1));
    }
};

// Filled by ReadHeader and read by ReadRow and QmgDecodeBmp. Both offsets count from the start of
// the file.
struct BmpHeader {
    std::int64_t width = 0;
    std::int64_t height = 0; // positive
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t masks[4] = {}; // red, green, blue, alpha of bit-field files; else zero
    std::size_t paletteOffset = 0;
    int paletteEntryBytes = 4;
    // Stays 0 above 8 bits per pixel, where no palette is read.
    std::uint32_t paletteCount = 0;
    std::size_t pixelOffset = 0;
};

// Returns false for a header the decoder can't use. The palette is checked against the file size
// here; the pixel rows are checked later by QmgDecodeBmp, which needs the stride for it.
bool ReadHeader(const std::uint8_t* data, std::size_t size, BmpHeader* header)
{
    // The 14-byte file header and the shortest info header; the reads of a 12-byte header below
    // stay inside these 26 bytes.
    if (size < 14 + 12)
        return false;
    const std::uint32_t infoSize = GetU32LE(data + 14);
    header->pixelOffset = GetU32LE(data + 10);
    const std::uint8_t* info = data + 14;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    if (infoSize == 12) {
        header->width = GetU16LE(info + 4);
        header->height = GetU16LE(info + 6);
        header->bitsPerPixel = GetU16LE(info + 10);
        header->paletteEntryBytes = 3;
    } else if (infoSize >= 40 && infoSize <= 124 && size >= 14 + std::size_t(infoSize)) {
        header->width = std::int32_t(GetU32LE(info + 4));
        // Held in 64 bits so that negating -2147483648 can't overflow; the size check at the end
        // then refuses it.
        const std::int64_t height = std::int32_t(GetU32LE(info + 8));
        header->topDown = height < 0;
        header->height = height < 0 ? -height : height;
        header->bitsPerPixel = GetU16LE(info + 14);
        compression = GetU32LE(info + 16);
        colorsUsed = GetU32LE(info + 32);
        if (compression == kBitFields) {
            // The masks follow the 40 bytes of the basic header, inside a longer header or after it.
            const std::size_t maskCount = infoSize >= 56 ? 4 : 3;
            // With a 40-byte header the masks lie behind the part already checked, so 54 bytes are
            // not enough: three masks need 66.
            if (size < 14 + 40 + 4 * maskCount)
                return false;
            for (std::size_t i = 0; i < maskCount; ++i)
                header->masks[i] = GetU32LE(info + 40 + 4 * i);
        }
    } else {
        return false;
    }
    // The plane count sits at byte 8 of a core header and at byte 12 of the longer ones.
    if (GetU16LE(info + (infoSize == 12 ? 8 : 12)) != 1)
        return false; // planes
    const int bits = header->bitsPerPixel;
    if (compression != kRgb && !(compression == kBitFields && (bits == 16 || bits == 32)))
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    header->paletteOffset = 14 + std::size_t(infoSize) + (infoSize == 40 && compression == kBitFields ? 12 : 0);
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        // A count of 0 or one too large means the full table: at 4 bits both 0 and 300 give 16,
        // while 10 stays 10.
        header->paletteCount = colorsUsed == 0 || colorsUsed > most ? most : colorsUsed;
        const std::uint64_t paletteEnd =
            header->paletteOffset + std::uint64_t(header->paletteCount) * header->paletteEntryBytes;
        // ReadRow relies on this: each index below paletteCount then has its entry inside the
        // data.
        if (paletteEnd > size)
            return false;
    }
    return QmgValidImageSize(header->width, header->height);
}

void ReadRow(const BmpHeader& header, const std::uint8_t* data, const std::uint8_t* row, std::uint8_t* out)
{
    const int bits = header.bitsPerPixel;
    const std::uint32_t defaults16[4] = {0x7C00, 0x03E0, 0x001F, 0};
    const std::uint32_t defaults32[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0};
    // The alpha mask doesn't count here. If all three colour masks are zero, the defaults apply
    // (5-5-5 or 8-8-8), and their zero alpha mask makes the pixels opaque.
    const bool custom = (header.masks[0] | header.masks[1] | header.masks[2]) != 0;
    const std::uint32_t* masks = custom ? header.masks : bits == 16 ? defaults16 : defaults32;
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    for (std::int64_t x = 0; x < header.width; ++x, out += 4) {
        if (bits <= 8) {
            const std::int64_t bit = x * bits;
            // The leftmost pixel is in the highest bits. At 4 bits x = 0 shifts by 4 and x = 1 by
            // 0; at 1 bit x = 10 reads byte 1 shifted by 5.
            const int shift = 8 - bits - int(bit % 8);
            const std::uint32_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
            // An index past the palette leaves the zeros from QmgAllocateRgba in place, so the
            // pixel comes out opaque black.
            if (index < header.paletteCount) {
                const std::uint8_t* entry = data + header.paletteOffset + index * header.paletteEntryBytes;
                out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
            }
            out[3] = 0xFF;
        } else if (bits == 24) {
            const std::uint8_t* p = row + x * 3;
            out[0] = p[2], out[1] = p[1], out[2] = p[0], out[3] = 0xFF;
        } else {
            const std::uint32_t pixel = bits == 16 ? GetU16LE(row + x * 2) : GetU32LE(row + x * 4);
            out[0] = red.Read(pixel, 0);
            out[1] = green.Read(pixel, 0);
            out[2] = blue.Read(pixel, 0);
            out[3] = alpha.Read(pixel, 0xFF);
        }
    }
}

} // namespace

QmgDecodeResult QmgDecodeBmp(const std::uint8_t* data, std::size_t size, bool headerOnly, QmgRgbaImage* image)
{
    BmpHeader header;
    if (!ReadHeader(data, size, &header))
        return QmgDecodeResult::Corrupt;
    // Set before the headerOnly return and before QmgAllocateRgba, which takes the size from the
    // image.
    image->width = int(header.width);
    image->height = int(header.height);
    if (headerOnly)
        return QmgDecodeResult::Ok;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so stride is 16 and lastRow
    // 15.
    const std::uint64_t stride = (std::uint64_t(header.width) * header.bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t lastRow = (std::uint64_t(header.width) * header.bitsPerPixel + 7) / 8;
    // The last row counts without its padding, so a file that ends right after its last pixel is
    // accepted. The height is at least 1 here, so height - 1 can't wrap.
    if (header.pixelOffset + stride * std::uint64_t(header.height - 1) + lastRow > size)
        return QmgDecodeResult::Corrupt;
    const QmgDecodeResult allocated = QmgAllocateRgba(image);
    if (allocated != QmgDecodeResult::Ok)
        return allocated;
    for (std::int64_t y = 0; y < header.height; ++y) {
        // Bottom-up files store the lowest row first: with height 3, output row 0 comes from file
        // row 2.
        const std::int64_t fileRow = header.topDown ? y : header.height - 1 - y;
        ReadRow(header, data, data + header.pixelOffset + std::uint64_t(fileRow) * stride,
                image->rgba.data() + std::uint64_t(y) * header.width * 4);
    }
    return QmgDecodeResult::Ok;
}
