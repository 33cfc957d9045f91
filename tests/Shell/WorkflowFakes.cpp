#include "WorkflowFakes.h"

#include "Data/DataFolderNames.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"

#include <memory>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

std::unique_ptr<CHandsetModelDB> Table(ProjectType projectType)
{
    const fs::path dataBase = GeneratedDataFolder() / names::kDataBase;
    if (projectType == PROJECT_NONTOUCH)
        return std::make_unique<CZorvaneNonTouchModelDB>(dataBase);
    if (projectType == PROJECT_ORMO_2X)
        return std::make_unique<CZorvanePallatix4ModelDB>(dataBase);
    return std::make_unique<CZorvanePallatix3ModelDB>(dataBase);
}

bool PlatformFits(ProjectType projectType, const std::string& platform)
{
    if (projectType == PROJECT_FEATURE_TOUCH)
        return platform == "KEL3";
    if (projectType == PROJECT_ORMO_1X)
        return platform == "KEL1" || platform == "KEL2";
    return true;
}

} // namespace

std::optional<GeneratedModel> FindGeneratedModel(ProjectType projectType, int width, int height)
{
    std::unique_ptr<CHandsetModelDB> table = Table(projectType);
    const auto fits = [&] {
        return table->IsOffered() && table->ScreenWidth == width && table->ScreenHeight == height &&
               PlatformFits(projectType, table->Platform);
    };
    if (table->Scan(fits) != WorkbookScan::Found)
        return std::nullopt;
    std::string showcase = "Default";
    if (projectType == PROJECT_FEATURE_TOUCH)
        showcase += names::kKel3ShowcaseSuffix;
    return GeneratedModel {table->m_strDisplayName, GeneratedDataFolder() / names::kShowcase /
                                                        names::FamilyFolder(projectType) /
                                                        names::ScreenFolderName({width, height}) / showcase};
}

WorkflowBench::WorkflowBench() : workflow(canvas, dialogs, shared, GeneratedDataFolder() / names::kDataBase)
{
    shared.SetProgramPath(GeneratedDataFolder());
}

bool WorkflowBench::CreateProject(ProjectType projectType, int width, int height, const fs::path& location,
                                  const std::string& name)
{
    const std::optional<GeneratedModel> model = FindGeneratedModel(projectType, width, height);
    if (!model)
        return false;
    dialogs.newProjects.push_back({projectType, location, name, model->displayName, model->showcaseFolder});
    return workflow.OnThemeNew(projectType);
}
