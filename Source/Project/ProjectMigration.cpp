#include "Project/ProjectMigration.h"

#include "Data/DataFolderNames.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ProjectFilePair.h"
#include "Data/ThemeProjectXml.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Platform/AtomicFile.h"
#include "Platform/AtomicFileSet.h"
#include "Project/MenuTextSlots.h"
#include "Project/ModelAutoCreate.h"
#include "Project/ProjectFolders.h"

#include <system_error>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

constexpr std::string_view kCurrentVersion = "1.0";
constexpr std::string_view kNoHandset = "TBD";
constexpr std::string_view kDefaultShowcase = "Default";
constexpr std::string_view kBackupExtension = ".bak";

// The first row whose display name contains the target.
template <class Table>
bool FindRowContaining(Table& table, std::string_view target)
{
    return table.Scan([&] { return table.m_strDisplayName.find(target) != std::string::npos; }) == WorkbookScan::Found;
}

// The record, reloaded from the template document, gets the project's values back.
template <class Record>
bool ReloadWithValues(CThemeProjectXml& xml, ProjectType type, const std::string& file, const Record& kept,
                      Record* (CThemeProjectXml::*record)() const)
{
    xml.Free();
    if (!xml.Create(type) || !xml.Load(file) || !(xml.*record)())
        return false;
    *(xml.*record)() = kept;
    return true;
}

// Saved as the save command saves it, so that a project file with other names keeps them.
template <class Record>
bool SaveMigrated(MigrationTarget& target, const Record& project)
{
    return SaveProjectFileAlone(target.projectXml, target.projectFolder, target.projectFile,
                                [&] { return target.projectXml.Save(project, target.projectFile); });
}

bool Refill(MigrationTarget& target, const fs::path& dataBasePath)
{
    CThemeProjectXml& xml = target.projectXml;
    if (target.type == PROJECT_NONTOUCH) {
        NonTouchProjectRecord* project = xml.NonTouchRecord();
        const std::string model = project->TargetInfo.TargetName.Str();
        CZorvaneNonTouchModelDB table(dataBasePath);
        if (model.empty() || model == kNoHandset || !target.pNonTouchTheme || !FindRowContaining(table, model))
            return false;
        AutoCreateNonTouch(table, *project, target.textSlots, *target.pNonTouchTheme);
        project->Version.Assign(kCurrentVersion);
        return SaveMigrated(target, *project);
    }
    Pallatix3ProjectRecord* project = xml.Pallatix3Record();
    const std::string model = project->TargetInfo.TargetName.Str();
    CZorvanePallatix3ModelDB table(dataBasePath);
    if (model.empty() || model == kNoHandset || !FindRowContaining(table, model))
        return false;
    AutoCreatePallatix3(table, *project);
    project->Version.Assign(kCurrentVersion);
    return SaveMigrated(target, *project);
}

// Written as a save writes the project file, so that a project file with other names (a hard
// link, a symbolic link to it) keeps them and every name sees the migrated text.
bool WriteProjectFileFrom(const fs::path& source, const MigrationTarget& target)
{
    std::string bytes;
    if (!ReadWholeFile(source, bytes))
        return false;
    const FileReplacement file {target.projectFolder / target.projectFile, std::move(bytes),
                                SymbolicLink::WriteThrough};
    return ReplaceFilesTogether(target.projectFolder, target.projectFile, {&file, 1});
}

bool MoveOntoTemplate(MigrationTarget& target, const fs::path& templateFile)
{
    CThemeProjectXml& xml = target.projectXml;
    // A missing template leaves the old document, which then takes the migrated values.
    std::error_code error;
    if (fs::is_regular_file(templateFile, error) && !WriteProjectFileFrom(templateFile, target))
        return false;
    if (target.type == PROJECT_NONTOUCH) {
        const NonTouchProjectRecord kept = *xml.NonTouchRecord();
        return ReloadWithValues(xml, target.type, target.projectFile, kept, &CThemeProjectXml::NonTouchRecord);
    }
    const Pallatix3ProjectRecord kept = *xml.Pallatix3Record();
    return ReloadWithValues(xml, target.type, target.projectFile, kept, &CThemeProjectXml::Pallatix3Record);
}

} // namespace

fs::path DefaultTemplateFile(const fs::path& dataRoot, ProjectType type, int width, int height)
{
    std::string file(kDefaultShowcase);
    file += names::kTemplateExtension;
    return dataRoot / names::kShowcase / names::FamilyFolder(type) / names::ScreenFolderName({width, height}) /
           kDefaultShowcase / file;
}

MigrationResult MigrateProject(MigrationTarget& target, const fs::path& dataRoot, const fs::path& dataBasePath)
{
    CThemeProjectXml& xml = target.projectXml;
    int width = 0;
    int height = 0;
    std::string_view version;
    if (target.type == PROJECT_NONTOUCH && xml.NonTouchRecord()) {
        version = xml.NonTouchRecord()->Version.Text();
        width = LeadingInt(xml.NonTouchRecord()->TargetInfo.ScreenInfo.width.Text());
        height = LeadingInt(xml.NonTouchRecord()->TargetInfo.ScreenInfo.height.Text());
    } else if (IsPallatix3Family(target.type) && xml.Pallatix3Record() && target.pPallatix3Theme) {
        version = xml.Pallatix3Record()->Version.Text();
        width = LeadingInt(target.pPallatix3Theme->Lcd.width.Text());
        height = LeadingInt(target.pPallatix3Theme->Lcd.height.Text());
    } else {
        return MigrationResult::Current;
    }
    // Only a project without a version predates the current format; any version is left alone.
    if (!version.empty())
        return MigrationResult::Current;

    const fs::path projectPath = target.projectFolder / target.projectFile;
    fs::path backup = projectPath;
    backup += kBackupExtension;
    if (!ReplaceFileWith(projectPath, backup))
        return MigrationResult::Refused;

    const bool migrated = MoveOntoTemplate(target, DefaultTemplateFile(dataRoot, target.type, width, height)) &&
                          Refill(target, dataBasePath);
    if (!migrated) {
        xml.Free();
        // Without the restore the backup is all that is left of the project's file.
        if (!WriteProjectFileFrom(backup, target))
            return MigrationResult::Refused;
    }
    std::error_code error;
    fs::remove(backup, error);
    return migrated ? MigrationResult::Migrated : MigrationResult::Refused;
}
