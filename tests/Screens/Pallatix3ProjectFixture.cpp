#include "Pallatix3ProjectFixture.h"

#include "Data/HandsetFiles.h"
#include "DataFolder/DataFolderFixture.h"

namespace fs = std::filesystem;
namespace names = DataFolderNames;

Pallatix3ProjectFixture::Pallatix3ProjectFixture(names::ScreenSize lcd, const std::string& showcase)
{
    const fs::path source =
        GeneratedDataFolder() / names::kShowcase / names::kPallatix3Folder / names::ScreenFolderName(lcd) / showcase;
    const fs::path project = m_folder.Path() / "Project";
    std::error_code error;
    fs::copy(source, project, fs::copy_options::recursive, error);
    fs::create_directories(Resources(), error);
    if (error)
        return;
    std::string projectFile;
    for (const auto& entry : fs::directory_iterator(project)) {
        if (entry.path().extension() == names::kTemplateExtension)
            projectFile = entry.path().filename().string();
    }
    m_project.SetBaseFolder(project);
    if (projectFile.empty() || !m_project.DetectProjectType(projectFile, m_nType))
        return;
    std::string copyError;
    if (!CopyHandsetFiles(GeneratedDataFolder() / names::kResources, m_nType, lcd, ThemeData(), copyError))
        return;
    m_theme.SetBaseFolder(ThemeData());
    m_bLoaded = m_project.Create(m_nType) && m_project.Load(projectFile) && m_theme.Create(m_nType) &&
                m_theme.Load(Project().ProjectInfo.FileName.Str());
}
