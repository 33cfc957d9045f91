#pragma once

// The design view's screen renderers, by project family and scene. The feature-phone screens
// are built in; the Pallatix rows stay empty (nothing is drawn) until their renderers are.

#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "ViewRenderers.h"

class CKivRenderers : public IViewRenderers {
public:
    IScreenRenderer* Renderer(ProjectType type, Scene scene) override;
    void BindRecords(const OpenProjectRecords& project) override;

    CNonTouchIdleScreen m_NonTouchIdle;
    CNonTouchMainMenuScreen m_NonTouchMainMenu;
    CNonTouchDialScreen m_NonTouchDial;
    CNonTouchListScreen m_NonTouchList;
};
