#include "Platform/FlashMovieContent.h"

#include <algorithm>

bool FlashColourTransform::IsIdentity() const
{
    for (int i = 0; i < 4; ++i) {
        if (mult[i] != 1.0 || add[i] != 0.0)
            return false;
    }
    return true;
}

QColor FlashColourTransform::Apply(const QColor& colour) const
{
    const double channels[4] = {double(colour.red()), double(colour.green()), double(colour.blue()),
                                double(colour.alpha())};
    int out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<int>(std::clamp(channels[i] * mult[i] + add[i], 0.0, 255.0));
    return QColor(out[0], out[1], out[2], out[3]);
}

FlashColourTransform FlashColourTransform::After(const FlashColourTransform& inner) const
{
    FlashColourTransform out;
    for (int i = 0; i < 4; ++i) {
        out.mult[i] = inner.mult[i] * mult[i];
        out.add[i] = inner.add[i] * mult[i] + add[i];
    }
    return out;
}
