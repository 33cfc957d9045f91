/*
 * Drives the encoder's entry points with image files built in memory and checks what they measure,
 * what they refuse and which error code they leave behind. Small helpers damage a good file by
 * cutting it, flipping its bytes or rewriting its header, and the table-driven tests feed the
 * results to InfoOf or EncodeStill. The last error is a global shared by the tests, so a test that
 * expects it to stay untouched first stores a marker there. The animation test depends on call
 * order: refused frames are mixed with good ones to show which calls advance the animation.
 */
#include "Qmg/QmgEncoder.h"
#include "QmgFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stored in g_qmgLastError before a call, so that a call which reports nothing can be told from
// one that sets a code. It must differ from the QMG_ERR values that the tests compare with.
constexpr std::int32_t kSentinel = 12345;

// Hands back the info even when the call answers 0, because the raw header test reads the sizes of
// images that are refused.
QmgImageInfo InfoOf(const Bytes& file, int* answer)
{
    QmgImageInfo info;
    *answer = QmgGetImageInfo(file.data(), std::int32_t(file.size()), &info);
    return info;
}

// Works on its own copy, so one good file can serve several cases. The count kept must not exceed
// the file size, since resize would then append zeros instead of cutting.
Bytes Truncated(Bytes file, std::size_t keep)
{
    file.resize(keep);
    return file;
}

// XOR with a nonzero constant changes each byte from the given position on, while the length stays
// the same. A decoder therefore meets wrong data rather than an early end.
Bytes Corrupted(Bytes file, std::size_t from)
{
    for (std::size_t i = from; i < file.size(); ++i)
        file[i] = std::uint8_t(file[i] ^ 0x5A);
    return file;
}

// A BMP header claiming a width beyond the format's 16 bits.
Bytes WideBmp()
{
    Bytes file = MakeBmp(FlatImage(2, 2, 1, 2, 3));
    // The width is a little-endian field at offset 18: 0x70 + 0x11 * 256 + 0x01 * 65536 = 112 +
    // 4352 + 65536 = 70000. Cut to 16 bits it would read as a plausible 4464, so the third byte
    // has to be looked at.
    file[18] = 0x70, file[19] = 0x11, file[20] = 0x01; // width 70000
    return file;
}

// A small PNG whose header claims another size (the header chunk's CRC made to match).
Bytes PngClaiming(std::uint32_t width, std::uint32_t height)
{
    // The 8 signature bytes, the 4-byte chunk length and the 4-byte chunk type put the width at
    // offset 16 and the height at 20, both big-endian. The pixel data still describes 2 x 2
    // pixels.
    Bytes file = MakePng(FlatImage(2, 2, 1, 2, 3));
    const std::uint32_t size[2] = {width, height};
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            file[std::size_t(16 + 4 * i + b)] = std::uint8_t(size[i] >> (24 - 8 * b));
    // A PNG chunk's CRC covers its type and data but not its length: 4 + 13 bytes, offsets 12 to
    // 28. Without a matching value the file could be refused for its checksum, and the claimed
    // size would go untested.
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= file[i];
        // One bit per step of the reflected CRC-32. The subtraction gives a mask of ones when the
        // low bit is set and zero otherwise, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    crc ^= 0xFFFFFFFF;
    for (int b = 0; b < 4; ++b)
        file[std::size_t(29 + b)] = std::uint8_t(crc >> (24 - 8 * b));
    return file;
}

Bytes WidePng()
{
    return PngClaiming(70000, 2);
}

