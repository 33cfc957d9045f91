#include "Project/MenuTextSlots.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Platform/FixedField.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>

void CMenuTextSlots::Alloc(int count)
{
    m_slots.assign(static_cast<std::size_t>(std::max(count, 0)), {});
}

std::string_view CMenuTextSlots::Slot(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return m_slots[static_cast<std::size_t>(index)];
}

void CMenuTextSlots::SetSlot(int index, std::string_view text)
{
    if (index < 0 || index >= Count())
        return;
    m_slots[static_cast<std::size_t>(index)] = std::string(text.substr(0, Utf8PrefixLength(text, kSlotBytes)));
}

int CMenuTextSlots::CountForType(ProjectType projectType)
{
    return projectType == PROJECT_NONTOUCH ? kNonTouchSlots : kPallatixSlots;
}

void WriteMenuKeys(const CMenuTextSlots& textSlots, int count, NonTouchProjectRecord& project,
                   NonTouchThemeRecord& theme)
{
    auto& projectMenus = project.AnimObjectInfo.MenuIconAnimObj;
    const int positions = std::min({count, textSlots.Count(), kMenuAnimListSize});
    for (int i = 0; i < positions; ++i) {
        const std::string_view key = textSlots.Slot(i);
        theme.FocusMenuAnimObj[i].menuid.Assign(key);
        theme.UnfocusMenuAnimObj[i].menuid.Assign(key);
        projectMenus.FocusMenuAnimObj[i].menuid.Assign(key);
        projectMenus.UnfocusMenuAnimObj[i].menuid.Assign(key);
    }
}

void CMenuTextSlots::FillNonTouch(NonTouchProjectRecord& project, NonTouchThemeRecord& theme)
{
    // The file's count may exceed the slots and the lists; positions beyond get no slot.
    const long fileCount = LeadingDecimal(project.AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Text());
    const int count = static_cast<int>(std::clamp<long>(fileCount, 0, std::min(Count(), kMenuAnimListSize)));
    for (int i = 0; i < count; ++i) {
        const std::string_view key = theme.FocusMenuAnimObj[i].menuid.Text();
        SetSlot(i, key.empty() ? ResourceString(kStringNonTouchMenuIds + i) : key);
    }
    WriteMenuKeys(*this, count, project, theme);
}

void CMenuTextSlots::FillPallatix(ProjectType projectType)
{
    const int firstId = projectType == PROJECT_ORMO_2X ? kStringPallatix4AppNames : kStringPallatix3AppNames;
    for (int i = 0; i < Count(); ++i)
        SetSlot(i, ResourceString(firstId + i));
}
