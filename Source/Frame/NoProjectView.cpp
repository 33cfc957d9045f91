#include "Frame/NoProjectView.h"

#include "Frame/MainFrm.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QPainter>

namespace {

} // namespace

CNoProjectView::CNoProjectView(const CMainFrame& frame) : m_frame(frame)
{
}

bool CNoProjectView::OpenProject(const std::string&)
{
    Prompt(ResourceString(kStringCannotOpenProject), PromptButtons::Ok, PromptIcon::Warning);
    return false;
}

void CNoProjectView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(m_frame.CanvasBackgroundColor()));
}
