#include "Canvas/CanvasCommands.h"

#include "Canvas/CanvasContextMenu.h"
#include "Canvas/CanvasLayout.h"
#include "Canvas/ElementCodes.h"
#include "Canvas/NoProjectRefusal.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/ThemeCommon.h"
#include "Frame/MainFrm.h"
#include "Panes/AnimationWnd.h"
#include "Panes/ImageImportPrompts.h"
#include "Panes/PreviewWnd.h"
#include "Panes/PropertyWnd.h"
#include "Panes/TreeViewWnd.h"
#include "Platform/CommandIds.h"
#include "Platform/FixedField.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/Widgets/CommandActions.h"

#include <QFileDialog>

namespace {

struct FixedZoomRow {
    int id;
    float zoom;
};
constexpr FixedZoomRow kFixedZooms[] = {
    {ID_ZOOM_50, 0.5f},   {ID_ZOOM_75, 0.75f}, {ID_ZOOM_100, 1.0f},
    {ID_ZOOM_125, 1.25f}, {ID_ZOOM_150, 1.5f}, {ID_ZOOM_200, 2.0f},
};

struct ImageCommandRow {
    int id;
    StripImageCommand command;
};
constexpr ImageCommandRow kImageCommands[] = {
    {ID_IMAGE_COPY, StripImageCommand::Copy},     {ID_IMAGE_CUT, StripImageCommand::Cut},
    {ID_IMAGE_PASTE, StripImageCommand::Paste},   {ID_IMAGE_ADD, StripImageCommand::Add},
    {ID_IMAGE_DELETE, StripImageCommand::Delete}, {ID_IMAGE_CHANGE, StripImageCommand::Change},
};

struct SceneCommandRow {
    int id;
    Scene scene;
};
constexpr SceneCommandRow kSceneCommands[] = {
    {ID_SCENE_LOCK, Scene::Lock}, {ID_SCENE_IDLE, Scene::Idle},       {ID_SCENE_MAINMENU, Scene::MainMenu},
    {ID_SCENE_DIAL, Scene::Dial}, {ID_SCENE_SUBMENU, Scene::Submenu},
};

// The element code a scene command selects: family 0, families 1 and 2, family 3; -1 keeps it.
// The Pallatix families have no dial screen; their dial command takes the feature phone's code.
struct SceneElementRow {
    Scene scene;
    int nonTouch;
    int pallatix3;
    int pallatix4;
};
constexpr SceneElementRow kSceneElements[] = {
    {Scene::Lock, kNoElement, kNoElement, Pallatix4Code::Lock},
    {Scene::Idle, NonTouchCode::IdleType, Pallatix3Code::Idle, Pallatix4Code::Idle},
    {Scene::MainMenu, NonTouchCode::MainmenuType, Pallatix3Code::MainmenuFirst, Pallatix4Code::MainmenuFirst},
    {Scene::Dial, NonTouchCode::Dialing, NonTouchCode::Dialing, NonTouchCode::Dialing},
    {Scene::Submenu, NonTouchCode::List, Pallatix3Code::Submenu, Pallatix4Code::Submenu},
};

struct SelectKindRow {
    int id;
    NonTouchKind kind;
    bool idle;
};
constexpr SelectKindRow kSelectKindCommands[] = {
    {ID_CHANGE_MAINMENU_TYPE, NonTouchKind::MenuType, false},
    {ID_SELECT_MAINMENU_BG, NonTouchKind::MenuBackgroundFirst, false},
    {ID_SELECT_MAINMENU_TITLE, NonTouchKind::MenuTitle, false},
    {ID_SELECT_FOCUS_BG_ANIM, NonTouchKind::MenuFocusAnimation, false},
    {ID_SELECT_FOCUS_ICON_ANIM, NonTouchKind::MenuFocusedLook, false},
    {ID_SELECT_UNFOCUS_ICON_ANIM, NonTouchKind::MenuUnfocusedLook, false},
    {ID_SELECT_PLMN_OBJECT, NonTouchKind::IdleNetworkName, true},
    {ID_SELECT_DATE_OBJECT, NonTouchKind::IdleDate, true},
    {ID_SELECT_TIME_OBJECT, NonTouchKind::IdleClock, true},
};

} // namespace

