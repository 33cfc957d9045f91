#include "Project/NewThemeChoices.h"

#include "Data/DataFolderNames.h"
#include "Data/HandsetModelDB.h"
#include "Platform/StringTable.h"

#include <QString>

#include <algorithm>

namespace names = DataFolderNames;

namespace {

constexpr std::string_view kKel3 = "KEL3";
constexpr std::string_view kKel4 = "KEL4";
constexpr PixelSize kPreviewBox = {150, 200};
constexpr int kPathLimit = 248;

} // namespace

bool IsModelOffered(ProjectType family, const CHandsetModelDB& row)
{
    if (!row.IsOffered())
        return false;
    switch (family) {
    case PROJECT_NONTOUCH:
        return true;
    case PROJECT_FEATURE_TOUCH:
        return row.Platform == kKel3;
    case PROJECT_ORMO_1X:
        return row.Platform != kKel3;
    case PROJECT_ORMO_2X:
        return row.Platform == kKel4;
    }
    return false;
}

std::vector<std::string> ShowcaseNames(ProjectType family)
{
    const bool featurePhone = family == PROJECT_NONTOUCH;
    const int first = featurePhone ? names::kNonTouchShowcaseFirstId : names::kPallatixShowcaseFirstId;
    const int count = featurePhone ? names::kNonTouchShowcaseCount : names::kPallatixShowcaseCount;
    std::vector<std::string> showcases;
    for (int i = 0; i < count; ++i)
        showcases.emplace_back(ResourceString(first + i));
    return showcases;
}

std::filesystem::path ShowcaseFolder(const std::filesystem::path& dataFolder, ProjectType family, PixelSize lcd,
                                     int index, bool kel3Platform)
{
    const std::vector<std::string> showcases = ShowcaseNames(family);
    if (index < 0 || index >= static_cast<int>(showcases.size()))
        return {};
    std::string name = showcases[static_cast<std::size_t>(index)];
    if (family == PROJECT_FEATURE_TOUCH && kel3Platform && index == 0)
        name += names::kKel3ShowcaseSuffix;
    return dataFolder / names::kShowcase / std::string(names::FamilyFolder(family)) /
           names::ScreenFolderName({lcd.width, lcd.height}) / name;
}

PixelSize FitPreviewPicture(PixelSize picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    if (picture.width <= kPreviewBox.width && picture.height <= kPreviewBox.height)
        return picture;
    if (picture.width < picture.height)
        return {picture.width * kPreviewBox.height / picture.height, kPreviewBox.height};
    return {kPreviewBox.width, picture.height * kPreviewBox.width / picture.width};
}

int ProjectNameLimit(std::string_view location)
{
    const auto characters = QString::fromUtf8(location.data(), static_cast<qsizetype>(location.size())).size();
    return std::max(1, static_cast<int>((kPathLimit - characters) / 2));
}
