#include "Project/ShowcasePreview.h"

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/FrameSharedValues.h"
#include "Data/HandsetFiles.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"
#include "Export/ExportFolders.h"
#include "Platform/FixedField.h"
#include "Project/ModelAutoCreate.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"

#include <QTemporaryDir>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

constexpr int kFeatureTouchEntries = 34;
constexpr int kOrmo1Entries = 33;
constexpr const char* kShowcasePreviewFile = "ShowcasePreview.png";

// The showcase's template project: its one ".kvtpl" file.
std::string TemplateName(const fs::path& showcaseFolder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(showcaseFolder, error)) {
        if (entry.path().extension() == names::kTemplateExtension)
            return entry.path().filename().string();
    }
    return {};
}

QImage LoadPreview(const fs::path& imageFolder)
{
    QImage image;
    image.load(QString::fromStdString((imageFolder / kShowcasePreviewFile).string()));
    return image;
}

QImage Pallatix3Preview(ProjectType family, CThemeProjectXml& project, const fs::path& showcaseFolder,
                        const fs::path& work, const fs::path& resources, const fs::path& dataBasePath,
                        const std::string& model)
{
    Pallatix3ProjectRecord* projectRecord = project.Pallatix3Record();
    const bool tamblo = CThemeCommon::IsTargetModel(projectRecord->TargetInfo.TargetName.Text(), names::kTambloModel);
    const std::string_view themeFile = family == PROJECT_ORMO_1X ? names::kThemeFile
                                       : tamblo                  ? names::kThemeTambloFile
                                                                 : names::kThemeKel3File;
    CDeviceThemeXml theme;
    theme.SetBaseFolder(showcaseFolder / names::kThemeData);
    if (!theme.Create(family) || !theme.Load(std::string(themeFile)) || !theme.Pallatix3Record())
        return {};
    CZorvanePallatix3ModelDB table(dataBasePath);
    if (table.FindModel(model) == WorkbookScan::Found)
        AutoCreatePallatix3(table, *projectRecord);
    std::string error;
    const Pallatix3ThemeRecord& record = *theme.Pallatix3Record();
    const names::ScreenSize lcd {LeadingInt(record.Lcd.width.Text()), LeadingInt(record.Lcd.height.Text())};
    (void)CopyHandsetFiles(resources, family, lcd, work, error);

    CPallatix3MainMenuScreen screen;
    screen.m_pThemeRecord = theme.Pallatix3Record();
    screen.m_pProjectRecord = projectRecord;
    screen.SetImageFolder(work);
    screen.SetResourceFolder(resources);
    screen.SetEntryCount(family == PROJECT_FEATURE_TOUCH && !tamblo ? kFeatureTouchEntries : kOrmo1Entries);
    return screen.SaveShowcasePreview() ? LoadPreview(work) : QImage();
}

QImage Pallatix4Preview(CThemeProjectXml& project, const fs::path& showcaseFolder, const fs::path& work,
                        const fs::path& resources, const fs::path& dataBasePath, const std::string& model,
                        CFrameSharedValues& frameValues)
{
    CZorvanePallatix4ModelDB table(dataBasePath);
    if (table.FindModel(model) != WorkbookScan::Found)
        return {};
    frameValues.SetMainMenuLayout(CThemeCommon::GetScreenClass(table.ScreenWidth, table.ScreenHeight));
    AutoCreatePallatix4(table, *project.Pallatix4Record());
    CDeviceThemeXml theme;
    theme.SetBaseFolder(showcaseFolder / names::kThemeData);
    if (!theme.Create(PROJECT_ORMO_2X) ||
        !theme.Load(std::string(names::kThemeFile), frameValues.GetMainMenuLayout()) || !theme.Pallatix4Record())
        return {};
    std::string error;
    (void)CopyHandsetFiles(resources, PROJECT_ORMO_2X, {table.ScreenWidth, table.ScreenHeight}, work, error);

    CPallatix4MainMenuScreen screen;
    screen.m_pThemeRecord = theme.Pallatix4Record();
    screen.m_pProjectRecord = project.Pallatix4Record();
    screen.SetImageFolder(work);
    screen.SetResourceFolder(resources);
    screen.SetFrameValues(&frameValues);
    return screen.SaveShowcasePreview() ? LoadPreview(work) : QImage();
}

} // namespace

QImage RenderShowcasePreview(ProjectType family, const fs::path& showcaseFolder, const std::string& model,
                             const fs::path& resourcesFolder, const fs::path& dataBasePath,
                             CFrameSharedValues& frameValues)
{
    if (family == PROJECT_NONTOUCH)
        return {};
    QTemporaryDir workRoot;
    const std::string templateName = TemplateName(showcaseFolder);
    if (!workRoot.isValid() || templateName.empty())
        return {};
    const fs::path work = fs::path(workRoot.path().toStdString()) / names::kThemeData;
    std::error_code error;
    fs::create_directories(work, error);
    if (error || !CopyFolderFiles(showcaseFolder / names::kThemeData, work))
        return {};

    CThemeProjectXml project;
    project.SetBaseFolder(showcaseFolder);
    if (!project.Create(family) || !project.Load(templateName))
        return {};
    if (family == PROJECT_ORMO_2X)
        return project.Pallatix4Record()
                   ? Pallatix4Preview(project, showcaseFolder, work, resourcesFolder, dataBasePath, model, frameValues)
                   : QImage();
    return project.Pallatix3Record()
               ? Pallatix3Preview(family, project, showcaseFolder, work, resourcesFolder, dataBasePath, model)
               : QImage();
}
