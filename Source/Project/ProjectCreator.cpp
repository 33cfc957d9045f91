#include "Project/ProjectCreator.h"

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Data/PallatixChrome.h"
#include "Data/ThemeCommon.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/BoundProject.h"
#include "Project/LoadedProject.h"
#include "Project/ModelAutoCreate.h"
#include "Project/ProjectFolders.h"
#include "Project/ProjectName.h"
#include "Project/ProjectReader.h"
#include "Project/ProjectSaver.h"
#include "Project/WorkflowContext.h"
#include "Project/WorkflowHost.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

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

} // namespace

bool CProjectCreator::OnThemeNew(ProjectType presetType)
{
    m_context.WriteLog("process: Create Theme Start.");
    NewProjectChoice preset;
    preset.type = presetType;
    preset.location = m_context.Shared().GetMyProjectsPath();
    std::optional<NewProjectChoice> choice;
    ProjectLocation target;
    bool savedOrDiscarded = false;
    for (;;) {
        choice = m_context.Dialogs().ChooseNewProject(preset);
        if (!choice) {
            m_context.WriteLog("process: Create Theme End.");
            return false;
        }
        // Whatever is refused below, the dialog comes back as the user left it.
        preset = *choice;
        if (!CheckProjectName(choice->name))
            continue;
        if (FolderExists(choice->location, choice->name)) {
            m_context.ShowError(kStringProjectNameExists);
            continue;
        }
        if (!savedOrDiscarded) {
            m_context.CloseEmulators();
            if (!m_saver.SaveOrDiscardEdits())
                return false;
            savedOrDiscarded = true;
        }
        const fs::path location = WithTrailingSeparator(choice->location);
        target = {WithTrailingSeparator(location / choice->name), ProjectFileName(choice->name)};
        // The folders are made before the busy indicator starts, so their questions stand alone.
        const FolderOutcome folders = MakeProjectFolders(location, target);
        if (folders == FolderOutcome::Declined) {
            m_context.WriteLog("process: Create Theme End.");
            return false;
        }
        if (folders == FolderOutcome::Made)
            break;
    }
    m_context.StartBusy();
    const bool created = CreateProject(*choice, target);
    m_context.StopBusy();
    m_context.WriteLog("process: Create Theme End.");
    return created;
}

CProjectCreator::FolderOutcome CProjectCreator::MakeProjectFolders(const fs::path& location,
                                                                   const ProjectLocation& project)
{
    std::error_code error;
    if (!fs::is_directory(location, error)) {
        if (Prompt(ResourceString(kStringCreateLocation), PromptButtons::OkCancel, PromptIcon::Question) !=
            PromptAnswer::Ok)
            return FolderOutcome::Declined;
        if (!fs::create_directories(location, error)) {
            m_context.ShowError(kStringCreateFolderFailed);
            return FolderOutcome::Failed;
        }
    }
    if (!fs::create_directory(project.folder, error)) {
        m_context.ShowError(kStringCreateFolderFailed);
        return FolderOutcome::Failed;
    }
    if (!fs::create_directory(project.ThemeDataFolder(), error)) {
        // The empty project folder would stand in the way of the next try with this name.
        (void)fs::remove(project.folder, error);
        m_context.ShowError(kStringCreateFolderFailed);
        return FolderOutcome::Failed;
    }
    return FolderOutcome::Made;
}

bool CProjectCreator::CopyShowcase(const NewProjectChoice& choice, const ProjectLocation& project)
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
        if (m_context.Shared().GetPlatformIndex() == kPallatixKel3)
            (void)ReplaceFileWith(templateData / names::kThemeKel3File, themeData / names::kThemeFile);
        if (choice.model == names::kTambloModel)
            (void)ReplaceFileWith(templateData / names::kThemeTambloFile, themeData / names::kThemeFile);
        std::error_code error;
        fs::remove(themeData / names::kThemeKel3File, error);
        fs::remove(themeData / names::kThemeTambloFile, error);
    }
    return true;
}

void CProjectCreator::FillNewProject(LoadedProject& project, const NewProjectChoice& choice,
                                     const CHandsetModelDB& model)
{
    const OpenProjectRecords records = project.Records();
    if (records.pPallatix3Project && m_context.Shared().GetPlatformIndex() == kPallatixKel3)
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
        m_context.Shared().SetLastMainMenuItem(tamblo ? 33 : 34);
    } else if (choice.type == PROJECT_ORMO_1X) {
        m_context.Shared().SetLastMainMenuItem(33);
    }
}

bool CProjectCreator::CreateProject(const NewProjectChoice& choice, const ProjectLocation& target)
{
    std::unique_ptr<CHandsetModelDB> model = ModelTableOfFamily(choice.type, m_context.DataBasePath());
    std::unique_ptr<LoadedProject> project;
    if (model && model->FindModel(choice.model) == WorkbookScan::Found) {
        if (IsPallatix3Family(choice.type))
            m_context.Shared().SetPlatformIndex(model->Platform);
        if (CopyShowcase(choice, target))
            project = m_reader.Load(target, choice.type, LoadKind::Created, model.get());
    }
    if (!project) {
        (void)DeleteFolderTree(target.folder);
        m_context.ShowError(kStringNotSupportedFile);
        return false;
    }
    FillNewProject(*project, choice, *model);
    (void)m_bound.ApplyProjectSkin(*project);
    ProjectSaveFailure failure;
    if (!WriteProjectFiles(*project->projectXml, *project->themeXml, project->Records(), target, project->themeFile,
                           &failure)) {
        (void)DeleteFolderTree(target.folder);
        m_context.ShowSaveFailure(failure);
        return false;
    }
    m_bound.Bind(std::move(project), true);
    return true;
}
