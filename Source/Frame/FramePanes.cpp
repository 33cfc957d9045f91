#include "Frame/FramePanes.h"

#include "Data/OpenProjectRecords.h"
#include "Frame/FrameView.h"
#include "Frame/MainFrm.h"
#include "Model/ProjectModel.h"
#include "Panes/PreviewWnd.h"
#include "Panes/PropertyWnd.h"
#include "Panes/TouchPageServices.h"
#include "Panes/TreeViewWnd.h"
#include "Platform/FixedField.h"

CFramePanes::CFramePanes(CMainFrame& frame) : m_frame(frame), m_strip(frame.AnimationPane(), frame.SharedValues())
{
    const ActiveViewMessages activeView = [&frame]() -> CMessageTarget* {
        IFrameView* view = frame.ActiveView();
        return view ? &view->Messages() : nullptr;
    };
    frame.TreePane().SetActiveView(activeView);
    frame.TreePane().SetFrameValues(&frame.SharedValues());
    // The property pane's main-menu pages are the ones the tree shows.
    frame.TreePane().SetPageCountListener([&frame](int pages) { frame.PropertyPane().Pane().SetMainmenuPages(pages); });
    frame.PreviewPane().SetActiveView(activeView);
    frame.PreviewPane().SetFrameValues(&frame.SharedValues());
}

void CFramePanes::BindProject(const CProjectModel& model)
{
    const OpenProjectRecords& project = model.Records();
    // The page of the project before is gone with its records.
    m_frame.PropertyPane().UnbindProject();
    m_frame.PropertyPane().Pane().BindProject(model);
    m_strip.BindProject(model);
    m_frame.TreePane().BindProject(model);
    m_frame.PreviewPane().BindProject(project.type, project.pNonTouchProject, project.pPallatix3Theme,
                                      project.pPallatix4Theme);
    m_frame.PreviewPane().SetProjectOpen(true);
}

void CFramePanes::UnbindProject()
{
    m_frame.PropertyPane().UnbindProject();
    m_strip.UnbindProject();
    m_frame.TreePane().DeleteAllItems();
    m_frame.PreviewPane().SetProjectOpen(false);
}

void CFramePanes::SelectTreeItemByText(std::string_view text, bool silent)
{
    m_frame.TreePane().SelectTreeItemByText(text, silent);
}

void CFramePanes::ShowElement(int code)
{
    m_frame.PropertyPane().ShowElement(code);
}

void CFramePanes::RefreshProperties()
{
    m_frame.PropertyPane().RefreshRows();
}

void CFramePanes::SelectElementRow(int code, int item)
{
    // The touch pages open the group of the item; a feature-phone page has no such rows.
    CPropertyPane& pane = m_frame.PropertyPane().Pane();
    if (pane.Type() != PROJECT_NONTOUCH)
        SelectElement(pane, code, item);
}

void CFramePanes::SetMenuItemIndex(int index)
{
    m_frame.PropertyPane().SetMenuItemIndex(index);
}

void CFramePanes::SetCurrentFrame(int frame)
{
    m_frame.PropertyPane().SetCurrentFrame(frame);
}

int CFramePanes::SelectedMenuPosition() const
{
    const std::string menuPos = m_frame.PropertyPane().GetSelectedMenuPos();
    return menuPos.empty() ? -1 : LeadingInt(menuPos);
}

std::string CFramePanes::Caption() const
{
    return m_frame.PropertyPane().windowTitle().toStdString();
}

void CFramePanes::ShowStripElement(ProjectType type, int code, int item)
{
    m_strip.ShowStripElement(type, code, item);
}

void CFramePanes::SelectStripSlot(ProjectType type, int item, int code)
{
    m_strip.SelectStripSlot(type, item, code);
}

void CFramePanes::SelectStripFrame(std::string_view rowText)
{
    m_strip.SelectStripFrame(rowText);
}

SStripCommandState CFramePanes::Strip() const
{
    return m_strip.Strip();
}

void CFramePanes::RunStripCommand(ProjectType type, StripImageCommand command)
{
    m_strip.RunStripCommand(type, command);
}

void CFramePanes::AddFrameImage(const std::filesystem::path& file, int frameCount)
{
    m_strip.AddFrameImage(file, frameCount);
}

bool CFramePanes::ChangeFrameImage(const std::filesystem::path& file)
{
    return m_strip.ChangeFrameImage(file);
}

bool CFramePanes::DropFiles(ProjectType type, const std::vector<std::filesystem::path>& files)
{
    return m_strip.DropFiles(type, files);
}

void CFramePanes::RepaintPreviews()
{
    m_frame.PreviewPane().RepaintPreviews();
}
