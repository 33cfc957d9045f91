#include "Data/ThemeCommon.h"

#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/Version.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

struct CodeRow {
    std::string_view code;
    int index;
};

constexpr CodeRow kNonTouchPlatforms[] = {
    {"TOV1", 0}, {"RIQ1", 1}, {"ZEB1", 2}, {"ZEB2", 3}, {"WUN1", 4},
};
constexpr int kNonTouchPlatformFallback = 2;

constexpr CodeRow kPallatix3Platforms[] = {
    {"KEL1", 0},
    {"KEL2", 1},
    {"KEL3", 2},
    {"TBD", 4},
};

constexpr CodeRow kTouchPlatforms[] = {
    {"KEL1", 0}, {"KEL2", 1}, {"KEL3", 2}, {"KEL4", 3}, {"TBD", 4},
};
constexpr int kPallatixPlatformFallback = 0;

template <std::size_t N>
int LookUp(const CodeRow (&table)[N], std::string_view code, int fallback)
{
    for (const CodeRow& row : table) {
        if (row.code == code)
            return row.index;
    }
    return fallback;
}

constexpr CodeRow kFontStyles[] = {
    {"normal", kFontStyleNormal},
    {"bold", kFontStyleBold},
    {"italic", kFontStyleItalic},
    {"outline", kFontStyleOutline},
};

struct ScreenClassRow {
    int width;
    int screenClass;
};

// 240 wide is the one width whose height matters: see GetScreenClass.
constexpr ScreenClassRow kScreenClasses[] = {
    {128, 0}, {176, 1}, {240, 3}, {320, 4}, {480, 5},
};

// The project and theme files' word for a main menu ordered by application: a word of the file
// format, not a text for the user, so no translation of the string table may change it.
constexpr std::string_view kMenuOrderingApplication = "application";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

int CThemeCommon::Number(std::string_view text)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(text), INT32_MIN, INT32_MAX));
}

int CThemeCommon::Number(std::string_view text, int low, int high)
{
    return std::clamp(Number(text), low, high);
}

ArgbColor CThemeCommon::ParseColor(const RgbRecord& rgb)
{
    const auto channel = [](const NumberField& field) { return static_cast<ArgbColor>(Number(field.Text(), 0, 255)); };
    return 0xFF000000u | (channel(rgb.red) << 16) | (channel(rgb.green) << 8) | channel(rgb.blue);
}

ThemeFont CThemeCommon::ParseProjectFont(const ProjectFontRecord& font)
{
    const ThemeFontFace face = ParseFontFace(font.font);
    return {0, 100, ParseColor(font.color), face.face, face.size, face.style};
}

ThemeFontFace CThemeCommon::ParseFontFace(const FontRecord& font)
{
    return {font.name.Str(), Number(font.size.Text()), ParseFontStyleCode(font.style.Text())};
}

int CThemeCommon::ParseFontStyleCode(std::string_view style)
{
    for (const CodeRow& row : kFontStyles) {
        if (EqualsNoCase(row.code, style))
            return row.index;
    }
    return kFontStyleNormal;
}

ArgbColor CThemeCommon::ParseHexColor(std::string_view text)
{
    if (text.empty())
        return 0x00FFFFFF;
    const auto digit = [&](std::size_t i) { return i < text.size() ? HexDigit(text[i]) : 0; };
    const auto pair = [&](std::size_t i) { return static_cast<ArgbColor>(digit(i) * 16 + digit(i + 1)); };
    return 0xFF000000u | (pair(2) << 16) | (pair(4) << 8) | pair(6);
}

ThemeRect CThemeCommon::ParseRect(const RectRecord& rect)
{
    return {Number(rect.posx.Text()), Number(rect.posy.Text()), Number(rect.width.Text()), Number(rect.height.Text())};
}

ThemePoint CThemeCommon::ParsePosition(const PositionRecord& position)
{
    return {Number(position.posx.Text()), Number(position.posy.Text())};
}

void CThemeCommon::FormatPosition(int x, int y, PositionRecord& position)
{
    position.posx.AssignNumber(std::clamp(x, -999, 9999));
    position.posy.AssignNumber(std::clamp(y, -999, 9999));
}

