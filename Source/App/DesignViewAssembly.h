#pragma once

// The design view as the program puts it together: the canvas over the renderers of every family
// and the frame's panes, and the hosts through which the property pane and the strip reach the
// view. The view itself belongs to the frame (it is its central widget); the hosts belong to the
// assembly, which takes them off the panes again when it goes. UI thread only.

#include "Canvas/KivView.h"

#include <filesystem>
#include <functional>
#include <memory>

class CFramePanes;
class CKivRenderers;
class CMainFrame;
class CViewPropertyHost;
class CViewStripHost;

// What the caller adds to the view; each may stay empty (see CKivView::Parts).
struct DesignViewOptions {
    std::function<bool()> isBusy;
    std::function<std::filesystem::path()> chooseImageFile;
    std::function<void()> showIntro;
};

class CDesignViewAssembly {
public:
    CDesignViewAssembly(CMainFrame& frame, DesignViewOptions options);
    // Takes the hosts off the panes before they go; the view stays with the frame.
    ~CDesignViewAssembly();
    CDesignViewAssembly(const CDesignViewAssembly&) = delete;
    CDesignViewAssembly& operator=(const CDesignViewAssembly&) = delete;

    CKivView& View() { return *m_pView; }
    CKivRenderers& Screens() { return *m_pScreens; }
    CFramePanes& Panes() { return *m_pPanes; }
    CViewPropertyHost& PropertyHost() { return *m_pPropertyHost; }
    CViewStripHost& StripHost() { return *m_pStripHost; }

private:
    CMainFrame& m_frame;
    CKivView* m_pView = nullptr;
    CKivRenderers* m_pScreens = nullptr;
    CFramePanes* m_pPanes = nullptr;
    std::unique_ptr<CViewPropertyHost> m_pPropertyHost;
    std::unique_ptr<CViewStripHost> m_pStripHost;
};

// The view, its renderers and panes, and the property and strip hosts set on the frame's panes.
std::unique_ptr<CDesignViewAssembly> AssembleDesignView(CMainFrame& frame, DesignViewOptions options = {});
