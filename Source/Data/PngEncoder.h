#pragma once

// PNG bytes packed for speed rather than size, for pictures the designer makes again whenever
// they are needed: one fixed row filter and deflate's fastest level, straight from the image's
// scan lines. Any reader decodes them to the same 32-bit ARGB pixels as the image holds.

#include <QImage>

#include <string>

// Encodes a non-null image as 8-bit RGBA when its format has an alpha channel, as 8-bit RGB
// otherwise. False for a null image or when libpng fails; bytes are then unspecified.
[[nodiscard]] bool EncodeFastPng(const QImage& image, std::string& bytes);
