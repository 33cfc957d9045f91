#pragma once

// The bitmap tags' pictures as premultiplied ARGB images: JPEG (or, in later movies, PNG and GIF)
// streams with an optional deflated alpha plane, and the lossless tags' deflated colour-mapped,
// 15-bit and 32-bit pixels. Nothing when the picture is damaged or above kMaxFlashBitmapPixels.

#include <QImage>

#include <optional>
#include <span>

// A phone movie's pictures are screen-sized; this bounds one decode's memory.
inline constexpr std::size_t kMaxFlashBitmapPixels = 2048u * 2048u;

// tables: the movie's shared JPEG tables for the first bitmap tag, else empty. alpha: the deflated
// alpha plane of the third JPEG tag, else empty.
std::optional<QImage> DecodeFlashJpeg(std::span<const unsigned char> tables, std::span<const unsigned char> picture,
                                      std::span<const unsigned char> alpha);
// A lossless tag's body after the character id; withAlpha for the second lossless tag.
std::optional<QImage> DecodeFlashLossless(std::span<const unsigned char> body, bool withAlpha);
