#include "Project/BoundProject.h"

#include "Data/FrameSharedValues.h"
#include "Data/HandsetFiles.h"
#include "Platform/StringIds.h"
#include "Project/LoadedProject.h"
#include "Project/OpenProject.h"
#include "Project/WorkflowContext.h"

#include <algorithm>
#include <utility>

namespace {

// What the accessors give while no project is open.
const LoadedProject& NoProject()
{
    static const LoadedProject none;
    return none;
}

void ClearIconSlot(ImageSlotRecord& slot)
{
    slot.src.Clear();
    slot.width.Clear();
    slot.height.Clear();
}

} // namespace

CBoundProject::CBoundProject(CWorkflowContext& context) : m_context(context)
{
}

CBoundProject::~CBoundProject()
{
    if (IsOpen())
        m_context.Canvas().UnbindProject();
}

OpenProjectRecords CBoundProject::Records() const
{
    return m_pProject ? m_pProject->Records() : OpenProjectRecords {};
}

ProjectType CBoundProject::Type() const
{
    return (m_pProject ? *m_pProject : NoProject()).type;
}

bool CBoundProject::IsTemplateOpen() const
{
    return m_pProject && m_pProject->templateOpen;
}

const ProjectLocation& CBoundProject::Location() const
{
    return (m_pProject ? *m_pProject : NoProject()).location;
}

const std::string& CBoundProject::ThemeFile() const
{
    return (m_pProject ? *m_pProject : NoProject()).themeFile;
}

const CMenuTextSlots& CBoundProject::TextSlots() const
{
    return (m_pProject ? *m_pProject : NoProject()).textSlots;
}

CThemeProjectXml* CBoundProject::ProjectXml() const
{
    return m_pProject ? m_pProject->projectXml.get() : nullptr;
}

CDeviceThemeXml* CBoundProject::ThemeXml() const
{
    return m_pProject ? m_pProject->themeXml.get() : nullptr;
}

void CBoundProject::Bind(std::unique_ptr<LoadedProject> project, bool copyHandsetFiles)
{
    const CFrameSharedValues& shared = m_context.Shared();
    if (copyHandsetFiles) {
        std::string error;
        // Missing chrome only shows as missing pictures; the project opens all the same.
        if (!CopyHandsetFiles(shared.GetResourcesPath(), project->type, project->Lcd(),
                              project->location.ThemeDataFolder(), error))
            m_context.WriteLog(error);
    }
    if (Pallatix3ThemeRecord* theme = project->themeXml->Pallatix3Record()) {
        for (int i = std::max(shared.GetLastMainMenuItem() + 1, 1); i <= kMainMenuIconCount; ++i)
            ClearIconSlot(theme->MainMenuIcon[i - 1]);
    }
    if (Pallatix4ThemeRecord* theme = project->themeXml->Pallatix4Record()) {
        for (int i = kMainMenuIconCount - 3; i < kMainMenuIconCount; ++i)
            ClearIconSlot(theme->MainMenuIcon[i]);
    }

    // The previous objects stay alive until the canvas holds the new records.
    const std::unique_ptr<LoadedProject> previous = std::exchange(m_pProject, std::move(project));
    KeepSavedSkin();
    m_context.Canvas().BindProject(Records());
    m_context.Canvas().SetModified(false);
    m_context.ProjectBound(m_pProject->location.ProjectPath());
}

void CBoundProject::KeepSavedSkin()
{
    if (const Pallatix3ProjectRecord* record = m_pProject ? m_pProject->projectXml->Pallatix3Record() : nullptr)
        m_strSkinName = record->TargetInfo.ListInfo.StyleSkin.Str();
}

SkinResult CBoundProject::ApplySkin(LoadedProject& project, std::string_view name) const
{
    const SkinResult result = project.ApplyColourSkin(m_context.Shared().GetResourcesPath(), name);
    // An unreadable skin file was reported by the theme reader already.
    if (result == SkinResult::NotListed)
        m_context.ShowError(kStringNotSupportedFormat);
    return result;
}

SkinResult CBoundProject::ApplySkinByName(std::string_view name)
{
    return m_pProject ? ApplySkin(*m_pProject, name) : SkinResult::NotReadable;
}

SkinResult CBoundProject::ApplyProjectSkin()
{
    return m_pProject ? ApplyProjectSkin(*m_pProject) : SkinResult::NotReadable;
}

SkinResult CBoundProject::ApplyProjectSkin(LoadedProject& project) const
{
    const Pallatix3ProjectRecord* record = project.projectXml->Pallatix3Record();
    return record ? ApplySkin(project, record->TargetInfo.ListInfo.StyleSkin.Str()) : SkinResult::NotReadable;
}