void CCanvasCommands::RegisterCommands()
{
    CCommandRegistry& commands = m_frame.Commands();
    const auto open = [this] { return m_model.IsOpen(); };
    for (const FixedZoomRow& row : kFixedZooms)
        commands.Add(
            row.id, [this, zoom = row.zoom] { m_surface.ZoomTo(zoom); }, {},
            [this, zoom = row.zoom] { return m_surface.Zoom() == zoom; });
    commands.Add(
        ID_ZOOM_IN, [this] { ZoomIn(); }, [this] { return m_model.IsOpen() && m_surface.Zoom() != kMaxZoom; });
    commands.Add(
        ID_ZOOM_OUT, [this] { ZoomOut(); }, [this] { return m_model.IsOpen() && m_surface.Zoom() != kMinZoom; });
    commands.Add(
        ID_ZOOM_MAGNIFICATION,
        [this] {
            if (!RefuseWithoutProject(m_model))
                (void)m_frame.Commands().Execute(ID_ZOOM_PANE);
        },
        open);
    for (const ImageCommandRow& row : kImageCommands)
        commands.Add(
            row.id, [this, command = row.command] { OnImageCommand(command); },
            [this, command = row.command] { return IsImageCommandEnabled(command); });
    commands.Add(
        ID_THEME_UNDO, [this] { OnUndo(); }, [this] { return m_model.CanUndo(); });
    commands.Add(
        ID_THEME_REDO, [this] { OnRedo(); }, [this] { return m_model.CanRedo(); });
    for (const SceneCommandRow& row : kSceneCommands)
        commands.Add(
            row.id, [this, scene = row.scene] { OnSceneCommand(scene); }, open,
            [this, scene = row.scene] { return m_sel.nScene == static_cast<int>(scene); });
    commands.Add(
        ID_VIEW_WORKING_WINDOW, [this] { m_surface.Repaint(); }, open);
    const auto showPane = [](QWidget& pane) {
        pane.show();
        pane.raise();
        pane.setFocus();
    };
    commands.Add(
        ID_VIEW_TREE_PANE, [this, showPane] { showPane(m_frame.TreePane()); }, open);
    commands.Add(
        ID_VIEW_PREVIEW_PANE, [this, showPane] { showPane(m_frame.PreviewPane()); }, open);
    commands.Add(
        ID_VIEW_PROPERTY_PANE,
        [this, showPane] {
            m_panes.ShowElement(m_sel.nElementCode);
            showPane(m_frame.PropertyPane());
        },
        open);
    commands.Add(
        ID_VIEW_ANIMATION_PANE, [this, showPane] { showPane(m_frame.AnimationPane()); }, open);
    commands.Add(ID_SHOW_INTRO_DIALOG, [] {});
    for (const SelectKindRow& row : kSelectKindCommands)
        commands.Add(
            row.id,
            [this, kind = row.kind, idle = row.idle] {
                if (idle)
                    m_selector.SelectIdleElement(kind);
                else
                    m_selector.SelectMainMenuElement(kind);
            },
            [this] { return m_model.IsOpen() && m_model.Type() == PROJECT_NONTOUCH; });
}

void CCanvasCommands::OnSceneCommand(::Scene scene)
{
    if (RefuseWithoutProject(m_model))
        return;
    m_sel.nScene = static_cast<int>(scene);
    m_surface.ResetScroll();
    for (const SceneElementRow& row : kSceneElements) {
        if (row.scene != scene)
            continue;
        const int code = m_model.Type() == PROJECT_NONTOUCH  ? row.nonTouch
                         : m_model.Type() == PROJECT_ORMO_2X ? row.pallatix4
                                                             : row.pallatix3;
        if (code != kNoElement)
            m_sel.nElementCode = code;
    }
    m_selector.SetUndoScene(m_sel.nScene);
    m_selector.ShowElementInPanes(m_sel.nElementCode);
    m_surface.Repaint();
}