ThemeImageFile CThemeCommon::ParseImageFile(const NonTouchImageRecord& image)
{
    return {image.src.Str(), image.type.Str(), Number(image.width.Text()), Number(image.height.Text())};
}

std::string CThemeCommon::GetImageRecordName(const ImageSlotRecord& slot)
{
    return slot.src.Str();
}

PixelSize CThemeCommon::GetImageRecordSize(const ImageSlotRecord& slot)
{
    return {Number(slot.width.Text()), Number(slot.height.Text())};
}

void CThemeCommon::CopyImageRecord(const ImageSlotRecord& source, ImageSlotRecord& destination)
{
    destination.src.Assign(source.src.Text());
    destination.width.Assign(source.width.Text());
    destination.height.Assign(source.height.Text());
    destination.subDir.Assign(source.subDir.Text());
}

ThemeAnimInfo CThemeCommon::ParseAnimInfo(const AnimObjectHeader& header)
{
    return {Number(header.frame.Text()), Number(header.duration.Text()), Number(header.repeat.Text()), &header.frames};
}

ThemeAnimFrame CThemeCommon::ParseAnimFrame(const AnimFrameRecord& frame)
{
    return {Number(frame.index.Text()), Number(frame.posx.Text()), Number(frame.posy.Text()),
            ParseImageFile(frame.image)};
}

bool CThemeCommon::HitTestRect(CanvasZoom zoom, int px, int py, int x, int y, int width, int height)
{
    const int left = zoom.ToDevice(x);
    const int top = zoom.ToDevice(y);
    const int right = zoom.ToDevice(x + width);
    const int bottom = zoom.ToDevice(y + height);
    return left <= px && px < right && top <= py && py < bottom;
}

void CThemeCommon::ExtendBounds(ThemeBounds& bounds, int x, int y, int width, int height, int minRight, int minBottom)
{
    if (x < bounds.left)
        bounds.left = x > 0 ? 0 : x;
    if (y < bounds.top)
        bounds.top = y > 0 ? 0 : y;
    if (x + width > bounds.right)
        bounds.right = std::max(x + width, minRight);
    if (y + height > bounds.bottom)
        bounds.bottom = std::max(y + height, minBottom);
}

int CThemeCommon::GetScreenClass(int lcdWidth, int lcdHeight)
{
    if (lcdWidth == 240 && lcdHeight == 320)
        return 2;
    for (const ScreenClassRow& row : kScreenClasses) {
        if (row.width == lcdWidth)
            return row.screenClass;
    }
    return 2;
}

std::string CThemeCommon::GetProgramVersion(bool withBuild)
{
    char text[64];
    if (withBuild)
        std::snprintf(text, sizeof text, "%d.%d.%d (Build %d)", kVersionMajor, kVersionMinor, kVersionPatch,
                      kBuildNumber);
    else
        std::snprintf(text, sizeof text, "%d.%d.%d", kVersionMajor, kVersionMinor, kVersionPatch);
    return text;
}

int CThemeCommon::GetNonTouchPlatformIndex(std::string_view platform)
{
    return LookUp(kNonTouchPlatforms, platform, kNonTouchPlatformFallback);
}

int CThemeCommon::GetPallatixPlatformIndex(std::string_view platform)
{
    return LookUp(kPallatix3Platforms, platform, kPallatixPlatformFallback);
}

int CThemeCommon::GetPlatformIndexFromCode(std::string_view platform)
{
    return LookUp(kTouchPlatforms, platform, kPallatixPlatformFallback);
}

bool CThemeCommon::IsIdleTimeImage(std::string_view timeInfoType)
{
    return timeInfoType == ResourceString(kStringImage);
}

bool CThemeCommon::IsMainMenuOrderedByApp(std::string_view orderingType)
{
    return orderingType == kMenuOrderingApplication;
}

bool CThemeCommon::IsTargetModel(std::string_view targetName, std::string_view model)
{
    return !targetName.empty() && targetName == model;
}

bool CThemeCommon::IsOrmoExportInfoSet(const ImageSlotRecord& mainmenuIcon, const ImageSlotRecord& launchImage,
                                       std::string_view manifest)
{
    return !mainmenuIcon.src.Empty() && !launchImage.src.Empty() && !manifest.empty();
}
