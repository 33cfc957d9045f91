// The workflow's roads that make a project folder: New from a showcase template and a handset
// model, and Save As.

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Data/ThemeCommon.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/LoadedProject.h"
#include "Project/ModelAutoCreate.h"
#include "Project/ProjectFolders.h"
#include "Project/ProjectWorkflow.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

constexpr int kKel3PlatformIndex = 2;

// The last "*.kvtpl" file of the showcase folder, by name.
std::optional<fs::path> FindShowcaseTemplate(const fs::path& folder)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == names::kTemplateExtension)
            found.push_back(it->path());
    }
    if (found.empty())
        return std::nullopt;
    return *std::max_element(found.begin(), found.end());
}

void AssignProjectName(const OpenProjectRecords& records, std::string_view name)
{
    if (records.pNonTouchProject)
        records.pNonTouchProject->ProjectInfo.Name.Assign(name);
    if (records.pNonTouchTheme)
        records.pNonTouchTheme->Name.Assign(name);
    if (records.pPallatix3Project)
        records.pPallatix3Project->ProjectInfo.Name.Assign(name);
    if (records.pPallatix3Theme)
        records.pPallatix3Theme->Name.Assign(name);
    if (records.pPallatix4Project)
        records.pPallatix4Project->ProjectInfo.Name.Assign(name);
    if (records.pPallatix4Theme)
        records.pPallatix4Theme->Name.Assign(name);
}

std::string ProjectFileName(const std::string& name)
{
    return name + std::string(names::kProjectExtension);
}

} // namespace

