// Tests of the test decoder itself, on streams laid out by hand: golden bytes in, pixels out.

#include "QmgDecoder/QmgTestDecoder.h"
#include "QmgDecoder/QmgTestLzStage.h"
#include "QmgTestStreamBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace QmgTest;
using namespace QmgTest::Build;

namespace {

// ---- Golden streams -------------------------------------------------------------------------

// Lossless 4 x 3 of pixel type 0: 24 bytes of pixels, below 48, so stored raw.
const Bytes kRawFourByThree = {
    'Q',  'M',  11,   0,    0x20, 0x01, 4,    0,    3,    0,    0,    0,    0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00,
    0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x10, 0x84, 0x20, 0x84, 0x30, 0x84, 0x40, 0x84,
};

// Lossless 4 x 4 of pixel type 7 in one colour: palette of one word, its index, 15 repetitions.
const Bytes kRunFourByFour = {
    'Q',  'M',  11,   7,    0x00, 0x01, 4, 0, 4, 0, 0, 0, 0, 0, 0, 0,
    1,    0,    0,    0,    4,    0,    0, 0, 4, 0, 0, 0, 0, 0, 0, 0, // P, I, R, C
    0x30, 0x20, 0x10, 0xFF,                                           // the palette word: B, G, R, A
    1,    0,    0,    0,                                              // index stream
    15,   0,    0,    0,                                              // run stream
};

// 17 x 1 of pixel type 1 (51 bytes: 12 words and 3 tail bytes) with a palette of 256 words.
std::vector<std::uint32_t> WidePalette()
{
    std::vector<std::uint32_t> palette;
    // Multiplying by 0x01010101 repeats k in each of the word's four bytes: k = 1 gives
    // 0x01010101, and k = 255 gives 0xFFFFFFFF, the largest value 32 bits hold.
    for (std::uint32_t k = 0; k < 256; ++k)
        palette.push_back(k * 0x01010101u);
    return palette;
}

// Index 0 announces a literal, so a palette index is written one higher than its position.
// Position 255 becomes 256, which needs the escape 255, 1; position 0 becomes 1 and position 1
// becomes 2. The run stream counts further occurrences of palette words only: 0, 2 and 5 stand for
// one, three and six words. With the two literals that makes 12 words, and 0xAA, 0xBB, 0xCC close
// the 51 bytes.
Bytes RunWithLiteralsAndTail()
{
    // Words: palette 255, a literal, palette 0 three times, a literal, palette 1 six times.
    return Concat({StillHeader(1, 0x00, 0x01, 17, 1), RunStage(WidePalette(), {255, 1, 0, 1, 0, 2, 0xAA, 0xBB, 0xCC},
                                                               {0, 2, 5}, {0x12345678, 0x9ABCDEF0})});
}

// Lays out the plane that the run stage has to restore, so the same words serve as a raw colour
// part in SplitImage and as the expected pixels in the tests.
Bytes PlaneOfWords(const std::vector<std::uint32_t>& words, const Bytes& tail)
{
    Bytes plane;
    for (const std::uint32_t word : words)
        Put32(plane, word);
    Append(plane, tail);
    return plane;
}

// 16 x 32 of pixel type 0 in one colour: 256 words, 255 repetitions written as 255, 0.
Bytes RunOfTwoHundredFiftyFive()
{
    // A count of 255 is the smallest that needs a second byte: the first 255 says that more
    // follows, and the 0 ends the number. One word plus 255 repetitions are 256 words, each
    // holding two pixels of 0x1234.
    return Concat({StillHeader(0, 0x00, 0x01, 16, 32), RunStage({0x12341234}, {1}, {255, 0}, {})});
}

// 5 x 4 of pixel type 3 or 4, colour and alpha apart; the odd width pads every alpha row.
const std::vector<std::uint32_t> kPaddedAlphaWords = {0x80808080, 0x80800080, 0x00808080,
                                                      0x80808080, 0x80800080, 0x00808080};

// Colour takes 20 pixels of two bytes, which is 10 words: the palette word and 9 repetitions, or
// the same words raw. Alpha rows of 5 bytes are padded to 6, so four rows fill exactly 6 words.
Bytes SplitImage(int pixelType, bool rawColour, bool lzAlpha)
{
    const Bytes colour =
        rawColour ? PlaneOfWords(std::vector<std::uint32_t>(10, 0x07E007E0), {}) : RunStage({0x07E007E0}, {1}, {9}, {});
    // With an empty palette each of the six index bytes is 0 and names a literal, so equal alpha
    // words are still stored one by one and no run stream is needed.
    const Bytes alphaStage = RunStage({}, Bytes(6, 0), {}, kPaddedAlphaWords);
    const Bytes alpha = lzAlpha ? LzAllRaw(alphaStage) : alphaStage;
    // The raw flag covers the colour part alone. Alpha passes through the run stage in either
    // case, and its own bit in the second flag byte adds the LZ stage on top.
    const unsigned flagsA = rawColour ? 0x20 : 0x00;
    const unsigned flagsB = 0x01 | (lzAlpha ? 0x20 : 0x00);
    // With the run coder the last header field holds the colour part's length without the header.
    // Block-coded images such as BookImage add the 16 header bytes to it, so the two forms must
    // not be mixed.
    return Concat(
        {StillHeader(pixelType, flagsA, flagsB, 5, 4, 0, static_cast<std::uint32_t>(colour.size())), colour, alpha});
}

// 4 x 3 of pixel type 6 with twelve different pixels: a run stage of literals through the LZ stage.
std::uint32_t LiteralPixel(std::uint32_t i)
{
    // Gives R = i, G = 0x10 + i, B = 0x20 + i and A = 0xFF in stored byte order; i = 1 gives
    // 0xFF211101, stored as 01 11 21 FF. For i below 12 no channel carries into the next.
    return 0xFF000000u | (0x20 + i) << 16 | (0x10 + i) << 8 | i;
}

// The second flag byte 0x41 combines the run coder's 0x01 with the colour LZ bit 0x40. The decoder
// therefore has to undo the LZ stage first and then the run stage.
Bytes LzColourImage()
{
    std::vector<std::uint32_t> literals;
    for (std::uint32_t i = 0; i < 12; ++i)
        literals.push_back(LiteralPixel(i));
    return Concat({StillHeader(6, 0x00, 0x41, 4, 3), LzAllRaw(RunStage({}, Bytes(12, 0), {}, literals))});
}

// Flat 16 x 16 at level 0: the first block takes mode 0 with its first column escaped, the rest
// of the first block row mode 3, the first block column mode 1 with zero residuals, all else mode 3.
constexpr std::uint16_t kFlat = 0x4208;
// Two-bit modes of the last 15 of the 16 blocks, grouped by block row. The first block's mode is
// left out because FlatBlocks puts it in front, followed by marker bits in escape mode.
const char* const kFlatRows = "11 11 11  01 11 11 11  01 11 11 11  01 11 11 11";
// A clear mask bit means that the pixel has a coded value, a set bit a zero residual. 0xEEEE
// clears bits 0, 4, 8 and 12, the first column, whose four values follow. The three 0xFFFF are the
// masks of the mode 1 blocks; mode 3 blocks take no mask at all.
const Words kFlatWords = {0xEEEE, kFlat, kFlat, kFlat, kFlat, 0xFFFF, 0xFFFF, 0xFFFF};

// Passing "11" as the first mode asks for the left neighbour where there is none, which the
// refusal test uses.
Bytes FlatBlocks(bool escapeMode, const char* firstMode = "00")
{
    // The four first-column values are escapes in both forms. Without escape mode each takes class
    // 111 in the class stream; with it each takes a marker bit 1 in the main stream and the class
    // stream stays empty.
    const std::string main =
        escapeMode ? std::string(firstMode) + " 1111 " + kFlatRows : std::string(firstMode) + " " + kFlatRows;
    // The first argument of BlockPart is the length of the header in front of the part: 12 here,
    // 16 for a still image with alpha, 24 for a frame, and 0 for an alpha part.
    return Concat({StillHeader(0, 0x00, escapeMode ? 0x80 : 0x00, 16, 16),
                   BlockPart(12, main, escapeMode ? "" : "111 111 111 111", kFlatWords)});
}

// 16 x 1 of pixel type 3 at level 1: the exact and the quantised book for colour, the alpha book.
// In escape mode a bit before each non-zero value tells escapes from suffixes; the alpha part
// never uses escape mode.
struct BookStreams {
    // Per block the mode, then for colour one bit choosing the book, then the suffixes of its
    // coded values.
    const char* main;
    // Three bits for each coded value, in a stream of their own. Class 111 marks an escape, so it
    // appears only when escape mode is off.
    const char* classes;
};
// A suffix is one bit longer than its class number: class 0 takes one bit, class 3 takes four. The
// first block reads mode 00, book 0, then suffixes 0, 1 and 00 for classes 0, 0 and 1; its first
// value has class 7 and takes a word instead of a suffix.
const BookStreams kBookColour = {"00 0 0 1 00   00 1 0 11   00 1 01 111 0000 000   11",
                                 "111 000 000 001  000 001 111  001 010 011 010"};
// The same values as above. A suffix gains a leading 0, an escape becomes a lone 1, and the two
// 111 codes leave the class stream.
const BookStreams kBookColourEscapeMode = {"00 0 1 00 01 000   00 1 00 011 1   00 1 001 0111 00000 0000   11",
                                           "000 000 001  000 001  001 010 011 010"};
// Masks and escaped values alternate in reading order: mask 0x0000 with escape 0x8000, mask 0x0004
// with escape 0xFFFF, then mask 0x0000 for a block without escapes. The fourth block has mode 3
// and adds nothing.
const Words kBookColourWords = {0x0000, 0x8000, 0x0004, 0xFFFF, 0x0000};
// Each residual is added to the pixel on the left, modulo 65536. In the first block 0x8000 goes
// down by 0x20, up by 0x20 and down by 1. The third block starts from 0xFFFF, and adding 0x1082
// wraps to 0x1081.
const Words kBookColours = {0x8000, 0x7FE0, 0x8000, 0x7FFF, 0x8001, 0x6F7F, 0x6F7F, 0xFFFF,
                            0x1081, 0x2083, 0x1081, 0x1001, 0x1001, 0x1001, 0x1001, 0x1001};
// Alpha is coded as pairs of two bytes, the left pixel in the low byte. The first pair 0xFF80 is
// escaped; adding 1 changes the left alpha to 0x81, and subtracting 0x100 then changes the right
// one to 0xFE.
const Bytes kBookAlphas = {0x80, 0xFF, 0x81, 0xFF, 0x81, 0xFE, 0x80, 0xFE,
                           0x80, 0xFF, 0x80, 0xFD, 0x80, 0xFF, 0x80, 0xFF};

Bytes BookImage(bool escapeMode = false)
{
    const BookStreams& streams = escapeMode ? kBookColourEscapeMode : kBookColour;
    const Bytes colour = BlockPart(16, streams.main, streams.classes, kBookColourWords);
    // Sixteen alpha bytes make 8 pairs, hence two blocks. Alpha blocks have no book bit after the
    // mode, and this part stays the same when the colour part switches to escape mode.
    const Bytes alpha = BlockPart(0, "00 0 1 00  00 01 10 11", "111 000 000 001  001 001 001", {0, 0xFF80, 0x0008});
    return Concat(
        {StillHeader(3, 0x01, escapeMode ? 0x80 : 0x00, 16, 1, 0, static_cast<std::uint32_t>(16 + colour.size())),
         colour, alpha});
}

// 5 x 5 of pixel type 0: blocks of 16, 4, 4 and 1 values, in block order, numbered row by row.
Bytes EdgeBlocks(std::uint16_t lastMask = 0x0001)
{
    // The blocks measure 4 x 4, 1 x 4, 4 x 1 and 1 x 1 pixels. Their 16 + 4 + 3 escaped values
    // account for the 23 class codes; the two remaining pixels are zero residuals.
    Words words = {0x0000};
    for (std::uint16_t i = 0; i < 16; ++i)
        words.push_back(0x0100 + i);
    words.push_back(0x0000);
    for (std::uint16_t i = 0; i < 4; ++i)
        words.push_back(0x0200 + i);
    // Mask 0x0002 marks the second pixel of the bottom row as a zero residual, which is why 0x0301
    // is absent. The last block has one pixel, so only bit 0 of its mask is valid: 0x0001 is
    // accepted, and 0x0003 has to be refused.
    words.insert(words.end(), {0x0002, 0x0300, 0x0302, 0x0303, lastMask});
    return Concat({StillHeader(0, 0x00, 0x00, 5, 5), BlockPart(12, "00 00 01 10", Repeat("111", 23), words)});
}

// Written out by position instead of in stream order, so a decoder that ignores the narrow block
// sizes puts values in the wrong places.
Words EdgeBlockValues()
{
    Words plane(25);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            plane[y * 5 + x] = static_cast<std::uint16_t>(0x0100 + y * 4 + x);
    for (int y = 0; y < 4; ++y)
        plane[y * 5 + 4] = static_cast<std::uint16_t>(0x0200 + y);
    plane[20] = 0x0300;
    plane[21] = plane[16]; // mode 1, zero residual: the value above
    plane[22] = 0x0302;
    plane[23] = 0x0303;
    plane[24] = plane[18]; // mode 2, zero residual: the value above-left
    return plane;
}

// 100 x 1 of pixel type 6 with 3 extra columns: raw RGB565 colour, then the alpha part's 52 pairs.
Bytes ExtraColumnsImage(std::uint16_t lastPair = 0x00FF)
{
    // Both planes cover the 103 coded columns, not just the 100 visible ones.
    Bytes colour(103 * 2);
    for (std::size_t i = 0; i < 103; ++i)
        colour[2 * i + 1] = static_cast<std::uint8_t>(i); // RGB565 value i << 8
    // The 103 alpha bytes are padded to 104, which gives 52 pairs in 13 blocks. Mask 0x000E leaves
    // the first pair to the escape 0xFFFF, and eleven blocks copy it. Mask 0x0007 leaves the last
    // pair to lastPair, whose low byte is column 102 and whose high byte is padding that must be
    // zero.
    const Bytes alpha = BlockPart(0, "00" + Repeat("11", 11) + "00", "111 111", {0x000E, 0xFFFF, 0x0007, lastPair});
    return Concat({StillHeader(6, 0x20, 0x00, 100, 1, 3, 16 + 206), colour, alpha});
}

// ---- Golden animations ----------------------------------------------------------------------

// 18 x 18 of pixel type 0: a raw frame 1, then a frame whose only whole macroblock is skipped and
// whose edge macroblocks carry their sub-blocks as raw values.
std::uint16_t EdgeFrame1(int x, int y)
{
    // Numbers the pixels 0 to 323 row by row. No two are equal, so a pixel taken from the wrong
    // place shows.
    return static_cast<std::uint16_t>(y * 18 + x);
}

// The size field counts the 24-byte header and the 324 pixels of two bytes, 648 in all.
Bytes EdgeAnimationFrame1(int pixelType = 0)
{
    Bytes plane;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            Put16(plane, EdgeFrame1(x, y));
    return Concat({FrameHeader(pixelType, 0x20, 18, 18, 24 + 648, 2, 1), plane});
}

// The frame has 2 x 2 macroblocks, of which only the first is whole: "11" skips it and each "0"
// makes an edge macroblock intra. Outside the skipped 256 pixels 68 remain, one escape for each.
// The parameters let the refusal tests spoil a single property of the frame.
Bytes EdgeAnimationFrame2(const std::string& bits = "11 0 0 0", int number = 2, int pixelType = 0)
{
    Words escapes;
    for (std::uint16_t k = 0; k < 68; ++k)
        escapes.push_back(0xF000 + k);
    const Bytes colour = FrameColourPart(bits, escapes);
    return Concat(
        {FrameHeader(pixelType, 0x00, 18, 18, static_cast<std::uint32_t>(24 + colour.size()), 2, number), colour});
}

// 32 x 16 of pixel type 3 in 3 frames: frame 1 raw colour with flat block-coded alpha; frame 2
// keeps the left macroblock and copies the right one from 3 pixels further left; frame 3 codes
// the left macroblock against vector (12, 0), which reaches into what frame 2 copied, with inter
// sub-block modes of every kind, and the right macroblock intra, every row from its left.
std::uint16_t MotionFrame1(int x, int y)
{
    // With y below 16, x * 64 + y differs for every pixel, so a wrong vector in either direction
    // gives wrong values.
    return static_cast<std::uint16_t>(x * 64 + y);
}
std::uint16_t MotionFrame2(int x, int y)
{
    // The right macroblock reads columns 13 to 28 of frame 1, so its source straddles both
    // macroblocks.
    return x < 16 ? MotionFrame1(x, y) : MotionFrame1(x - 3, y);
}

Bytes MotionFrame1Bytes()
{
    Bytes plane;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            Put16(plane, MotionFrame1(x, y));
    // The seven 0xFFFF have two meanings: the first four are the escaped opaque pairs of the first
    // column, the last three are masks of zero residuals. The 32 alpha columns form 16 pairs, so
    // kFlatRows fits here as well.
    const Words alphaWords = {0xEEEE, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const Bytes alpha = BlockPart(0, std::string("00 ") + kFlatRows, "111 111 111 111", alphaWords);
    return Concat({FrameHeader(3, 0x20, 32, 16, 24 + 1024, 3, 1), plane, alpha});
}

// Vectors are stored with a bias, x as 8 bits plus 127 and y as 7 bits plus 63: dx = -3 is written
// as 124. The closing 1 copies the macroblock without any sub-blocks. With dx = -17 the copy would
// start at column 16 - 17 = -1, which has to be refused.
Bytes MotionFrame2Bytes(int dx = -3)
{
    const Bytes colour = FrameColourPart("11  10 0" + Bin(dx + 127, 8) + Bin(63, 7) + "1", {});
    return Concat({FrameHeader(3, 0x00, 32, 16, static_cast<std::uint32_t>(24 + colour.size()), 3, 2), colour,
                   FrameAlphaPart("11", {})});
}

Bytes MotionFrame3Bytes()
{
    // Unlike still images, frames keep the zero flags in the main bit stream: a 1 for a zero
    // residual, a 0 before a coded value. Fifteen ones finish a sub-block whose first pixel alone
    // was coded.
    const std::string zeros15 = Repeat("1", 15);
    // The vector is followed by a 0, so sixteen sub-blocks must come next: five written singly and
    // eleven repeated. A change to one of them has to be carried over to MotionFrame3.
    const std::string left = "100" + Bin(12 + 127, 8) + Bin(63, 7) + "0" // inter, vector (12, 0)
                             + "111 0"                                   // mode 7: displaced, all zero
                             + "110 1  0 000 0" + zeros15                // mode 6, class 7: +2 at the first
                             + "100 0  0 111" + zeros15                  // mode 4: first value escaped
                             + "011 0"                                   // mode 3: left, all zero
                             + "001 0" + Repeat("1", 16)                 // mode 1: above, zero residuals
                             + Repeat("101 0", 11);                      // mode 5: in place, all zero
    const std::string right = "0" + Repeat("11 0", 16);                  // intra, mode 3 in every sub-block
    const Bytes colour = FrameColourPart(left + right, {0x1234});
    // The first alpha sub-block is predicted in place and changes only its first pair, by -512;
    // the other fifteen keep the previous frame's pairs.
    const Bytes alpha = FrameAlphaPart("101  100 0 001 10" + zeros15 + Repeat("101", 15), {});
    return Concat({FrameHeader(3, 0x01, 32, 16, static_cast<std::uint32_t>(24 + colour.size()), 3, 3), colour, alpha});
}

// Restates frame 3 as a formula over frame 2, one condition for each kind of sub-block, without
// going through the decoder.
std::uint16_t MotionFrame3(int x, int y)
{
    // Mode 3 spreads the left neighbour across the whole macroblock, so each row repeats column 15
    // of this same frame. The recursion goes one level deep, because 15 is below 16.
    if (x >= 16)
        return MotionFrame3(15, y);
    // The first two sub-blocks take frame 2 moved by 12 columns, so from x = 4 on they read
    // columns 16 to 19, which frame 2 itself had copied. The +2 is the residual at the second
    // sub-block's first pixel.
    if (y < 4 && x < 8)
        return static_cast<std::uint16_t>(MotionFrame2(x + 12, y) + (x == 4 && y == 0 ? 2 : 0));
    if (y < 4 && x < 12)
        return x == 8 && y == 0 ? 0x1234 : MotionFrame2(x, y);
    // Copies the left neighbour, column 11 of this frame. That equals column 11 of frame 2,
    // because the third sub-block changed nothing but its pixel (8, 0).
    if (y < 4)
        return MotionFrame2(11, y);
    // Predicted from the row above, which is row 3 of this frame and therefore already displaced
    // by 12 columns.
    if (y < 8 && x < 4)
        return MotionFrame2(x + 12, 3);
    return MotionFrame2(x, y);
}

// 16 x 16 of pixel type 0 in 2 frames: frame 1 the flat blocks after a 24-byte header, frame 2 a skip.
Bytes FlatAnimation()
{
    // The same blocks as FlatBlocks without escape mode, but behind the 24-byte frame header, so
    // the length given to BlockPart has to change along with it.
    const Bytes colour = BlockPart(24, std::string("00 ") + kFlatRows, "111 111 111 111", kFlatWords);
    const Bytes skip = FrameColourPart("11", {});
    return Concat({FrameHeader(0, 0x00, 16, 16, static_cast<std::uint32_t>(24 + colour.size()), 2, 1), colour,
                   FrameHeader(0, 0x00, 16, 16, static_cast<std::uint32_t>(24 + skip.size()), 2, 2), skip});
}

struct Golden {
    const char* name;
    // Holds a function instead of bytes, so builders with parameters can be listed through a
    // lambda that fixes their arguments.
    std::function<Bytes()> build;
};

// Each entry must decode without error. The truncation and corruption tests walk this list, so a
// stream added here is covered by both.
const Golden kStills[] = {
    {"raw 4x3", [] { return kRawFourByThree; }},
    {"run 4x4", [] { return kRunFourByFour; }},
    {"run with literals", RunWithLiteralsAndTail},
    {"run of 255", RunOfTwoHundredFiftyFive},
    {"split coded", [] { return SplitImage(4, false, false); }},
    {"split raw colour", [] { return SplitImage(3, true, false); }},
    {"split LZ alpha", [] { return SplitImage(4, false, true); }},
    {"LZ colour", LzColourImage},
    {"flat blocks", [] { return FlatBlocks(false); }},
    {"flat blocks, escape mode", [] { return FlatBlocks(true); }},
    {"books", [] { return BookImage(false); }},
    {"books, escape mode", [] { return BookImage(true); }},
    {"edge blocks", [] { return EdgeBlocks(); }},
    {"extra columns", [] { return ExtraColumnsImage(); }},
};

// Streams of several frames, for DecodeAnimation. Here truncation also cuts between frames, where
// what remains consists of whole frames.
const Golden kAnimations[] = {
    {"flat animation", FlatAnimation},
    {"edge animation",
     [] {
         return Concat({EdgeAnimationFrame1(), EdgeAnimationFrame2()});
     }},
    {"motion animation",
     [] {
         return Concat({MotionFrame1Bytes(), MotionFrame2Bytes(), MotionFrame3Bytes()});
     }},
};

// Reports a failed decoding with the decoder's message but does not stop the test. The caller then
// gets an empty Picture, so it has to assert a plane's size before indexing into it.
Picture MustDecode(const Bytes& data)
{
    auto picture = DecodeImage(data);
    EXPECT_TRUE(picture) << picture.Error();
    return picture ? *picture : Picture {};
}

} // namespace

// ---- Header -------------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, ReadsTheHeaderFieldByField)
{
    // Sets every flag at once and gives each number its own value, so swapped fields or wrong
    // masks show. There is no image data behind the header, and the last field is read without
    // being checked against any.
    auto header = ReadHeader(StillHeader(6, 0x40 | 0x20 | 17, 0x80 | 0x40 | 0x20 | 0x01, 100, 7, 3, 0x12345678));
    ASSERT_TRUE(header) << header.Error();
    EXPECT_EQ(header->pixelType, 6);
    EXPECT_FALSE(header->frame);
    EXPECT_TRUE(header->keyed);
    EXPECT_TRUE(header->raw);
    EXPECT_EQ(header->level, 17);
    EXPECT_TRUE(header->escapeMode);
    EXPECT_TRUE(header->lzColour);
    EXPECT_TRUE(header->lzAlpha);
    EXPECT_EQ(header->coder, 1);
    EXPECT_EQ(header->width, 100);
    EXPECT_EQ(header->height, 7);
    EXPECT_EQ(header->extraColumns, 3);
    EXPECT_EQ(header->CodedWidth(), 103);
    EXPECT_EQ(header->alphaField, 0x12345678u);
    EXPECT_EQ(header->headerLength, 16);

    auto frame = ReadHeader(FrameHeader(0, 0x00, 8, 8, 1234, 5, 4));
    ASSERT_TRUE(frame) << frame.Error();
    EXPECT_EQ(frame->headerLength, 24);
    // Pixel type 0 has no alpha; in a frame the same field gives the size that the builders count
    // from the start of the header.
    EXPECT_EQ(frame->alphaField, 1234u);
    EXPECT_EQ(frame->frameCount, 5);
    EXPECT_EQ(frame->frameNumber, 4);
    // The call passes neither a duration nor a repeat count, so these are the values FrameHeader
    // fills in itself.
    EXPECT_EQ(frame->duration, 100);
    EXPECT_EQ(frame->repeat, 1);
}

// Each case changes one byte of a valid stream and expects a text naming that field. A refusal for
// some other reason therefore does not pass.
TEST(QmgTestDecoderTest, RefusesHeadersWithFieldsOutOfRange)
{
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        const char* message;
    };
    const Case stillCases[] = {
        {0, 'X', "no \"QM\""}, {2, 10, "version 10"},        {3, 8, "pixel type 8"},
        {4, 26, "level 26"},   {5, 0x09, "name no coder"},   {5, 0x02, "name no coder"},
        {6, 0, "size 0 x 3"},  {10, 65, "65 extra columns"}, {11, 1, "byte 11"},
    };
    for (const Case& c : stillCases) {
        Bytes data = kRawFourByThree;
        data[c.offset] = c.value;
        auto picture = DecodeImage(data);
        ASSERT_FALSE(picture) << c.message;
        EXPECT_NE(picture.Error().find(c.message), std::string::npos) << picture.Error();
    }
    // Offset 16 holds the frame count and offset 18 the frame number. A count of 1 is refused, so
    // an animation has at least two frames, numbered from 1.
    const Case frameCases[] = {
        {5, 0x01, "run/LZ coder or escape mode"},
        {5, 0x80, "run/LZ coder or escape mode"},
        {16, 1, "frame 1 of 1"},
        {18, 0, "frame 0 of 2"},
        {18, 3, "frame 3 of 2"},
        {23, 1, "byte 23"},
    };
    for (const Case& c : frameCases) {
        Bytes data = EdgeAnimationFrame1();
        data[c.offset] = c.value;
        // A new decoder for each case, because a decoder carries state from one frame to the next.
        CAnimationDecoder decoder;
        auto frame = decoder.DecodeFrame(data);
        ASSERT_FALSE(frame) << c.message;
        EXPECT_NE(frame.Error().find(c.message), std::string::npos) << frame.Error();
    }
    // One byte short of the 12 that the shortest header takes.
    EXPECT_FALSE(DecodeImage(Bytes(kRawFourByThree.begin(), kRawFourByThree.begin() + 11)));
    Bytes cut = StillHeader(3, 0x20, 0x01, 1, 1);
    cut.resize(12); // a type with alpha has a 16-byte header
    EXPECT_FALSE(ReadHeader(cut));
}