TEST(QmgEncoderTest, MeasuresEveryDecodableFormat)
{
    const TestImage image = NoiseImage(7, 5, 1);
    // One index for each of the 7 x 5 pixels. All of them use entry 1, which the GIF case marks as
    // transparent, yet hasAlpha is still expected to be 0 there.
    const Bytes indices(35, 1);
    struct Case {
        const char* name;
        Bytes file;
        int format;
        int hasAlpha;
    } cases[] = {
        {"png", MakePng(image), QMG_FORMAT_PNG, 0},
        {"png alpha", MakePng(image, PngKind::Rgba), QMG_FORMAT_PNG, 1},
        {"png transparent colour", MakePng(image, PngKind::TransparentColor), QMG_FORMAT_PNG, 1},
        {"jpeg", MakeJpeg(image), QMG_FORMAT_JPEG, 0},
        {"progressive jpeg", MakeJpeg(image, true), QMG_FORMAT_JPEG, 0},
        {"gif with transparency", MakeGif(7, 5, indices, {0, 0xFFFFFF}, 1), QMG_FORMAT_GIF, 0},
        {"bmp", MakeBmp(image), QMG_FORMAT_BMP, 0},
        {"32-bit bmp", MakeBmp(image, 32), QMG_FORMAT_BMP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at the opposite of the expected answer, so the 1 has to come from the call.
        int answer = 0;
        const QmgImageInfo info = InfoOf(c.file, &answer);
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(info.width, 7);
        EXPECT_EQ(info.height, 5);
        EXPECT_EQ(info.hasAlpha, c.hasAlpha);
        EXPECT_EQ(info.format, c.format);
        // ORing the four fields checks them at once: a single nonzero bit in one of them makes the
        // result nonzero.
        EXPECT_EQ(info.unused2 | info.unused3 | info.unused4 | info.unused6, 0);
    }
}

TEST(QmgEncoderTest, RawHeadersAreMeasuredButNeverEncoded)
{
    // The IM header holds its width at bytes 2-3 and its height at 4-5, low byte first; the QW
    // header below holds them at bytes 6-7 and 8-9. An answer of 0 here still comes with a filled
    // info, and no error code is set by measuring or by the refused encode.
    const Bytes im = {'I', 'M', 100, 0, 50, 0, 0, 0, 0x40, 0};
    const Bytes qw = {'Q', 'W', 0, 0x20, 0, 0, 30, 0, 20, 0};
    g_qmgLastError = kSentinel;
    int answer = 1;
    QmgImageInfo info = InfoOf(im, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(info.width, 100);
    EXPECT_EQ(info.height, 50);
    EXPECT_EQ(info.hasAlpha, 1);
    EXPECT_EQ(info.format, QMG_FORMAT_RAW_IM);
    info = InfoOf(qw, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(info.width, 30);
    EXPECT_EQ(info.height, 20);
    EXPECT_EQ(info.hasAlpha, 1);
    EXPECT_EQ(info.format, QMG_FORMAT_RAW_QW);
    EXPECT_TRUE(EncodeStill(im, Lossy(0)).empty());
    EXPECT_EQ(g_qmgLastError, kSentinel);
}

// Damages files at different depths, since a decoder can fail while reading the header or later in
// the pixels, and both must end in the code of the recognised format. In the PNG the signature and
// header chunk take 33 bytes, so corruption from byte 40 leaves the size readable. The 16 x 16 BMP
// has 48-byte rows, so losing 100 bytes removes two rows and part of a third.
TEST(QmgEncoderTest, BadInputGivesTheFormatsErrorCode)
{
    const TestImage image = NoiseImage(16, 16, 2);
    const Bytes png = MakePng(image), jpeg = MakeJpeg(image), bmp = MakeBmp(image);
    const Bytes gif = MakeGif(16, 16, Bytes(256, 3), {0, 0x808080, 0xFF0000, 0x00FF00});
    struct Case {
        const char* name;
        Bytes file;
        std::int32_t error;
    } cases[] = {
        {"not an image", Bytes(64, 'x'), QMG_ERR_UNKNOWN_FORMAT},
        {"png signature only", Truncated(png, 8), QMG_ERR_PNG_DECODE},
        {"png cut in its data", Truncated(png, png.size() - 40), QMG_ERR_PNG_DECODE},
        {"png corrupt data", Corrupted(png, 40), QMG_ERR_PNG_DECODE},
        {"png too wide", WidePng(), QMG_ERR_PNG_DECODE},
        {"jpeg header only", Truncated(jpeg, 3), QMG_ERR_JPEG_DECODE},
        {"jpeg cut in its data", Truncated(jpeg, jpeg.size() / 2), QMG_ERR_JPEG_DECODE},
        {"jpeg corrupt data", Corrupted(jpeg, jpeg.size() / 2), QMG_ERR_JPEG_DECODE},
        {"gif signature only", Truncated(gif, 6), QMG_ERR_GIF_DECODE},
        {"gif cut in its data", Truncated(gif, gif.size() - 20), QMG_ERR_GIF_DECODE},
        {"bmp header only", Truncated(bmp, 20), QMG_ERR_BMP_DECODE},
        {"bmp cut in its pixels", Truncated(bmp, bmp.size() - 100), QMG_ERR_BMP_DECODE},
        {"bmp too wide", WideBmp(), QMG_ERR_BMP_DECODE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case; otherwise the code left by the previous case could satisfy the next
        // one of the same format.
        g_qmgLastError = kSentinel;
        EXPECT_TRUE(EncodeStill(c.file, Lossy(0)).empty());
        EXPECT_EQ(g_qmgLastError, c.error);
    }
}

TEST(QmgEncoderTest, HugeSizesFailBeforeAnyLargeAllocation)
{
    // The largest size the format holds: measured, but beyond the work budget when encoded.
    const Bytes png = PngClaiming(65535, 65535);
    int answer = 0;
    const QmgImageInfo info = InfoOf(png, &answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(info.width, 65535);
    EXPECT_EQ(info.height, 65535);
    EXPECT_TRUE(EncodeStill(png, Lossless(7)).empty());
    EXPECT_EQ(g_qmgLastError, QMG_ERR_OUT_OF_MEMORY);
    // A BMP claiming as much: its pixel rows (12.9 GB, counted in 64 bits) are not in the file.
    Bytes bmp = MakeBmp(FlatImage(2, 2, 1, 2, 3));
    // Sets the low two bytes of width (18, 19) and height (22, 23). The upper bytes are already
    // zero for a 2 x 2 image, so both fields read 65535.
    bmp[18] = bmp[19] = bmp[22] = bmp[23] = 0xFF;
    EXPECT_TRUE(EncodeStill(bmp, Lossy(0)).empty());
    EXPECT_EQ(g_qmgLastError, QMG_ERR_BMP_DECODE);
    // The oversized animation must be refused with the out-of-memory code, not as a bad parameter.
    EXPECT_EQ(QmgCreateAnimation(65535 + 64, 65535, 0, 2, 1, 8, 8, 0, 0), nullptr);
    EXPECT_EQ(g_qmgLastError, QMG_ERR_OUT_OF_MEMORY);
}

TEST(QmgEncoderTest, ArgumentsAreCheckedFirst)
{
    const Bytes png = MakePng(FlatImage(4, 4, 9, 9, 9));
    std::int32_t size = 0;
    QmgImageInfo info;
    EXPECT_EQ(QmgEncodeImage(nullptr, 10, &size, Lossy(0)), nullptr);
    EXPECT_EQ(g_qmgLastError, QMG_ERR_NULL_POINTER);
    EXPECT_EQ(QmgEncodeImage(png.data(), std::int32_t(png.size()), nullptr, Lossy(0)), nullptr);
    EXPECT_EQ(g_qmgLastError, QMG_ERR_NULL_POINTER);
    // A valid pointer with a length of 0 or below is a bad parameter, whereas a null pointer is
    // reported as such even when the length looks good.
    EXPECT_EQ(QmgEncodeImage(png.data(), 0, &size, Lossy(0)), nullptr);
    EXPECT_EQ(g_qmgLastError, QMG_ERR_BAD_PARAMETER);
    EXPECT_EQ(QmgGetImageInfo(png.data(), -1, &info), 0);
    EXPECT_EQ(g_qmgLastError, QMG_ERR_BAD_PARAMETER);
    EXPECT_EQ(QmgGetImageInfo(nullptr, 10, &info), 0);
    EXPECT_EQ(g_qmgLastError, QMG_ERR_NULL_POINTER);
}

// Each breaker spoils one field of options that are otherwise valid. The final encode with
// unchanged options is the control: it shows that the refusals come from the spoiled field and not
// from the image.
TEST(QmgEncoderTest, OptionsOutOfBoundsFailWithoutAnErrorCode)
{
    const Bytes png = MakePng(FlatImage(4, 4, 9, 9, 9));
    const std::function<void(QmgEncodeOptions&)> breakers[] = {
        [](QmgEncodeOptions& o) { o.level = 26; },         [](QmgEncodeOptions& o) { o.level = -1; },
        [](QmgEncodeOptions& o) { o.ditherStrength = 6; }, [](QmgEncodeOptions& o) { o.pixelType = 8; },
        [](QmgEncodeOptions& o) { o.extraColumns = 65; },  [](QmgEncodeOptions& o) { o.mode = 2; },
    };
    for (const auto& breaker : breakers) {
        QmgEncodeOptions options = Lossy(0);
        breaker(options);
        g_qmgLastError = kSentinel;
        EXPECT_TRUE(EncodeStill(png, options).empty());
        EXPECT_EQ(g_qmgLastError, kSentinel);
    }
    EXPECT_FALSE(EncodeStill(png, Lossy(0)).empty());
}

TEST(QmgEncoderTest, EveryFormatAndPixelTypeEncodes)
{
    const TestImage image = PhotoImage(21, 13, 3);
    const Bytes files[] = {MakePng(image),
                           MakePng(image, PngKind::Rgba),
                           MakeJpeg(image),
                           MakeJpeg(image, true),
                           MakeBmp(image),
                           MakeBmp(image, 32),
                           MakeGif(21, 13, Bytes(21 * 13, 1), {0, 0x336699})};
    for (const Bytes& file : files) {
        for (int type = 0; type < 8; ++type) {
            for (int mode = 0; mode < 2; ++mode) {
                QmgEncodeOptions options = mode == 0 ? Lossy(type, 12) : Lossless(type);
                options.ditherStrength = 3;
                const Bytes qmg = EncodeStill(file, options);
                // Asserts rather than expects, because the lines below index into the result and
                // an empty one would be read out of bounds. Twelve bytes is the length of the
                // shorter header, and byte 3 carries the pixel type.
                ASSERT_GE(qmg.size(), 12u) << "type " << type << " mode " << mode;
                EXPECT_EQ(qmg[0], 'Q');
                EXPECT_EQ(qmg[3], type);
            }
        }
    }
}

TEST(QmgEncoderTest, AnimationParametersAreChecked)
{
    // Every row differs from an acceptable set in one value, so a refusal can be traced to that
    // value. Zero duration and repeat appear in rows refused for other reasons; it is -1 that is
    // tested for them.
    struct Case {
        int width, height, pixelType, frames, spare, rangeX, rangeY, duration, repeat;
    } refused[] = {
        {0, 10, 0, 2, 1, 8, 8, 0, 0},   {10, -1, 0, 2, 1, 8, 8, 0, 0},  {10, 10, 0, 1, 1, 8, 8, 0, 0},
        {10, 10, 0, 2, 0, 8, 8, 0, 0},  {10, 10, 0, 2, 1, -1, 8, 0, 0}, {10, 10, 0, 2, 1, 8, -1, 0, 0},
        {10, 10, 0, 2, 1, 8, 8, -1, 0}, {10, 10, 0, 2, 1, 8, 8, 0, -1}, {10, 10, 9, 2, 1, 8, 8, 0, 0},
    };
    for (const Case& c : refused) {
        g_qmgLastError = kSentinel;
        EXPECT_EQ(QmgCreateAnimation(c.width, c.height, c.pixelType, c.frames, c.spare, c.rangeX, c.rangeY, c.duration,
                                     c.repeat),
                  nullptr);
        EXPECT_EQ(g_qmgLastError, QMG_ERR_BAD_PARAMETER);
    }
    // Freeing null must be harmless, so callers can release the result of a failed creation
    // without a check.
    QmgFreeAnimation(nullptr);
}

TEST(QmgEncoderTest, FramesFollowTheAnimationsRules)
{
    const TestImage image = PhotoImage(20, 12, 4);
    const Bytes png = MakePng(image);
    // Two frames are announced, with a duration too large for 16 bits and a repeat count too large
    // for 8.
    QmgAnimation* animation = QmgCreateAnimation(20, 12, 0, 2, 1, 8, 8, 70000, 300);
    ASSERT_NE(animation, nullptr);

    g_qmgLastError = kSentinel;
    EXPECT_TRUE(EncodeFrame(png, nullptr, Lossy(0)).empty());
    EXPECT_EQ(g_qmgLastError, kSentinel);
    EXPECT_TRUE(EncodeFrame(png, animation, Lossless(0)).empty());
    EXPECT_EQ(g_qmgLastError, QMG_ERR_LOSSLESS_ANIMATION);
    // Extra columns would make the coded frame wider than the animation was created for, so the
    // frame is refused.
    QmgEncodeOptions widened = Lossy(0);
    widened.extraColumns = 2;
    EXPECT_TRUE(EncodeFrame(png, animation, widened).empty());
    EXPECT_EQ(g_qmgLastError, QMG_ERR_ENCODE_FAILED);

    // The three refusals above must not use up a frame: this one is still number 1. Bytes 16-23
    // then hold the frame count 2, the frame number 1, the duration cut to 65535 and the repeat
    // count cut to 255.
    const Bytes first = EncodeFrame(png, animation, Lossy(0));
    ASSERT_FALSE(first.empty());
    // Duration and repeat that do not fit their bytes are clamped.
    EXPECT_EQ(Bytes(first.begin() + 16, first.begin() + 24), Bytes({2, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0}));
    g_qmgLastError = kSentinel;
    // A BMP of the same picture gives no output and no error code, and it does not count as a
    // frame: the PNG after it is number 2.
    EXPECT_TRUE(EncodeFrame(MakeBmp(image), animation, Lossy(0)).empty());
    EXPECT_EQ(g_qmgLastError, kSentinel);
    const Bytes second = EncodeFrame(png, animation, Lossy(0));
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[18], 2);
    // Both announced frames have been coded, so a third is an error.
    EXPECT_TRUE(EncodeFrame(png, animation, Lossy(0)).empty());
    EXPECT_EQ(g_qmgLastError, QMG_ERR_ENCODE_FAILED);
    QmgFreeAnimation(animation);
}

} // namespace
