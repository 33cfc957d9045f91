#include "Project/ColourSkins.h"

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/PallatixChrome.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/StringTable.h"
#include "Project/ProjectFolders.h"

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

// Styles 0 to 2 belong to the theme, not to a skin.
constexpr int kFirstSkinStyle = 3;
constexpr int kLastSkinStyle = 31;
// The style whose colour a KEL3 handset also uses for its indicator bar.
constexpr int kIndicatorBarStyle = 22;
constexpr std::size_t kColorChars = 19;
constexpr std::size_t kOpacityChars = 4;

struct SkinScreen {
    int screenClass;
    names::ScreenSize folder;
};
constexpr SkinScreen kSkinScreens[] = {{2, {240, 320}}, {3, {240, 400}}, {5, {480, 800}}};

} // namespace

bool IsListedSkin(std::string_view name)
{
    for (int i = 0; i < names::kSkinCount; ++i) {
        if (!name.empty() && ResourceString(names::kSkinFirstId + i) == name)
            return true;
    }
    return false;
}

std::string_view DefaultSkinName()
{
    return ResourceString(names::kDefaultSkinId);
}

fs::path SkinFolder(const fs::path& resourceFolder, int lcdWidth, int lcdHeight, std::string_view name)
{
    const fs::path family = resourceFolder / names::kHandset / names::kPallatix3Folder;
    const int screenClass = CThemeCommon::GetScreenClass(lcdWidth, lcdHeight);
    for (const SkinScreen& screen : kSkinScreens) {
        if (screen.screenClass == screenClass)
            return family / names::ScreenFolderName(screen.folder) / names::kSkin / fs::path(name);
    }
    return family;
}

SkinResult ApplySkin(const fs::path& resourceFolder, const fs::path& themeDataFolder, ProjectType projectType,
                     Pallatix3ThemeRecord& theme, Pallatix3ProjectRecord& project, std::string_view name)
{
    if (!IsListedSkin(name))
        return SkinResult::NotListed;
    const int width = LeadingInt(theme.Lcd.width.Text());
    const int height = LeadingInt(theme.Lcd.height.Text());
    const fs::path folder = SkinFolder(resourceFolder, width, height, name);

    CDeviceThemeXml skinXml;
    skinXml.SetBaseFolder(WithTrailingSeparator(folder));
    if (!skinXml.Create(projectType) || !skinXml.Load(names::kSkinColorFile) || !skinXml.Pallatix3Record())
        return SkinResult::NotReadable;
    const Pallatix3ThemeRecord& skin = *skinXml.Pallatix3Record();

    const bool kel3 = CThemeCommon::GetPallatixPlatformIndex(project.TargetInfo.Platform.Text()) == kPallatixKel3;
    for (int i = kFirstSkinStyle; i <= kLastSkinStyle; ++i) {
        const std::string_view color = skin.Style[i].color.Text();
        const std::string_view opacity = skin.Style[i].opacity.Text();
        theme.Style[i].color.Assign(color.substr(0, kColorChars));
        theme.Style[i].opacity.Assign(opacity.substr(0, kOpacityChars));
        if (i == kIndicatorBarStyle && kel3) {
            project.TargetInfo.BackgroundColorInfo.color.Assign(theme.Style[i].color.Text());
            project.TargetInfo.BackgroundColorInfo.opacity.Assign(theme.Style[i].opacity.Text());
        }
    }
    skinXml.Free();

    // Missing images are left out; the colours stand on their own.
    (void)CopyFolderFilesExcept(folder, themeDataFolder, {names::kSkinColorFile});
    return SkinResult::Applied;
}
