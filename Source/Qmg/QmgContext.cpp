/*
 * Turns a measured input and the caller's options into a filled encode context with its planes.
 * QmgCreateContext has to run first, because allocation and decoding take the sizes, mode and
 * pixel type from the context. QmgDecodeInput then decodes to RGBA, allocates the planes, packs
 * the pixels, fills the extra columns and finally reorders bytes and splits off alpha. Steps that
 * have an error code report it through QmgFail, which stores it per thread and returns false for
 * the caller to pass on.
 */
#include "Qmg/QmgContext.h"

#include "Qmg/QmgPixelPreparation.h"

#include <algorithm>
#include <new>

// Each thread sees only its own last error. Nothing in this file resets it on success, so it has a
// meaning only after a call that failed.
thread_local std::int32_t g_qmgLastError = 0;

namespace {

// One row per level. Neither column ever rises with the level, so a higher level counts smaller
// steps as edges and tolerates fewer of them. Level 10 is {16, 8}: a block with 17 steps of 8 or
// more is quantised, one with 16 is not.
struct LevelRow {
    int edgeLimit;     // a block with more edges than this is quantised
    int edgeThreshold; // a channel step of at least this is an edge
};

// clang-format off
constexpr LevelRow kLevels[kQmgMaxLevel + 1] = {
    {31, 1000}, {21, 18}, {21, 16}, {20, 13}, {20, 11}, {20, 10}, {19, 9},
    {18, 9},    {18, 8},  {17, 8},  {16, 8},  {16, 7},  {15, 7},  {14, 7},
    {13, 7},    {12, 7},  {11, 6},  {10, 6},  {9, 6},   {8, 6},   {8, 5},
    {8, 4},     {8, 3},   {8, 2},   {7, 2},   {0, 0},
};
// clang-format on

// Byte order of each pixel type against its decoded layout: output byte i is decoded byte
// order[i]; alphaAt is the alpha byte's place in the output pixel (-1 without alpha).
struct PixelOrderRow {
    // Type 5 has {3, 0, 1, 2}: its first output byte is decoded byte 3, the alpha, followed by
    // red, green and blue. Entries past the pixel's size are fillers that the loops don't reach.
    int order[4];
    int alphaAt;
};

// clang-format off
constexpr PixelOrderRow kPixelOrders[8] = {
    {{0, 1, 0, 0}, -1},  // 0 RGB565
    {{0, 1, 2, 0}, -1},  // 1 R, G, B
    {{2, 1, 0, 0}, -1},  // 2 B, G, R
    {{0, 1, 2, 0}, 2},   // 3 low, high, A
    {{2, 0, 1, 0}, 0},   // 4 A, low, high
    {{3, 0, 1, 2}, 0},   // 5 A, R, G, B
    {{0, 1, 2, 3}, 3},   // 6 R, G, B, A
    {{2, 1, 0, 3}, 3},   // 7 B, G, R, A
};
// clang-format on

template <typename T>
void Allocate(std::vector<T>& plane, std::size_t count)
{
    // The zero fill matters for alpha: ReorderAndSplit writes codedWidth bytes per row, so with an
    // odd width the padding byte keeps this zero.
    plane.assign(count, T(0));
}

// Runs between packing and reordering, so the extra pixels go through the same split as the image.
// Width 10 with 2 extra columns of 3-byte pixels fills bytes 30 to 35 of each 36-byte row.
void AppendExtraColumns(QmgEncodeContext* context, std::uint8_t* plane, int pixelBytes)
{
    if (context->extraColumns == 0)
        return;
    const std::size_t stride = std::size_t(context->codedWidth) * pixelBytes;
    const std::size_t used = std::size_t(context->width) * pixelBytes;
    for (int y = 0; y < context->height; ++y)
        std::fill(plane + y * stride + used, plane + (y + 1) * stride, context->extraFill);
}

// Works in place on the packed plane. Types without alpha are only reordered; types with alpha are
// also copied out into the alpha plane and, where it was allocated, the colour plane.
void ReorderAndSplit(QmgEncodeContext* context, int pixelBytes)
{
    const PixelOrderRow& row = kPixelOrders[context->decodePixelType];
    const bool identity = row.order[0] == 0 && row.order[1] == 1 && (pixelBytes < 3 || row.order[2] == 2);
    if (!context->hasAlpha) {
        if (identity)
            return;
        std::uint8_t* pixel = context->decodedColor.data();
        for (std::size_t i = 0; i < context->Pixels(); ++i, pixel += pixelBytes) {
            // The copy is needed because the pixel is overwritten while it is read: for B, G, R
            // the first write would destroy the red byte that goes last. Two-byte RGB565 pixels
            // have already returned as identity, so pixel[2] exists.
            const std::uint8_t in[4] = {pixel[0], pixel[1], pixel[2], std::uint8_t(pixelBytes > 3 ? pixel[3] : 0)};
            for (int b = 0; b < pixelBytes; ++b)
                pixel[b] = in[row.order[b]];
        }
        return;
    }
    const int stride = context->AlphaStride();
    std::uint8_t* pixel = context->decodedPixels.data();
    // QmgAllocatePlanes leaves this plane empty when NeedsColorPlane says no; the null pointer
    // then skips the colour copy.
    std::uint8_t* color = context->decodedColor.empty() ? nullptr : context->decodedColor.data();
    for (int y = 0; y < context->height; ++y) {
        std::uint8_t* alpha = context->decodedAlpha.data() + std::size_t(y) * stride;
        for (int x = 0; x < context->codedWidth; ++x, pixel += pixelBytes) {
            const std::uint8_t in[4] = {pixel[0], pixel[1], pixel[2], std::uint8_t(pixelBytes > 3 ? pixel[3] : 0)};
            for (int b = 0; b < pixelBytes; ++b) {
                pixel[b] = in[row.order[b]];
                // For type 4 (A, low, high) byte 0 goes to the alpha row and the other two to the
                // colour plane. Alpha rows start at multiples of the stride, while colour bytes
                // run on without padding.
                if (b == row.alphaAt) {
                    alpha[x] = pixel[b];
                } else if (color != nullptr) {
                    *color++ = pixel[b];
                }
            }
        }
    }
}

// Lossless, the types with alpha beside three colour bytes are coded from the interleaved
// pixels: only the lossy preparation and the RGB565-with-alpha types read the colour bytes apart,
// and a plane nobody reads is megabytes of fresh pages on a large image.
bool NeedsColorPlane(const QmgEncodeContext& c)
{
    return !c.hasAlpha || c.mode == 0 || c.pixelType == 3 || c.pixelType == 4;
}

} // namespace

