#pragma once

// Checks of UTF-8 text from outside: the shortest form of every character, no surrogate halves,
// nothing above U+10FFFF.

#include <string_view>

// Whether text is valid UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

// Whether text is valid UTF-8 but for a character cut off at its very end (as a text read only up
// to a byte limit may be).
bool IsValidUtf8Start(std::string_view text);
