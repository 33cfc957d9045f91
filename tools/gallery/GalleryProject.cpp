#include "GalleryProject.h"

#include "Data/HandsetFiles.h"
#include "Data/ThemeCommon.h"

#include <algorithm>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

// "240X400" gives 240 x 400; a folder of any other name gives 0 x 0.
names::ScreenSize SizeOfFolder(const std::string& name)
{
    const auto cross = name.find('X');
    if (cross == std::string::npos)
        return {};
    return {std::atoi(name.substr(0, cross).c_str()), std::atoi(name.substr(cross + 1).c_str())};
}

std::vector<fs::path> SortedFolders(const fs::path& folder)
{
    std::vector<fs::path> folders;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

} // namespace

std::vector<ShowcaseEntry> ListShowcases(const fs::path& dataFolder)
{
    std::vector<ShowcaseEntry> showcases;
    for (const std::string_view family : {names::kNonTouchFolder, names::kPallatix3Folder, names::kPallatix4Folder}) {
        for (const fs::path& size : SortedFolders(dataFolder / names::kShowcase / family)) {
            const names::ScreenSize lcd = SizeOfFolder(size.filename().string());
            for (const fs::path& showcase : SortedFolders(size))
                showcases.push_back({std::string(family), lcd, showcase.filename().string(), showcase});
        }
    }
    return showcases;
}

fs::path CGalleryProject::ThemeData() const
{
    return fs::path(m_folder.path().toStdString()) / "Project" / names::kThemeData;
}

fs::path CGalleryProject::Resources() const
{
    return fs::path(m_folder.path().toStdString()) / names::kResources;
}

bool CGalleryProject::Open(const fs::path& dataFolder, const ShowcaseEntry& showcase, std::string& error)
{
    m_showcase = showcase;
    const fs::path project = fs::path(m_folder.path().toStdString()) / "Project";
    std::error_code code;
    fs::copy(showcase.folder, project, fs::copy_options::recursive, code);
    fs::create_directories(Resources(), code);
    if (code) {
        error = "cannot copy " + showcase.folder.string() + ": " + code.message();
        return false;
    }
    for (const auto& entry : fs::directory_iterator(project)) {
        if (entry.path().extension() == names::kTemplateExtension)
            m_strProjectFile = entry.path().filename().string();
    }
    m_project.SetBaseFolder(project);
    if (m_strProjectFile.empty() || !m_project.DetectProjectType(m_strProjectFile, m_nType)) {
        error = "no showcase file of a known family in " + showcase.folder.string();
        return false;
    }
    if (!CopyHandsetFiles(dataFolder / names::kResources, m_nType, showcase.lcd, ThemeData(), error))
        return false;
    m_frame.SetMainMenuLayout(CThemeCommon::GetScreenClass(showcase.lcd.width, showcase.lcd.height));
    m_theme.SetBaseFolder(ThemeData());
    if (!m_project.Create(m_nType) || !m_project.Load(m_strProjectFile) || !m_theme.Create(m_nType)) {
        error = "cannot read " + m_strProjectFile;
        return false;
    }
    const std::string themeFile = m_nType == PROJECT_NONTOUCH ? m_project.NonTouchRecord()->ProjectInfo.FileName.Str()
                                  : m_nType == PROJECT_ORMO_2X
                                      ? m_project.Pallatix4Record()->ProjectInfo.FileName.Str()
                                      : m_project.Pallatix3Record()->ProjectInfo.FileName.Str();
    const bool loaded =
        m_nType == PROJECT_ORMO_2X ? m_theme.Load(themeFile, m_frame.GetMainMenuLayout()) : m_theme.Load(themeFile);
    if (!loaded)
        error = "cannot read the theme file " + themeFile;
    return loaded;
}
