#pragma once

// What stands on a timeline's stage at one frame: the display list after the place and remove
// changes of every frame up to it, replayed from the first, so going to any frame gives exactly
// what playing up to it gives.

#include "Platform/FlashMovieContent.h"

#include <map>

struct FlashPlaced {
    std::uint16_t nCharacter = 0;
    QTransform matrix;
    FlashColourTransform colour;
    std::uint16_t nRatio = 0;
    std::uint16_t nClipDepth = 0; // above 0: a mask for the depths above it, up to this one
    int nBornFrame = 0;           // the frame it was placed in: a sprite's own timeline starts there
};

using FlashDisplayList = std::map<std::uint16_t, FlashPlaced>; // by depth, drawn lowest first

// frame counts from 0; beyond the last shown frame the last one stands.
FlashDisplayList FlashDisplayListAt(const FlashTimeline& timeline, int frame);

// The frame of a sprite's own timeline that plays when its parent shows parentFrame: sprites
// start at their first frame when placed and loop.
int FlashSpriteFrame(const FlashTimeline& sprite, int bornFrame, int parentFrame);