bool CCanvasCommands::IsImageCommandEnabled(StripImageCommand command) const
{
    if (!m_model.IsOpen())
        return false;
    const SStripCommandState strip = m_panes.Strip();
    const bool c = strip.bContent;
    const bool s = strip.bSlotSelection;
    const bool e = strip.bEmptySlot;
    const bool k = m_bImageClipboardFilled;
    if (m_model.Type() == PROJECT_NONTOUCH) {
        switch (command) {
        case StripImageCommand::Paste:
            return k;
        case StripImageCommand::Change:
            return IsImageElementSelected(static_cast<::Scene>(m_sel.nScene), m_selector.SubItemKind());
        default:
            return c;
        }
    }
    // Type 1's main menu with no icon selected, and type 3's Flash backgrounds, take no image.
    bool blocked = false;
    bool flash = false;
    if (m_model.Type() == PROJECT_FEATURE_TOUCH && m_sel.nScene == static_cast<int>(Scene::MainMenu)) {
        const IScreenRenderer* mainMenu = m_screens.RendererOf(Scene::MainMenu);
        blocked = !mainMenu || mainMenu->GetSelectedComponent() == -1;
    } else if (m_model.Type() == PROJECT_ORMO_2X) {
        flash = strip.bFlashBackground;
        blocked = flash;
    }
    switch (command) {
    case StripImageCommand::Paste:
        return k && s && !blocked;
    case StripImageCommand::Add:
        return c && e && !blocked;
    case StripImageCommand::Change:
        return (s && !e && !blocked) || flash;
    default:
        return s && !e && !blocked;
    }
}

void CCanvasCommands::OnImageCommand(StripImageCommand command)
{
    if (RefuseWithoutProject(m_model))
        return;
    if (m_model.Type() == PROJECT_NONTOUCH && command == StripImageCommand::Add) {
        AddImageNonTouch();
        return;
    }
    if (m_model.Type() == PROJECT_NONTOUCH && command == StripImageCommand::Change) {
        if (const std::filesystem::path file = ChooseImageFile(); !file.empty())
            ChangeImage(file);
        m_surface.SaveScenePreview();
        m_surface.Repaint();
        return;
    }
    m_panes.RunStripCommand(m_model.Type(), command);
    if (command == StripImageCommand::Copy || command == StripImageCommand::Cut)
        m_bImageClipboardFilled = true;
    if (command == StripImageCommand::Delete || command == StripImageCommand::Change)
        m_surface.Repaint();
}

std::optional<int> CCanvasCommands::AddImageFrameCount() const
{
    if (!m_model.Records().pNonTouchProject)
        return std::nullopt;
    const NonTouchAnimObjectInfo& animations = m_model.Records().pNonTouchProject->AnimObjectInfo;
    const auto frames = [](const AnimObjectHeader& header) { return LeadingInt(header.frame.Text()); };
    if (m_sel.nScene == static_cast<int>(Scene::Idle))
        return frames(animations.IdleBgAnimObj);
    if (m_sel.nScene != static_cast<int>(Scene::MainMenu))
        return std::nullopt;
    const NonTouchMenuIconAnimObj& menu = animations.MenuIconAnimObj;
    const int code = AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType);
    if (code == NonTouchCode::MainmenuBackground)
        return frames(animations.MainMenuBgAnimObj);
    if (code == NonTouchCode::FocusBackgroundAnimation)
        return frames(menu.FocusBgAnimObj);
    if (!IsNonTouchMenuLookCode(code))
        return std::nullopt;
    // The item index comes from the selection and is -1 when nothing is selected.
    const std::optional<int> entry = MenuAnimationEntry(m_sel.nItemIndex, LeadingInt(menu.MainMenuNum.Text()));
    if (!entry)
        return std::nullopt;
    const MenuAnimRecord& animation =
        (code == NonTouchCode::FocusMenuAnimation ? menu.FocusMenuAnimObj : menu.UnfocusMenuAnimObj)[*entry];
    return frames(animation.anim);
}

void CCanvasCommands::AddImageNonTouch()
{
    const std::filesystem::path file = ChooseImageFile();
    if (file.empty())
        return;
    const std::optional<int> frameCount = AddImageFrameCount();
    if (!frameCount)
        return;
    m_panes.AddFrameImage(file, *frameCount);
}

std::filesystem::path CCanvasCommands::ChooseImageFile()
{
    if (m_chooseImageFile)
        return m_chooseImageFile();
    const QString folder = QString::fromStdString(m_model.Records().projectFile.parent_path().string());
    const QString chosen = QFileDialog::getOpenFileName(
        m_surface.Widget(), QString(), folder, QStringLiteral("Supported Files (*.png *.bmp *.jpeg *.jpg *.gif)"));
    return chosen.toStdString();
}

