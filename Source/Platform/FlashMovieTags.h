#pragma once

// The tag stream after a movie's header: definition tags become characters, control tags the
// timeline's frames. Scripts, sounds, buttons and other tags are passed over. A stream cut short
// keeps what came before the cut, as players show a movie still loading; a tag whose own content
// is broken, or a movie above the bounds below, is damaged.

#include "Platform/FlashMovieContent.h"

#include <span>

// The format's frame count field is 16 bits; display-list changes and bitmap pixels of a whole
// movie are bounded so that a small damaged file cannot claim gigabytes.
inline constexpr std::size_t kMaxFlashFrames = 65535;
inline constexpr std::size_t kMaxFlashPlaceOps = 1u << 18;
inline constexpr std::size_t kMaxFlashMoviePixels = 16u << 20;

[[nodiscard]] bool ReadFlashTags(std::span<const unsigned char> tags, FlashMovieContent& content);
