#pragma once

// Drawing values parsed from record fields (CThemeCommon's parsers produce them). Positions and
// sizes are screen pixels of the unzoomed phone screen.

#include <cstdint>
#include <string>
#include <vector>

struct AnimFrameRecord;

// A 32-bit colour, alpha in the top byte: 0xAARRGGBB.
using ArgbColor = std::uint32_t;

// Font style codes of a font record's style text.
inline constexpr int kFontStyleNormal = 0;
inline constexpr int kFontStyleBold = 1;
inline constexpr int kFontStyleItalic = 2;
inline constexpr int kFontStyleOutline = -1; // drawn as an outlined text path

// Where a text stands in its box along one axis: left or top, centre, right or bottom.
enum class TextAlign : int {
    Near = 0,
    Centre = 1,
    Far = 2,
};

struct ThemeColor {
    int brightness = 0; // step -20 to 20, 0 none
    int opacity = 0;    // percent 0 to 100
    ArgbColor color = 0;
    friend bool operator==(const ThemeColor&, const ThemeColor&) = default;
};

struct ThemeFont {
    int brightness = 0;
    int opacity = 0;
    ArgbColor color = 0;
    std::string face;
    int size = 0; // pixels
    int style = kFontStyleNormal;
    friend bool operator==(const ThemeFont&, const ThemeFont&) = default;
};

struct ThemeFontFace {
    std::string face;
    int size = 0; // pixels
    int style = kFontStyleNormal;
    friend bool operator==(const ThemeFontFace&, const ThemeFontFace&) = default;
};

struct ThemeImageFile {
    std::string name;
    std::string type; // the image format name
    int width = 0;
    int height = 0;
    friend bool operator==(const ThemeImageFile&, const ThemeImageFile&) = default;
};

struct ThemeAnimInfo {
    int frameCount = 0;
    int duration = 0;
    int repeat = 0;
    const std::vector<AnimFrameRecord>* frames = nullptr; // the record's frames, borrowed
};

struct ThemeAnimFrame {
    int index = 0;
    int x = 0;
    int y = 0;
    ThemeImageFile image;
    friend bool operator==(const ThemeAnimFrame&, const ThemeAnimFrame&) = default;
};

struct ThemePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ThemePoint&, const ThemePoint&) = default;
};

struct ThemeRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ThemeRect&, const ThemeRect&) = default;
};

// An area given by its edges; right and bottom lie just past it.
struct ThemeBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ThemeBounds&, const ThemeBounds&) = default;
};

// A width and a height in pixels: of an image file, or of a text as the painter measures it.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