// ---- Raw pixels ----------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, RawLosslessFourByThreeGivesItsPixels)
{
    const Picture picture = MustDecode(kRawFourByThree);
    EXPECT_EQ(picture.codedWidth, 4);
    EXPECT_EQ(picture.height, 3);
    // Pixels are little-endian: the bytes 00 F8 make 0xF800.
    EXPECT_EQ(picture.rgb565, (Words {0xF800, 0x07E0, 0x001F, 0xFFFF, 1, 2, 3, 4, 0x8410, 0x8420, 0x8430, 0x8440}));
    EXPECT_EQ(picture.pixels, Bytes(kRawFourByThree.begin() + 12, kRawFourByThree.end()));
    EXPECT_TRUE(picture.alpha.empty());
    const Bytes rgba = ToRgba(picture);
    ASSERT_EQ(rgba.size(), 48u);
    // Channels are widened by shifting, with the low bits left at zero, so white 0xFFFF becomes F8
    // FC F8 and not FF FF FF. Types without alpha get 0xFF.
    EXPECT_EQ(Bytes(rgba.begin(), rgba.begin() + 16),
              (Bytes {0xF8, 0, 0, 0xFF, 0, 0xFC, 0, 0xFF, 0, 0, 0xF8, 0xFF, 0xF8, 0xFC, 0xF8, 0xFF}));
}

