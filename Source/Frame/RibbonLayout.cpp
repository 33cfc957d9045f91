#include "Frame/RibbonLayout.h"

#include "Platform/CommandIds.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/Widgets/CommandActions.h"
#include "Platform/Widgets/RibbonBar.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace {

// The ribbon's pictures: the freedesktop icon names, looked up in the desktop's icon theme (and
// in the fallback theme that the set-up installs); our own pictures only for the commands that
// no icon theme has a name for.
enum class Picture {
    None,
    New,
    Open,
    Save,
    SaveAs,
    Export,
    Emulator,
    Exit,
    Copy,
    Cut,
    Paste,
    Undo,
    Redo,
    ZoomIn,
    ZoomOut,
    Add,
    Delete,
    Change,
    Zoom,
    Working,
    Tree,
    Preview,
    Property,
    Animation,
    Intro,
    Contents,
    Guide,
    Tutorial,
    Update,
    Home,
    Style,
    Application,
};

struct PictureRow {
    Picture picture;
    const char* themeName; // a freedesktop icon name, or null
    const char* own;       // a picture of our resources, or null
};

constexpr PictureRow kPictures[] = {
    {Picture::New, "document-new", nullptr},
    {Picture::Open, "document-open", nullptr},
    {Picture::Save, "document-save", nullptr},
    {Picture::SaveAs, "document-save-as", nullptr},
    {Picture::Export, nullptr, ":/velunor/icons/velunor-export-theme.svg"},
    {Picture::Emulator, nullptr, ":/velunor/icons/velunor-emulator.svg"},
    {Picture::Exit, "application-exit", nullptr},
    {Picture::Copy, "edit-copy", nullptr},
    {Picture::Cut, "edit-cut", nullptr},
    {Picture::Paste, "edit-paste", nullptr},
    {Picture::Undo, "edit-undo", nullptr},
    {Picture::Redo, "edit-redo", nullptr},
    {Picture::ZoomIn, "zoom-in", nullptr},
    {Picture::ZoomOut, "zoom-out", nullptr},
    {Picture::Add, "insert-image", nullptr},
    {Picture::Delete, "edit-delete", nullptr},
    {Picture::Change, "edit-find-replace", nullptr},
    {Picture::Zoom, "zoom-fit-best", nullptr},
    {Picture::Working, "preferences-desktop-display", nullptr},
    {Picture::Tree, "format-indent-more", nullptr},
    {Picture::Preview, "document-print-preview", nullptr},
    {Picture::Property, "document-properties", nullptr},
    {Picture::Animation, "media-playlist-repeat", nullptr},
    {Picture::Intro, "dialog-information", nullptr},
    {Picture::Contents, "help-contents", nullptr},
    {Picture::Guide, "help-faq", nullptr},
    {Picture::Tutorial, "media-playback-start", nullptr},
    {Picture::Update, "system-software-update", nullptr},
    {Picture::Home, "web-browser", nullptr},
    {Picture::Style, "preferences-desktop-theme", nullptr},
    {Picture::Application, "velunor", ":/velunor/velunor.svg"},
};

QIcon PictureIcon(Picture picture)
{
    for (const auto& row : kPictures) {
        if (row.picture != picture)
            continue;
        const QIcon own = row.own ? QIcon(QString::fromLatin1(row.own)) : QIcon();
        return row.themeName ? QIcon::fromTheme(QString::fromLatin1(row.themeName), own) : own;
    }
    return {};
}

enum class Kind { Large, Small, LargeSplit, LargeMenu, Check };

struct ButtonRow {
    const char* category; // the tab's text
    const char* panel;
    int id;
    const char* text;
    Picture picture;
    Kind kind;
    int menu; // 0: none
};

