// The view's commands with their enabled and checked states, the zoom steps and the undo history.
#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Data/ThemeCommon.h"
#include "Frame/MainFrm.h"
#include "Panes/AnimationWnd.h"
#include "Panes/ImageImportPrompts.h"
#include "Panes/PreviewWnd.h"
#include "Panes/PropertyWnd.h"
#include "Panes/TreeViewWnd.h"
#include "Platform/CommandIds.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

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
struct SceneElementRow {
    Scene scene;
    int nonTouch;
    int pallatix3;
    int pallatix4;
};
constexpr SceneElementRow kSceneElements[] = {
    {Scene::Lock, -1, -1, 1},  {Scene::Idle, 3, 1, 3},       {Scene::MainMenu, 7, 5, 5},
    {Scene::Dial, 29, 29, 29}, {Scene::Submenu, 26, 12, 12},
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

constexpr int kMainMenuDefaultItem = 5;

} // namespace

void CKivView::RegisterCommands()
{
    CCommandRegistry& commands = m_frame.Commands();
    const auto open = [this] { return m_model.IsOpen(); };
    for (const FixedZoomRow& row : kFixedZooms)
        commands.Add(
            row.id, [this, zoom = row.zoom] { SetFixedZoom(zoom); }, {},
            [this, zoom = row.zoom] { return m_fZoom == zoom; });
    commands.Add(
        ID_ZOOM_IN, [this] { OnZoomIn(); }, [this] { return m_model.IsOpen() && m_fZoom != kMaxZoom; });
    commands.Add(
        ID_ZOOM_OUT, [this] { OnZoomOut(); }, [this] { return m_model.IsOpen() && m_fZoom != kMinZoom; });
    commands.Add(
        ID_ZOOM_MAGNIFICATION,
        [this] {
            if (!RefuseWithoutProject())
                (void)m_frame.Commands().Execute(ID_ZOOM_PANE);
        },
        open);
    for (const ImageCommandRow& row : kImageCommands)
        commands.Add(
            row.id, [this, command = row.command] { OnImageCommand(command); },
            [this, command = row.command] { return IsImageCommandEnabled(command); });
    commands.Add(
        ID_THEME_UNDO, [this] { OnUndo(); }, [this] { return CanUndo(); });
    commands.Add(
        ID_THEME_REDO, [this] { OnRedo(); }, [this] { return CanRedo(); });
    for (const SceneCommandRow& row : kSceneCommands)
        commands.Add(
            row.id, [this, scene = row.scene] { OnSceneCommand(scene); }, open,
            [this, scene = row.scene] { return m_nScene == static_cast<int>(scene); });
    commands.Add(
        ID_VIEW_WORKING_WINDOW, [this] { Repaint(); }, open);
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
            m_pPanes->ShowElement(m_nElementCode);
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
                    SelectIdleElement(kind);
                else
                    SelectMainMenuElement(kind);
            },
            [this] { return m_model.IsOpen() && m_model.Type() == PROJECT_NONTOUCH; });
}

// ---- Zoom

void CKivView::ZoomTo(float zoom)
{
    m_fPrevZoom = m_fZoom;
    m_fZoom = zoom;
    m_bLayoutDirty = true;
    m_frame.SyncZoomControls(ZoomPercent(m_fZoom));
    PropagateZoom();
    Repaint();
}

void CKivView::SetFixedZoom(float zoom)
{
    ZoomTo(zoom);
}

void CKivView::OnZoomIn()
{
    if (!RefuseWithoutProject())
        ZoomTo(ZoomInStep(m_fZoom));
}

void CKivView::OnZoomOut()
{
    if (!RefuseWithoutProject())
        ZoomTo(ZoomOutStep(m_fZoom));
}

// ---- Scenes

void CKivView::OnSceneCommand(::Scene scene)
{
    if (RefuseWithoutProject())
        return;
    m_nScene = static_cast<int>(scene);
    ResetScroll();
    for (const SceneElementRow& row : kSceneElements) {
        if (row.scene != scene)
            continue;
        const int code = m_model.Type() == PROJECT_NONTOUCH  ? row.nonTouch
                         : m_model.Type() == PROJECT_ORMO_2X ? row.pallatix4
                                                             : row.pallatix3;
        if (code != kNoElement)
            m_nElementCode = code;
    }
    SetUndoScene(m_nScene);
    ShowElementInPanes(m_nElementCode);
    Repaint();
}

// ---- Images

