#pragma once

// The arithmetic of the status bar's zoom slider. The slider's range always has 100 % in its
// middle; a position chosen on it becomes a zoom that is a multiple of 10 %.

struct ZoomSliderRange {
    int minimum;
    int maximum;
};

// The zoom in percent for a slider position: positions below 30 are squeezed towards 70 %
// ((100 + 0.2 p) × 0.7, truncated), then the percent is rounded to a multiple of 10 (a
// remainder of 5 and more rounds up).
int ZoomPercentFromSlider(int position);

// The range that puts percent on the slider: -200 to 400 above 100 %, 30 to 170 below, 0 to 200
// at 100 %.
ZoomSliderRange ZoomSliderRangeFor(int percent);
