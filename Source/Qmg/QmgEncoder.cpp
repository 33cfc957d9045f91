/*
 * Implements the public calls that measure images, encode stills and encode animations frame by
 * frame. Both encoding paths check arguments and options, read the input's header, build the
 * context and decode, run the coder, write the image header last and hand out a malloc copy. A
 * still needs nothing from earlier calls. An animation keeps the previous frame's planes and the
 * frame count in a QmgAnimation, so it is created once, fed its frames in order and then freed.
 * Failures return null or 0, in most cases with a last-error code.
 */
#include "Qmg/QmgEncoder.h"

#include "Qmg/QmgContext.h"
#include "Qmg/QmgFrameCoder.h"
#include "Qmg/QmgImageDecoder.h"
#include "Qmg/QmgPixelPreparation.h"
#include "Qmg/QmgReconstruction.h"
#include "Qmg/QmgStillImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// QmgCreateAnimation reduces ranges, duration and repeat to these limits without an error, but
// refuses a frame count above its own.
constexpr int kMaxRangeX = 128;
constexpr int kMaxRangeY = 64;
constexpr int kMaxDuration = 65535;
constexpr int kMaxRepeat = 255;
constexpr int kMaxFrameCount = 65535;

const std::uint8_t* Bytes(const void* data)
{
    return static_cast<const std::uint8_t*>(data);
}

// Raw "IM" and "QW" headers are measured but never decoded.
bool ReadRawHeader(const std::uint8_t* data, std::size_t size, QmgImageInfo* info)
{
    // Nine bytes are needed because the alpha flag is in byte 8. The "QW" header below needs ten,
    // since its height ends at byte 9.
    if (size >= 9 && data[0] == 'I' && data[1] == 'M') {
        info->width = GetU16LE(data + 2);
        info->height = GetU16LE(data + 4);
        info->hasAlpha = (data[8] >> 6) & 1;
        info->format = QMG_FORMAT_RAW_IM;
        return true;
    }
    if (size >= 10 && data[0] == 'Q' && data[1] == 'W') {
        info->width = GetU16LE(data + 6);
        info->height = GetU16LE(data + 8);
        info->hasAlpha = (data[3] >> 5) & 1;
        info->format = QMG_FORMAT_RAW_QW;
        return true;
    }
    return false;
}

// QmgGetImageInfo's work; *header is filled for a decodable input.
int ReadInfo(const std::uint8_t* data, std::size_t size, QmgImageInfo* info, QmgImageHeader* header)
{
    *info = QmgImageInfo {};
    // Returns 0 with *info filled, *header untouched and no error code set. Raw input can
    // therefore be measured, while Prepared stops on it.
    if (ReadRawHeader(data, size, info))
        return 0;
    const int error = QmgReadImageHeader(data, size, header);
    if (error != 0)
        return QmgFail(error), 0;
    info->width = header->width;
    info->height = header->height;
    info->hasAlpha = header->hasAlpha ? 1 : 0;
    info->format = header->format;
    return 1;
}

bool ArgumentsValid(const void* data, std::int32_t size, const std::int32_t* outSize)
{
    if (data == nullptr || outSize == nullptr)
        return QmgFail(QMG_ERR_NULL_POINTER);
    if (size <= 0)
        return QmgFail(QMG_ERR_BAD_PARAMETER);
    return true;
}

// Call it after coding: the raw flag, the coder choice, the escape mode and the LZ flags are
// results of that step, not options.
QmgHeaderFields HeaderOf(const QmgEncodeContext& c)
{
    QmgHeaderFields fields;
    fields.pixelType = c.pixelType;
    fields.keyUsed = c.keyEnabled || c.keyReplace;
    fields.raw = c.chosenRaw;
    fields.level = c.level;
    fields.escapeMode = c.escape;
    fields.colorLz = c.colorLz;
    fields.alphaLz = c.alphaLz;
    fields.coder = c.chosenCoder;
    fields.width = c.width;
    fields.height = c.height;
    fields.extraColumns = c.extraColumns;
    if (c.animation != nullptr) {
        fields.animationFrame = true;
        fields.frameCount = c.animation->frameCount;
        // The caller has already counted the current frame, so the first frame is number 1.
        fields.frameNumber = c.animation->framesDone;
        fields.duration = c.animation->duration;
        fields.repeat = c.animation->repeat;
    }
    return fields;
}

// The caller owns the returned buffer, which comes from malloc and so has to be released with
// free. *outSize is written only when the allocation succeeds.
unsigned char* Deliver(const std::vector<std::uint8_t>& image, std::int32_t* outSize)
{
    auto* buffer = static_cast<unsigned char*>(std::malloc(image.size()));
    if (buffer == nullptr)
        return QmgFail(QMG_ERR_OUT_OF_MEMORY), nullptr;
    std::memcpy(buffer, image.data(), image.size());
    *outSize = std::int32_t(image.size());
    return buffer;
}

