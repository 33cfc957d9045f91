#include "Data/DataFolderNames.h"

#include "Data/ProjectType.h"

#include <algorithm>
#include <cstdio>

namespace DataFolderNames {

namespace {

std::string SizeText(ScreenSize size, char separator)
{
    return std::to_string(size.width) + separator + std::to_string(size.height);
}

constexpr int kNonTouchShowcases[] = {4700, 4701, 4702, 4703, 4704};
constexpr int kPallatixShowcases[] = {4709, 4710, 4711, 4712, 4713, 4714};
static_assert(std::size(kNonTouchShowcases) == kNonTouchShowcaseCount);
static_assert(std::size(kPallatixShowcases) == kPallatixShowcaseCount);

} // namespace

std::string ScreenFolderName(ScreenSize size)
{
    return SizeText(size, 'X');
}

std::string ApplicationFolderName(ScreenSize size)
{
    return SizeText(size, 'x');
}

std::filesystem::path WorkbookFile(const std::filesystem::path& dataBasePath, std::string_view table)
{
    return dataBasePath / (std::string(table) + std::string(kWorkbookExtension));
}

std::string_view FamilyFolder(ProjectType projectType)
{
    switch (projectType) {
    case PROJECT_NONTOUCH:
        return kNonTouchFolder;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        return kPallatix3Folder;
    case PROJECT_ORMO_2X:
        return kPallatix4Folder;
    }
    return {};
}

std::span<const ScreenSize> FamilyScreens(ProjectType projectType)
{
    switch (projectType) {
    case PROJECT_NONTOUCH:
        return kNonTouchScreens;
    case PROJECT_FEATURE_TOUCH:
        return kFeatureTouchScreens;
    case PROJECT_ORMO_1X:
        return kOrmo1Screens;
    case PROJECT_ORMO_2X:
        return kPallatix4Screens;
    }
    return {};
}

std::span<const int> ShowcaseNameIds(ProjectType projectType)
{
    if (projectType == PROJECT_NONTOUCH)
        return kNonTouchShowcases;
    if (IsValidProjectType(projectType))
        return kPallatixShowcases;
    return {};
}

std::string LoadingFrameName(int frame)
{
    char name[32];
    std::snprintf(name, sizeof name, kLoadingFrameFormat.data(), frame); // a literal: terminated
    return name;
}

std::string_view IntroPictureName(int id)
{
    for (const IntroPicture& picture : kIntroPictures) {
        if (picture.id == id)
            return picture.name;
    }
    return {};
}

std::span<const ScreenSize> ManifestScreens(ProjectType projectType)
{
    static constexpr ScreenSize kOrmo1[] = {{240, 400}, {480, 800}};
    switch (projectType) {
    case PROJECT_ORMO_1X:
        return kOrmo1;
    case PROJECT_ORMO_2X:
        return kPallatix4Screens;
    case PROJECT_NONTOUCH:
    case PROJECT_FEATURE_TOUCH:
        break;
    }
    return {};
}

std::filesystem::path ManifestFolder(std::string_view platform, ScreenSize size)
{
    const std::filesystem::path top(kManifests);
    for (const ManifestTemplate& manifest : kManifestTemplates) {
        const std::span<const ScreenSize> screens = ManifestScreens(manifest.projectType);
        if (manifest.platform == platform && std::find(screens.begin(), screens.end(), size) != screens.end())
            return top / std::string(platform) / ApplicationFolderName(size);
    }
    return top;
}

std::string FallbackSkinModel(ScreenSize size)
{
    return ScreenFolderName(size) + "(Pallatix4.0)";
}

} // namespace DataFolderNames
