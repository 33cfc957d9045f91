#include "NonTouchMenuKeys.h"

#include "Platform/FixedField.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchMainMenuScreen.h"

#include <algorithm>

std::vector<std::string> DesignerMenuKeys(const NonTouchThemeRecord& theme, const NonTouchProjectRecord& project)
{
    const long count = std::clamp<long>(LeadingDecimal(project.AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Text()), 0,
                                        CNonTouchMainMenuScreen::kItemSlots);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        const std::string key = theme.FocusMenuAnimObj[i].menuid.Str();
        keys.push_back(key.empty() ? LoadResourceString(kStringNonTouchMenuIds + i) : key);
    }
    return keys;
}