// The input's header read, the context made and the input decoded, with allocation failures as
// QMG_ERR_OUT_OF_MEMORY.
bool Prepared(const void* data, std::int32_t size, const QmgEncodeOptions& options, QmgAnimation* animation,
              QmgEncodeContext* c)
{
    QmgImageInfo info;
    QmgImageHeader header;
    // Only the header is used further on; info is a by-product. A raw header also returns 0 and
    // ends the encode here.
    if (ReadInfo(Bytes(data), std::size_t(size), &info, &header) == 0)
        return false;
    try {
        // Decoding runs only if the context was created, as it reads the coded width and pixel
        // type from it.
        return QmgCreateContext(header, options, animation, c) && QmgDecodeInput(Bytes(data), std::size_t(size), c);
    } catch (const std::bad_alloc&) {
        return QmgFail(QMG_ERR_OUT_OF_MEMORY);
    }
}

// Coding; an allocation failure fails the coder, which fails the image.
template <typename Code>
bool CodedSafely(Code code)
{
    // Stops bad_alloc from leaving the public functions, whose callers expect a null pointer on
    // failure.
    try {
        return code();
    } catch (const std::bad_alloc&) {
        QmgFail(QMG_ERR_OUT_OF_MEMORY);
        return QmgFail(QMG_ERR_ENCODE_FAILED);
    }
}

// Drops the padding byte of odd widths: with width 5 and stride 6, source rows start at 0, 6 and
// 12 and output rows at 0, 5 and 10.
void CopyAlphaRows(const std::uint8_t* alpha, int width, int height, int stride, std::vector<std::uint8_t>* out)
{
    out->resize(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(alpha + std::size_t(y) * stride, width, out->data() + std::size_t(y) * width);
}

} // namespace

int QmgGetImageInfo(const void* data, std::int32_t size, QmgImageInfo* info)
{
    if (info == nullptr)
        return QmgFail(QMG_ERR_NULL_POINTER), 0;
    *info = QmgImageInfo {};
    // *info is already cleared here, so after this failure or a bad size the caller reads zeros
    // and not old values.
    if (data == nullptr)
        return QmgFail(QMG_ERR_NULL_POINTER), 0;
    if (size <= 0)
        return QmgFail(QMG_ERR_BAD_PARAMETER), 0;
    QmgImageHeader header;
    // The result is 1 only for input that can be decoded. On 0, a nonzero size in *info tells a
    // raw header from a failure.
    return ReadInfo(Bytes(data), std::size_t(size), info, &header);
}

namespace {

// The shared path of the three still-image calls, which differ only in the reconstruction they ask
// for and the threads they allow.
unsigned char* EncodeStillImage(const void* data, std::int32_t size, std::int32_t* outSize, QmgEncodeOptions options,
                                QmgReconstruction* reconstruction, int lzThreads)
{
    // Bad arguments set an error code, while options out of bounds return null without one.
    if (!ArgumentsValid(data, size, outSize) || !QmgOptionsInBounds(options))
        return nullptr;
    QmgEncodeContext c;
    if (!Prepared(data, size, options, nullptr, &c))
        return nullptr;
    // Set before coding, because the LZ stage reads it from the context.
    c.lzThreads = lzThreads;
    std::vector<std::uint8_t> image;
    // QmgAutoLevel works on the context and image that QmgCodeImage filled, so it runs only if
    // that call succeeded.
    if (!CodedSafely([&] { return QmgCodeImage(&c, &image) && QmgAutoLevel(&c, &image); }))
        return nullptr;
    // Written after both coding steps so that it carries the final level and coder choice. It goes
    // to the front of the image, which must already have room for it.
    QmgWriteHeader(image.data(), HeaderOf(c));
    // A lossless encode leaves the caller's reconstruction untouched.
    if (reconstruction != nullptr && c.mode == 0) {
        reconstruction->width = c.codedWidth;
        reconstruction->height = c.height;
        // The block coder leaves its reconstruction in blockPlane; with the run/LZ coder the
        // prepared plane color565 is the result.
        reconstruction->color = c.chosenCoder == 0 ? c.blockPlane : c.color565;
        // A struct used again must not keep the alpha of an earlier image when this one has none.
        reconstruction->alpha.clear();
        if (c.hasAlpha)
            CopyAlphaRows(c.decodedAlpha.data(), c.codedWidth, c.height, c.AlphaStride(), &reconstruction->alpha);
    }
    return Deliver(image, outSize);
}

} // namespace

unsigned char* QmgEncodeImageReconstructed(const void* data, std::int32_t size, std::int32_t* outSize,
                                           QmgEncodeOptions options, QmgReconstruction* reconstruction)
{
    return EncodeStillImage(data, size, outSize, options, reconstruction, 1);
}

unsigned char* QmgEncodeImage(const void* data, std::int32_t size, std::int32_t* outSize, QmgEncodeOptions options)
{
    return EncodeStillImage(data, size, outSize, options, nullptr, 1);
}

