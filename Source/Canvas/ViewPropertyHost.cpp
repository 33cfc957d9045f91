#include "Canvas/ViewPropertyHost.h"

#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Canvas/ViewRenderers.h"
#include "Frame/MainFrm.h"
#include "Frame/ViewPanes.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Panes/StripImageImport.h"
#include "Platform/WindowMessage.h"

CViewPropertyHost::CViewPropertyHost(CKivView& view, CMainFrame& frame, IViewRenderers& renderers, IViewPanes& panes)
    : m_view(view), m_frame(frame), m_renderers(renderers), m_panes(panes)
{
}

void CViewPropertyHost::SelectByPropertyName(std::string_view text, int kind)
{
    m_view.SelectByPropertyName(std::string(text), kind);
}

bool CViewPropertyHost::Edit(std::string_view stepName, const std::function<bool()>& change)
{
    return m_view.Edit(std::string(stepName), [&](CProjectModel::EditScope&) { return change(); });
}

void CViewPropertyHost::PropertyApplied()
{
    (void)m_view.Messages().Send(WM_PROPERTY_APPLIED);
}

void CViewPropertyHost::FrameSelected()
{
    (void)m_view.Messages().Send(WM_FRAME_SELECTED, 0);
}

void CViewPropertyHost::SaveMainMenuPageImages()
{
    // The main-menu renderer's preview is its page images with the my-application page.
    if (IScreenRenderer* mainMenu = m_renderers.Renderer(m_view.ProjectType(), Scene::MainMenu))
        (void)mainMenu->SavePreview();
}

void CViewPropertyHost::ShowStripNonTouchElement(int menuItem, int code)
{
    m_panes.ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(code, m_view.MainMenuType()), menuItem);
}

void CViewPropertyHost::InvalidateStrip()
{
    m_frame.AnimationPane().update();
}

int CViewPropertyHost::LastMainMenuItem() const
{
    return m_frame.SharedValues().GetLastMainMenuItem();
}

int CViewPropertyHost::LastFixedMenuItem() const
{
    return m_frame.SharedValues().GetDockEntryCount() - 1;
}

bool CViewPropertyHost::IsMainMenuScene() const
{
    return m_view.Scene() == static_cast<int>(Scene::MainMenu);
}

int CViewPropertyHost::ScreenDpi() const
{
    return m_view.logicalDpiY();
}

int CViewPropertyHost::PlatformIndex() const
{
    return m_frame.SharedValues().GetPlatformIndex();
}

std::vector<int> CViewPropertyHost::DockMenuItems() const
{
    return m_frame.SharedValues().GetDockEntries();
}

std::vector<int> CViewPropertyHost::PageMenuItems() const
{
    return m_frame.SharedValues().GetPageEntries();
}

void CViewPropertyHost::SelectTreeElementSilently(int code)
{
    // A feature phone's view takes every tree selection as the author's and builds the page anew,
    // which frees the rows of the page that asked while it is being built: the tree says nothing.
    if (m_view.ProjectType() == PROJECT_NONTOUCH) {
        m_panes.SelectTreeItemByText(TreeTextPallatix3(code), true);
        return;
    }
    // The tree's selection comes back as WM_SELECT_ELEMENT, which then only records the code.
    m_view.SetSilentTreeSelect();
    m_panes.SelectTreeItemByText(TreeTextPallatix3(code), false);
}

std::filesystem::path CViewPropertyHost::ResourcesFolder() const
{
    return m_frame.SharedValues().GetResourcesPath();
}

void CViewPropertyHost::SaveAllPreviews()
{
    m_view.SaveAllPreviews();
}

void CViewPropertyHost::ApplyDefaultSkin()
{
    m_view.ApplyDefaultSkin();
}

void CViewPropertyHost::ApplyProjectSkin()
{
    m_view.ApplyProjectSkin();
}

std::string CViewPropertyHost::FitImageToSlot(SlotFit fit, const std::filesystem::path& folder, const std::string& name,
                                              PixelSize imageSize, PixelSize iconSize)
{
    // The strip's import asks the same questions for a slot chosen on the page as for one filled
    // in the strip.
    CStripImageImport& import = m_frame.AnimationPane().Strip().Import();
    import.StartBatch();
    const SImportedImage imported =
        fit == SlotFit::IconSize
            ? import.FitImageToSlot(SSlotFit {SlotFitRule::ExactSize, iconSize.width, iconSize.height}, name, folder,
                                    imageSize.width, imageSize.height)
            : import.FitImageToSlot(name, folder, imageSize.width, imageSize.height);
    return imported.Imported() ? imported.name : std::string();
}
