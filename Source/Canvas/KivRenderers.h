#pragma once

// The design view's screen renderers, by project family and scene.

#include "Canvas/ViewRenderers.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3SubmenuScreen.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4SubmenuScreen.h"

class CFrameSharedValues;

class CKivRenderers : public IViewRenderers {
public:
    IScreenRenderer* Renderer(ProjectType type, Scene scene) override;
    void BindRecords(const OpenProjectRecords& project) override;
    // The frame's values (main-menu layout, dock entries) the Pallatix 4.0 screens read; not owned.
    void SetFrameValues(const CFrameSharedValues* values);

    CNonTouchIdleScreen m_NonTouchIdle;
    CNonTouchMainMenuScreen m_NonTouchMainMenu;
    CNonTouchDialScreen m_NonTouchDial;
    CNonTouchListScreen m_NonTouchList;
    CPallatix3IdleScreen m_Pallatix3Idle;
    CPallatix3MainMenuScreen m_Pallatix3MainMenu;
    CPallatix3SubmenuScreen m_Pallatix3Submenu;
    CPallatix4IdleScreen m_Pallatix4Idle; // the idle and the lock screen
    CPallatix4MainMenuScreen m_Pallatix4MainMenu;
    CPallatix4SubmenuScreen m_Pallatix4Submenu;
};
