#pragma once

// The Default feature-phone showcase bound to the four feature-phone screens as the view binds
// them, for the emulator tests.

#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchEmulator.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/NonTouchProjectFixture.h"

struct BoundNonTouchScreens {
    BoundNonTouchScreens()
    {
        if (!fixture.IsLoaded())
            return;
        fixture.Bind(idle);
        fixture.Bind(menu);
        fixture.Bind(dial);
        fixture.Bind(list);
        menu.SetMenuKeys(&fixture.MenuKeys());
        menu.SetItemCount(fixture.MenuItems());
        menu.ResetItems();
    }

    CNonTouchEmulator::Screens Screens() { return {&idle, &menu, &dial, &list}; }

    NonTouchProjectFixture fixture;
    CNonTouchIdleScreen idle;
    CNonTouchMainMenuScreen menu;
    CNonTouchDialScreen dial;
    CNonTouchListScreen list;
};
