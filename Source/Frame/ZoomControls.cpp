#include "Frame/ZoomControls.h"

int ZoomPercentFromSlider(int position)
{
    int percent = position;
    if (percent < 30)
        percent = static_cast<int>((100 + 0.2 * percent) * 0.7);
    const int remainder = percent % 10;
    if (remainder >= 5)
        percent += 10 - remainder;
    else if (remainder > 0)
        percent -= remainder;
    return percent;
}

ZoomSliderRange ZoomSliderRangeFor(int percent)
{
    if (percent > 100)
        return {-200, 400};
    if (percent < 100)
        return {30, 170};
    return {0, 200};
}
