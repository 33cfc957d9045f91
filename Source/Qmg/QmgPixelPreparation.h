#pragma once
// Between decoding and the coders: the opaque fill of an all-transparent alpha plane and, for
// lossy coding, the colour key, the error-diffusion dithering to RGB565, the 4x4 block classes
// that steer quantisation, and the run/LZ coder's input in the pixel type's layout.

struct QmgEncodeContext;

inline constexpr int kQmgExactClass = 0;
inline constexpr int kQmgQuantisedClass = 7;

// Bytes per pixel of the run/LZ coder's input: types 3 and 4 give their RGB565 plane alone
// (their alpha plane is coded apart).
inline int QmgConvertedBytesPerPixel(int pixelType)
{
    static constexpr int kBytes[8] = {2, 3, 3, 2, 2, 4, 4, 4};
    return kBytes[pixelType];
}

// Runs every step the mode needs, from the decoded planes; may run again on the same context.
void QmgPreparePlanes(QmgEncodeContext* context);

// The single steps, in their order.
void QmgApplyColorKey(QmgEncodeContext* context);
void QmgDitherToRgb565(QmgEncodeContext* context);
void QmgClassifyBlocks(QmgEncodeContext* context);
void QmgConvertPlanes(QmgEncodeContext* context);
