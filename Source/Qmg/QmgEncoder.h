#pragma once
// The QMG image encoder: plain functions over caller-owned input buffers.
//
// Input: an image file held in memory (JPEG baseline or progressive, PNG, GIF or BMP).
// Output: a buffer allocated with malloc at its exact length; the caller releases it with free.
// Failure: a null (or 0) result; g_qmgLastError then holds one of the codes below, except where a
// function says it leaves the last error unchanged. The last error is written only on failure.
// Threads: every call works on its own state, so calls may run on several threads at once (an
// animation record belongs to one thread at a time). g_qmgLastError is kept per thread: it is
// the report of the calling thread's own last failed call.

#include <cstdint>

enum QmgErrorCode : std::int32_t {
    QMG_ERR_ENCODE_FAILED = -1,  // a coder failed, or an animation frame was refused
    QMG_ERR_UNKNOWN_FORMAT = -2, // the input is none of the decodable formats
    QMG_ERR_BMP_DECODE = -5,
    QMG_ERR_PNG_DECODE = -6,
    QMG_ERR_GIF_DECODE = -7,
    QMG_ERR_JPEG_DECODE = -8,
    QMG_ERR_FRAME_SIZE = -11,    // inside the frame coder; the frame reports ENCODE_FAILED
    QMG_ERR_OUT_OF_MEMORY = -13, // an allocation failed, or the image exceeds the work budget
    QMG_ERR_NULL_POINTER = -14,
    QMG_ERR_BAD_PARAMETER = -15,
    QMG_ERR_LOSSLESS_ANIMATION = -17,
};

extern thread_local std::int32_t g_qmgLastError;

// Input format codes of QmgImageInfo::format.
enum QmgInputFormat : std::int32_t {
    QMG_FORMAT_NONE = 0,
    QMG_FORMAT_RAW_IM = 1, // raw "IM" header: measured, never decoded
    QMG_FORMAT_RAW_QW = 3, // raw "QW" header: measured, never decoded
    QMG_FORMAT_BMP = 4,
    QMG_FORMAT_PNG = 5,
    QMG_FORMAT_GIF = 6,
    QMG_FORMAT_JPEG = 7,
};

// Eight 32-bit integers; the unnamed ones are always 0.
struct QmgImageInfo {
    std::int32_t width = 0;  // pixels
    std::int32_t height = 0; // pixels
    std::int32_t unused2 = 0;
    std::int32_t unused3 = 0;
    std::int32_t unused4 = 0;
    std::int32_t hasAlpha = 0; // PNG with an alpha channel or transparency, or a raw header's flag
    std::int32_t unused6 = 0;
    std::int32_t format = 0; // QmgInputFormat
};
static_assert(sizeof(QmgImageInfo) == 8 * sizeof(std::int32_t));

// Twelve 32-bit integers passed by value. Bounds marked "checked" make an encode call return
// null with the last error unchanged when broken.
struct QmgEncodeOptions {
    std::int32_t mode = 0;           // 0 lossy, 1 lossless (checked 0..1)
    std::int32_t level = 0;          // lossy level 0..25, written into the header (checked)
    std::int32_t autoLevel = 0;      // non-zero: re-code a poorly compressed lossy still image
    std::int32_t ditherStrength = 0; // 0 none, 1..5 error diffusion to RGB565 (checked)
    std::int32_t keyEnabled = 0;     // non-zero: keyColor marks transparent pixels
    std::int32_t keyReplace = 0;     // non-zero: steer pixels off keyTarget, keyColor becomes keyTarget
    std::int32_t keyColor = 0;       // 0xRRGGBB
    std::int32_t keyTarget = 0;      // RGB565 in the low 16 bits
    std::int32_t reserved = 0;       // accepted, no effect
    std::int32_t pixelType = 0;      // output pixel type 0..7 (checked)
    std::int32_t extraColumns = 0;   // 0..64 columns appended to every row (checked)
    std::int32_t extraFill = 0;      // low byte fills every byte of the appended pixels
};
static_assert(sizeof(QmgEncodeOptions) == 12 * sizeof(std::int32_t));

// The animation record the caller holds between frames (opaque).
struct QmgAnimation;

// Measures an image file in memory. Returns 1 for a JPEG, PNG, GIF or BMP image the encoder can
// decode (width and height at most 65535), else 0. A raw "IM" or "QW" header fills the record
// and returns 0 with the last error unchanged. The record is zeroed first.
int QmgGetImageInfo(const void* data, std::int32_t size, QmgImageInfo* info);

// Encodes one still image. Returns the QMG image and its length in *outSize, or null.
unsigned char* QmgEncodeImage(const void* data, std::int32_t size, std::int32_t* outSize, QmgEncodeOptions options);

// QmgEncodeImage whose run/LZ coder may search a large image on up to `threads` threads (the
// caller's included; below 1 counts as 1). The output is the same for every count.
unsigned char* QmgEncodeImageOnThreads(const void* data, std::int32_t size, std::int32_t* outSize,
                                       QmgEncodeOptions options, std::int32_t threads);

// Creates an animation of frameCount frames (at least 2) of width x height pixels. pixelType and
// spare (positive) are checked and not kept; the motion search ranges are limited to the frame
// size and to 128 (rangeX) and 64 (rangeY); duration is clamped to 16 bits and repeat to 8 bits
// for the frame headers. Returns null with QMG_ERR_BAD_PARAMETER or QMG_ERR_OUT_OF_MEMORY.
QmgAnimation* QmgCreateAnimation(std::int32_t width, std::int32_t height, std::int32_t pixelType,
                                 std::int32_t frameCount, std::int32_t spare, std::int32_t rangeX, std::int32_t rangeY,
                                 std::int32_t duration, std::int32_t repeat);

// Encodes the next frame (a 24-byte frame header and its data); frames come strictly in order.
// Lossy only. Returns null when the frame does not fit the animation or the count is reached.
unsigned char* QmgEncodeAnimationFrame(const void* data, std::int32_t size, QmgAnimation* animation,
                                       std::int32_t* outSize, QmgEncodeOptions options);

// Releases an animation record; null is ignored.
void QmgFreeAnimation(QmgAnimation* animation);
