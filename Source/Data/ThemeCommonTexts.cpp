// The text services of CThemeCommon: main-menu application names, the idle date and clock, and
// the text areas of the feature-phone screens.
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/StringTable.h"

#include <cstdio>

namespace {

struct AppNameRow {
    int keyId;     // the key in the string table
    int displayId; // its display name
};

// Searched in this order; the key ids are not in order, the display ids are.
constexpr AppNameRow kMainMenuApps[] = {
    {3000, 3058}, // "logs"          "Call log"
    {3001, 3059}, // "phonebook"     "Phonebook"
    {3002, 3060}, // "music"         "Music"
    {3003, 3061}, // "browser"       "Internet"
    {3004, 3062}, // "message"       "Messages"
    {3005, 3063}, // "mx"            "My Files"
    {3006, 3064}, // "organizer"     "Organiser"
    {3007, 3065}, // "camera"        "Camera"
    {3008, 3066}, // "google"        "Google"
    {3009, 3067}, // "application"   "Applications"
    {3010, 3068}, // "alarm"         "Alarms"
    {3011, 3069}, // "setting"       "Settings"
    {3012, 3070}, // "tv"            "Mobile TV"
    {3013, 3071}, // "navigation"    "Navigation"
    {3014, 3072}, // "photobrowser"  "Photo Browser"
    {3015, 3073}, // "videoplayer"   "Video Player"
    {3016, 3074}, // "sns"           "Share pix"
    {3017, 3075}, // "radio"         "FM Radio"
    {3018, 3076}, // "connectivity"  "Connectivity"
    {3019, 3077}, // "bluetooth"     "Bluetooth"
    {3020, 3078}, // "calendar"      "Calendar"
    {3021, 3079}, // "memo"          "Memo"
    {3022, 3080}, // "game"          "Games"
    {3023, 3081}, // "musicplayer"   "Music Player"
    {3024, 3082}, // "vko"           "VKO Download"
    {3025, 3083}, // "javamidlet"    "Java Run"
    {3026, 3084}, // "simat"         "SIM AT"
    {3034, 3085}, // "activesync"    "Acive Sync"
    {3035, 3086}, // "imageeditor"   "Image editor"
    {3036, 3087}, // "videoeditor"   "Video editor"
    {3037, 3088}, // "smartsearch"   "Smart Search"
    {3038, 3089}, // "voicememo"     "Voice memo"
    {3039, 3090}, // "ptt"           "PTT"
    {3040, 3091}, // "syncml"        "Synchronise"
    {3041, 3092}, // "timer"         "Timer"
    {3042, 3093}, // "stopwatch"     "Stopwatch"
    {3043, 3094}, // "smartreader"   "Smart reader"
    {3044, 3095}, // "rssreader"     "RSS reader"
    {3045, 3096}, // "uma"           "UMA"
    {3046, 3097}, // "dlna"          "DLNA"
    {3027, 3098}, // "op_tmo_wnw"    "WnW"
    {3028, 3099}, // "op_tim"        "TIM Service"
    {3029, 3100}, // "op_org_map"    "Orange Maps"
    {3030, 3101}, // "op_org_game"   "Orange Games"
    {3031, 3102}, // "op_org_ephoto" "Orange Photo"
    {3032, 3103}, // "op_plus"       "Plus"
    {3033, 3104}, // "livepix"       "Live pix"
};

PixelSize MeasureIn(const FontRecord* font, std::string_view text, const CPainter& painter)
{
    return font ? CThemeCommon::MeasureFontText(painter, *font, text) : PixelSize {};
}

void WriteSize(PixelSize size, NumberField& width, NumberField& height)
{
    width.AssignNumber(size.width);
    height.AssignNumber(size.height);
}

} // namespace

std::string CThemeCommon::GetMainMenuAppName(std::string_view key)
{
    for (const AppNameRow& row : kMainMenuApps) {
        if (!key.empty() && ResourceString(row.keyId) == key)
            return LoadResourceString(row.displayId);
    }
    return std::string(key);
}

std::string CThemeCommon::FormatIdleDate(const LocalTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*s %02d %.*s", static_cast<int>(WeekdayAbbreviation(time).size()),
                  WeekdayAbbreviation(time).data(), time.day, static_cast<int>(MonthAbbreviation(time.month).size()),
                  MonthAbbreviation(time.month).data());
    return text;
}

std::string CThemeCommon::FormatIdleTime(const LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

PixelSize CThemeCommon::MeasureFontText(CPainter painter, const FontRecord& font, std::string_view text)
{
    const ThemeFontFace face = ParseFontFace(font);
    painter.SetFont(face.face, face.size, 0xFF000000u, face.style);
    return painter.MeasureText(text);
}

PixelSize CThemeCommon::MeasureIdleDateText(const FontRecord* dateFont, const CPainter& painter)
{
    return MeasureIn(dateFont, FormatIdleDate(CurrentClock().Now()), painter);
}

PixelSize CThemeCommon::MeasureIdleTimeText(const FontRecord* timeFont, const CPainter& painter)
{
    return MeasureIn(timeFont, FormatIdleTime(CurrentClock().Now()), painter);
}

PixelSize CThemeCommon::MeasureMainMenuTitle(const FontRecord* titleFont, std::string_view key, const CPainter& painter)
{
    return MeasureIn(titleFont, GetMainMenuAppName(key), painter);
}

PixelSize CThemeCommon::MeasureMenuItemText(const FontRecord* titleFont, std::string_view text, const CPainter& painter)
{
    return MeasureIn(titleFont, text, painter);
}

void CThemeCommon::UpdateIdleDateTextSize(const FontRecord* dateFont, NumberField& width, NumberField& height,
                                          const CPainter& painter)
{
    WriteSize(MeasureIdleDateText(dateFont, painter), width, height);
}

void CThemeCommon::UpdateIdleTimeTextSize(const FontRecord* timeFont, std::string_view timeInfoType, NumberField& width,
                                          NumberField& height, const CPainter& painter)
{
    WriteSize(IsIdleTimeImage(timeInfoType) ? PixelSize {} : MeasureIdleTimeText(timeFont, painter), width, height);
}

void CThemeCommon::UpdateMainMenuTitleSize(const FontRecord* titleFont, std::string_view key, NumberField& width,
                                           NumberField& height, const CPainter& painter)
{
    WriteSize(MeasureMainMenuTitle(titleFont, key, painter), width, height);
}

bool CThemeCommon::IsTextAreaTooSmall(const NumberField& width, const NumberField& height, PixelSize measured)
{
    return Number(width.Text()) < measured.width || Number(height.Text()) < measured.height;
}
