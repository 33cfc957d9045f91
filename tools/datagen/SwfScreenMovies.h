#pragma once

// The Flash showcase's animated wallpapers and lock screens: water drops that fall through a
// gradient, land in ripples and sparkle over a rolling wave, the foot shaded under the dock; the
// lock screens add a clock, a lock and a pulsing "Slide to unlock". Four seconds at 12 frames a
// second, looping without a seam.

#include "Artwork.h"

#include <QImage>

#include <string>

enum class FlashScreenMovie { IdleWallpaper, IdleWallpaperSetting, LockScreen, LockScreenSetting };

std::string FlashScreenMovieFile(FlashScreenMovie kind, int width, int height, const Palette& palette);
// A frame of that movie as the player draws it, at the screen's size: the still the canvas shows.
QImage FlashScreenMovieStill(FlashScreenMovie kind, int width, int height, const Palette& palette);