bool CKivView::IsImageCommandEnabled(StripImageCommand command) const
{
    if (!m_model.IsOpen())
        return false;
    const SStripCommandState strip = m_pPanes->Strip();
    const bool c = strip.bContent;
    const bool s = strip.bSlotSelection;
    const bool e = strip.bEmptySlot;
    const bool k = m_bImageClipboardFilled;
    if (m_model.Type() == PROJECT_NONTOUCH) {
        switch (command) {
        case StripImageCommand::Paste:
            return k;
        case StripImageCommand::Change:
            return IsImageElementSelected(static_cast<::Scene>(m_nScene), SubItemKind());
        default:
            return c;
        }
    }
    // Type 1's main menu with no icon selected, and type 3's Flash backgrounds, take no image.
    bool blocked = false;
    bool flash = false;
    if (m_model.Type() == PROJECT_FEATURE_TOUCH && m_nScene == static_cast<int>(Scene::MainMenu)) {
        const IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu);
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

void CKivView::OnImageCommand(StripImageCommand command)
{
    if (RefuseWithoutProject())
        return;
    if (m_model.Type() == PROJECT_NONTOUCH && command == StripImageCommand::Add) {
        AddImageNonTouch();
        return;
    }
    if (m_model.Type() == PROJECT_NONTOUCH && command == StripImageCommand::Change) {
        if (const std::filesystem::path file = ChooseImageFile(); !file.empty())
            ChangeImageWithUndo(file);
        SaveScenePreview();
        Repaint();
        return;
    }
    m_pPanes->RunStripCommand(m_model.Type(), command);
    if (command == StripImageCommand::Copy || command == StripImageCommand::Cut)
        m_bImageClipboardFilled = true;
    if (command == StripImageCommand::Delete || command == StripImageCommand::Change)
        Repaint();
}

std::optional<int> CKivView::AddImageFrameCount() const
{
    if (!Records().pNonTouchProject)
        return std::nullopt;
    const NonTouchAnimObjectInfo& animations = Records().pNonTouchProject->AnimObjectInfo;
    const auto frames = [](const AnimObjectHeader& header) { return RecordNumber(header.frame.Text()); };
    if (m_nScene == static_cast<int>(Scene::Idle))
        return frames(animations.IdleBgAnimObj);
    if (m_nScene != static_cast<int>(Scene::MainMenu))
        return std::nullopt;
    const NonTouchMenuIconAnimObj& menu = animations.MenuIconAnimObj;
    const int code = AnimationContentCode(m_nElementCode, m_nMainMenuType);
    if (code == 8)
        return frames(animations.MainMenuBgAnimObj);
    if (code == 14)
        return frames(menu.FocusBgAnimObj);
    if (code != 15 && code != 16)
        return std::nullopt;
    // The item index comes from the selection and is -1 when nothing is selected.
    const std::optional<int> entry = MenuAnimationEntry(m_nItemIndex, RecordNumber(menu.MainMenuNum.Text()));
    if (!entry)
        return std::nullopt;
    const MenuAnimRecord& animation = (code == 15 ? menu.FocusMenuAnimObj : menu.UnfocusMenuAnimObj)[*entry];
    return frames(animation.anim);
}

void CKivView::AddImageNonTouch()
{
    const std::filesystem::path file = ChooseImageFile();
    if (file.empty())
        return;
    const std::optional<int> frameCount = AddImageFrameCount();
    if (!frameCount)
        return;
    m_pPanes->AddFrameImage(file, *frameCount);
}

std::filesystem::path CKivView::ChooseImageFile()
{
    if (m_chooseImageFile)
        return m_chooseImageFile();
    const QString folder = QString::fromStdString(Records().projectFile.parent_path().string());
    const QString chosen = QFileDialog::getOpenFileName(
        this, QString(), folder, QStringLiteral("Supported Files (*.png *.bmp *.jpeg *.jpg *.gif)"));
    return chosen.toStdString();
}

void CKivView::ChangeImageWithUndo(const std::filesystem::path& file)
{
    if (!Records().pNonTouchTheme || !IsImageElementSelected(static_cast<::Scene>(m_nScene), SubItemKind()))
        return;
    NonTouchThemeRecord& theme = *Records().pNonTouchTheme;
    const std::string animated(ResourceString(kStringWordAnimated));
    const std::string fileName = file.filename().string();
    const auto import = [&](NonTouchImageRecord& image, const char* action) {
        const ImageImportResult result =
            CThemeCommon::ImportImageFile(fileName, file, image, Records().imageFolder, AskImageImportClash);
        TellImageImportResult(result, file);
        if (result == ImageImportResult::Imported)
            SaveUndo(action);
    };
    const auto changeFrame = [&] {
        if (m_pPanes->ChangeFrameImage(file))
            SaveUndo("AnimObjectChange");
    };
    switch (static_cast<::Scene>(m_nScene)) {
    case Scene::Idle:
        if (theme.IdleBgType.Text() == animated)
            changeFrame();
        else
            import(theme.IdleBgImage, "IdleBGImageChange");
        break;
    case Scene::MainMenu:
        if (IsMenuBackgroundKind(SubItemKind()) && theme.MainMenuBgType.Text() != animated)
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

void CKivView::SelectMainMenuElement(NonTouchKind kind)
{
    if (RefuseWithoutProject() || m_model.Type() != PROJECT_NONTOUCH)
        return;
    m_nSubItem = ToInt(kind);
    m_nElementCode = ElementKindToCode(kind);
    if (m_nElementCode != m_nPrevElementCode) {
        if (kind == NonTouchKind::MenuType || kind == NonTouchKind::MenuBackgroundFirst)
            if (IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu)) {
                ElementChoice choice;
                choice.nKind = ToInt(kind);
                choice.strName = std::to_string(kMainMenuDefaultItem);
                mainMenu->SelectComponent(choice);
            }
        m_pPanes->ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_nElementCode, m_nMainMenuType),
                                   m_nItemIndex);
        m_pPanes->SelectTreeItemByText(TreeTextNonTouch(kind), false);
        Repaint();
    }
    m_nPrevItemIndex = m_nItemIndex;
    m_nPrevElementCode = m_nElementCode;
    m_nPrevSubItem = m_nSubItem;
    setFocus();
}

