#pragma once

// The application key of each main-menu position, as the designer fills the main menu's text
// slots: the menuid of the position's focused look, or the key of its number when that is empty.
// Shared by the tools that draw feature-phone main menus outside the designer.

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"

#include <string>
#include <vector>

std::vector<std::string> DesignerMenuKeys(const NonTouchThemeRecord& theme, const NonTouchProjectRecord& project);