bool QmgFail(std::int32_t code)
{
    g_qmgLastError = code;
    return false;
}

// Both fields are copies of a table row, so this must be called again whenever the context's level
// changes.
void QmgLoadLevel(QmgEncodeContext* context)
{
    context->edgeThreshold = kLevels[context->level].edgeThreshold;
    context->edgeLimit = kLevels[context->level].edgeLimit;
}

// Has to pass before QmgCreateContext, which uses the pixel type and level as table indexes
// without checking them.
bool QmgOptionsInBounds(const QmgEncodeOptions& options)
{
    return options.mode >= 0 && options.mode <= 1 && options.level >= 0 && options.level <= kQmgMaxLevel &&
           options.ditherStrength >= 0 && options.ditherStrength <= kQmgMaxDither && options.pixelType >= 0 &&
           options.pixelType <= 7 && options.extraColumns >= 0 && options.extraColumns <= kQmgMaxExtraColumns;
}

bool QmgCreateContext(const QmgImageHeader& input, const QmgEncodeOptions& options, QmgAnimation* animation,
                      QmgEncodeContext* context)
{
    if (animation != nullptr) {
        // Format 0 marks an animation without a first frame yet, so this input's format is taken
        // over. Later frames must match it; a mismatch returns false without setting an error
        // code.
        if (animation->inputFormat == 0)
            animation->inputFormat = input.format;
        if (animation->inputFormat != input.format)
            return false;
        if (options.mode != 0)
            return QmgFail(QMG_ERR_LOSSLESS_ANIMATION);
    }
    QmgEncodeContext& c = *context;
    c.mode = options.mode;
    c.autoLevel = options.autoLevel != 0;
    c.level = options.level;
    c.ditherStrength = options.ditherStrength;
    c.input = input;
    c.width = input.width;
    c.extraColumns = options.extraColumns;
    c.codedWidth = input.width + options.extraColumns;
    c.height = input.height;
    c.pixelType = options.pixelType;
    c.bytesPerPixel = kQmgPixelTypes[c.pixelType].bytesPerPixel;
    c.hasAlpha = kQmgPixelTypes[c.pixelType].hasAlpha;
    c.extraFill = std::uint8_t(options.extraFill);
    // Lossy coding starts from R, G, B or R, G, B, A whatever the output type, so type 4 is
    // decoded as type 6. Lossless decodes straight into the output type's order.
    c.decodePixelType = c.mode != 0 ? c.pixelType : c.hasAlpha ? 6 : 1;
    c.keyEnabled = options.keyEnabled != 0;
    c.keyReplace = options.keyReplace != 0;
    c.keyColorOption = std::uint32_t(options.keyColor) & 0xFFFFFF;
    c.keyTarget = std::uint16_t(options.keyTarget);
    c.animation = animation;
    QmgLoadLevel(&c);
    // An animation frame uses the frame header whether or not its type has alpha.
    c.headerLength = animation != nullptr ? kQmgFrameHeaderLength
                     : c.hasAlpha         ? kQmgAlphaHeaderLength
                                          : kQmgStillHeaderLength;

    return true;
}