void CCanvasCommands::ChangeImage(const std::filesystem::path& file)
{
    if (!m_model.Records().pNonTouchTheme ||
        !IsImageElementSelected(static_cast<::Scene>(m_sel.nScene), m_selector.SubItemKind()))
        return;
    NonTouchThemeRecord& theme = *m_model.Records().pNonTouchTheme;
    const std::string animated(ResourceString(kStringWordAnimated));
    const std::string fileName = file.filename().string();
    // An import that does not finish leaves the records and ThemeData as they were.
    const auto import = [&](NonTouchImageRecord& image, const char* action) {
        ImageImportResult result = ImageImportResult::Failed;
        (void)m_selector.Edit(action, [&](CProjectModel::EditScope&) {
            result = CThemeCommon::ImportImageFile(fileName, file, image, m_model.Records().imageFolder,
                                                   AskImageImportClash);
            return result == ImageImportResult::Imported;
        });
        TellImageImportResult(result, file);
    };
    const auto changeFrame = [&] {
        (void)m_selector.Edit("AnimObjectChange",
                              [&](CProjectModel::EditScope&) { return m_panes.ChangeFrameImage(file); });
    };
    switch (static_cast<::Scene>(m_sel.nScene)) {
    case Scene::Idle:
        if (theme.IdleBgType.Text() == animated)
            changeFrame();
        else
            import(theme.IdleBgImage, "IdleBGImageChange");
        break;
    case Scene::MainMenu:
        if (IsMenuBackgroundKind(m_selector.SubItemKind()) && theme.MainMenuBgType.Text() != animated)
            import(theme.MainMenuBgImage, "MainmenuBGImageChange");
        else
            changeFrame();
        break;
    case Scene::Dial:
        import(theme.DialingImage, "DialBGImageChange");
        break;
    default:
        break;
    }
}

void CCanvasCommands::OnUndo()
{
    if (RefuseWithoutProject(m_model) || !m_model.CanUndo())
        return;
    // The model's notice brings the canvas and the panes to the restored step.
    (void)m_model.Undo();
}

void CCanvasCommands::OnRedo()
{
    if (RefuseWithoutProject(m_model) || !m_model.CanRedo())
        return;
    (void)m_model.Redo();
}

void CCanvasCommands::DropFiles(const std::vector<std::filesystem::path>& files)
{
    if (files.empty())
        return;
    if (ClassifyDroppedFile(files.front().string()) == DroppedFileKind::Project &&
        (m_model.Type() != PROJECT_NONTOUCH || files.size() == 1 || !m_model.IsOpen())) {
        // A project that does not open has told the user why.
        (void)m_surface.OpenProject(files.front().string());
        return;
    }
    if (!m_model.IsOpen()) {
        Prompt(ResourceString(kStringNoProject));
        return;
    }
    if (m_model.Type() == PROJECT_NONTOUCH) {
        DropFilesNonTouch(files);
        return;
    }
    if (m_panes.Strip().bContent)
        (void)m_panes.DropFiles(m_model.Type(), files);
    else
        Prompt(ResourceString(kStringSelectImageObjects));
    m_surface.FocusCanvas();
}

void CCanvasCommands::DropFilesNonTouch(const std::vector<std::filesystem::path>& files)
{
    if (!IsImageElementSelected(static_cast<::Scene>(m_sel.nScene), m_selector.SubItemKind())) {
        Prompt(ResourceString(kStringSelectImageObjects));
        return;
    }
    if (files.size() == 1) {
        if (ClassifyDroppedFile(files.front().string()) != DroppedFileKind::Image) {
            Prompt(ResourceString(kStringNotSupportedFile));
            return;
        }
        ChangeImage(files.front());
    } else if (m_panes.Strip().bSeveralFrames) {
        (void)m_panes.DropFiles(PROJECT_NONTOUCH, files);
    } else {
        Prompt(ResourceString(kStringStillImagesOnly));
        return;
    }
    m_surface.FocusCanvas();
    m_surface.SaveScenePreview();
    m_panes.RepaintPreviews();
    m_surface.Repaint();
}

void CCanvasCommands::ZoomIn()
{
    if (!RefuseWithoutProject(m_model))
        m_surface.ZoomTo(ZoomInStep(m_surface.Zoom()));
}

void CCanvasCommands::ZoomOut()
{
    if (!RefuseWithoutProject(m_model))
        m_surface.ZoomTo(ZoomOutStep(m_surface.Zoom()));
}

QMenu* CCanvasCommands::ShowContextMenu(QPoint globalPosition)
{
    const ::Scene scene = static_cast<::Scene>(m_sel.nScene);
    const bool flash = m_model.Type() == PROJECT_ORMO_2X && (scene == Scene::Idle || scene == Scene::Lock) &&
                       m_panes.Strip().bFlashBackground;
    return PopUpCanvasMenu(m_surface.Widget(), m_frame.Commands(), m_model.Type(), scene, flash, globalPosition);
}
