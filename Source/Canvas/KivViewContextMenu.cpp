// The canvas's context menus: one per family and scene, each item a command of the registry.
#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

struct MenuItem {
    int id;
    const char* text;
};

constexpr MenuItem kNonTouchIdleMenu[] = {
    {ID_IMAGE_CHANGE, "Change Background Object"},
    {ID_SELECT_PLMN_OBJECT, "Select Plmn objects..."},
    {ID_SELECT_DATE_OBJECT, "Select Date objects..."},
    {ID_SELECT_TIME_OBJECT, "Select Time objects..."},
};
constexpr MenuItem kNonTouchMainMenuMenu[] = {
    {ID_IMAGE_CHANGE, "Change Selected Image"},
    {ID_CHANGE_MAINMENU_TYPE, "Change Mainmenu Type..."},
    {ID_SELECT_MAINMENU_BG, "Select Mainmenu Background object..."},
    {ID_SELECT_MAINMENU_TITLE, "Select Mainmenu Title..."},
    {ID_SELECT_FOCUS_ICON_ANIM, "Select Focus Icon Animation..."},
    {ID_SELECT_UNFOCUS_ICON_ANIM, "Select Unfocus Icon Animation..."},
    {ID_SELECT_FOCUS_BG_ANIM, "Select Focus Background Animation..."},
};
constexpr MenuItem kNonTouchDialMenu[] = {
    {ID_IMAGE_CHANGE, "Change Dial Background Image"},
};
constexpr MenuItem kImageMenu[] = {
    {ID_IMAGE_CHANGE, "Change Selected Image"}, {ID_IMAGE_ADD, "Add Selected Image"},
    {ID_IMAGE_DELETE, "Delete Selected Image"}, {ID_IMAGE_COPY, "Copy Selected Image"},
    {ID_IMAGE_CUT, "Cut Selected Image"},       {ID_IMAGE_PASTE, "Paste Selected Image"},
};
constexpr MenuItem kFlashMenu[] = {
    {ID_IMAGE_CHANGE, "Flash Setting..."},
};

struct MenuRow {
    ProjectType firstType;
    ProjectType lastType;
    Scene scene;
    const MenuItem* items;
    int count;
};

template <std::size_t N>
constexpr MenuRow Row(ProjectType first, ProjectType last, Scene scene, const MenuItem (&items)[N])
{
    return {first, last, scene, items, static_cast<int>(N)};
}

constexpr MenuRow kMenus[] = {
    Row(PROJECT_NONTOUCH, PROJECT_NONTOUCH, Scene::Idle, kNonTouchIdleMenu),
    Row(PROJECT_NONTOUCH, PROJECT_NONTOUCH, Scene::MainMenu, kNonTouchMainMenuMenu),
    Row(PROJECT_NONTOUCH, PROJECT_NONTOUCH, Scene::Dial, kNonTouchDialMenu),
    Row(PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X, Scene::Idle, kImageMenu),
    Row(PROJECT_FEATURE_TOUCH, PROJECT_ORMO_2X, Scene::MainMenu, kImageMenu),
    Row(PROJECT_ORMO_2X, PROJECT_ORMO_2X, Scene::Idle, kImageMenu),
    Row(PROJECT_ORMO_2X, PROJECT_ORMO_2X, Scene::Lock, kImageMenu),
};

} // namespace

QMenu* CKivView::ShowContextMenu(QPoint globalPosition)
{
    const ::Scene scene = static_cast<::Scene>(m_nScene);
    const bool flash = m_model.Type() == PROJECT_ORMO_2X && (scene == Scene::Idle || scene == Scene::Lock) &&
                       m_pPanes->Strip().bFlashBackground;
    const MenuItem* items = nullptr;
    int count = 0;
    if (flash) {
        items = kFlashMenu;
        count = static_cast<int>(std::size(kFlashMenu));
    }
    for (const MenuRow& row : kMenus) {
        if (!items && row.scene == scene && m_model.Type() >= row.firstType && m_model.Type() <= row.lastType) {
            items = row.items;
            count = row.count;
        }
    }
    if (!items)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    CCommandRegistry& commands = m_frame.Commands();
    for (int i = 0; i < count; ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(items[i].text));
        action->setEnabled(commands.IsEnabled(items[i].id));
        connect(action, &QAction::triggered, this, [&commands, id = items[i].id] { (void)commands.Execute(id); });
    }
    menu->popup(globalPosition);
    return menu;
}

void CKivView::RightClick(QPoint position)
{
    const ThemePoint point = CanvasPoint(position);
    if (m_model.Type() == PROJECT_NONTOUCH) {
        // Selects like the left button, without starting a drag.
        if (IScreenRenderer* renderer = SceneRenderer()) {
            const NonTouchKind kind =
                ClickKind(NonTouchKindOf(renderer->HitTest(HitMode::Press, point, CanvasZoomOf(m_fZoom))));
            m_nSubItem = ToInt(kind);
            m_nElementCode = ElementKindToCode(kind);
            const bool itemChanged = m_nScene == static_cast<int>(Scene::MainMenu) && m_nItemIndex != m_nPrevItemIndex;
            if (m_nElementCode != m_nPrevElementCode || m_nSubItem != m_nPrevSubItem || itemChanged) {
                m_pPanes->ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_nElementCode, m_nMainMenuType),
                                           m_nItemIndex);
                m_pPanes->ShowElement(m_nElementCode);
            }
            m_pPanes->SelectTreeItemByText(TreeTextNonTouch(kind), false);
        }
        m_nPrevElementCode = m_nElementCode;
        m_nPrevSubItem = m_nSubItem;
        m_nPrevItemIndex = m_nItemIndex;
    } else if (m_nScene != static_cast<int>(Scene::Submenu)) {
        PressPallatix(point);
    }
    Repaint();
    ShowContextMenu(mapToGlobal(position));
}
