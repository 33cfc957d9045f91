#include "Qmg/QmgPixelPreparation.h"

#include "Qmg/QmgContext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb Expand(std::uint16_t v)
{
    return {QmgRed8(v), QmgGreen8(v), QmgBlue8(v)};
}

// One green step away from the key target, so the pixel no longer reduces to it.
Rgb OffTarget(std::uint16_t target)
{
    const Rgb t = Expand(target);
    return {t.r, t.g ^ 4, t.b};
}

void FillOpaqueWhenAllTransparent(QmgEncodeContext* c)
{
    if (!c->hasAlpha)
        return;
    const int stride = c->AlphaStride();
    for (int y = 0; y < c->height; ++y) {
        const std::uint8_t* row = c->decodedAlpha.data() + std::size_t(y) * stride;
        if (std::any_of(row, row + c->codedWidth, [](std::uint8_t a) { return a != 0; }))
            return;
    }
    for (int y = 0; y < c->height; ++y)
        std::fill_n(c->decodedAlpha.data() + std::size_t(y) * stride, c->codedWidth, std::uint8_t(0xFF));
    // The interleaved pixels carry the alpha at the place their layout gives it.
    const int pixelBytes = QmgLayoutBytes(kQmgPixelTypes[c->decodePixelType].layout);
    const int type = c->decodePixelType;
    const int alphaAt = type == 3 ? 2 : type == 4 || type == 5 ? 0 : 3;
    for (std::size_t i = 0; i < c->Pixels(); ++i)
        c->decodedPixels[i * pixelBytes + alphaAt] = 0xFF;
}

std::uint16_t Pixel565(const std::uint8_t* p)
{
    return QmgPack565(p[0], p[1], p[2]);
}

} // namespace

void QmgApplyColorKey(QmgEncodeContext* c)
{
    const Rgb target = Expand(c->keyTarget);
    const Rgb off = OffTarget(c->keyTarget);
    const std::uint8_t key[3] = {std::uint8_t(c->keyColor >> 16), std::uint8_t(c->keyColor >> 8),
                                 std::uint8_t(c->keyColor)};
    std::uint8_t* p = c->workRgb.data();
    for (std::size_t i = 0; i < c->Pixels(); ++i, p += 3) {
        if (c->keyEnabled && std::memcmp(p, key, 3) == 0) {
            p[0] = std::uint8_t(target.r), p[1] = std::uint8_t(target.g), p[2] = std::uint8_t(target.b);
        } else if (Pixel565(p) == c->keyTarget) {
            p[0] = std::uint8_t(off.r), p[1] = std::uint8_t(off.g), p[2] = std::uint8_t(off.b);
        }
    }
    c->key565 = c->keyTarget;
    c->keyColor = std::uint32_t(target.r) << 16 | std::uint32_t(target.g) << 8 | std::uint32_t(target.b);
}

// Floyd-Steinberg on the dropped low bits, scaled by the strength. Cell c + 1 of the line
// holds the error for column c of the next row; cells are bytes and wrap, and the error meant
// for a row's first column is never applied.
void QmgDitherToRgb565(QmgEncodeContext* c)
{
    const int s = c->ditherStrength;
    const int width = c->codedWidth;
    const Rgb off = OffTarget(c->keyTarget);
    std::vector<std::uint8_t>& cells = c->ditherCells;
    std::fill(cells.begin(), cells.end(), std::uint8_t(0));
    static constexpr int kDropMask[3] = {7, 3, 7};
    for (int y = 0; y < c->height; ++y) {
        int carry[3] = {0, 0, 0};
        std::uint8_t* p = c->workRgb.data() + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x, p += 3) {
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = std::uint8_t(std::clamp(p[ch] + carry[ch] / 16, 0, 255));
            if (c->keyEnabled && Pixel565(p) == c->keyTarget) {
                p[0] = std::uint8_t(off.r), p[1] = std::uint8_t(off.g), p[2] = std::uint8_t(off.b);
            }
            for (int ch = 0; ch < 3; ++ch) {
                const int t = (p[ch] & kDropMask[ch]) * s;
                std::uint8_t* cell = cells.data() + ch;
                cell[std::size_t(x) * 3] = std::uint8_t(cell[std::size_t(x) * 3] + 3 * t);
                cell[std::size_t(x + 1) * 3] = std::uint8_t(cell[std::size_t(x + 1) * 3] + 5 * t);
                carry[ch] = 7 * t + cell[std::size_t(x + 2) * 3];
                cell[std::size_t(x + 2) * 3] = std::uint8_t(t);
            }
        }
    }
}

