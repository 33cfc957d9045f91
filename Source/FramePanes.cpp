#include "FramePanes.h"

#include "Panes/PropertyWnd.h"
#include "Platform/FixedField.h"

void CFramePanes::BindProject(const OpenProjectRecords& project)
{
    m_propertyPane.Pane().BindProject(project);
}

void CFramePanes::UnbindProject()
{
    m_propertyPane.Pane().UnbindProject();
}

void CFramePanes::ShowElement(int code)
{
    m_propertyPane.ShowElement(code);
}

void CFramePanes::SetMenuItemIndex(int index)
{
    m_propertyPane.SetMenuItemIndex(index);
}

void CFramePanes::SetCurrentFrame(int frame)
{
    m_propertyPane.SetCurrentFrame(frame);
}

int CFramePanes::SelectedMenuPosition() const
{
    const std::string menuPos = m_propertyPane.GetSelectedMenuPos();
    return menuPos.empty() ? -1 : static_cast<int>(LeadingDecimal(menuPos));
}

std::string CFramePanes::Caption() const
{
    return m_propertyPane.windowTitle().toStdString();
}
