#include "Canvas/CanvasMainMenu.h"

#include "Canvas/ElementCodes.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/OpenProjectRecords.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"
#include "Screens/NonTouchMainMenuControls.h"

#include <QImage>

#include <algorithm>

void CCanvasMainMenu::TakeSlots(OpenProjectRecords& project)
{
    // The canvas's own slots, so that a property edit can give an added main-menu position its key.
    const int givenSlots = project.pMenuTextSlots ? static_cast<int>(project.pMenuTextSlots->size()) : 0;
    std::vector<std::string> given;
    if (project.pMenuTextSlots)
        given = *project.pMenuTextSlots;
    m_TextSlots.Alloc(std::max(givenSlots, CMenuTextSlots::CountForType(project.type)));
    for (int i = 0; i < givenSlots; ++i)
        m_TextSlots.SetSlot(i, given[static_cast<std::size_t>(i)]);
    project.pMenuTextSlots = &m_TextSlots.Slots();
}

int CCanvasMainMenu::Count(const OpenProjectRecords& records)
{
    if (!records.pNonTouchTheme)
        return 0;
    return std::clamp(LeadingInt(records.pNonTouchTheme->MainMenuNum.Text()), 0, kMenuAnimListSize);
}

bool CCanvasMainMenu::IsOrderedByApp(const OpenProjectRecords& records)
{
    return records.pNonTouchTheme &&
           CThemeCommon::IsMainMenuOrderedByApp(records.pNonTouchTheme->MainMenuOrderingType.Text());
}

void CCanvasMainMenu::BindItems(const OpenProjectRecords& records)
{
    INonTouchMainMenu* menu = m_screens.NonTouchMainMenu();
    if (!menu)
        return;
    menu->SetMenuKeys(&m_TextSlots.Slots());
    (void)menu->SetItemCount(Count(records));
}

void CCanvasMainMenu::FollowCount(const OpenProjectRecords& records)
{
    INonTouchMainMenu* menu = m_screens.NonTouchMainMenu();
    const int count = Count(records);
    if (!menu || !records.pNonTouchTheme || !records.pNonTouchProject || count == menu->GetItemCount())
        return;
    menu->ClearItemNames();
    NonTouchThemeRecord& theme = *records.pNonTouchTheme;
    // Only the title's size is measured: a one-pixel surface serves.
    QImage surface(1, 1, QImage::Format_ARGB32_Premultiplied);
    const CPainter painter(&surface, records.imageFolder, 0, 0);
    const FontRecord* titleFont = &records.pNonTouchProject->TargetInfo.MainmenuInfo.FocusIconFont.font;
    // Positions beyond the text slots have no key to take.
    const int added = std::min(count, m_TextSlots.Count());
    for (int k = std::max(menu->GetItemCount(), 0); k < added; ++k) {
        m_TextSlots.SetSlot(k, theme.FocusMenuAnimObj[k].menuid.Text());
        CThemeCommon::UpdateMainMenuTitleSize(titleFont, m_TextSlots.Slot(k), theme.MenuTextPos[k].width,
                                              theme.MenuTextPos[k].height, painter);
    }
    (void)menu->SetItemCount(count);
}

NonTouchKind CCanvasMainMenu::TakeClick(const OpenProjectRecords& records, NonTouchKind hitKind)
{
    int position = -1;
    int number = -1;
    NonTouchKind selectedKind = NonTouchKind::None;
    if (INonTouchMainMenu* menu = m_screens.NonTouchMainMenu())
        menu->GetSelectedItem(position, number, selectedKind);
    m_selection.nItemIndex = position;
    const NonTouchKind kind = MainMenuClickKind(hitKind, m_selection.nElementCode);
    // With the menu ordered by application, the item animations are chosen by the item itself.
    const int code = ElementKindToCode(kind);
    if (IsOrderedByApp(records) && IsNonTouchMenuLookCode(code))
        m_selection.nItemIndex = number;
    return kind;
}

void CCanvasMainMenu::SetTypeFromElement(int code)
{
    m_selection.nMainMenuType = MainMenuTypeOfElement(code);
    if (INonTouchMainMenu* menu = m_screens.NonTouchMainMenu())
        menu->SetDisplayMode(static_cast<INonTouchMainMenu::DisplayMode>(m_selection.nMainMenuType));
}
