#include "Project/ProjectSaver.h"

#include "Data/DataFolderNames.h"
#include "Data/FrameSharedValues.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/BoundProject.h"
#include "Project/LoadedProject.h"
#include "Project/OpenProject.h"
#include "Project/ProjectFolders.h"
#include "Project/ProjectName.h"
#include "Project/ProjectReader.h"
#include "Project/WorkflowContext.h"
#include "Project/WorkflowHost.h"

#include <optional>
#include <system_error>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

bool WriteProjectFiles(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml, const OpenProjectRecords& records,
                       const ProjectLocation& location, const std::string& themeFile, ProjectSaveFailure* failure)
{
    return SaveProjectFilePair(
        projectXml, themeXml, location.folder, location.projectFile,
        [&] {
            if (records.pNonTouchTheme && records.pNonTouchProject) {
                projectXml.SetMenuOrderingType(records.pNonTouchTheme->MainMenuOrderingType.Text());
                return themeXml.Save(*records.pNonTouchTheme, themeFile) &&
                       projectXml.Save(*records.pNonTouchProject, location.projectFile);
            }
            if (records.pPallatix3Theme && records.pPallatix3Project)
                return themeXml.Save(*records.pPallatix3Theme, themeFile) &&
                       projectXml.Save(*records.pPallatix3Project, location.projectFile);
            return records.pPallatix4Theme && records.pPallatix4Project &&
                   themeXml.Save(*records.pPallatix4Theme, themeFile) &&
                   projectXml.Save(*records.pPallatix4Project, location.projectFile);
        },
        failure);
}

// ---- Save

bool CProjectSaver::OnThemeSave()
{
    LoadedProject* project = m_bound.Project();
    if (!project) {
        m_context.ShowError(kStringNoProject);
        return false;
    }
    if (project->templateOpen)
        return OnThemeSaveAs();
    const OpenProjectRecords records = project->Records();
    if (!(records.pNonTouchTheme && records.pNonTouchProject) &&
        !(records.pPallatix3Theme && records.pPallatix3Project) &&
        !(records.pPallatix4Theme && records.pPallatix4Project)) {
        m_context.ShowError(kStringDataNotExist);
        return false;
    }

    const ProjectLocation& location = project->location;
    if (IsLinkedFolder(location.ThemeDataFolder())) {
        m_context.ShowError(kStringLinkedThemeData, PromptIcon::Warning);
        return false;
    }
    TidyProjectFolder(location.folder, location.projectFile);
    ProjectSaveFailure failure;
    if (!WriteProjectFiles(*project->projectXml, *project->themeXml, records, location, project->themeFile, &failure)) {
        m_context.ShowSaveFailure(failure);
        return false;
    }
    m_bound.KeepSavedSkin();
    m_context.Canvas().SetModified(false);
    return true;
}

bool CProjectSaver::AskSaveModified()
{
    switch (Prompt(ResourceString(kStringSaveProject), PromptButtons::YesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::Yes:
        return OnThemeSave();
    case PromptAnswer::No:
        if (IsPallatix3Family(m_bound.Type()))
            (void)m_bound.RestoreSavedSkin();
        return true;
    default:
        return false;
    }
}

bool CProjectSaver::SaveOrDiscardEdits()
{
    return !m_bound.IsOpen() || !m_context.Canvas().IsModified() || AskSaveModified();
}

// ---- Save As

bool CProjectSaver::OnThemeSaveAs()
{
    if (!m_bound.IsOpen()) {
        m_context.ShowError(kStringNoProject);
        return false;
    }
    for (;;) {
        const std::optional<SaveAsChoice> choice =
            m_context.Dialogs().ChooseSaveAsTarget(m_context.Shared().GetMyProjectsPath());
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

bool CProjectSaver::WriteCopy(const ProjectLocation& target, const std::string& name, ProjectSaveFailure& failure)
{
    LoadedProject& project = *m_bound.Project();
    const OpenProjectRecords records = project.Records();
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
    project.projectXml->SetBaseFolder(target.folder);
    project.themeXml->SetBaseFolder(target.ThemeDataFolder());
    const bool written = WriteProjectFiles(*project.projectXml, *project.themeXml, records, target,
                                           std::string(names::kThemeFile), &failure);
    project.projectXml->SetBaseFolder(project.location.folder);
    project.themeXml->SetBaseFolder(project.location.ThemeDataFolder());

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

bool CProjectSaver::SaveAsInto(const fs::path& location, const std::string& name)
{
    const ProjectLocation target {WithTrailingSeparator(location / name), ProjectFileName(name)};
    std::error_code error;
    const bool folderExisted = fs::is_directory(target.folder, error);
    fs::create_directories(target.ThemeDataFolder(), error);
    if (!fs::is_directory(target.ThemeDataFolder(), error)) {
        m_context.ShowError(kStringCreateFolderFailed);
        return false;
    }
    m_context.StartBusy();
    const ProjectLocation& from = m_bound.Location();
    const bool sameFolder = IsSameFolder(target.folder, from.folder);
    ProjectSaveFailure failure;
    bool copied = WriteCopy(target, name, failure);
    if (copied && !sameFolder) {
        const fs::path fromData = from.ThemeDataFolder();
        copied = CopyFolderFilesExcept(fromData, target.ThemeDataFolder(), {names::kThemeFile, m_bound.ThemeFile()});
        for (std::string_view folder : names::kFlashResourceFolders) {
            if (fs::is_directory(fromData / folder, error))
                copied = CopyFolderTree(fromData / folder, target.ThemeDataFolder() / folder) && copied;
        }
    }
    std::unique_ptr<LoadedProject> project =
        copied ? m_reader.Load(target, m_bound.Type(), LoadKind::Created, nullptr) : nullptr;
    const bool loaded = project != nullptr;
    if (loaded) {
        // The copy holds the author's values and pictures, which may differ from the skin's and
        // the handset's of the same names: nothing is applied or copied over them.
        m_context.CloseEmulators();
        m_bound.Bind(std::move(project), false);
    }
    m_context.StopBusy();
    if (!copied) {
        if (!folderExisted)
            (void)DeleteFolderTree(target.folder);
        m_context.ShowSaveFailure(failure);
        return false;
    }
    if (!loaded) {
        m_context.ShowError(kStringNotSupportedFile);
        return false;
    }
    return true;
}
