#include "Project/LoadedProject.h"

#include "Platform/FixedField.h"

namespace {

int Number(std::string_view text)
{
    return static_cast<int>(LeadingDecimal(text));
}

} // namespace

OpenProjectRecords LoadedProject::Records() const
{
    OpenProjectRecords records;
    records.type = type;
    records.projectFile = location.ProjectPath();
    records.imageFolder = location.ThemeDataFolder();
    records.themeFile = themeFile;
    records.pNonTouchProject = projectXml->NonTouchRecord();
    records.pNonTouchTheme = themeXml->NonTouchRecord();
    records.pPallatix3Project = projectXml->Pallatix3Record();
    records.pPallatix3Theme = themeXml->Pallatix3Record();
    records.pPallatix4Project = projectXml->Pallatix4Record();
    records.pPallatix4Theme = themeXml->Pallatix4Record();
    records.pMenuTextSlots = &textSlots.Slots();
    return records;
}

DataFolderNames::ScreenSize LoadedProject::Lcd() const
{
    if (const auto* project = projectXml->NonTouchRecord())
        return {Number(project->TargetInfo.ScreenInfo.width.Text()),
                Number(project->TargetInfo.ScreenInfo.height.Text())};
    if (const auto* theme = themeXml->Pallatix3Record())
        return {Number(theme->Lcd.width.Text()), Number(theme->Lcd.height.Text())};
    if (const auto* theme = themeXml->Pallatix4Record())
        return {Number(theme->Lcd.width.Text()), Number(theme->Lcd.height.Text())};
    return {0, 0};
}

SkinResult LoadedProject::ApplyColourSkin(const std::filesystem::path& resourcesFolder, std::string_view name)
{
    Pallatix3ThemeRecord* theme = themeXml->Pallatix3Record();
    Pallatix3ProjectRecord* project = projectXml->Pallatix3Record();
    if (!theme || !project)
        return SkinResult::NotReadable;
    return ApplySkin(resourcesFolder, location.ThemeDataFolder(), type, *theme, *project, name);
}
