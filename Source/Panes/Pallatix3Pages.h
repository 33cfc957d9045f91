#pragma once

// The property pages of the Pallatix 3.0 families (feature phones with touch and ormo 1.x): the
// root page, the idle wallpaper and level icon lists, the main-menu pages, the style page with
// the colour skin, the "Etc." page and the ormo 1.x export pages, by element code 0 to 23.

#include "Panes/PropertyPage.h"

#include <optional>

// The page of code; nullopt for a code without a page of its own (the pane shows the root page).
std::optional<SPropertyPage> Pallatix3Page(int code);