void CKivView::SelectIdleElement(NonTouchKind kind)
{
    if (RefuseWithoutProject() || m_model.Type() != PROJECT_NONTOUCH)
        return;
    m_nSubItem = ToInt(kind);
    if (IScreenRenderer* idle = RendererOf(Scene::Idle)) {
        ElementChoice choice;
        choice.nKind = ToInt(kind);
        idle->SelectComponent(choice);
    }
    m_nElementCode = ElementKindToCode(kind);
    ShowElementInPanes(m_nElementCode);
    m_pPanes->SelectTreeItemByText(TreeTextNonTouch(kind), false);
    m_nPrevElementCode = m_nElementCode;
    m_nPrevItemIndex = m_nItemIndex;
    m_nPrevSubItem = m_nSubItem;
    Repaint();
}

// ---- Undo

ModelSelection CKivView::CurrentSelection() const
{
    // The strip's frame and multi-selection are the model's own; the canvas owns the rest.
    ModelSelection selection = m_model.Selection();
    selection.nScene = m_nScene;
    selection.nElementCode = m_nElementCode;
    selection.nSubItem = m_model.Type() == PROJECT_NONTOUCH ? m_nItemIndex : m_nSubItem;
    return selection;
}

bool CKivView::SaveUndo(std::string actionName)
{
    if (!m_model.IsOpen())
        return false;
    m_model.Select(CurrentSelection());
    return m_model.Edit(std::move(actionName), {});
}

bool CKivView::CanUndo() const
{
    return m_model.CanUndo();
}

bool CKivView::CanRedo() const
{
    return m_model.CanRedo();
}

void CKivView::OnUndo()
{
    if (RefuseWithoutProject() || !CanUndo())
        return;
    // The model's notice brings the canvas and the panes to the restored step.
    (void)m_model.Undo();
}

void CKivView::OnRedo()
{
    if (RefuseWithoutProject() || !CanRedo())
        return;
    (void)m_model.Redo();
}

void CKivView::OnModelChange(const ModelChange& change)
{
    // A file written again under its old name may keep the paints' hashes: the kept screen goes.
    if (change.cause != ModelChange::Cause::Select)
        m_PaintCache.Invalidate();
    switch (change.cause) {
    case ModelChange::Cause::Undo:
    case ModelChange::Cause::Redo:
        ShowRestoredStep();
        break;
    case ModelChange::Cause::Edit:
        // Every scene that reads a changed record shows it, not only the one in front.
        SaveAllPreviews();
        m_pPanes->RepaintPreviews();
        m_pPanes->RefreshProperties();
        Repaint();
        break;
    case ModelChange::Cause::Bind:
    case ModelChange::Cause::Unbind:
    case ModelChange::Cause::Select:
    case ModelChange::Cause::Saved:
        break;
    }
}

void CKivView::ShowRestoredStep()
{
    const ModelSelection& selection = m_model.Selection();
    m_nScene = selection.nScene;
    ResetScroll();
    m_nPrevElementCode = m_nElementCode;
    m_nElementCode = selection.nElementCode;
    if (m_model.Type() == PROJECT_NONTOUCH) {
        m_nItemIndex = selection.nSubItem;
        // The restored records may hold another item count.
        BindMainMenuItems();
        m_pPanes->BindProject(Records());
        SaveAllPreviews();
        m_pPanes->RepaintPreviews();
        m_pPanes->ShowElement(m_nElementCode);
        m_pPanes->ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_nElementCode, m_nMainMenuType),
                                   m_nItemIndex);
    } else {
        m_nSubItem = selection.nSubItem;
        m_pPanes->BindProject(Records());
        SaveAllPreviews();
        SelectComponentPallatix(m_nElementCode, m_nSubItem);
        if (m_nElementCode != m_nPrevElementCode)
            SelectTreeItemOfCode(m_nElementCode);
        // The pane and the strip show the restored records of the element, whether or not the
        // tree's selection moved.
        m_pPanes->ShowElement(m_nElementCode);
        m_pPanes->ShowStripElement(m_model.Type(), m_nElementCode, m_nSubItem);
        m_pPanes->RepaintPreviews();
    }
    Repaint();
}
