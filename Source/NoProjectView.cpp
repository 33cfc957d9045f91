#include "NoProjectView.h"

#include <QPainter>

#include "MainFrm.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

namespace {


} // namespace

CNoProjectView::CNoProjectView(const CMainFrame& frame) : m_frame(frame) {}

void CNoProjectView::OpenProject(const std::string&)
{
    Prompt(ResourceString(kStringCannotOpenProject), PromptButtons::Ok, PromptIcon::Warning);
}

void CNoProjectView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(m_frame.CanvasBackgroundColor()));
}
