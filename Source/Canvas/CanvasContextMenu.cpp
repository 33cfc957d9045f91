#include "Canvas/CanvasContextMenu.h"

#include "Platform/CommandIds.h"
#include "Platform/CommandRegistry.h"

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

QMenu* PopUpCanvasMenu(QWidget* parent, CCommandRegistry& commands, ProjectType type, Scene scene, bool flashBackground,
                       QPoint globalPosition)
{
    const MenuItem* items = nullptr;
    int count = 0;
    if (flashBackground) {
        items = kFlashMenu;
        count = static_cast<int>(std::size(kFlashMenu));
    }
    for (const MenuRow& row : kMenus) {
        if (!items && row.scene == scene && type >= row.firstType && type <= row.lastType) {
            items = row.items;
            count = row.count;
        }
    }
    if (!items)
        return nullptr;
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < count; ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(items[i].text));
        action->setEnabled(commands.IsEnabled(items[i].id));
        QObject::connect(action, &QAction::triggered, menu,
                         [&commands, id = items[i].id] { (void)commands.Execute(id); });
    }
    menu->popup(globalPosition);
    return menu;
}
