#pragma once

// A QMG decoder that lives only in the tests: an independent reading of the format, kept apart
// from the encoder in Source/Qmg, so that the round-trip tests do not inherit a misreading from
// the encoder: lossless output must decode to the input pixels, lossy output to the encoder's
// reconstruction, and animation frames decode in sequence, each against the one before.
//
// Every field is checked. A truncated or inconsistent stream gives a message naming the part and
// what is wrong; nothing reads outside the buffer, and nothing large is allocated before the
// stream has been checked to be able to hold it.
//
// How the decoder reads the points of the format that admit more than one reading
// ---------------------------------------------------------------------------------
// Bits and numbers
//  - Every bit stream (block coder, frame coder, LZ control stream) is read most significant bit
//    first; an n-bit field arrives with its highest bit first. Multi-byte numbers are
//    little-endian. Bit streams, word lists, escape lists and LZ streams end in zero fill up to a
//    4-byte unit past their last used bit or byte: no more fill, and the fill must be zero.
// Header
//  - Header length: 24 when flags A bit 7 (animation frame) is set; otherwise 16 when the pixel
//    type has alpha (3 to 7), whichever coder wrote the data; otherwise 12.
//  - Bytes 12-15: for the block and frame coders (flags B bits 0-2 = 0) the offset from byte 0
//    where the colour part ends and the alpha part begins (always present in a frame); for the
//    run/LZ coder with pixel types 3 and 4 the colour part's length without the header; ignored
//    for the run/LZ coder with types 5 to 7 and for tiny raw images.
//  - Flags B bits 3-4 must be 0, bits 0-2 must be 0 or 1, byte 11 and byte 23 must be 0, the
//    version must be 11. Bit 7 is read only when bits 0-2 are 0, bits 6 and 5 only when they are
//    1. A frame must name coder 0 and must not set bit 7. The level (flags A bits 0-4) must be
//    0 to 25; it decides only whether blocks carry a class bit.
//  - Flags A bit 5 (raw) with the run/LZ coder: when coded width x height x bytes per pixel is
//    below 48 the whole pixel plane follows in the pixel type's own interleaved layout (types 3
//    and 4 too); from 48 on, types 3 and 4 carry the raw RGB565 plane (bytes 12-15 must then be
//    width x height x 2) followed by the run/LZ-coded alpha part, the other types the raw plane.
//    With the block or frame coder the raw colour part is the RGB565 plane (bytes 12-15, where
//    present, = header length + width x height x 2) and an alpha part stays coded.
//  - Coded width = header width + extra columns; every plane uses it. The alpha plane has one
//    byte per pixel, rows padded by one byte when the coded width is odd; pairs are little-endian
//    (even pixel in the low byte) and the padding byte must decode as 0.
// Block coder (still images and frame 1)
//  - The colour part's two offsets (class stream, word list) count from byte 0 of the image; the
//    alpha part's count from the alpha part's own first byte (its coder buffer has no header).
//  - Blocks of 4x4 values in rows of blocks from the top, left to right; an edge block holds only
//    its in-image values, numbered row by row. Zero mask bit i (bit 0 = value 0) marks value i;
//    bits past the block's values must be 0. The word list holds, block after block, the mask and
//    then the escaped values in value order; the class stream the 3-bit length classes.
//  - Modes: 0 left, 1 above, 2 above-left, 3 every value equals its left neighbour (nothing else
//    written, no class bit, no mask). A neighbour outside the image gives no prediction: such a
//    value must be escaped; mode 3 needs a left neighbour for every value. Neighbours are always
//    reconstructed values, so decoding in order sees exactly what the encoder predicted from.
//  - Class bit (colour, level > 0, modes 0-2 only): 1 selects the quantised book. Alpha parts have
//    no class bit, always use the alpha book and never use escape mode.
//  - Residual: suffix s of H + 1 bits gives code number G = s + 2^(H+1) - 2 and the book entry at
//    index G + 1; value = (prediction + entry) mod 65536, for the quantised book as well.
//    Length class 7 is an escape: the value itself from the word list.
//  - Escape mode (flags B bit 7, colour only): before each non-zero value one main-stream bit,
//    1 escaped, 0 suffix-coded with its class from the class stream (class 7 there is refused).
//  - Frame 1 never uses escape mode.
// Frame coder (frames 2 and later)
//  - Macroblock codes: 0 intra; 1 1 skip; 1 0 1 inter with vector (0, 0); 1 0 0, dx + 127 in 8
//    bits, dy + 63 in 7 bits, then 0 inter with that vector or 1 copy. Skip, copy and inter only
//    on macroblocks wholly inside the frame, and a vector must keep the whole displaced 16 x 16
//    block inside the previous frame. Alpha macroblocks are 16 pairs x 16 rows, dx counts pairs.
//  - Sub-blocks of a macroblock in raster order, only those inside the frame. A sub-block that
//    reaches past the right or bottom edge has nothing on the bit stream: its in-frame values, row
//    by row, come from the escape list. Others: mode (3 bits inter, 2 bits intra), class bit
//    (colour, level > 0), then unless the mode is all-zero (3, 5, 7 inter; 3 intra) per value a
//    bit, 1 for a zero residual, else 0, the length class in 3 bits and the suffix, or for class 7
//    the value from the escape list. Inter modes 4 and 6 predict from the previous frame at the
//    same place and displaced by the macroblock's vector; 3, 5 and 7 are 0, 4 and 6 all zero.
//  - Colour part: escape-list offset at byte 24 (from byte 0), a zero word at 28, bits from 32,
//    part end in bytes 12-15. Alpha part: its length at its byte 0, the escape-list offset (from
//    the part's start) at byte 4, bits from 8.
// Animation
//  - Each frame is predicted from the reconstruction of the frame just before it (a raw frame's
//    plane as stored), colour and alpha alike, never from frame 1. Frame 1's alpha part ends where
//    its word list ends; the file is the frames back to back with nothing between or after.
//  - All frames share pixel type, coded width, height, frame count, duration and repeat; numbers
//    run 1, 2, ... up to the count; the file must hold exactly count frames. Level and key flag
//    may change from frame to frame.
// Run stage
//  - Index stream entries are 255-escaped: 0 for a literal (the next literal word), k + 1 for
//    palette word k, which is followed by its repetition count in the run stream (0 included).
//    After the index of the plane's last word come the plane's last (byte count mod 4) bytes, then
//    the zero fill. The palette holds at most 508 words; every literal must be used.
// LZ stage
//  - The stream must code at least 48 bytes, a multiple of 4. The value stream begins with
//    symbols 0 to 7 and runs to the end of the coded part. Groups of 4 pairs from symbol 8.
//  - Group codes: 0 1 repeat (each symbol equals the one at the last written distance), 0 0 raw
//    (8 symbols from the value stream), 1 coded: first the group's flags byte in the byte stream
//    (most significant bit for the first symbol, 1 = equals its reference), then per pair its
//    distance and the corrections of its two symbols.
//  - Distance codes: 1 = the previous pair's distance (for the group's first pair the last written
//    distance, which starts at 1 and becomes a coded group's last distance); 0 1 and a byte 1 to
//    255; 0 0 and a 16-bit value of at least 256. A symbol without its flag: control bit 0 and an
//    XOR-book code byte (symbol = reference XOR book value), or 1 and the symbol itself from the
//    value stream. A reference before symbol 0 is refused. The tail bytes follow the group bytes
//    in the byte stream.
// Pixels
//  - Block- and frame-coded colour is RGB565 whatever the pixel type; the pixel plane of the type
//    is then built as the encoder converts it: R = (v >> 8) & 0xF8, G = (v >> 3) & 0xFC,
//    B = (v & 0x1F) x 8, low bits zero. RGBA output expands RGB565 the same way, gives alpha 255
//    to types without alpha, and drops the extra columns.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace QmgTest {

