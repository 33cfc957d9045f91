#include "Export/ExportDialogRules.h"

#include "Data/ProjectType.h"
#include "Platform/StringIds.h"

namespace {

constexpr int kPlatformKel3 = 2;

} // namespace

std::string ThemeFileNameOf(const std::string& projectFileName)
{
    std::string name = projectFileName;
    for (std::size_t at = name.find("kvproj"); at != std::string::npos; at = name.find("kvproj", at + 3))
        name.replace(at, 6, "qhx");
    return name;
}

ExportPaths InitialExportPaths(const std::filesystem::path& projectFolder, const std::string& projectFileName)
{
    const std::string theme = ThemeFileNameOf(projectFileName);
    const std::size_t dot = theme.rfind('.');
    const std::string app = (dot == std::string::npos ? theme : theme.substr(0, dot)) + ".zip";
    return {projectFolder / theme, projectFolder / app};
}

bool OffersOrmoApplication(ProjectType family, int pallatix3PlatformIndex)
{
    if (family == PROJECT_NONTOUCH)
        return false;
    return family == PROJECT_ORMO_2X || pallatix3PlatformIndex != kPlatformKel3;
}

int OrmoOptionRefusal(ProjectType family, int screenClass, bool resourcesComplete)
{
    if (screenClass < 3 || screenClass > 5)
        return kStringOrmoResolution;
    if (resourcesComplete)
        return 0;
    return family == PROJECT_ORMO_2X ? kStringManifestRequired : kStringPallatix3OrmoResources;
}

bool IsConfirmEnabled(bool appMode, bool termsTicked, bool storeTicked)
{
    return termsTicked && (!appMode || storeTicked);
}