TEST(QmgTestDecoderTest, EveryPixelTypeKeepsItsByteOrder)
{
    struct Case {
        int pixelType;
        unsigned flagsB; // 1: raw pixel plane; 0: raw RGB565 from the block coder
        Bytes stored;
        Bytes pixels;
        Bytes rgba;
    };
    const Case cases[] = {
        {0, 1, {0x1F, 0xF8}, {0x1F, 0xF8}, {0xF8, 0x00, 0xF8, 0xFF}},
        {1, 1, {0x10, 0x20, 0x30}, {0x10, 0x20, 0x30}, {0x10, 0x20, 0x30, 0xFF}},
        {2, 1, {0x30, 0x20, 0x10}, {0x30, 0x20, 0x10}, {0x10, 0x20, 0x30, 0xFF}},
        {3, 1, {0xE0, 0x07, 0x80}, {0xE0, 0x07, 0x80}, {0x00, 0xFC, 0x00, 0x80}},
        {4, 1, {0x80, 0xE0, 0x07}, {0x80, 0xE0, 0x07}, {0x00, 0xFC, 0x00, 0x80}},
        {5, 1, {0x80, 0x10, 0x20, 0x30}, {0x80, 0x10, 0x20, 0x30}, {0x10, 0x20, 0x30, 0x80}},
        {6, 1, {0x10, 0x20, 0x30, 0x80}, {0x10, 0x20, 0x30, 0x80}, {0x10, 0x20, 0x30, 0x80}},
        {7, 1, {0x30, 0x20, 0x10, 0x80}, {0x30, 0x20, 0x10, 0x80}, {0x10, 0x20, 0x30, 0x80}},
        // Lossy 1 x 1 images go to the block coder alone and are stored raw as RGB565.
        {0, 0, {0x1F, 0xF8}, {0x1F, 0xF8}, {0xF8, 0x00, 0xF8, 0xFF}},
        {1, 0, {0x1F, 0xF8}, {0xF8, 0x00, 0xF8}, {0xF8, 0x00, 0xF8, 0xFF}},
        {2, 0, {0x1F, 0xF8}, {0xF8, 0x00, 0xF8}, {0xF8, 0x00, 0xF8, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pixel type " + std::to_string(c.pixelType) + ", coder " + std::to_string(c.flagsB));
        const Picture picture = MustDecode(Concat({StillHeader(c.pixelType, 0x20, c.flagsB, 1, 1), c.stored}));
        EXPECT_EQ(picture.pixels, c.pixels);
        EXPECT_EQ(ToRgba(picture), c.rgba);
        // The RGB565 plane is filled when the colour really is RGB565: for block-coded images of
        // any type, and for types 0, 3 and 4 in the raw pixel plane.
        const bool carriesRgb565 = c.flagsB == 0 || c.pixelType == 0 || c.pixelType == 3 || c.pixelType == 4;
        EXPECT_EQ(picture.rgb565.size(), carriesRgb565 ? 1u : 0u);
        EXPECT_EQ(picture.alpha.size(), c.pixelType >= 3 ? 1u : 0u);
    }
}

// ---- Run stage -----------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, RunStageRebuildsPalettesRunsLiteralsAndTail)
{
    {
        const Picture picture = MustDecode(kRunFourByFour);
        EXPECT_EQ(picture.pixels.size(), 64u);
        for (std::size_t i = 0; i < 64; i += 4)
            EXPECT_EQ(Bytes(picture.pixels.begin() + i, picture.pixels.begin() + i + 4),
                      (Bytes {0x30, 0x20, 0x10, 0xFF}));
        EXPECT_EQ(picture.alpha, Bytes(16, 0xFF));
        const Bytes rgba = ToRgba(picture);
        EXPECT_EQ(Bytes(rgba.begin(), rgba.begin() + 4), (Bytes {0x10, 0x20, 0x30, 0xFF}));
    }
    {
        const Picture picture = MustDecode(RunWithLiteralsAndTail());
        // Follows the streams of RunWithLiteralsAndTail: index 256 gives palette word 255, each
        // index 0 takes the next literal, and runs of 2 and 5 extend the words 0 and 0x01010101.
        EXPECT_EQ(picture.pixels, PlaneOfWords({0xFFFFFFFF, 0x12345678, 0, 0, 0, 0x9ABCDEF0, 0x01010101, 0x01010101,
                                                0x01010101, 0x01010101, 0x01010101, 0x01010101},
                                               {0xAA, 0xBB, 0xCC}));
    }
    {
        const Picture picture = MustDecode(RunOfTwoHundredFiftyFive());
        EXPECT_EQ(picture.rgb565, Words(512, 0x1234));
    }
}

TEST(QmgTestDecoderTest, TypesThreeAndFourCarryColourAndPaddedAlphaApart)
{
    struct Case {
        int pixelType;
        bool rawColour;
        bool lzAlpha;
        Bytes pixel;
    };
    const Case cases[] = {
        {4, false, false, {0x80, 0xE0, 0x07}},
        {3, true, false, {0xE0, 0x07, 0x80}},
        {4, false, true, {0x80, 0xE0, 0x07}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pixel type " + std::to_string(c.pixelType));
        const Picture picture = MustDecode(SplitImage(c.pixelType, c.rawColour, c.lzAlpha));
        EXPECT_EQ(picture.rgb565, Words(20, 0x07E0));
        // Of the 24 stored alpha bytes 20 remain, since the padding byte of every row is dropped.
        EXPECT_EQ(picture.alpha, Bytes(20, 0x80));
        Bytes pixels;
        for (int i = 0; i < 20; ++i)
            Append(pixels, c.pixel);
        // The parts are stored apart, but the decoded pixels interleave them: type 4 puts alpha
        // before the colour, type 3 after it.
        EXPECT_EQ(picture.pixels, pixels);
    }
}

// ---- LZ stage ------------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, LzStageRebuildsCodedRepeatedAndTailBytes)
{
    // 60 bytes: 12 pairs, symbols 0-7 as they are, two groups, 12 tail bytes.
    Bytes stream;
    Put32(stream, 60);
    Put32(stream, 4);
    Put32(stream, 16);
    // Group 0 coded: pair 4 at the running distance 1, its second symbol XOR code 0 (0x0001);
    // pair 5 at distance 8 by byte, its second symbol stored; pairs 6 and 7 keep distance 8, the
    // last symbol XOR code 2 (0x0100). Group 1 repeats at distance 8, the last one written.
    Append(stream, BitStream("10101101 0110101  1 1 0 01 1 1 1 0  01"));
    // After the first byte come XOR code 0 for pair 4, distance 8 for pair 5 and XOR code 2 for
    // pair 7. These four bytes and the 12 tail bytes make the 16 announced above.
    Append(stream, {0xAE, 0x00, 0x08, 0x02});
    Append(stream, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C});
    Append(stream, WordList({0x0101, 0x0202, 0x0303, 0x0404, 0x0505, 0x0606, 0x0707, 0x0808, 0xBEEF}));

    // Symbol 8 copies symbol 7, and symbol 9 is 0x0808 XOR 0x0001 = 0x0809. At distance 8, symbol
    // 10 copies symbol 2 and 0xBEEF is the stored one. The last symbol is 0x0808 XOR 0x0100 =
    // 0x0908.
    const Words group = {0x0808, 0x0809, 0x0303, 0xBEEF, 0x0505, 0x0606, 0x0707, 0x0908};
    Bytes expected;
    for (const Words& run : {Words {0x0101, 0x0202, 0x0303, 0x0404, 0x0505, 0x0606, 0x0707, 0x0808}, group, group})
        for (const std::uint16_t symbol : run)
            Put16(expected, symbol);
    Append(expected, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C});

    auto decoded = DecodeLzStage(stream);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(*decoded, expected);
}

TEST(QmgTestDecoderTest, LzStageReadsLongDistancesAndRawGroups)
{
    // 288 symbols: 1 to 8, 32 groups repeating at distance 1, a coded group at distance 260 (from the
    // value stream), a raw group, and a repeat that keeps distance 260 across the raw group.
    const std::string control = "10101101 0110101" + Repeat("01", 32) + "1 00 1 1 1  00  01";
    // The distance 260 does not fit in a byte, so it follows the eight opening symbols in the
    // value stream, ahead of the raw group's values.
    Words values = {1, 2, 3, 4, 5, 6, 7, 8, 260};
    for (std::uint16_t i = 0; i < 8; ++i)
        values.push_back(0xA000 + i);
    Bytes stream;
    const Bytes controlBytes = BitStream(control);
    Put32(stream, 576);
    Put32(stream, static_cast<std::uint32_t>(controlBytes.size()));
    Put32(stream, 4);
    Append(stream, controlBytes);
    Append(stream, {0xFF, 0, 0, 0});
    Append(stream, WordList(values));

    Words symbols = {1, 2, 3, 4, 5, 6, 7, 8};
    // Repeating at distance 1 copies the last opening symbol, 8, through 32 groups of 8: 8 + 256 =
    // 264 symbols.
    symbols.resize(264, 8);
    // Symbol 264 copies symbol 4, so the group reads 5, 6, 7 and then five times 8. A wrong
    // distance would show in these first three.
    for (int i = 264; i < 272; ++i)
        symbols.push_back(symbols[i - 260]);
    for (std::uint16_t i = 0; i < 8; ++i)
        symbols.push_back(0xA000 + i);
    for (int i = 280; i < 288; ++i)
        symbols.push_back(symbols[i - 260]);

    auto decoded = DecodeLzStage(stream);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(WordsOf16(*decoded), symbols);
}

TEST(QmgTestDecoderTest, LzFlagRoutesThePixelPlaneThroughTheLzStage)
{
    const Picture picture = MustDecode(LzColourImage());
    std::vector<std::uint32_t> words;
    for (std::uint32_t i = 0; i < 12; ++i)
        words.push_back(LiteralPixel(i));
    EXPECT_EQ(picture.pixels, PlaneOfWords(words, {}));
    EXPECT_EQ(picture.alpha, Bytes(12, 0xFF));
}

// ---- Block coder ---------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, FlatBlocksDecodeWithAndWithoutEscapeMode)
{
    for (const bool escapeMode : {false, true}) {
        SCOPED_TRACE(escapeMode ? "escape mode" : "no escape mode");
        const Picture picture = MustDecode(FlatBlocks(escapeMode));
        EXPECT_EQ(picture.rgb565, Words(256, kFlat));
        EXPECT_EQ(picture.pixels.size(), 512u);
    }
}

TEST(QmgTestDecoderTest, ResidualsNameTheEntriesOfTheirBook)
{
    // Both forms of the streams must give the same planes, because they differ only in how escapes
    // are marked.
    for (const bool escapeMode : {false, true}) {
        SCOPED_TRACE(escapeMode ? "escape mode" : "no escape mode");
        const Picture picture = MustDecode(BookImage(escapeMode));
        EXPECT_EQ(picture.rgb565, kBookColours);
        EXPECT_EQ(picture.alpha, kBookAlphas);
        EXPECT_EQ(Bytes(picture.pixels.begin(), picture.pixels.begin() + 6),
                  (Bytes {0x00, 0x80, 0x80, 0xE0, 0x7F, 0xFF}));
    }
}

TEST(QmgTestDecoderTest, EdgeBlocksHoldOnlyTheirPixelsInBlockOrder)
{
    EXPECT_EQ(MustDecode(EdgeBlocks()).rgb565, EdgeBlockValues());
}

TEST(QmgTestDecoderTest, ExtraColumnsWidenEveryPlaneAndPadOddAlphaRows)
{
    const Bytes data = ExtraColumnsImage();
    // Bytes 6 and 10 show that the header keeps the visible width and the extra columns apart;
    // only the decoder adds them up to 103.
    EXPECT_EQ(data[6], 100);
    EXPECT_EQ(data[10], 3);
    const Picture picture = MustDecode(data);
    EXPECT_EQ(picture.codedWidth, 103);
    EXPECT_EQ(picture.alpha, Bytes(103, 0xFF));
    ASSERT_EQ(picture.rgb565.size(), 103u);
    EXPECT_EQ(picture.rgb565[102], 102 << 8);
    const Bytes rgba = ToRgba(picture);
    ASSERT_EQ(rgba.size(), 400u);                                                   // the extra columns dropped
    // The last visible pixel is 99 << 8 = 0x6300: red 12 shifted by 3 is 0x60, green 24 shifted by
    // 2 is 0x60, and blue is 0.
    EXPECT_EQ(Bytes(rgba.end() - 4, rgba.end()), (Bytes {0x60, 0x60, 0x00, 0xFF})); // 99 << 8

    // 0x01FF keeps column 102 opaque but puts a 1 into the padding byte behind it.
    auto padded = DecodeImage(ExtraColumnsImage(0x01FF));
    ASSERT_FALSE(padded);
    EXPECT_NE(padded.Error().find("non-zero padding byte"), std::string::npos) << padded.Error();
}

// ---- Animation -----------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, FrameOneComesFromTheBlockCoderAfterItsLongerHeader)
{
    auto frames = DecodeAnimation(FlatAnimation());
    ASSERT_TRUE(frames) << frames.Error();
    ASSERT_EQ(frames->size(), 2u);
    for (const Picture& frame : *frames)
        EXPECT_EQ(frame.rgb565, Words(256, kFlat));
}

TEST(QmgTestDecoderTest, EdgeMacroblocksCarryTheirSubBlocksRaw)
{
    auto frames = DecodeAnimation(Concat({EdgeAnimationFrame1(), EdgeAnimationFrame2()}));
    ASSERT_TRUE(frames) << frames.Error();
    ASSERT_EQ(frames->size(), 2u);
    Words expected(18 * 18);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            expected[y * 18 + x] = EdgeFrame1(x, y); // skipped
    std::uint16_t next = 0xF000;
    // Each entry is x, y, width and height, in stream order: down the right edge, along the bottom
    // edge, then the corner. Their areas add up to 32 + 32 + 4 = 68, the number of escapes.
    const int subBlocks[][4] = {{16, 0, 2, 4}, {16, 4, 2, 4}, {16, 8, 2, 4},  {16, 12, 2, 4}, {0, 16, 4, 2},
                                {4, 16, 4, 2}, {8, 16, 4, 2}, {12, 16, 4, 2}, {16, 16, 2, 2}};
    for (const auto& s : subBlocks)
        for (int y = s[1]; y < s[1] + s[3]; ++y)
            for (int x = s[0]; x < s[0] + s[2]; ++x)
                expected[y * 18 + x] = next++;
    EXPECT_EQ((*frames)[1].rgb565, expected);
    EXPECT_EQ((*frames)[1].header.frameNumber, 2);
}

TEST(QmgTestDecoderTest, EachFrameIsPredictedFromThePreviousOne)
{
    const Bytes frameBytes[] = {MotionFrame1Bytes(), MotionFrame2Bytes(), MotionFrame3Bytes()};
    std::uint16_t (*const expected[])(int, int) = {MotionFrame1, MotionFrame2, MotionFrame3};
    Bytes expectedAlpha(512, 0xFF);
    // One decoder takes all the frames in order, since each of frames 2 and 3 is predicted from
    // the picture decoded before it. Complete() turns true only after the third.
    CAnimationDecoder decoder;
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        EXPECT_FALSE(decoder.Complete());
        auto frame = decoder.DecodeFrame(frameBytes[f]);
        ASSERT_TRUE(frame) << frame.Error();
        Words colour;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                colour.push_back(expected[f](x, y));
        EXPECT_EQ(frame->rgb565, colour);
        if (f == 2)
            expectedAlpha[1] = 0xFD; // pair 0 of frame 3: 0xFFFF - 512
        EXPECT_EQ(frame->alpha, expectedAlpha);
    }
    EXPECT_TRUE(decoder.Complete());

    // The same frames joined into one stream also test that DecodeAnimation finds where each frame
    // ends.
    auto whole = DecodeAnimation(Concat({frameBytes[0], frameBytes[1], frameBytes[2]}));
    ASSERT_TRUE(whole) << whole.Error();
    EXPECT_EQ(whole->size(), 3u);
    EXPECT_EQ(whole->back().rgb565.size(), 512u);
}

