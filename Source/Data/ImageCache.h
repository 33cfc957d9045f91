#pragma once

// Decoded image files kept between reads: the canvas draws (and measures) the same files on
// every repaint, and decoding them each time costs more than the drawing. An entry is used only
// while the file holds the content it was decoded from: known without reading it while the file's
// inode, size, modification and change times are those it had when it was read, some time after
// its last change; read and compared otherwise. So a rewritten file is decoded again. At most
// kImageCacheBytes of pixels are kept; past that the entries used longest ago go. Safe to call
// from several threads.

#include "Data/ImageFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>

inline constexpr std::size_t kImageCacheBytes = std::size_t {96} << 20;

using ImageDecoder = std::optional<LoadedImage> (*)(const std::filesystem::path& path);

// The decoded file at path: from the cache, or from decode (what it cannot decode is not kept).
std::optional<LoadedImage> CachedImageFile(const std::filesystem::path& path, ImageDecoder decode);
// Empties the cache.
void ClearImageCache();
