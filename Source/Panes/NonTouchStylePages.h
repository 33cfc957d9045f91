#pragma once

// The feature-phone pages of the theme's common screen parts (title bar, softkeys, indicator
// bar, lists, main menu, animations, dialling digits, popups, scroll bars and backgrounds): codes
// 18 to 30, one page of colour items each, and the root page "Zorvane Theme" with the theme's name.

#include "Panes/PropertyPage.h"

#include <optional>

// The style page of codes 18 to 30; the root page for 0, 2, 6, 9, 13 and 17 (the element tree's
// group items); nullopt for any other code.
std::optional<SPropertyPage> NonTouchStylePage(int code);

// The theme's name, which is also the project's name.
SPropertyPage NonTouchRootPage();
