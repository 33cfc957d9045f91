// The feature-phone main menu as the view keeps it: the keys and the item count it draws, the
// item a click selects, and the positions that a change of the item count adds.
#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Screens/NonTouchMainMenuControls.h"

#include <QImage>

#include <algorithm>

INonTouchMainMenu* CKivView::NonTouchMainMenu() const
{
    if (m_model.Type() != PROJECT_NONTOUCH)
        return nullptr;
    IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu);
    return mainMenu ? mainMenu->NonTouchMainMenu() : nullptr;
}

int CKivView::MainMenuCount() const
{
    if (!Records().pNonTouchTheme)
        return 0;
    return std::clamp(RecordNumber(Records().pNonTouchTheme->MainMenuNum.Text()), 0, kMenuAnimListSize);
}

bool CKivView::IsMainMenuOrderedByApp() const
{
    return Records().pNonTouchTheme &&
           CThemeCommon::IsMainMenuOrderedByApp(Records().pNonTouchTheme->MainMenuOrderingType.Text());
}

void CKivView::BindMainMenuItems()
{
    INonTouchMainMenu* menu = NonTouchMainMenu();
    if (!menu)
        return;
    menu->SetMenuKeys(&m_TextSlots.Slots());
    (void)menu->SetItemCount(MainMenuCount());
}

void CKivView::FollowMainMenuCount()
{
    INonTouchMainMenu* menu = NonTouchMainMenu();
    const int count = MainMenuCount();
    if (!menu || !Records().pNonTouchTheme || !Records().pNonTouchProject || count == menu->GetItemCount())
        return;
    menu->ClearItemNames();
    NonTouchThemeRecord& theme = *Records().pNonTouchTheme;
    // Only the title's size is measured: a one-pixel surface serves.
    QImage surface(1, 1, QImage::Format_ARGB32_Premultiplied);
    const CPainter painter(&surface, Records().imageFolder, 0, 0);
    const FontRecord* titleFont = &Records().pNonTouchProject->TargetInfo.MainmenuInfo.FocusIconFont.font;
    // Positions beyond the text slots have no key to take.
    const int added = std::min(count, m_TextSlots.Count());
    for (int k = std::max(menu->GetItemCount(), 0); k < added; ++k) {
        m_TextSlots.SetSlot(k, theme.FocusMenuAnimObj[k].menuid.Text());
        CThemeCommon::UpdateMainMenuTitleSize(titleFont, m_TextSlots.Slot(k), theme.MenuTextPos[k].width,
                                              theme.MenuTextPos[k].height, painter);
    }
    (void)menu->SetItemCount(count);
}

NonTouchKind CKivView::TakeMainMenuClick(NonTouchKind hitKind)
{
    int position = -1;
    int number = -1;
    NonTouchKind selectedKind = NonTouchKind::None;
    if (INonTouchMainMenu* menu = NonTouchMainMenu())
        menu->GetSelectedItem(position, number, selectedKind);
    m_nItemIndex = position;
    const NonTouchKind kind = MainMenuClickKind(hitKind, m_nElementCode);
    // With the menu ordered by application, the item animations are chosen by the item itself.
    const int code = ElementKindToCode(kind);
    if (IsMainMenuOrderedByApp() && (code == 15 || code == 16))
        m_nItemIndex = number;
    return kind;
}

void CKivView::SetMainMenuTypeFromElement(int code)
{
    m_nMainMenuType = MainMenuTypeOfElement(code);
    if (INonTouchMainMenu* menu = NonTouchMainMenu())
        menu->SetDisplayMode(static_cast<INonTouchMainMenu::DisplayMode>(m_nMainMenuType));
}

void CKivView::SetStyleSample(StyleSample sample)
{
    if (m_model.Type() != PROJECT_NONTOUCH)
        return;
    for (IScreenRenderer* renderer : FamilyRenderers())
        renderer->SetStyleSampleMode(sample);
}

void CKivView::SetPaneMenuItem(int index)
{
    m_nPaneMenuItem = index;
    m_pPanes->SetMenuItemIndex(index);
}
