#pragma once
// The residual code shared by the block coder and the frame coder: three fixed code books, the
// length classes of a code number and the cost of a coded pixel in bits.
//
//   code number G   length class H   suffix (H + 1 bits)   cost
//   zero residual   -                -                     1
//   0-1             0                G                     5
//   2-5             1                G - 2                 6
//   6-13            2                G - 6                 7
//   14-29           3                G - 14                8
//   30-61           4                G - 30                9
//   62-125          5                G - 62                10
//   126-253         6                G - 126               11
//   no code         7 (escape)       16-bit value stored   20

#include <cstdint>

inline constexpr int kQmgBookSize = 255;
inline constexpr std::uint8_t kQmgEscapeClass = 7;
inline constexpr std::uint8_t kQmgZeroClass = 8; // our marker for a zero residual

// Cost in bits by length class, the zero marker last.
inline constexpr int kQmgPixelCost[9] = {5, 6, 7, 8, 9, 10, 11, 20, 1};

enum class QmgBook { ExactColor, QuantisedColor, Alpha };

struct QmgPixelCode {
    std::uint8_t lengthClass = kQmgZeroClass; // 0..6 suffix-coded, 7 escaped, 8 zero residual
    std::uint8_t suffix = 0;
};

// Book index 1..254 of a residual (-65535..65535), or 0 when it has no code.
int QmgFindInBook(QmgBook book, int residual);

// Residual of a quantised block: per channel the field difference of v and the prediction p,
// cut toward zero to a multiple of 2 (red, blue) or 4 (green), as qR x 2048 + qG x 32 + qB.
inline int QmgQuantizeResidual(std::uint16_t v, std::uint16_t p)
{
    int red = ((v >> 11) - (p >> 11)) / 2 * 2;
    int green = (((v >> 5) & 0x3F) - ((p >> 5) & 0x3F)) / 4 * 4;
    int blue = ((v & 0x1F) - (p & 0x1F)) / 2 * 2;
    return red * 2048 + green * 32 + blue;
}

inline QmgPixelCode QmgCodeFromIndex(int index)
{
    int number = index - 1;
    int lengthClass = 0;
    while (number + 2 >= (4 << lengthClass))
        ++lengthClass;
    return {std::uint8_t(lengthClass), std::uint8_t(number + 2 - (2 << lengthClass))};
}

// Codes v against its prediction p; *reconstructed receives what a decoder rebuilds (for an
// escape the caller stores that value).
inline QmgPixelCode QmgCodePixel(std::uint16_t v, std::uint16_t p, bool quantised, QmgBook book,
                                 std::uint16_t* reconstructed)
{
    int residual = int(v) - int(p);
    if (residual == 0) {
        *reconstructed = v;
        return {};
    }
    if (quantised) {
        residual = QmgQuantizeResidual(v, p);
        book = QmgBook::QuantisedColor;
        if (residual == 0) {
            *reconstructed = p;
            return {};
        }
    }
    *reconstructed = std::uint16_t(p + residual);
    int index = QmgFindInBook(book, residual);
    if (index == 0)
        return {kQmgEscapeClass, 0};
    return QmgCodeFromIndex(index);
}