bool QmgAllocatePlanes(QmgEncodeContext* context)
{
    QmgEncodeContext& c = *context;
    // Multiplied in 64 bits and limited before any plane size is derived from it.
    const std::uint64_t pixels = std::uint64_t(c.codedWidth) * std::uint64_t(c.height);
    if (pixels > kQmgMaxPixels)
        return QmgFail(QMG_ERR_OUT_OF_MEMORY);
    const std::size_t n = std::size_t(pixels);
    // Size of the decoded layout, which in lossy mode can differ from the output's bytesPerPixel.
    const int layoutBytes = QmgLayoutBytes(kQmgPixelTypes[c.decodePixelType].layout);
    // Only still images of at least 48 output bytes get the converted plane: at 3 bytes per pixel,
    // 16 pixels do and 15 don't.
    const bool runCoderInput = c.animation == nullptr && n * std::size_t(c.bytesPerPixel) >= 48;
    try {
        if (c.hasAlpha) {
            Allocate(c.decodedPixels, n * layoutBytes);
            // One byte less than the interleaved pixel, since alpha goes to its own plane.
            if (NeedsColorPlane(c))
                Allocate(c.decodedColor, n * (layoutBytes - 1));
            Allocate(c.decodedAlpha, std::size_t(c.AlphaStride()) * c.height);
        } else {
            Allocate(c.decodedColor, n * layoutBytes);
        }
        if (c.mode == 0) {
            Allocate(c.workRgb, n * 3);
            Allocate(c.color565, n);
            Allocate(c.blockPlane, n);
            Allocate(c.blockClasses, std::size_t(c.BlocksPerRow()) * c.BlockRows());
            // Two alpha bytes form one 16-bit pair: coded width 5 has stride 6 and so 3 pairs per
            // row.
            if (c.hasAlpha)
                Allocate(c.alphaPairs, std::size_t(c.AlphaStride() / 2) * c.height);
            if (runCoderInput)
                Allocate(c.converted, n * QmgConvertedBytesPerPixel(c.pixelType));
            if (c.ditherStrength != 0)
                Allocate(c.ditherCells, std::size_t(c.codedWidth + 2) * 3);
        }
    } catch (const std::bad_alloc&) {
        return QmgFail(QMG_ERR_OUT_OF_MEMORY);
    }
    return true;
}

bool QmgDecodeInput(const std::uint8_t* data, std::size_t size, QmgEncodeContext* context)
{
    QmgRgbaImage image;
    const int result = QmgDecodeImage(data, size, context->input, &image);
    // The decoder's result is itself the error code and is passed on unchanged.
    if (result != 0)
        return QmgFail(result);
    if (!QmgAllocatePlanes(context))
        return false;
    const QmgLayout layout = kQmgPixelTypes[context->decodePixelType].layout;
    const int pixelBytes = QmgLayoutBytes(layout);
    std::uint8_t* plane = context->hasAlpha ? context->decodedPixels.data() : context->decodedColor.data();
    // The row stride is that of the coded width, which leaves the gap at each row's end that
    // AppendExtraColumns fills.
    QmgPackImage(image, layout, plane, std::size_t(context->codedWidth) * pixelBytes);
    AppendExtraColumns(context, plane, pixelBytes);
    ReorderAndSplit(context, pixelBytes);
    return true;
}