// The text of what is wrong with a stream.
struct Failure {
    std::string message;
};

// A decoded value, or the message of why there is none.
template <typename T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) { }
    Result(Failure failure) : m_error(std::move(failure.message)) { }

    explicit operator bool() const { return m_value.has_value(); }
    const T& operator*() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }
    // Empty on success.
    const std::string& Error() const { return m_error; }

private:
    std::optional<T> m_value;
    std::string m_error;
};

// The header fields, as read and checked.
struct Header {
    int pixelType = 0;       // 0 to 7
    bool frame = false;      // flags A bit 7
    bool keyed = false;      // flags A bit 6
    bool raw = false;        // flags A bit 5: the named coder's colour data stored as is
    int level = 0;           // flags A bits 0-4
    bool escapeMode = false; // flags B bit 7
    bool lzColour = false;   // flags B bit 6
    bool lzAlpha = false;    // flags B bit 5
    int coder = 0;           // flags B bits 0-2: 0 block or frame coder, 1 run/LZ coder
    int width = 0;           // without the extra columns
    int height = 0;
    int extraColumns = 0;
    std::uint32_t alphaField = 0; // bytes 12-15 of a 16- or 24-byte header
    int headerLength = 12;
    int frameCount = 0; // frames only, like the three below
    int frameNumber = 0;
    int duration = 0;
    int repeat = 0;

