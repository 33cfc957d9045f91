#pragma once

// Draws one frame of a movie with QPainter: the stage fitted into the area with its aspect kept
// and centred, the background colour (white without one) over the whole area, then the display
// list lowest depth first with each object's matrix, colour transform and clipping layer. Sprites
// nest at most kMaxFlashNesting deep and a frame draws at most kMaxFlashDrawnObjects objects,
// so a movie that places sprites in sprites cannot make a frame take forever.

#include "Platform/FlashMovieContent.h"

class QPainter;

inline constexpr int kMaxFlashNesting = 8;
inline constexpr int kMaxFlashDrawnObjects = 20000;

void PaintFlashFrame(const FlashMovieContent& content, int frame, QPainter& painter, const QRectF& area);