bool CProjectWorkflow::CheckProjectName(const std::string& name)
{
    std::string mended = name;
    // IsFileNameValid tells the user what it removed.
    if (!CThemeCommon::IsFileNameValid(mended))
        return false;
    if (!IsBareName(name)) {
        Prompt(ResourceString(kStringIllegalFileName), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    return true;
}

// ---- New

bool CProjectWorkflow::OnThemeNew(ProjectType presetType)
{
    WriteLog("process: Create Theme Start.");
    NewProjectChoice preset;
    preset.type = presetType;
    preset.location = m_shared.GetMyProjectsPath();
    std::optional<NewProjectChoice> choice;
    ProjectLocation target;
    bool savedOrDiscarded = false;
    for (;;) {
        choice = m_dialogs.ChooseNewProject(preset);
        if (!choice) {
            WriteLog("process: Create Theme End.");
            return false;
        }
        // Whatever is refused below, the dialog comes back as the user left it.
        preset = *choice;
        if (!CheckProjectName(choice->name))
            continue;
        if (FolderExists(choice->location, choice->name)) {
            ShowError(kStringProjectNameExists);
            continue;
        }
        if (!savedOrDiscarded) {
            if (m_pHost)
                m_pHost->CloseEmulators();
            if (IsProjectOpen() && m_canvas.IsModified() && !AskSaveModified())
                return false;
            savedOrDiscarded = true;
        }
        const fs::path location = WithTrailingSeparator(choice->location);
        target = {WithTrailingSeparator(location / choice->name), ProjectFileName(choice->name)};
        // The folders are made before the busy indicator starts, so their questions stand alone.
        const FolderOutcome folders = MakeProjectFolders(location, target);
        if (folders == FolderOutcome::Declined) {
            WriteLog("process: Create Theme End.");
            return false;
        }
        if (folders == FolderOutcome::Made)
            break;
    }
    if (m_pHost)
        m_pHost->StartBusy();
    const bool created = CreateProject(*choice, target);
    if (m_pHost)
        m_pHost->StopBusy();
    WriteLog("process: Create Theme End.");
    return created;
}

CProjectWorkflow::FolderOutcome CProjectWorkflow::MakeProjectFolders(const fs::path& location,
                                                                     const ProjectLocation& project)
{
    std::error_code error;
    if (!fs::is_directory(location, error)) {
        if (Prompt(ResourceString(kStringCreateLocation), PromptButtons::OkCancel, PromptIcon::Question) !=
            PromptAnswer::Ok)
            return FolderOutcome::Declined;
        if (!fs::create_directories(location, error)) {
            ShowError(kStringCreateFolderFailed);
            return FolderOutcome::Failed;
        }
    }
    if (!fs::create_directory(project.folder, error)) {
        ShowError(kStringCreateFolderFailed);
        return FolderOutcome::Failed;
    }
    if (!fs::create_directory(project.ThemeDataFolder(), error)) {
        // The empty project folder would stand in the way of the next try with this name.
        (void)fs::remove(project.folder, error);
        ShowError(kStringCreateFolderFailed);
        return FolderOutcome::Failed;
    }
    return FolderOutcome::Made;
}

bool CProjectWorkflow::CopyShowcase(const NewProjectChoice& choice, const ProjectLocation& project)
{
    const std::optional<fs::path> templateFile = FindShowcaseTemplate(choice.showcaseFolder);
    if (!templateFile || !ReplaceFileWith(*templateFile, project.ProjectPath()))
        return false;
    const fs::path templateData = choice.showcaseFolder / names::kThemeData;
    const fs::path themeData = project.ThemeDataFolder();
    // Files the template lacks are left out; a project without its theme file fails to load.
    (void)CopyFolderFilesExcept(templateData, themeData);
    for (std::string_view folder : names::kFlashResourceFolders) {
        std::error_code error;
        if (fs::is_directory(templateData / folder, error))
            (void)CopyFolderTree(templateData / folder, themeData / folder);
    }
    if (IsPallatix3Family(choice.type)) {
        if (m_shared.GetPlatformIndex() == kKel3PlatformIndex)
            (void)ReplaceFileWith(templateData / names::kThemeKel3File, themeData / names::kThemeFile);
        if (choice.model == names::kTambloModel)
            (void)ReplaceFileWith(templateData / names::kThemeTambloFile, themeData / names::kThemeFile);
        std::error_code error;
        fs::remove(themeData / names::kThemeKel3File, error);
        fs::remove(themeData / names::kThemeTambloFile, error);
    }
    return true;
}

void CProjectWorkflow::FillNewProject(LoadedProject& project, const NewProjectChoice& choice,
                                      const CHandsetModelDB& model)
{
    const OpenProjectRecords records = project.Records();
    if (records.pPallatix3Project && m_shared.GetPlatformIndex() == kKel3PlatformIndex)
        SetDefaultMenuIconPositions(*records.pPallatix3Project);
    AssignProjectName(records, choice.name);
    switch (choice.type) {
    case PROJECT_NONTOUCH:
        AutoCreateNonTouch(static_cast<const CZorvaneNonTouchModelDB&>(model), *records.pNonTouchProject,
                           project.textSlots, *records.pNonTouchTheme);
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        AutoCreatePallatix3(static_cast<const CZorvanePallatix3ModelDB&>(model), *records.pPallatix3Project);
        break;
    case PROJECT_ORMO_2X:
        AutoCreatePallatix4(static_cast<const CZorvanePallatix4ModelDB&>(model), *records.pPallatix4Project);
        break;
    }
    if (choice.type == PROJECT_FEATURE_TOUCH) {
        const bool tamblo =
            CThemeCommon::IsTargetModel(records.pPallatix3Project->TargetInfo.TargetName.Text(), names::kTambloModel);
        m_shared.SetLastMainMenuItem(tamblo ? 33 : 34);
    } else if (choice.type == PROJECT_ORMO_1X) {
        m_shared.SetLastMainMenuItem(33);
    }
}

void CProjectWorkflow::ApplyLoadedProjectSkin(LoadedProject& project)
{
    Pallatix3ThemeRecord* theme = project.themeXml->Pallatix3Record();
    Pallatix3ProjectRecord* record = project.projectXml->Pallatix3Record();
    if (!theme || !record)
        return;
    const SkinResult result = ApplySkin(m_shared.GetResourcesPath(), project.location.ThemeDataFolder(), project.type,
                                        *theme, *record, record->TargetInfo.ListInfo.StyleSkin.Text());
    if (result == SkinResult::NotListed)
        ShowError(kStringNotSupportedFormat);
}

bool CProjectWorkflow::CreateProject(const NewProjectChoice& choice, const ProjectLocation& target)
{
    std::unique_ptr<CHandsetModelDB> model = ModelTableOfFamily(choice.type, m_dataBasePath);
    std::unique_ptr<LoadedProject> project;
    if (model && model->FindModel(choice.model) == WorkbookScan::Found) {
        if (IsPallatix3Family(choice.type))
            m_shared.SetPlatformIndex(model->Platform);
        if (CopyShowcase(choice, target))
            project = LoadProjectFiles(target, choice.type, LoadKind::Created, model.get());
    }
    if (!project) {
        (void)DeleteFolderTree(target.folder);
        ShowError(kStringNotSupportedFile);
        return false;
    }
    FillNewProject(*project, choice, *model);
    ApplyLoadedProjectSkin(*project);
    SaveFailure failure;
    if (!WriteFiles(*project->projectXml, *project->themeXml, project->Records(), target, project->themeFile,
                    &failure)) {
        (void)DeleteFolderTree(target.folder);
        ShowSaveFailure(failure);
        return false;
    }
    BindProject(std::move(project), true);
    return true;
}

// ---- Save As

bool CProjectWorkflow::OnThemeSaveAs()
{
    if (!IsProjectOpen()) {
        ShowError(kStringNoProject);
        return false;
    }
    for (;;) {
        const std::optional<SaveAsChoice> choice = m_dialogs.ChooseSaveAsTarget(m_shared.GetMyProjectsPath());
        if (!choice)
            return false;
        if (!CheckProjectName(choice->name))
            continue;
        const fs::path location = WithTrailingSeparator(choice->location);
        if (FolderExists(location, choice->name)) {
            const PromptAnswer answer =
                Prompt(ResourceString(kStringFolderExists), PromptButtons::YesNoCancel, PromptIcon::Question);
            if (answer == PromptAnswer::No)
                continue;
            if (answer != PromptAnswer::Yes)
                return false;
        }
        return SaveAsInto(location, choice->name);
    }
}

bool CProjectWorkflow::WriteCopy(const ProjectLocation& target, const std::string& name, SaveFailure& failure)
{
    const OpenProjectRecords records = Records();
    // The writers adopt the records they are given, so the open project's values are put back
    // afterwards: the copy alone carries the new name.
    auto keep = [](auto* record) { return record ? std::optional(*record) : std::nullopt; };
    const auto nonTouchProject = keep(records.pNonTouchProject);
    const auto nonTouchTheme = keep(records.pNonTouchTheme);
    const auto pallatix3Project = keep(records.pPallatix3Project);
    const auto pallatix3Theme = keep(records.pPallatix3Theme);
    const auto pallatix4Project = keep(records.pPallatix4Project);
    const auto pallatix4Theme = keep(records.pPallatix4Theme);

    AssignProjectName(records, name);
    m_pProjectXml->SetBaseFolder(target.folder);
    m_pThemeXml->SetBaseFolder(target.ThemeDataFolder());
    const bool written =
        WriteFiles(*m_pProjectXml, *m_pThemeXml, records, target, std::string(names::kThemeFile), &failure);
    m_pProjectXml->SetBaseFolder(m_location.folder);
    m_pThemeXml->SetBaseFolder(m_location.ThemeDataFolder());

    auto restore = [](auto* record, const auto& kept) {
        if (record && kept)
            *record = *kept;
    };
    restore(records.pNonTouchProject, nonTouchProject);
    restore(records.pNonTouchTheme, nonTouchTheme);
    restore(records.pPallatix3Project, pallatix3Project);
    restore(records.pPallatix3Theme, pallatix3Theme);
    restore(records.pPallatix4Project, pallatix4Project);
    restore(records.pPallatix4Theme, pallatix4Theme);
    return written;
}

bool CProjectWorkflow::SaveAsInto(const fs::path& location, const std::string& name)
{
    const ProjectLocation target {WithTrailingSeparator(location / name), ProjectFileName(name)};
    std::error_code error;
    const bool folderExisted = fs::is_directory(target.folder, error);
    fs::create_directories(target.ThemeDataFolder(), error);
    if (!fs::is_directory(target.ThemeDataFolder(), error)) {
        ShowError(kStringCreateFolderFailed);
        return false;
    }
    if (m_pHost)
        m_pHost->StartBusy();
    const bool sameFolder = IsSameFolder(target.folder, m_location.folder);
    SaveFailure failure;
    bool copied = WriteCopy(target, name, failure);
    if (copied && !sameFolder) {
        const fs::path from = m_location.ThemeDataFolder();
        copied = CopyFolderFilesExcept(from, target.ThemeDataFolder(), {names::kThemeFile, m_strThemeFile});
        for (std::string_view folder : names::kFlashResourceFolders) {
            if (fs::is_directory(from / folder, error))
                copied = CopyFolderTree(from / folder, target.ThemeDataFolder() / folder) && copied;
        }
    }
    std::unique_ptr<LoadedProject> project =
        copied ? LoadProjectFiles(target, m_nProjectType, LoadKind::Created, nullptr) : nullptr;
    const bool loaded = project != nullptr;
    if (loaded) {
        // The copy holds the author's values and pictures, which may differ from the skin's and
        // the handset's of the same names: nothing is applied or copied over them.
        if (m_pHost)
            m_pHost->CloseEmulators();
        BindProject(std::move(project), false);
    }
    if (m_pHost)
        m_pHost->StopBusy();
    if (!copied) {
        if (!folderExisted)
            (void)DeleteFolderTree(target.folder);
        ShowSaveFailure(failure);
        return false;
    }
    if (!loaded) {
        ShowError(kStringNotSupportedFile);
        return false;
    }
    return true;
}
