#include "Data/HandsetFiles.h"

#include "Data/ProjectType.h"
#include "Data/ThemeCommon.h"
#include "Platform/AtomicFile.h"

#include <system_error>

namespace {

namespace fs = std::filesystem;
namespace names = DataFolderNames;

// The screen folders of the touch families, by screen class.
struct HandsetScreenRow {
    ProjectType projectType;
    int screenClass;
    names::ScreenSize folder;
    bool kel3; // the feature phones with touch keep their set in the screen folder's KEL3 folder
};

constexpr HandsetScreenRow kHandsetScreens[] = {
    {PROJECT_FEATURE_TOUCH, 2, {240, 320}, true}, {PROJECT_FEATURE_TOUCH, 3, {240, 400}, true},
    {PROJECT_ORMO_1X, 2, {240, 320}, false},      {PROJECT_ORMO_1X, 3, {240, 400}, false},
    {PROJECT_ORMO_1X, 5, {480, 800}, false},      {PROJECT_ORMO_2X, 3, {240, 400}, false},
    {PROJECT_ORMO_2X, 4, {320, 480}, false},      {PROJECT_ORMO_2X, 5, {480, 800}, false},
};

} // namespace

fs::path HandsetFolder(const fs::path& resourceFolder, ProjectType projectType, names::ScreenSize lcd)
{
    if (!IsValidProjectType(projectType))
        return {};
    fs::path folder = resourceFolder / names::kHandset / names::FamilyFolder(projectType);
    const int screenClass = CThemeCommon::GetScreenClass(lcd.width, lcd.height);
    for (const HandsetScreenRow& row : kHandsetScreens) {
        if (row.projectType != projectType || row.screenClass != screenClass)
            continue;
        folder /= names::ScreenFolderName(row.folder);
        if (row.kel3)
            folder /= names::kKel3Folder;
        break;
    }
    return folder / "";
}

bool CopyHandsetFiles(const fs::path& resourceFolder, ProjectType projectType, names::ScreenSize lcd,
                      const fs::path& themeDataFolder, std::string& error)
{
    const fs::path handset = HandsetFolder(resourceFolder, projectType, lcd);
    std::error_code code;
    fs::directory_iterator walk(handset, code);
    if (handset.empty() || code) {
        error = "Can not read the handset folder \"" + handset.string() + "\"" +
                (code ? ": " + code.message() : std::string());
        return false;
    }
    for (const fs::directory_iterator end; !code && walk != end; walk.increment(code)) {
        std::error_code kind;
        if (!walk->is_regular_file(kind))
            continue;
        // Every open copies them again, so they are not waited for on the disk.
        const fs::path target = themeDataFolder / walk->path().filename();
        if (!CopyFileAtomically(walk->path(), target)) {
            error = "Can not copy the handset file \"" + walk->path().string() + "\" to \"" + target.string() + "\".";
            return false;
        }
    }
    if (code) {
        error = "Can not read the handset folder \"" + handset.string() + "\": " + code.message();
        return false;
    }
    return true;
}