TEST(QmgTestDecoderTest, RefusesInconsistentStreamsWithAMessage)
{
    // The name labels a failure, and animation selects the function that gets the stream.
    struct Case {
        const char* name;
        std::function<Bytes()> build;
        bool animation;
        const char* message;
    };
    const Case cases[] = {
        {"trailing byte",
         [] {
             return Concat({kRawFourByThree, {0}});
         },
         false, "25 bytes"},
        {"palette too large",
         [] {
             Bytes data = kRunFourByFour;
             // 509 is FD 01 in little-endian order, one more than the 508 words a palette may
             // hold.
             data[16] = 0xFD; // 509
             data[17] = 0x01;
             return data;
         },
         false, "palette of 509"},
        {"index past the palette",
         [] {
             Bytes data = kRunFourByFour;
             // Offset 36 is the first index byte: 16 header bytes, 16 bytes of stage head and one
             // palette word come before it. Index 2 would name a second word, and the palette has
             // one.
             data[36] = 2;
             return data;
         },
         false, "names no palette word"},
        {"run past the plane",
         [] {
             Bytes data = kRunFourByFour;
             // The run stream starts at offset 40. One word and 16 repetitions would be 17 words
             // in a plane of 16.
             data[40] = 16;
             return data;
         },
         false, "passes the plane's end"},
        {"unused literal",
         [] {
             // The only index is 1, a palette word, so nothing in the index stream asks for the
             // literal 7.
             return Concat({StillHeader(0, 0, 1, 16, 32), RunStage({0x12341234}, {1}, {255, 0}, {7})});
         },
         false, "1 literals left unused"},
        {"LZ opening",
         [] {
             Bytes data = LzColourImage();
             data[16 + 12] = 0xAC; // after the header and the LZ head
             return data;
         },
         false, "opening bits"},
        {"mode 3 at the left edge", [] { return FlatBlocks(false, "11"); }, false, "mode 3 at the left edge"},
        {"zero mask past the block", [] { return EdgeBlocks(0x0003); }, false, "outside the image"},
        {"fill after the word list",
         [] {
             Bytes data = EdgeBlocks(); // 27 words and a closing zero word
             data.back() = 1;
             return data;
         },
         false, "closing word"},
        {"vector out of the frame",
         [] {
             return Concat({MotionFrame1Bytes(), MotionFrame2Bytes(-17), MotionFrame3Bytes()});
         },
         true, "leaves the previous frame"},
        {"edge macroblock skipped",
         [] {
             return Concat({EdgeAnimationFrame1(), EdgeAnimationFrame2("11 11 0 0")});
         },
         true, "must be intra"},
        {"frame out of order",
         [] {
             return Concat({EdgeAnimationFrame1(), EdgeAnimationFrame2("11 0 0 0", 1)});
         },
         true, "numbered 1"},
        {"pixel type changes",
         [] {
             return Concat({EdgeAnimationFrame1(), EdgeAnimationFrame2("11 0 0 0", 2, 1)});
         },
         true, "pixel type 1 differs"},
        {"missing frame", [] { return EdgeAnimationFrame1(); }, true, "ends after 1 frames of 2"},
        {"still image in an animation", [] { return kRawFourByThree; }, true, "not an animation frame"},
    };
    for (const Case& c : cases) {
        const Bytes data = c.build();
        // The two entry points are not interchangeable: the last case feeds a valid still image to
        // DecodeAnimation, which must refuse it.
        const std::string error = c.animation ? DecodeAnimation(data).Error() : DecodeImage(data).Error();
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

// ---- Robustness ----------------------------------------------------------------------------------

TEST(QmgTestDecoderTest, EveryTruncationIsAnError)
{
    for (const Golden& golden : kStills) {
        const Bytes data = golden.build();
        // The whole stream has to decode first; otherwise every shortened copy would fail for that
        // reason and the loop would prove nothing.
        ASSERT_TRUE(DecodeImage(data)) << golden.name << ": " << DecodeImage(data).Error();
        for (std::size_t length = 0; length < data.size(); ++length)
            EXPECT_FALSE(DecodeImage(std::span(data).first(length))) << golden.name << " cut to " << length;
    }
    for (const Golden& golden : kAnimations) {
        const Bytes data = golden.build();
        ASSERT_TRUE(DecodeAnimation(data)) << golden.name << ": " << DecodeAnimation(data).Error();
        for (std::size_t length = 0; length < data.size(); ++length)
            EXPECT_FALSE(DecodeAnimation(std::span(data).first(length))) << golden.name << " cut to " << length;
    }
}

TEST(QmgTestDecoderTest, CorruptBytesNeverReadOutOfBounds)
{
    // Run under the sanitizers: any flipped byte decodes or fails, and a success has whole planes.
    const auto check = [](const Picture& picture) {
        // The pixel plane counts the extra columns while ToRgba leaves them out, so the two sizes
        // use different widths. Both come from the decoded picture, because a flipped header byte
        // may change the dimensions.
        const std::size_t count = static_cast<std::size_t>(picture.codedWidth) * picture.height;
        EXPECT_EQ(picture.pixels.size(), count * BytesPerPixel(picture.header.pixelType));
        EXPECT_EQ(ToRgba(picture).size(), static_cast<std::size_t>(picture.header.width) * picture.height * 4);
    };
    for (const Golden& golden : kStills) {
        const Bytes data = golden.build();
        for (std::size_t i = 0; i < data.size(); ++i) {
            // Flips the lowest bit, a middle bit, the highest bit and the whole byte, which
            // disturbs small counts, large counts and flags alike.
            for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xFF}) {
                Bytes corrupt = data;
                corrupt[i] ^= flip;
                // An error is an accepted outcome here, so only a success is checked further.
                if (auto picture = DecodeImage(corrupt))
                    check(*picture);
            }
        }
    }
    for (const Golden& golden : kAnimations) {
        const Bytes data = golden.build();
        for (std::size_t i = 0; i < data.size(); ++i) {
            for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xFF}) {
                Bytes corrupt = data;
                corrupt[i] ^= flip;
                // DecodeAnimation returns every frame, and each must have whole planes, not only
                // the one whose bytes were changed.
                if (auto frames = DecodeAnimation(corrupt))
                    for (const Picture& frame : *frames)
                        check(frame);
            }
        }
    }
}
