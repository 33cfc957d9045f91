#include "DataFolderFixture.h"

#include "Data/ProjectType.h"
#include "Platform/StringTable.h"

#include <QImageReader>
#include <QString>

#include <algorithm>

namespace names = DataFolderNames;

names::ScreenSize ImageFileSize(const std::filesystem::path& file)
{
    QImageReader reader(QString::fromStdString(file.string()));
    const QSize size = reader.size();
    return size.isValid() ? names::ScreenSize {size.width(), size.height()} : names::ScreenSize {-1, -1};
}

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::filesystem::path ShowcaseTemplate::Folder() const
{
    return GeneratedDataFolder() / names::kShowcase / names::FamilyFolder(projectType) / names::ScreenFolderName(lcd) /
           folder;
}

std::vector<ShowcaseTemplate> ShowcaseTemplates()
{
    std::vector<ShowcaseTemplate> templates;
    for (ProjectType type : {PROJECT_NONTOUCH, PROJECT_ORMO_1X, PROJECT_ORMO_2X}) {
        for (const names::ScreenSize& lcd : names::FamilyScreens(type)) {
            for (int id : names::ShowcaseNameIds(type)) {
                const std::string name(ResourceString(id));
                templates.push_back({type, lcd, name, name});
            }
        }
    }
    const std::string first(ResourceString(names::ShowcaseNameIds(PROJECT_FEATURE_TOUCH).front()));
    for (const names::ScreenSize& lcd : names::FamilyScreens(PROJECT_FEATURE_TOUCH))
        templates.push_back({PROJECT_FEATURE_TOUCH, lcd, first, first + std::string(names::kKel3ShowcaseSuffix)});
    return templates;
}
