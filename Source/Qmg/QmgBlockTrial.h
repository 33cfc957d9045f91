#pragma once
// One trial of a prediction mode over a block of up to 4 x 4 values, shared by the block
// coder and the frame coder: every in-block value, row by row, is coded against its
// prediction, and the trial keeps the codes, the reconstruction and the cost in bits.

#include "Qmg/QmgCodeBooks.h"

#include <array>
#include <cstdint>

struct QmgBlockShape {
    int x0 = 0, y0 = 0;        // top-left value in the plane
    int width = 4, height = 4; // the part inside the plane
    int Count() const { return width * height; }
};

struct QmgTrial {
    int cost = 0;
    bool allZero = true;
    std::array<QmgPixelCode, 16> codes {};  // in-block values in row order
    std::array<std::uint16_t, 16> recon {}; // reconstruction at (y - y0) * 4 + (x - x0)
};

// source: the block's values at (y - y0) * 4 + (x - x0). predict(x, y, recon) gives the
// prediction of the value at (x, y), or -1 when there is none (the value is then escaped as it
// is); it reads neighbours inside the block from recon, the trial's own reconstruction.
template <typename Predict>
void QmgRunTrial(const QmgBlockShape& shape, const std::uint16_t* source, bool quantised, QmgBook book, Predict predict,
                 QmgTrial* trial)
{
    trial->cost = 0;
    trial->allZero = true;
    int i = 0;
    for (int dy = 0; dy < shape.height; ++dy) {
        for (int dx = 0; dx < shape.width; ++dx, ++i) {
            const std::uint16_t v = source[dy * 4 + dx];
            const int p = predict(shape.x0 + dx, shape.y0 + dy, trial->recon.data());
            QmgPixelCode code;
            std::uint16_t reconstructed = v;
            if (p < 0) {
                code = {kQmgEscapeClass, 0};
            } else {
                code = QmgCodePixel(v, std::uint16_t(p), quantised, book, &reconstructed);
            }
            trial->recon[std::size_t(dy * 4 + dx)] = reconstructed;
            trial->codes[std::size_t(i)] = code;
            trial->cost += kQmgPixelCost[code.lengthClass];
            if (code.lengthClass != kQmgZeroClass)
                trial->allZero = false;
        }
    }
}

inline bool QmgTrialHas(const QmgTrial& trial, const QmgBlockShape& shape, std::uint16_t value)
{
    for (int dy = 0; dy < shape.height; ++dy)
        for (int dx = 0; dx < shape.width; ++dx)
            if (trial.recon[std::size_t(dy * 4 + dx)] == value)
                return true;
    return false;
}