// The categories in their order; each panel's buttons in theirs.
constexpr ButtonRow kButtons[] = {
    {"&Home", "Clipboard", ID_IMAGE_COPY, "Copy\nc", Picture::Copy, Kind::Large, 0},
    {"&Home", "Clipboard", ID_IMAGE_CUT, "Cut\nx", Picture::Cut, Kind::Large, 0},
    {"&Home", "Clipboard", ID_IMAGE_PASTE, "Paste\nv", Picture::Paste, Kind::Large, 0},
    {"&Home", "Edit", ID_THEME_UNDO, "Undo\nU", Picture::Undo, Kind::Large, 0},
    {"&Home", "Edit", ID_THEME_REDO, "Redo\nR", Picture::Redo, Kind::Large, 0},
    {"&Home", "Scale", ID_ZOOM_IN, "Zoom In\n+", Picture::ZoomIn, Kind::Large, 0},
    {"&Home", "Scale", ID_ZOOM_OUT, "Zoom Out\n-", Picture::ZoomOut, Kind::Large, 0},
    {"&Home", "Image", ID_IMAGE_ADD, "Add\nf", Picture::Add, Kind::Large, 0},
    {"&Home", "Image", ID_IMAGE_DELETE, "Delete\nd", Picture::Delete, Kind::Large, 0},
    {"&Home", "Image", ID_IMAGE_CHANGE, "Change\nh", Picture::Change, Kind::Large, 0},
    {"&Home", "Tools", ID_RUN_EMULATOR, "Run Emulator\nm", Picture::Emulator, Kind::LargeSplit, kMenuEmulator},
    {"&Home", "Tools", ID_THEME_EXPORT, "Export Theme\ne", Picture::Export, Kind::Large, 0},
    {"View\nV", "Show or hide", ID_VIEW_STATUS_BAR, "Status Bar\ns", Picture::None, Kind::Check, 0},
    {"View\nV", "Scale", ID_ZOOM_MAGNIFICATION, "Zoom\nZ", Picture::Zoom, Kind::LargeSplit, kMenuZoom},
    {"View\nV", "Scale", ID_ZOOM_IN, "Zoom In\n+", Picture::ZoomIn, Kind::Small, 0},
    {"View\nV", "Scale", ID_ZOOM_OUT, "Zoom Out\n-", Picture::ZoomOut, Kind::Small, 0},
    {"View\nV", "Window", ID_VIEW_WORKING_WINDOW, "Working Window\nW", Picture::Working, Kind::LargeMenu,
     kMenuScenesNonTouch},
    {"View\nV", "Window", ID_VIEW_TREE_PANE, "Tree View Window\nT", Picture::Tree, Kind::Large, 0},
    {"View\nV", "Window", ID_VIEW_PREVIEW_PANE, "Preview Window\nV", Picture::Preview, Kind::Large, 0},
    {"View\nV", "Window", ID_VIEW_PROPERTY_PANE, "Property Window\nP", Picture::Property, Kind::Large, 0},
    {"View\nV", "Window", ID_VIEW_ANIMATION_PANE, "Animation Window\nA", Picture::Animation, Kind::Large, 0},
    {"View\nV", "Window", ID_SHOW_INTRO_DIALOG, "Show Intro Dialog\nD", Picture::Intro, Kind::LargeMenu, kMenuIntro},
    {"Help\np", "Help", ID_HELP_CONTENTS, "Contents\nc", Picture::Contents, Kind::Large, 0},
    {"Help\np", "Help", ID_HELP_USER_GUIDE, "User Guide\ng", Picture::Guide, Kind::Large, 0},
    {"Help\np", "Help", ID_HELP_TUTORIAL, "Tutorial\nt", Picture::Tutorial, Kind::Large, 0},
    {"Help\np", "Misc.", ID_CHECK_UPDATE, "Check Update\nu", Picture::Update, Kind::LargeSplit, kMenuUpdate},
    {"Help\np", "Misc.", ID_CONNECT_HOME, "Connect Home\nh", Picture::Home, Kind::Large, 0},
};

struct MenuRow {
    int menu;
    int id; // 0: a separator
    const char* text;
};

