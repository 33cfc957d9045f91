#include "Pallatix4ProjectFixture.h"

#include "Data/HandsetFiles.h"
#include "Data/ProjectType.h"
#include "Data/ThemeCommon.h"
#include "DataFolder/DataFolderFixture.h"

#include <QString>

namespace {

namespace fs = std::filesystem;
namespace names = DataFolderNames;

} // namespace

Pallatix4ProjectFixture::Pallatix4ProjectFixture(names::ScreenSize lcd, std::string showcase) : m_lcd(lcd)
{
    const fs::path source =
        GeneratedDataFolder() / names::kShowcase / names::kPallatix4Folder / names::ScreenFolderName(lcd) / showcase;
    const fs::path project = m_folder.Path() / "Project";
    std::error_code error;
    fs::copy(source, project, fs::copy_options::recursive, error);
    fs::create_directories(Resources(), error);
    std::string copyError;
    if (error ||
        !CopyHandsetFiles(GeneratedDataFolder() / names::kResources, PROJECT_ORMO_2X, lcd, ThemeData(), copyError))
        return;
    m_frame.SetMainMenuLayout(CThemeCommon::GetScreenClass(lcd.width, lcd.height));
    m_project.SetBaseFolder(project);
    m_theme.SetBaseFolder(ThemeData());
    m_bLoaded = m_project.Create(PROJECT_ORMO_2X) &&
                m_project.Load(showcase + std::string(names::kTemplateExtension)) && m_theme.Create(PROJECT_ORMO_2X) &&
                m_theme.Load(Project().ProjectInfo.FileName.Str(), m_frame.GetMainMenuLayout());
}

void Pallatix4ProjectFixture::AddImage(const std::string& name, const QImage& image) const
{
    image.save(QString::fromStdString((ThemeData() / name).string()), "PNG");
}

QImage FilledImage(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
