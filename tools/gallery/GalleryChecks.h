#pragma once

// The gallery's checks of what the painters drew on one surface (Data/PainterRecording.h): every
// text lies inside the screen and inside the box it was given, overlaps no other text, is not
// hidden by an opaque image drawn after it, and stands out from the pixels around it (a contrast
// of 3:1 or more, measured on the surface's final pixels).

#include <QRectF>

#include <string>
#include <vector>

struct PaintSurface;

enum class FindingKind { OutsideScreen, CutByItsBox, Overlap, Covered, LowContrast };

struct GalleryFinding {
    FindingKind kind;
    std::string text;
    QRectF where; // target pixels of the surface
    std::string detail;
};

std::string FindingKindName(FindingKind kind);

// screen: the phone screen's rectangle on the surface (the whole surface for an image drawn to be
// shown later, such as a menu page).
std::vector<GalleryFinding> CheckSurface(const PaintSurface& surface, const QRectF& screen);

// WCAG's contrast ratio of two colours (0xAARRGGBB, alpha ignored): 1 to 21.
double ContrastRatio(unsigned int first, unsigned int second);
