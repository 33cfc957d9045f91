#include "App/DesignViewAssembly.h"

#include "Canvas/KivRenderers.h"
#include "Canvas/ViewPropertyHost.h"
#include "Canvas/ViewStripHost.h"
#include "Frame/FramePanes.h"
#include "Frame/MainFrm.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Panes/PropertyWnd.h"

CDesignViewAssembly::CDesignViewAssembly(CMainFrame& frame, DesignViewOptions options) : m_frame(frame)
{
    CKivView::Parts parts;
    auto renderers = std::make_unique<CKivRenderers>();
    renderers->SetFrameValues(&frame.SharedValues());
    m_pScreens = renderers.get();
    parts.renderers = std::move(renderers);
    auto panes = std::make_unique<CFramePanes>(frame);
    m_pPanes = panes.get();
    parts.panes = std::move(panes);
    parts.isBusy = std::move(options.isBusy);
    parts.chooseImageFile = std::move(options.chooseImageFile);
    parts.showIntro = std::move(options.showIntro);
    m_pView = new CKivView(frame, std::move(parts));
    m_pPropertyHost = std::make_unique<CViewPropertyHost>(*m_pView, frame, *m_pScreens, *m_pPanes);
    frame.PropertyPane().SetHost(*m_pPropertyHost);
    m_pStripHost = std::make_unique<CViewStripHost>(*m_pView, *m_pPanes, frame.Commands());
    frame.AnimationPane().Strip().SetHost(m_pStripHost.get());
}

CDesignViewAssembly::~CDesignViewAssembly()
{
    m_frame.PropertyPane().ClearHost();
    m_frame.AnimationPane().Strip().SetHost(nullptr);
}

std::unique_ptr<CDesignViewAssembly> AssembleDesignView(CMainFrame& frame, DesignViewOptions options)
{
    return std::make_unique<CDesignViewAssembly>(frame, std::move(options));
}
