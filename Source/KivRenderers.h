#pragma once

// The design view's screen renderers, by project family and scene. The Pallatix 4.0 row stays
// empty (nothing is drawn) until its renderers are built in.

#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3SubmenuScreen.h"
#include "ViewRenderers.h"

class CKivRenderers : public IViewRenderers {
public:
    IScreenRenderer* Renderer(ProjectType type, Scene scene) override;
    void BindRecords(const OpenProjectRecords& project) override;

    CNonTouchIdleScreen m_NonTouchIdle;
    CNonTouchMainMenuScreen m_NonTouchMainMenu;
    CNonTouchDialScreen m_NonTouchDial;
    CNonTouchListScreen m_NonTouchList;
    CPallatix3IdleScreen m_Pallatix3Idle;
    CPallatix3MainMenuScreen m_Pallatix3MainMenu;
    CPallatix3SubmenuScreen m_Pallatix3Submenu;
};
