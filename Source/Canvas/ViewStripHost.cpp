#include "Canvas/ViewStripHost.h"

#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Frame/ViewPanes.h"
#include "Platform/CommandRegistry.h"
#include "Platform/WindowMessage.h"

#include <string>

CViewStripHost::CViewStripHost(CKivView& view, IViewPanes& panes, const CCommandRegistry& commands)
    : m_view(view), m_panes(panes), m_commands(commands)
{
}

SStripEditResult CViewStripHost::Edit(const std::function<SStripEditResult()>& edit)
{
    SStripEditResult result;
    // The edit names its step only once it knows what it did (a drop stopped by a file it cannot
    // use is a change, one that placed every file a drop).
    const bool recorded = m_view.Edit({}, [&](CProjectModel::EditScope& scope) {
        result = edit();
        scope.Name(std::string(result.undoAction));
        return result.bChanged && !result.undoAction.empty();
    });
    result.bChanged = recorded;
    return result;
}

void CViewStripHost::FrameSelected(int frame)
{
    m_view.Messages().Send(WM_FRAME_SELECTED, frame, 0);
}

void CViewStripHost::SelectPropertyElement(int code, int item)
{
    m_panes.SelectElementRow(code, item);
}

void CViewStripHost::SelectComponent(int code, int item)
{
    m_view.SelectComponentPallatix(code, item);
}

void CViewStripHost::SelectTreeItemSilently(int code)
{
    const std::string_view text =
        m_view.ProjectType() == PROJECT_ORMO_2X ? TreeTextPallatix4(code) : TreeTextPallatix3(code);
    // The tree reports the item, and the view only records its code.
    m_view.SetSilentTreeSelect();
    m_panes.SelectTreeItemByText(text, false);
}

void CViewStripHost::SaveScenePreview()
{
    m_view.SaveScenePreview();
}

void CViewStripHost::RepaintView()
{
    m_view.Repaint();
}

void CViewStripHost::RepaintPreviews()
{
    m_panes.RepaintPreviews();
}

bool CViewStripHost::OpenFlashSetting(FlashSettingKind kind)
{
    return m_runFlashSetting && m_runFlashSetting(kind);
}

void CViewStripHost::RunImageCommand(int commandId)
{
    (void)m_commands.Execute(commandId);
}

bool CViewStripHost::IsImageCommandEnabled(int commandId) const
{
    return m_commands.IsEnabled(commandId);
}