    int CodedWidth() const { return width + extraColumns; }
};

int BytesPerPixel(int pixelType);
bool HasAlpha(int pixelType);

// One decoded image or frame. Planes are row-major over codedWidth x height.
struct Picture {
    Header header;
    int codedWidth = 0;
    int height = 0;
    // Every pixel in the pixel type's own byte order (codedWidth x height x bytes per pixel).
    std::vector<std::uint8_t> pixels;
    // The RGB565 values, when the colour travels as RGB565: always from the block and frame
    // coders, from the run/LZ coder for pixel types 0, 3 and 4; empty otherwise.
    std::vector<std::uint16_t> rgb565;
    // One alpha byte per pixel for pixel types 3 to 7; empty otherwise.
    std::vector<std::uint8_t> alpha;
};

// Reads and checks the header at the start of data (a still image or one frame).
Result<Header> ReadHeader(std::span<const std::uint8_t> data);

// Decodes a still image that fills data exactly. A frame header is refused.
Result<Picture> DecodeImage(std::span<const std::uint8_t> data);

// The picture as 8-bit R, G, B, A, width x height (extra columns dropped).
std::vector<std::uint8_t> ToRgba(const Picture& picture);

// Decodes the frames of one animation in order, each against the previous reconstruction. After
// a failure every later call repeats the first failure's message.
class CAnimationDecoder {
public:
    // Decodes the next frame, which must fill data exactly.
    Result<Picture> DecodeFrame(std::span<const std::uint8_t> data);
    // Decodes the next frame from the start of data; its length goes to frameLength.
    Result<Picture> DecodeFrameAt(std::span<const std::uint8_t> data, std::size_t& frameLength);

    int FramesDone() const { return m_nFramesDone; }
    // True once as many frames as the headers' frame count were decoded.
    bool Complete() const { return m_nFramesDone > 0 && m_nFramesDone == m_first.frameCount; }

private:
    Result<Picture> Decode(std::span<const std::uint8_t> data, std::size_t& frameLength);
    std::string CheckSequence(const Header& header) const;

    Header m_first;
    int m_nFramesDone = 0;
    std::vector<std::uint16_t> m_prevColor; // RGB565, codedWidth x height
    std::vector<std::uint16_t> m_prevAlpha; // alpha pairs, (codedWidth + 1) / 2 x height
    std::string m_strFailure;
};

// Decodes a whole animation file: every frame, and nothing after the last one.
Result<std::vector<Picture>> DecodeAnimation(std::span<const std::uint8_t> file);

} // namespace QmgTest