constexpr MenuRow kMenuItems[] = {
    {kMenuHelp, ID_HELP_CONTENTS, "&Help Topics"},
    {kMenuHelp, 0, ""},
    {kMenuHelp, ID_APP_ABOUT, "&About Kiv..."},
    {kMenuStyle, ID_VIEW_APPLOOK_OFF_2007_BLUE, "Blue"},
    {kMenuStyle, ID_VIEW_APPLOOK_OFF_2007_BLACK, "Black"},
    {kMenuStyle, ID_VIEW_APPLOOK_OFF_2007_SILVER, "Silver"},
    {kMenuStyle, ID_VIEW_APPLOOK_OFF_2007_AQUA, "Aqua"},
    {kMenuZoom, ID_ZOOM_IN, "Zoom In"},
    {kMenuZoom, ID_ZOOM_OUT, "Zoom Out"},
    {kMenuZoom, 0, ""},
    {kMenuZoom, ID_ZOOM_50, "50"},
    {kMenuZoom, ID_ZOOM_75, "75"},
    {kMenuZoom, ID_ZOOM_100, "100"},
    {kMenuZoom, ID_ZOOM_125, "125"},
    {kMenuZoom, ID_ZOOM_150, "150"},
    {kMenuZoom, ID_ZOOM_200, "200"},
    {kMenuZoom, 0, ""},
    {kMenuZoom, ID_ZOOM_MAGNIFICATION, "Magnification"},
    {kMenuScenesNonTouch, ID_SCENE_IDLE, "Idle"},
    {kMenuScenesNonTouch, ID_SCENE_MAINMENU, "Mainmenu"},
    {kMenuScenesNonTouch, ID_SCENE_DIAL, "Dial"},
    {kMenuScenesNonTouch, ID_SCENE_SUBMENU, "List"},
    {kMenuIntro, ID_TOGGLE_INTRO, "Show Intro"},
    {kMenuScenesPallatix3, ID_SCENE_IDLE, "Idle"},
    {kMenuScenesPallatix3, ID_SCENE_MAINMENU, "Mainmenu"},
    {kMenuScenesPallatix3, ID_SCENE_SUBMENU, "Submenu"},
    {kMenuScenesPallatix4, ID_SCENE_LOCK, "Lock"},
    {kMenuScenesPallatix4, ID_SCENE_IDLE, "Idle"},
    {kMenuScenesPallatix4, ID_SCENE_MAINMENU, "Mainmenu"},
    {kMenuScenesPallatix4, ID_SCENE_SUBMENU, "Submenu"},
    {kMenuUpdate, ID_UPDATE_AUTO_CHECK, "Auto Check"},
    {kMenuUpdate, ID_UPDATE_MANUAL_CHECK, "Manual Check"},
    {kMenuEmulator, ID_RUN_NORMAL_EMULATOR, "Normal Mode"},
    {kMenuEmulator, ID_RUN_APP_EMULATOR, "ormo App. Mode"},
};

struct ApplicationRow {
    int id; // 0: a separator
    const char* text;
    Picture picture;
};

constexpr ApplicationRow kApplicationMenu[] = {
    {ID_THEME_NEW, "Create New Theme\nc", Picture::New},
    {ID_THEME_OPEN, "Open Theme\no", Picture::Open},
    {0, "", Picture::None},
    {ID_THEME_SAVE, "Save\ns", Picture::Save},
    {ID_THEME_SAVE_AS, "Save As\na", Picture::SaveAs},
    {0, "", Picture::None},
    {ID_THEME_EXPORT, "Export Theme\ne", Picture::Export},
    {ID_RUN_EMULATOR, "Run Emulator\nm", Picture::Emulator},
};

constexpr ApplicationRow kQuickAccess[] = {
    {ID_THEME_NEW, "Create New Theme\nc", Picture::New},
    {ID_THEME_OPEN, "Open Theme\no", Picture::Open},
    {ID_THEME_SAVE, "Save\ns", Picture::Save},
    {ID_THEME_SAVE_AS, "Save As\na", Picture::SaveAs},
};

// The label of a ribbon text such as "Copy\nc" (the text before the key tip).
QString RibbonLabel(const char* text)
{
    const QString whole = QString::fromUtf8(text);
    return whole.section(QLatin1Char('\n'), 0, 0);
}

// Gives action the tooltip and status-bar description of its command from the string table
// (description first line, tooltip second); without a row the label is the tooltip.
void SetCommandTips(QAction& action, int id)
{
    const QString tips = ResourceText(id);
    const QString description = tips.section(QLatin1Char('\n'), 0, 0);
    const QString tooltip = tips.section(QLatin1Char('\n'), 1, 1);
    const QString title = tooltip.isEmpty() ? action.text() : tooltip;
    action.setStatusTip(description);
    action.setToolTip(description.isEmpty()
                          ? title
                          : QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), description.toHtmlEscaped()));
}

QAction* MakeAction(CCommandActions& actions, int id, const char* text, Picture picture)
{
    QAction* action = actions.Make(id, RibbonLabel(text), PictureIcon(picture));
    SetCommandTips(*action, id);
    return action;
}

