#include "Project/ProjectOpener.h"

#include "Data/FrameSharedValues.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Project/BoundProject.h"
#include "Project/LoadedProject.h"
#include "Project/OpenProject.h"
#include "Project/ProjectFolders.h"
#include "Project/ProjectReader.h"
#include "Project/ProjectSaver.h"
#include "Project/WorkflowContext.h"
#include "Project/WorkflowHost.h"

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOpenTypeFileSelect = "Open Type : File Select\n";
constexpr std::string_view kOpenTypeRecent = "Open Type: Intro Recent\n";
constexpr std::string_view kEmptyProjectPrefix = "EmptyProject";

ProjectLocation SplitProjectPath(const fs::path& path)
{
    const fs::path absolute = fs::absolute(path);
    return {WithTrailingSeparator(absolute.parent_path()), absolute.filename().string()};
}

bool IsEmptyProjectFile(std::string_view file)
{
    const std::size_t underscore = file.find('_');
    return underscore != std::string_view::npos && file.substr(0, underscore) == kEmptyProjectPrefix;
}

} // namespace

MigrationResult CProjectOpener::Migrate(LoadedProject& project) const
{
    MigrationTarget target {*project.projectXml,
                            project.type,
                            project.location.folder,
                            project.location.projectFile,
                            project.themeXml->NonTouchRecord(),
                            project.themeXml->Pallatix3Record(),
                            project.textSlots};
    return MigrateProject(target, m_context.Shared().GetProgramPath(), m_context.DataBasePath());
}

bool CProjectOpener::RefuseOpen(int messageId, PromptIcon icon, const fs::path& path, std::source_location where) const
{
    m_context.ShowError(messageId, icon, where);
    m_context.WriteOpenDump(kOpenTypeFileSelect, path);
    return false;
}

bool CProjectOpener::OpenLocation(const ProjectLocation& location)
{
    if (IsLinkedFolder(location.ThemeDataFolder()))
        return RefuseOpen(kStringLinkedThemeData, PromptIcon::Warning, location.ProjectPath());
    TidyProjectFolder(location.folder, location.projectFile);
    const std::optional<ProjectType> type = CProjectReader::PreRead(location);
    if (!type)
        return RefuseOpen(kStringNotSupportedFile, PromptIcon::Warning, location.ProjectPath());
    if (IsEmptyProjectFile(location.projectFile))
        return RefuseOpen(kStringCannotOpenProject, PromptIcon::None, location.ProjectPath());
    m_context.StartBusy();
    m_context.CloseEmulators();
    std::unique_ptr<LoadedProject> project = m_reader.Load(location, *type, LoadKind::Open, nullptr);
    const bool loaded = project != nullptr;
    const MigrationResult migration = loaded ? Migrate(*project) : MigrationResult::Refused;
    if (loaded && migration != MigrationResult::Refused) {
        m_bound.Bind(std::move(project), *type != PROJECT_ORMO_2X);
        // The migration rewrote the project file only; the theme file on disk still holds the old
        // values (a feature phone's item count among them) until the next save writes both.
        if (migration == MigrationResult::Migrated)
            m_context.Canvas().SetModified(true);
    }
    m_context.StopBusy();
    if (!loaded || migration == MigrationResult::Refused) {
        if (!loaded && !m_reader.FailureShown())
            m_context.ShowError(kStringNotSupportedFile);
        else if (loaded)
            m_context.ShowError(kStringProjectTooOld, PromptIcon::Warning);
        m_context.WriteOpenDump(kOpenTypeFileSelect, location.ProjectPath());
        return false;
    }
    return true;
}

bool CProjectOpener::OpenProject(const fs::path& path)
{
    if (!m_saver.SaveOrDiscardEdits())
        return false;
    return OpenLocation(SplitProjectPath(path));
}

bool CProjectOpener::OpenRecentProject(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        m_context.ShowError(kStringProjectNotFound);
        m_context.WriteOpenDump(kOpenTypeRecent, path);
        return false;
    }
    return OpenProject(path);
}

bool CProjectOpener::OnThemeOpen()
{
    m_context.WriteLog("process: Theme Open start.");
    const fs::path folder = m_bound.IsOpen() ? m_bound.Location().folder : m_context.Shared().GetMyProjectsPath();
    const std::optional<fs::path> chosen = m_context.Dialogs().ChooseProjectFile(folder);
    if (!chosen)
        return false;
    const ProjectLocation location = SplitProjectPath(*chosen);
    if (m_bound.IsOpen() && location.ProjectPath() == m_bound.Location().ProjectPath())
        return RefuseOpen(kStringSameProjectOpen, PromptIcon::Warning, location.ProjectPath());
    if (!m_saver.SaveOrDiscardEdits())
        return false;
    const bool opened = OpenLocation(location);
    if (opened)
        m_context.WriteLog("process: Theme Open End.");
    return opened;
}
