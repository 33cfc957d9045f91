#pragma once

// The property pane's host over the design view: the canvas selection, the edit door of the open
// project with the view's selection, the view's messages, the strip through the view's panes, and the
// main-menu values the main frame keeps. UI thread only.

#include "Panes/PropertyPaneHost.h"

class CKivView;
class CMainFrame;
class IViewPanes;
class IViewRenderers;

class CViewPropertyHost : public IPropertyPaneHost {
public:
    // All four outlive the host.
    CViewPropertyHost(CKivView& view, CMainFrame& frame, IViewRenderers& renderers, IViewPanes& panes);

    void SelectByPropertyName(std::string_view text, int kind) override;
    bool Edit(std::string_view stepName, const std::function<bool()>& change) override;
    void PropertyApplied() override;
    void FrameSelected() override;
    void SaveMainMenuPageImages() override;
    void ShowStripNonTouchElement(int menuItem, int code) override;
    void InvalidateStrip() override;
    int LastMainMenuItem() const override;
    int LastFixedMenuItem() const override;
    bool IsMainMenuScene() const override;
    int ScreenDpi() const override;
    int PlatformIndex() const override;
    std::vector<int> DockMenuItems() const override;
    std::vector<int> PageMenuItems() const override;
    void SelectTreeElementSilently(int code) override;
    std::filesystem::path ResourcesFolder() const override;
    void SaveAllPreviews() override;
    void ApplyDefaultSkin() override;
    void ApplyProjectSkin() override;
    std::string FitImageToSlot(SlotFit fit, const std::filesystem::path& folder, const std::string& name,
                               PixelSize imageSize, PixelSize iconSize) override;

private:
    CKivView& m_view;
    CMainFrame& m_frame;
    IViewRenderers& m_renderers;
    IViewPanes& m_panes;
};
