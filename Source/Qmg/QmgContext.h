#pragma once
// The working context of one encode call and the animation record kept between frames.
// Coded width W = image width + extra columns; every plane is W wide and is allocated once,
// at its full size, when the context is created; a plane the encode never reads stays empty.

#include "Qmg/QmgEncoder.h"
#include "Qmg/QmgFormat.h"
#include "Qmg/QmgImageDecoder.h"

#include <cstdint>
#include <vector>

struct QmgAnimation {
    std::vector<std::uint16_t> prevColor; // previous frame's reconstruction, RGB565, W x H
    std::vector<std::uint16_t> prevAlpha; // previous frame's alpha pairs, (W + 1) / 2 x H
    int width = 0;                        // coded width of every frame
    int height = 0;
    int inputFormat = 0; // of frame 1; 0 until frame 1 is encoded
    int frameCount = 0;
    int framesDone = 0;
    int rangeX = 0;   // at most the width and 128
    int rangeY = 0;   // at most the height and 64
    int duration = 0; // 0..65535
    int repeat = 0;   // 0..255
};

struct QmgEncodeContext {
    // Options.
    int mode = 0;
    bool autoLevel = false;
    int level = 0;
    int ditherStrength = 0;
    // Image.
    int width = 0;      // without the extra columns
    int codedWidth = 0; // W
    int height = 0;
    int pixelType = 0;
    int bytesPerPixel = 0;
    bool hasAlpha = false;
    int extraColumns = 0;
    std::uint8_t extraFill = 0;
    int decodePixelType = 0; // lossy: 1 or 6; lossless: the pixel type
    QmgImageHeader input;
    // Key.
    bool keyEnabled = false;
    bool keyReplace = false;
    std::uint32_t keyColorOption = 0; // 0xRRGGBB as given
    std::uint32_t keyColor = 0;       // 0xRRGGBB; the key target's colour after a key replace
    std::uint16_t key565 = 0;
    std::uint16_t keyTarget = 0;
    QmgAnimation* animation = nullptr;
    // Level tables.
    int edgeThreshold = 0;
    int edgeLimit = 0;
    // Coder state.
    bool escape = false;  // block coder escape mode, sticky for the whole call
    bool colorLz = false; // run/LZ coder: colour (or single) stream went through the LZ stage
    bool alphaLz = false;
    int lzThreads = 1; // threads the LZ stage's search may use, the caller's included
    // Lossy: the run/LZ coder's result, which no level changes, kept for a second coding at
    // another level.
    bool lossyRunsDone = false;
    bool lossyRunsRaw = false;
    bool lossyColorLz = false;
    bool lossyAlphaLz = false;
    std::vector<std::uint8_t> lossyRuns;
    int headerLength = 0;
    bool chosenRaw = false;
    int chosenCoder = 0; // 0 block or frame coder, 1 run/LZ coder

    // Planes. Alpha rows are alphaStride = (W + 1) / 2 * 2 bytes, padded with a zero byte.
    std::vector<std::uint8_t> decodedPixels; // alpha types: interleaved, in the pixel type's order
    std::vector<std::uint8_t> decodedColor;  // colour bytes (types without alpha: whole pixels); lossless
                                             // types 5 to 7: empty
    std::vector<std::uint8_t> decodedAlpha;  // alpha types
    std::vector<std::uint8_t> workRgb;       // lossy: RGB888 being keyed and dithered
    std::vector<std::uint16_t> color565;     // lossy: the prepared RGB565 plane
    std::vector<std::uint16_t> blockPlane;   // lossy: block coder input, then its reconstruction
    std::vector<std::uint16_t> alphaPairs;   // alpha types: the alpha plane as pairs
    std::vector<std::uint8_t> converted;     // lossy: run/LZ coder input in the type's layout
    std::vector<std::uint8_t> blockClasses;  // lossy: 0 or 7 per 4x4 block
    std::vector<std::uint8_t> ditherCells;   // lossy with dithering: (W + 2) cells of 3 bytes

    std::size_t Pixels() const { return std::size_t(codedWidth) * std::size_t(height); }
    int AlphaStride() const { return (codedWidth + 1) / 2 * 2; }
    int BlocksPerRow() const { return (codedWidth + 3) / 4; }
    int BlockRows() const { return (height + 3) / 4; }
};

// Checks the options' bounds (mode 0..1, level 0..25, dither 0..5, pixel type 0..7, extra
// columns 0..64). Breaking them is refused without a last-error code.
bool QmgOptionsInBounds(const QmgEncodeOptions& options);

// Fills the context for a measured input; with an animation, checks the input format against
// frame 1's and refuses lossless mode. Sets the last error where a code applies.
bool QmgCreateContext(const QmgImageHeader& input, const QmgEncodeOptions& options, QmgAnimation* animation,
                      QmgEncodeContext* context);

// Allocates every plane at its full size (after a successful decode, so that broken input
// costs no plane memory). False with QMG_ERR_OUT_OF_MEMORY.
bool QmgAllocatePlanes(QmgEncodeContext* context);

// Loads the edge threshold and edge-count limit of the context's level.
void QmgLoadLevel(QmgEncodeContext* context);

// Decodes the input, allocates the planes and fills the decoded planes, with the extra columns,
// byte order and alpha split.
bool QmgDecodeInput(const std::uint8_t* data, std::size_t size, QmgEncodeContext* context);

// Records a failure in the module's last error; returns false for the caller to pass on.
bool QmgFail(std::int32_t code);
