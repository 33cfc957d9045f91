/*
 * Holds the rules an ormo manifest or export image must meet, as small tables and the functions
 * that search them. The manifest check tests the screen class, then reads the file, then compares
 * its values with the project's family. The image check finds the rule of the screen class,
 * compares pixel sizes and, for an icon, tests the border. These functions keep no state between
 * calls.
 */
#include "Panes/OrmoChecks.h"

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeCommon.h"
#include "Platform/StringIds.h"

#include <algorithm>
#include <array>

namespace {

// Versions are compared as exact text, so "2" does not pass for "2.0".
constexpr std::string_view kOrmo2ApiVersion = "2.0";
constexpr std::string_view kOrmo2AppType = "Theme";
constexpr std::array<std::string_view, 3> kOrmo1ApiVersions = {"1.0", "1.1", "1.2"};

struct ManifestScreenRow {
    ProjectType family;
    int screenClass;
};

// A pair not listed is refused: class 4 is accepted for ormo 2.x but not for 1.x.
constexpr ManifestScreenRow kManifestScreens[] = {
    {PROJECT_ORMO_1X, 3}, {PROJECT_ORMO_1X, 5}, {PROJECT_ORMO_2X, 3}, {PROJECT_ORMO_2X, 4}, {PROJECT_ORMO_2X, 5},
};

// The ormo 1.x image sizes of a screen class. A refused class takes neither image.
struct ImageRule {
    int screenClass;
    bool refused;
    PixelSize icon;
    PixelSize launch;
    int iconMessage;
    int launchMessage;
};

// A class without a row, such as 4, passes any image. Class 2 is refused before its empty sizes
// are compared.
constexpr ImageRule kImageRules[] = {
    {5, false, {100, 96}, {480, 800}, 4316, 4323},
    {3, false, {50, 47}, {240, 400}, 4327, 4328},
    {2, true, {}, {}, kStringOrmoResolution, kStringOrmoResolution},
};

} // namespace

int OrmoManifestMessageId(OrmoManifestCheck check)
{
    switch (check) {
    case OrmoManifestCheck::ScreenRefused:
        return kStringOrmoResolution;
    case OrmoManifestCheck::AppTypeRefused:
        return kStringManifestAppTypeRefused;
    case OrmoManifestCheck::ApiVersionRefused:
        return kStringManifestApiVersionRefused;
    case OrmoManifestCheck::Accepted:
    case OrmoManifestCheck::Unreadable:
        break;
    }
    return 0;
}

bool IsOrmoManifestScreenAccepted(ProjectType family, int screenClass)
{
    return std::ranges::any_of(kManifestScreens, [&](const ManifestScreenRow& row) {
        return row.family == family && row.screenClass == screenClass;
    });
}

// Ormo 1.x ignores appType. For 2.x the version is tested first, so "1.0" with a wrong type counts
// as a version refusal.
OrmoManifestCheck CheckOrmoManifestValues(ProjectType family, std::string_view apiVersion, std::string_view appType)
{
    if (family == PROJECT_ORMO_1X) {
        return std::ranges::find(kOrmo1ApiVersions, apiVersion) != kOrmo1ApiVersions.end()
                   ? OrmoManifestCheck::Accepted
                   : OrmoManifestCheck::ApiVersionRefused;
    }
    if (family == PROJECT_ORMO_2X) {
        if (apiVersion != kOrmo2ApiVersion)
            return OrmoManifestCheck::ApiVersionRefused;
        return appType == kOrmo2AppType ? OrmoManifestCheck::Accepted : OrmoManifestCheck::AppTypeRefused;
    }
    return OrmoManifestCheck::ApiVersionRefused;
}

OrmoManifestFileCheck CheckOrmoManifestFile(ProjectType family, int screenClass, const std::filesystem::path& folder,
                                            std::string_view fileName)
{
    // Starts as Unreadable; the failed load below relies on that and fills in just the load
    // result.
    OrmoManifestFileCheck result;
    if (!IsOrmoManifestScreenAccepted(family, screenClass)) {
        result.check = OrmoManifestCheck::ScreenRefused;
        return result;
    }
    CDeviceThemeXml reader;
    if (!reader.CreateManifest(family) || !reader.LoadManifest(folder, fileName)) {
        result.load = reader.LastLoadResult();
        return result;
    }
    const ManifestRecord& manifest = *reader.Manifest();
    // The values are read from the reader's manifest, so this must come before FreeManifest.
    result.check = CheckOrmoManifestValues(family, manifest.APIVersion.Text(), manifest.AppType.Text());
    reader.FreeManifest();
    return result;
}

int OrmoExportImageRefusal(OrmoExportImage image, int screenClass, const std::filesystem::path& file)
{
    const auto rule = std::ranges::find(kImageRules, screenClass, &ImageRule::screenClass);
    if (rule == std::end(kImageRules))
        return 0;
    const bool icon = image == OrmoExportImage::MainmenuIcon;
    // Picked once, as a wrong size and a bad icon border give the same warning.
    const int message = icon ? rule->iconMessage : rule->launchMessage;
    if (rule->refused)
        return message;
    // The match is exact: on class 5 a 96 x 96 icon returns 4316 and a 240 x 400 launch image
    // 4323.
    if (CThemeCommon::GetImageSize(file) != (icon ? rule->icon : rule->launch))
        return message;
    if (icon && !CThemeCommon::HasTransparentBorder(file))
        return message;
    return 0;
}
