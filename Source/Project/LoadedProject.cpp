#include "Project/LoadedProject.h"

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
    const PixelSize lcd = LcdSize(Records());
    return {lcd.width, lcd.height};
}

SkinResult LoadedProject::ApplyColourSkin(const std::filesystem::path& resourcesFolder, std::string_view name)
{
    Pallatix3ThemeRecord* theme = themeXml->Pallatix3Record();
    Pallatix3ProjectRecord* project = projectXml->Pallatix3Record();
    if (!theme || !project)
        return SkinResult::NotReadable;
    return ApplySkin(resourcesFolder, location.ThemeDataFolder(), type, *theme, *project, name);
}