unsigned char* QmgEncodeImageOnThreads(const void* data, std::int32_t size, std::int32_t* outSize,
                                       QmgEncodeOptions options, std::int32_t threads)
{
    // Zero and negative thread counts become 1, the caller's own thread.
    return EncodeStillImage(data, size, outSize, options, nullptr, std::max(1, threads));
}

QmgAnimation* QmgCreateAnimation(std::int32_t width, std::int32_t height, std::int32_t pixelType,
                                 std::int32_t frameCount, std::int32_t spare, std::int32_t rangeX, std::int32_t rangeY,
                                 std::int32_t duration, std::int32_t repeat)
{
    // Width here is the coded width, so its limit includes the extra columns; height has none.
    // Fewer than two frames are refused.
    if (width <= 0 || height <= 0 || width > kQmgMaxDimension + kQmgMaxExtraColumns || height > kQmgMaxDimension ||
        pixelType < 0 || pixelType > 7 || frameCount < 2 || frameCount > kMaxFrameCount || spare <= 0 || rangeX < 0 ||
        rangeY < 0 || duration < 0 || repeat < 0) {
        return QmgFail(QMG_ERR_BAD_PARAMETER), nullptr;
    }
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    if (pixels > kQmgMaxPixels)
        return QmgFail(QMG_ERR_OUT_OF_MEMORY), nullptr;
    auto* animation = new (std::nothrow) QmgAnimation;
    if (animation == nullptr)
        return QmgFail(QMG_ERR_OUT_OF_MEMORY), nullptr;
    try {
        // Both planes start at zero, which is what the first frame finds as its previous frame.
        animation->prevColor.assign(std::size_t(pixels), 0);
        // Rounded up for odd widths: width 5 needs 3 pairs per row.
        animation->prevAlpha.assign(std::size_t((width + 1) / 2) * std::size_t(height), 0);
    } catch (const std::bad_alloc&) {
        // The first plane may already be allocated when the second fails; deleting the record
        // frees both.
        delete animation;
        return QmgFail(QMG_ERR_OUT_OF_MEMORY), nullptr;
    }
    animation->width = width;
    animation->height = height;
    animation->frameCount = frameCount;
    // Width 100 with a requested range of 200 gives 100; below, height 480 with a range of 80
    // gives 64.
    animation->rangeX = std::min({rangeX, width, kMaxRangeX});
    animation->rangeY = std::min({rangeY, height, kMaxRangeY});
    animation->duration = std::min(duration, kMaxDuration);
    animation->repeat = std::min(repeat, kMaxRepeat);
    return animation;
}

unsigned char* QmgEncodeAnimationFrame(const void* data, std::int32_t size, QmgAnimation* animation,
                                       std::int32_t* outSize, QmgEncodeOptions options)
{
    // A null animation returns null without an error code, unlike a null data or outSize pointer.
    if (!ArgumentsValid(data, size, outSize) || !QmgOptionsInBounds(options) || animation == nullptr)
        return nullptr;
    QmgEncodeContext c;
    if (!Prepared(data, size, options, animation, &c))
        return nullptr;
    std::vector<std::uint8_t> image;
    // QmgPreparePlanes returns nothing, so success depends on the frame coder alone. It comes
    // first because it prepares the planes that are coded.
    if (!CodedSafely([&] {
            QmgPreparePlanes(&c);
            return QmgCodeAnimationFrame(&c, &image, &c.chosenRaw);
        })) {
        return nullptr;
    }
    // Counted before HeaderOf reads framesDone, and only after coding succeeded, so a frame that
    // failed to code uses up no number.
    ++animation->framesDone;
    QmgWriteHeader(image.data(), HeaderOf(c));
    unsigned char* frame = Deliver(image, outSize);
    // Without a delivered buffer the count goes back, and the next frame delivered gets this
    // number.
    if (frame == nullptr)
        --animation->framesDone;
    return frame;
}

void QmgFreeAnimation(QmgAnimation* animation)
{
    // Deleting a null pointer does nothing, so a failed QmgCreateAnimation needs no special case.
    delete animation;
}

void QmgAnimationReconstruction(const QmgAnimation* animation, QmgReconstruction* reconstruction)
{
    reconstruction->width = animation->width;
    reconstruction->height = animation->height;
    reconstruction->color = animation->prevColor;
    const int pairs = (animation->width + 1) / 2;
    std::vector<std::uint8_t> bytes(animation->prevAlpha.size() * 2);
    // Splits each pair into two alpha bytes, low byte first: 0x2211 becomes 0x11, 0x22.
    // CopyAlphaRows then removes the padding byte of odd widths.
    for (std::size_t i = 0; i < animation->prevAlpha.size(); ++i)
        PutU16LE(bytes.data() + 2 * i, animation->prevAlpha[i]);
    CopyAlphaRows(bytes.data(), animation->width, animation->height, pairs * 2, &reconstruction->alpha);
}