void QmgClassifyBlocks(QmgEncodeContext* c)
{
    const int width = c->codedWidth;
    const int height = c->height;
    const std::uint8_t* rgb = c->workRgb.data();
    for (int by = 0; by < c->BlockRows(); ++by) {
        for (int bx = 0; bx < c->BlocksPerRow(); ++bx) {
            const int x0 = bx * 4, y0 = by * 4;
            const int x1 = std::min(x0 + 4, width), y1 = std::min(y0 + 4, height);
            bool hasKey = false;
            int edges = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = rgb + (std::size_t(y) * width) * 3;
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* p = row + std::size_t(x) * 3;
                    if (Pixel565(p) == c->key565)
                        hasKey = true;
                    if (x + 1 < x1) {
                        for (int ch = 0; ch < 3; ++ch)
                            if (std::abs(p[ch] - p[ch + 3]) >= c->edgeThreshold)
                                ++edges;
                    }
                }
            }
            const bool quantised = !(c->keyEnabled && hasKey) && edges > c->edgeLimit;
            c->blockClasses[std::size_t(by) * c->BlocksPerRow() + bx] =
                std::uint8_t(quantised ? kQmgQuantisedClass : kQmgExactClass);
        }
    }
    for (std::size_t i = 0; i < c->Pixels(); ++i)
        c->color565[i] = Pixel565(rgb + i * 3);
}

void QmgConvertPlanes(QmgEncodeContext* c)
{
    const int stride = c->AlphaStride();
    for (int y = 0; y < c->height; ++y) {
        const std::uint8_t* alpha = c->hasAlpha ? c->decodedAlpha.data() + std::size_t(y) * stride : nullptr;
        for (int x = 0; x < c->codedWidth; ++x) {
            const std::size_t i = std::size_t(y) * c->codedWidth + x;
            const std::uint16_t v = c->color565[i];
            std::uint8_t* out = c->converted.data() + i * QmgConvertedBytesPerPixel(c->pixelType);
            const std::uint8_t r = std::uint8_t(QmgRed8(v)), g = std::uint8_t(QmgGreen8(v)),
                               b = std::uint8_t(QmgBlue8(v));
            switch (c->pixelType) {
            case 0:
            case 3:
            case 4:
                PutU16LE(out, v);
                break;
            case 1:
                out[0] = r, out[1] = g, out[2] = b;
                break;
            case 2:
                out[0] = b, out[1] = g, out[2] = r;
                break;
            case 5:
                out[0] = alpha[x], out[1] = r, out[2] = g, out[3] = b;
                break;
            case 6:
                out[0] = r, out[1] = g, out[2] = b, out[3] = alpha[x];
                break;
            case 7:
                out[0] = b, out[1] = g, out[2] = r, out[3] = alpha[x];
                break;
            }
        }
    }
}

void QmgPreparePlanes(QmgEncodeContext* c)
{
    FillOpaqueWhenAllTransparent(c);
    if (c->mode != 0)
        return;
    c->keyColor = c->keyColorOption;
    c->key565 = QmgPack565(int(c->keyColor >> 16), int(c->keyColor >> 8) & 0xFF, int(c->keyColor & 0xFF));
    std::copy(c->decodedColor.begin(), c->decodedColor.end(), c->workRgb.begin());
    if (c->keyReplace)
        QmgApplyColorKey(c);
    if (c->ditherStrength != 0)
        QmgDitherToRgb565(c);
    QmgClassifyBlocks(c);
    if (c->hasAlpha) {
        const std::uint8_t* alpha = c->decodedAlpha.data();
        for (std::size_t i = 0; i < c->alphaPairs.size(); ++i)
            c->alphaPairs[i] = GetU16LE(alpha + 2 * i);
    }
    if (!c->converted.empty())
        QmgConvertPlanes(c);
}
