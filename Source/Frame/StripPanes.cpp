#include "Frame/StripPanes.h"

#include "Data/FrameSharedValues.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"

CStripPanes::CStripPanes(CAnimationWnd& pane, const CFrameSharedValues& frameValues)
    : m_pane(pane), m_frameValues(frameValues)
{
}

void CStripPanes::BindProject(const CProjectModel& model)
{
    SStripBinding binding;
    binding.project = &model;
    binding.frameValues = {m_frameValues.GetLastMainMenuItem(), m_frameValues.GetDockEntries(),
                           m_frameValues.GetPageEntries()};
    binding.resourcesFolder = m_frameValues.GetResourcesPath();
    m_pane.Strip().BindProject(binding);
}

void CStripPanes::UnbindProject()
{
    m_pane.Strip().UnbindProject();
}

void CStripPanes::ShowStripElement(ProjectType type, int code, int item)
{
    m_pane.Strip().ShowElement(type, code, item);
}

void CStripPanes::SelectStripSlot(ProjectType type, int item, int code)
{
    m_pane.Strip().SelectSlot(type, item, code);
}

void CStripPanes::SelectStripFrame(std::string_view rowText)
{
    m_pane.Strip().SelectFrame(rowText);
}

SStripCommandState CStripPanes::Strip() const
{
    return m_pane.Strip().CommandState();
}

void CStripPanes::RunStripCommand(ProjectType type, StripImageCommand command)
{
    if (type == m_pane.Strip().Model().Type())
        m_pane.Strip().RunCommand(command);
}

void CStripPanes::AddFrameImage(const std::filesystem::path& file, int)
{
    (void)m_pane.Strip().AddFrameImage(file);
}

bool CStripPanes::ChangeFrameImage(const std::filesystem::path& file)
{
    return m_pane.Strip().ChangeFrameImage(file);
}

bool CStripPanes::DropFiles(ProjectType type, const std::vector<std::filesystem::path>& files)
{
    return type == m_pane.Strip().Model().Type() && m_pane.Strip().DropFiles(files);
}
