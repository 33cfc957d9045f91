#pragma once

// The property pages of a Pallatix 4.0 project (family 3, ormo 2.x) by element code: the root
// page with the theme's name, the lock-screen and idle-wallpaper pages (a still image or a Flash
// movie, chosen by "Graphic Type"), the main-menu pages laid out from the handset's main-menu
// layout with the dock applications on every page, the submenu style page with its six colours,
// and the ormo export's manifest page.

#include "Panes/PropertyPage.h"

#include <optional>

// 0 root; 1, 2 lock screen; 3, 4 idle wallpaper; 5 to 11 main-menu pages 1 to 6; 12 to 15 the
// submenu style page; 16, 17 the manifest page; nullopt for any other code (the pane shows the
// root page then).
std::optional<SPropertyPage> Pallatix4Page(int code);

// The pages and their applies, one by one.
void BuildPallatix4ThemePage(CPropertyPane& pane);
void ApplyPallatix4Theme(CPropertyPane& pane, CPropertyRow& row);
void BuildPallatix4MainmenuPage(CPropertyPane& pane);
void ApplyPallatix4MainmenuPage(CPropertyPane& pane, CPropertyRow& row);
void BuildPallatix4SubmenuPage(CPropertyPane& pane);
void ApplyPallatix4Submenu(CPropertyPane& pane, CPropertyRow& row);