std::map<int, QMenu*> BuildMenus(CCommandActions& actions, QWidget* owner)
{
    std::map<int, QMenu*> menus;
    for (const auto& row : kMenuItems) {
        QMenu*& menu = menus[row.menu];
        if (!menu)
            menu = new QMenu(owner);
        if (row.id == 0)
            menu->addSeparator();
        else
            menu->addAction(MakeAction(actions, row.id, row.text, Picture::None));
    }
    return menus;
}

} // namespace

void UseIconThemes()
{
    // The icon theme that the set-up installs. hicolor, the default without a desktop, holds
    // application icons only. A theme reads its fallback once, when it is first searched, so
    // this must run before the first icon is looked up.
    static const QString kFallbackTheme = QStringLiteral("Adwaita");
    const auto bare = [](const QString& theme) { return theme.isEmpty() || theme == QLatin1String("hicolor"); };
    if (bare(QIcon::fallbackThemeName()))
        QIcon::setFallbackThemeName(kFallbackTheme);
    if (bare(QIcon::themeName()))
        QIcon::setThemeName(kFallbackTheme);
}

QIcon ProgramIcon()
{
    return PictureIcon(Picture::Application);
}

RibbonButtons BuildRibbon(CRibbonBar& ribbon, CCommandActions& actions)
{
    RibbonButtons buttons;
    buttons.menus = BuildMenus(actions, &ribbon);

    ribbon.SetApplicationButton(PictureIcon(Picture::Application), ResourceText(kStringApplicationButton),
                                ResourceText(kStringApplicationButtonTip));
    for (const auto& row : kApplicationMenu) {
        if (row.id == 0)
            ribbon.AddApplicationSeparator();
        else
            ribbon.AddApplicationCommand(MakeAction(actions, row.id, row.text, row.picture));
    }
    ribbon.SetExitCommand(MakeAction(actions, ID_APP_EXIT, "Exit\nx", Picture::Exit));
    for (const auto& row : kQuickAccess)
        ribbon.AddQuickAccess(MakeAction(actions, row.id, row.text, row.picture));

    // The style button has no command of its own: it only opens the style menu.
    auto* style = new QToolButton;
    style->setText(RibbonLabel("Style\ns"));
    style->setIcon(PictureIcon(Picture::Style));
    style->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    style->setToolTip(QStringLiteral("<b>%1</b><br>%2")
                          .arg(ResourceText(kStringVisualStyleTitle).toHtmlEscaped(),
                               ResourceText(kStringVisualStyleTip).toHtmlEscaped()));
    style->setMenu(buttons.menus.at(kMenuStyle));
    style->setPopupMode(QToolButton::InstantPopup);
    ribbon.AddTabRowButton(style);
    auto* help = new QToolButton;
    help->setDefaultAction(MakeAction(actions, ID_HELP_CONTENTS, "", Picture::Contents));
    help->setMenu(buttons.menus.at(kMenuHelp));
    help->setPopupMode(QToolButton::MenuButtonPopup);
    ribbon.AddTabRowButton(help);

    std::map<QString, int> categories;
    std::map<std::pair<int, QString>, CRibbonPanel*> panels;
    for (const auto& row : kButtons) {
        const QString categoryName = RibbonLabel(row.category);
        if (!categories.count(categoryName))
            categories[categoryName] = ribbon.AddCategory(categoryName);
        const int category = categories[categoryName];
        CRibbonPanel*& panel = panels[{category, QString::fromUtf8(row.panel)}];
        if (!panel)
            panel = ribbon.AddPanel(category, QString::fromUtf8(row.panel));

        QAction* action = MakeAction(actions, row.id, row.text, row.picture);
        QMenu* menu = row.menu ? buttons.menus.at(row.menu) : nullptr;
        QToolButton* button = nullptr;
        switch (row.kind) {
        case Kind::Large:
        case Kind::LargeSplit:
            button = panel->AddLarge(action, menu);
            break;
        case Kind::LargeMenu:
            button = panel->AddLarge(action, menu);
            button->setPopupMode(QToolButton::InstantPopup);
            break;
        case Kind::Small:
            button = panel->AddSmall(action, menu);
            break;
        case Kind::Check:
            panel->AddCheckBox(action);
            break;
        }
        if (row.id == ID_VIEW_WORKING_WINDOW)
            buttons.workingWindow = button;
        else if (row.id == ID_VIEW_ANIMATION_PANE)
            buttons.animationWindow = button;
    }
    return buttons;
}
