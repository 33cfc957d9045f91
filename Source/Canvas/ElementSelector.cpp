#include "Canvas/ElementSelector.h"

#include "Canvas/ElementCodes.h"
#include "Canvas/NoProjectRefusal.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchMainMenuControls.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMainMenuDefaultItem = CanvasSelection::kMainMenuDefaultItem;
// The list takes the animation element's code as its kind.
constexpr int kListAnimationKind = NonTouchCode::Animation;
constexpr int kListAnimationCode = NonTouchCode::Animation;

// The element that each feature-phone scene shows when its thumbnail is chosen.
struct SceneDefaultRow {
    Scene scene;
    int code;
    NonTouchKind kind;
};
constexpr SceneDefaultRow kNonTouchSceneDefaults[] = {
    {Scene::Idle, NonTouchCode::IdleType, NonTouchKind::IdleComponent},
    {Scene::MainMenu, NonTouchCode::MainmenuType, NonTouchKind::MenuComponent},
    {Scene::Dial, NonTouchCode::Dialing, NonTouchKind::DialComponent},
    {Scene::Submenu, NonTouchCode::List, NonTouchKind::ListComponent},
};

// The kinds whose property rows are the frames of an animation.
constexpr NonTouchKind kFrameRowKinds[] = {
    NonTouchKind::IdleBackgroundFrames, NonTouchKind::MenuBackgroundFrames,   NonTouchKind::MenuFocusAnimationFirst,
    NonTouchKind::MenuFocusedLookFirst, NonTouchKind::MenuUnfocusedLookFirst,
};

// The element that a Pallatix scene's thumbnail selects, by family.
struct PallatixSceneRow {
    Scene scene;
    int pallatix3Code;
    int pallatix4Code;
};
constexpr PallatixSceneRow kPallatixSceneDefaults[] = {
    {Scene::Idle, Pallatix3Code::Idle, Pallatix4Code::IdleWallpaper},
    {Scene::MainMenu, Pallatix3Code::MainmenuFirst, Pallatix4Code::MainmenuFirst},
    {Scene::Submenu, Pallatix3Code::Submenu, Pallatix4Code::Submenu},
    {Scene::Lock, kNoElement, Pallatix4Code::LockScreen},
};

ElementChoice KindChoice(int kind, std::string name = {})
{
    ElementChoice choice;
    choice.nKind = kind;
    choice.strName = std::move(name);
    return choice;
}

ElementChoice KindChoice(NonTouchKind kind, std::string name = {})
{
    return KindChoice(ToInt(kind), std::move(name));
}

ElementChoice CodeChoice(int code, int item)
{
    ElementChoice choice;
    choice.nCode = code;
    choice.nItem = item;
    return choice;
}

} // namespace

void CElementSelector::OnSelectElement(int code)
{
    if (!m_model.IsOpen())
        return;
    const int sceneAtEntry = m_sel.nScene;
    m_sel.nPrevElementCode = m_sel.nElementCode;
    m_sel.nElementCode = code;
    if (m_model.Type() == PROJECT_NONTOUCH)
        SelectElementNonTouch(code, sceneAtEntry);
    else
        SelectElementPallatix(code, sceneAtEntry);
}

void CElementSelector::SelectElementNonTouch(int code, int sceneAtEntry)
{
    if (code == kNoElement) {
        // A tree item without an element: nothing to show.
        m_sel.nElementCode = m_sel.nPrevElementCode;
        return;
    }
    const NonTouchElementPlace place = NonTouchPlaceOfCode(code);
    m_screens.SetStyleSample(static_cast<StyleSample>(place.popupStyle));
    if (place.scene && place.popupStyle == 0)
        m_surface.ResetScroll();
    if (place.scene && static_cast<int>(*place.scene) != sceneAtEntry) {
        m_sel.nScene = static_cast<int>(*place.scene);
        SetPaneMenuItem(kMainMenuDefaultItem);
        m_screens.ClearSelections(Scene::MainMenu);
        if (IScreenRenderer* mainMenu = m_screens.RendererOf(Scene::MainMenu))
            mainMenu->SelectComponent(KindChoice(NonTouchKind::MenuIcon, std::to_string(kMainMenuDefaultItem)));
        m_surface.PropagateZoom();
        SetUndoScene(m_sel.nScene);
    }
    m_mainMenu.SetTypeFromElement(code);
    m_sel.bElementSelected = true;

    // The item the property pane shows; after an element chosen by the item's animation entry it
    // is turned back into the item's number on the screen.
    int item = m_sel.nPaneMenuItem;
    const bool fromAnimationEntry = CCanvasMainMenu::IsOrderedByApp(m_model.Records()) && item != -1 &&
                                    IsNonTouchMenuLookCode(m_sel.nPrevElementCode);
    if (fromAnimationEntry || m_sel.nPrevElementCode == NonTouchCode::FocusBackgroundAnimation ||
        m_sel.nPrevElementCode == NonTouchCode::MainmenuBackground)
        if (const INonTouchMainMenu* menu = m_screens.NonTouchMainMenu())
            item = menu->GetItemPosition(item);
    if (const std::optional<NonTouchKind> kind = MainMenuKindOfCode(code)) {
        if (IScreenRenderer* mainMenu = m_screens.RendererOf(Scene::MainMenu))
            mainMenu->SelectComponent(KindChoice(*kind, std::to_string(item == -1 ? kMainMenuDefaultItem : item)));
    }
    if (code == kListAnimationCode) {
        if (IScreenRenderer* list = m_screens.RendererOf(Scene::Submenu))
            list->SelectComponent(KindChoice(kListAnimationKind));
    }
    m_panes.ShowElement(code);
    m_panes.SetCurrentFrame(0);

    const int menuItems =
        m_model.Records().pNonTouchTheme ? LeadingInt(m_model.Records().pNonTouchTheme->MainMenuNum.Text()) : 0;
    const int contentCode = AnimationContentCode(code, m_sel.nMainMenuType);
    if (menuItems < 1)
        m_panes.ShowStripElement(PROJECT_NONTOUCH, contentCode, 0);
    else if (!m_sel.bKeepStripSelection)
        m_panes.ShowStripElement(PROJECT_NONTOUCH, contentCode, item);
    m_sel.bKeepStripSelection = false;
    m_sel.nPrevElementCode = code;
    m_surface.Repaint();
}

void CElementSelector::SelectElementPallatix(int code, int sceneAtEntry)
{
    if (std::exchange(m_sel.bSilentTreeSelect, false)) {
        m_sel.nPrevElementCode = code;
        return;
    }
    if (code == kNoElement) {
        m_sel.nElementCode = m_sel.nPrevElementCode;
        return;
    }
    m_sel.nPrevSubItem = m_sel.nSubItem;
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    const std::optional<::Scene> scene = PallatixSceneOfCode(m_model.Type(), code);
    if (scene) {
        m_sel.nScene = static_cast<int>(*scene);
        m_screens.ClearSelections(*scene);
        int item = 0;
        if (*scene == Scene::MainMenu) {
            const bool kel3 = !pallatix4 && m_model.Records().pPallatix3Project &&
                              CThemeCommon::GetPallatixPlatformIndex(
                                  m_model.Records().pPallatix3Project->TargetInfo.Platform.Text()) == 2;
            if (code != m_sel.nPrevElementCode)
                item = kel3 ? 3 : 0;
            else
                item = m_sel.nSubItem;
        } else if (pallatix4 && *scene == Scene::Submenu) {
            item = -1;
        }
        SelectComponentPallatix(code, item);
        if (*scene == Scene::MainMenu)
            if (IScreenRenderer* mainMenu = m_screens.SceneRenderer())
                m_sel.nSubItem = mainMenu->GetSelectedComponent();
    }
    m_surface.Repaint();
    m_bUpdatePropertyPage = true;
    m_bUpdateStrip = true;
    m_bUpdateStripSlot = true;
    if (IsPallatixSubmenuCode(m_model.Type(), code) && IsPallatixSubmenuCode(m_model.Type(), m_sel.nPrevElementCode) &&
        !m_sel.bSelectFromPreview) {
        m_bUpdateStrip = false;
        m_bUpdateStripSlot = false;
    }
    if (code != m_sel.nPrevElementCode) {
        m_sel.nSubItem = pallatix4 && IsPallatixSubmenuCode(m_model.Type(), code) ? -1 : 0;
        m_surface.ResetScroll();
    }
    if (m_sel.nScene != sceneAtEntry)
        SetUndoScene(m_sel.nScene);
    m_sel.nPrevSubItem = m_sel.nSubItem;
    m_sel.bSelectFromPreview = false;
}

void CElementSelector::SelectComponentPallatix(int code, int item)
{
    if (IScreenRenderer* renderer = m_screens.SceneRenderer())
        renderer->SelectComponent(CodeChoice(code, item));
    m_sel.nSubItem = item;
}

void CElementSelector::ShowElementInPanes(int code)
{
    m_panes.ShowElement(code);
    const int content = m_model.Type() == PROJECT_NONTOUCH ? AnimationContentCode(code, m_sel.nMainMenuType) : code;
    m_panes.ShowStripElement(m_model.Type(), content, m_model.Type() == PROJECT_NONTOUCH ? 0 : m_sel.nSubItem);
}

void CElementSelector::SelectTreeItemOfCode(int code)
{
    const std::string_view text = m_model.Type() == PROJECT_ORMO_2X ? TreeTextPallatix4(code) : TreeTextPallatix3(code);
    m_panes.SelectTreeItemByText(text, false);
}

void CElementSelector::OnShowScreen(int scene)
{
    if (!m_model.IsOpen() || scene < 0 || scene >= kSceneCount)
        return;
    m_sel.nPrevElementCode = m_sel.nElementCode;
    if (m_model.Type() == PROJECT_NONTOUCH)
        ShowScreenNonTouch(scene);
    else
        ShowScreenPallatix(scene);
    m_sel.bSelectFromPreview = true;
    m_surface.Repaint();
}

void CElementSelector::ShowScreenNonTouch(int scene)
{
    const SceneDefaultRow* row = nullptr;
    for (const SceneDefaultRow& candidate : kNonTouchSceneDefaults)
        if (static_cast<int>(candidate.scene) == scene)
            row = &candidate;
    if (!row)
        return;
    m_screens.SetStyleSample(StyleSample::None);
    const bool sceneChanged = scene != m_sel.nScene;
    m_sel.nScene = scene;
    m_sel.nElementCode = row->code;
    m_sel.nSubItem = ToInt(row->kind);
    if (sceneChanged)
        SetUndoScene(scene);
    if (m_sel.nElementCode == m_sel.nPrevElementCode)
        return;
    m_panes.SelectTreeItemByText(TreeTextNonTouch(row->kind), true);
    SetPaneMenuItem(kMainMenuDefaultItem);
    m_screens.ClearSelections(Scene::MainMenu);
    if (IScreenRenderer* mainMenu = m_screens.RendererOf(Scene::MainMenu))
        mainMenu->SelectComponent(KindChoice(NonTouchKind::MenuIcon, std::to_string(kMainMenuDefaultItem)));
    m_surface.ResetScroll();
    m_mainMenu.SetTypeFromElement(m_sel.nElementCode);
    ShowElementInPanes(m_sel.nElementCode);
}

void CElementSelector::ShowScreenPallatix(int scene)
{
    if (scene == m_sel.nScene)
        return;
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    for (const PallatixSceneRow& row : kPallatixSceneDefaults) {
        const int code = pallatix4 ? row.pallatix4Code : row.pallatix3Code;
        if (static_cast<int>(row.scene) != scene || code == kNoElement)
            continue;
        m_sel.nScene = scene;
        m_sel.nElementCode = code;
        m_screens.ClearSelections(row.scene);
        SelectComponentPallatix(code, 0);
        SetUndoScene(scene);
        if (m_sel.nElementCode != m_sel.nPrevElementCode) {
            SelectTreeItemOfCode(code);
            m_surface.ResetScroll();
        }
        return;
    }
}

void CElementSelector::OnPropertyApplied()
{
    // The pane's step is open: what follows from the edited records joins it.
    const OpenProjectRecords& records = m_model.Records();
    if (!m_model.IsOpen() || m_model.Type() != PROJECT_NONTOUCH || !records.pNonTouchProject || !records.pNonTouchTheme)
        return;
    m_mainMenu.FollowCount(records);
    records.pNonTouchProject->ProjectInfo.Name.Assign(records.pNonTouchTheme->Name.Text());
}

void CElementSelector::SelectFrameNonTouch(int frame)
{
    m_panes.SetCurrentFrame(frame);
    if (m_sel.nScene == static_cast<int>(Scene::MainMenu))
        if (INonTouchMainMenu* menu = m_screens.NonTouchMainMenu())
            menu->SetAnimationFrame(frame);
    m_surface.SaveScenePreview();
    m_panes.RepaintPreviews();
    m_surface.Repaint();

    // A frame chosen while an icon or focus background position is edited chooses the animation
    // shown there; the strip keeps the frame just chosen.
    if (m_sel.nElementCode != NonTouchCode::MainmenuIconPosition &&
        m_sel.nElementCode != NonTouchCode::FocusBackgroundAnimationPosition)
        return;
    m_sel.nElementCode = AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType);
    struct AnimationKindRow {
        int code;
        NonTouchKind kind;
    };
    static constexpr AnimationKindRow kAnimationKinds[] = {
        {NonTouchCode::FocusBackgroundAnimation, NonTouchKind::MenuFocusAnimation},
        {NonTouchCode::FocusMenuAnimation, NonTouchKind::MenuFocusedLook},
        {NonTouchCode::UnfocusMenuAnimation, NonTouchKind::MenuUnfocusedLook},
    };
    for (const AnimationKindRow& row : kAnimationKinds) {
        if (row.code == m_sel.nElementCode) {
            m_sel.bKeepStripSelection = true;
            SelectMainMenuElement(row.kind);
        }
    }
}

void CElementSelector::SetUndoScene(int scene)
{
    ModelSelection selection = CurrentSelection();
    selection.nScene = scene;
    m_model.Select(selection);
}

// ---- Property rows

namespace {

// The row texts of the Pallatix 3.0 submenu that name an element of their own.
struct RowCodeRow {
    int text;
    int code;
};
constexpr RowCodeRow kPallatix3SubmenuRows[] = {
    {4526, Pallatix3Code::QuickPanel},
    {4527, Pallatix3Code::QuickPanel},
    {4528, Pallatix3Code::List},
    {4529, Pallatix3Code::List},
};

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The frame number a property row of an animation names: its text without every "Animation",
// as a number; 1 when the text held no "Animation".
int FrameNumberOfRow(std::string text)
{
    const std::string_view animation = ResourceString(kStringAnimationWord);
    bool found = false;
    for (std::size_t at = text.find(animation); !animation.empty() && at != std::string::npos;
         at = text.find(animation)) {
        text.erase(at, animation.size());
        found = true;
    }
    return found ? LeadingInt(text) : 1;
}

} // namespace

void CElementSelector::SelectByPropertyName(const std::string& rowText, int number)
{
    if (!m_model.IsOpen())
        return;
    if (m_model.Type() == PROJECT_NONTOUCH)
        SelectByPropertyNameNonTouch(rowText, number);
    else
        SelectByPropertyNamePallatix(rowText, number);
    m_surface.Repaint();
}

void CElementSelector::SelectByPropertyNameNonTouch(const std::string& rowText, int number)
{
    m_sel.nSubItem = number;
    const NonTouchKind kind = SubItemKind();
    if (m_sel.nScene == static_cast<int>(Scene::MainMenu)) {
        if (kind == NonTouchKind::MenuFocusedLookFirst || kind == NonTouchKind::MenuUnfocusedLookFirst)
            m_sel.nItemIndex = m_panes.SelectedMenuPosition();
        else if (kind != NonTouchKind::MenuFocusAnimationFirst)
            m_sel.nItemIndex = LeadingInt(rowText);
    }
    if (std::ranges::find(kFrameRowKinds, kind) != std::end(kFrameRowKinds)) {
        SelectFrameNonTouch(FrameNumberOfRow(rowText) - 1);
        m_panes.SelectStripFrame(rowText);
    }
    if (kind == NonTouchKind::MenuIcon) {
        m_sel.nElementCode = ElementKindToCode(kind);
        m_panes.ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType),
                                 m_sel.nItemIndex);
    }
    for (int scene = 0; scene < kSceneCount; ++scene) {
        IScreenRenderer* renderer = m_screens.RendererOf(static_cast<::Scene>(scene));
        if (!renderer)
            continue;
        const bool mainMenu = scene == static_cast<int>(Scene::MainMenu);
        renderer->SelectComponent(KindChoice(number, mainMenu ? std::to_string(m_sel.nItemIndex) : rowText));
    }
}

void CElementSelector::SelectByPropertyNamePallatix(const std::string& rowText, int item)
{
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    int code = m_sel.nElementCode;
    switch (static_cast<::Scene>(m_sel.nScene)) {
    case Scene::Idle:
        if (pallatix4 && Contains(rowText, ResourceString(kStringIdleWallpaper)))
            code = m_sel.nElementCode = Pallatix4Code::IdleWallpaper;
        else if (!pallatix4 && Contains(rowText, "Battery"))
            code = Pallatix3Code::BatteryIcon;
        else if (!pallatix4 && Contains(rowText, "RSSI"))
            code = Pallatix3Code::RssiIcon;
        break;
    case Scene::Lock:
        if (Contains(rowText, ResourceString(kStringLockScreen)))
            code = m_sel.nElementCode = Pallatix4Code::LockScreen;
        break;
    case Scene::MainMenu:
        if (IsPallatixMainmenuCode(code))
            code = PallatixMainmenuCode::First;
        break;
    case Scene::Submenu:
        if (!pallatix4)
            for (const RowCodeRow& row : kPallatix3SubmenuRows)
                if (rowText == ResourceString(row.text))
                    code = m_sel.nElementCode = row.code;
        break;
    default:
        break;
    }
    SelectComponentPallatix(code, item);
    m_bUpdateStripSlot = true;
}

void CElementSelector::SelectMainMenuElement(NonTouchKind kind)
{
    if (RefuseWithoutProject(m_model) || m_model.Type() != PROJECT_NONTOUCH)
        return;
    m_sel.nSubItem = ToInt(kind);
    m_sel.nElementCode = ElementKindToCode(kind);
    if (m_sel.nElementCode != m_sel.nPrevElementCode) {
        if (kind == NonTouchKind::MenuType || kind == NonTouchKind::MenuBackgroundFirst)
            if (IScreenRenderer* mainMenu = m_screens.RendererOf(Scene::MainMenu)) {
                ElementChoice choice;
                choice.nKind = ToInt(kind);
                choice.strName = std::to_string(kMainMenuDefaultItem);
                mainMenu->SelectComponent(choice);
            }
        m_panes.ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType),
                                 m_sel.nItemIndex);
        m_panes.SelectTreeItemByText(TreeTextNonTouch(kind), false);
        m_surface.Repaint();
    }
    m_sel.Settle();
    m_surface.FocusCanvas();
}

void CElementSelector::SelectIdleElement(NonTouchKind kind)
{
    if (RefuseWithoutProject(m_model) || m_model.Type() != PROJECT_NONTOUCH)
        return;
    m_sel.nSubItem = ToInt(kind);
    if (IScreenRenderer* idle = m_screens.RendererOf(Scene::Idle)) {
        ElementChoice choice;
        choice.nKind = ToInt(kind);
        idle->SelectComponent(choice);
    }
    m_sel.nElementCode = ElementKindToCode(kind);
    ShowElementInPanes(m_sel.nElementCode);
    m_panes.SelectTreeItemByText(TreeTextNonTouch(kind), false);
    m_sel.Settle();
    m_surface.Repaint();
}

ModelSelection CElementSelector::CurrentSelection() const
{
    // The strip's frame and multi-selection are the model's own; the canvas owns the rest.
    ModelSelection selection = m_model.Selection();
    selection.nScene = m_sel.nScene;
    selection.nElementCode = m_sel.nElementCode;
    selection.nSubItem = m_model.Type() == PROJECT_NONTOUCH ? m_sel.nItemIndex : m_sel.nSubItem;
    return selection;
}

void CElementSelector::ShowRestoredStep()
{
    const ModelSelection& selection = m_model.Selection();
    m_sel.nScene = selection.nScene;
    m_surface.ResetScroll();
    m_sel.nPrevElementCode = m_sel.nElementCode;
    m_sel.nElementCode = selection.nElementCode;
    if (m_model.Type() == PROJECT_NONTOUCH) {
        m_sel.nItemIndex = selection.nSubItem;
        DropStaleIdleFrame();
        // The restored records may hold another item count.
        m_mainMenu.BindItems(m_model.Records());
        m_panes.BindProject(m_model);
        m_surface.SaveAllPreviews();
        m_panes.RepaintPreviews();
        m_panes.ShowElement(m_sel.nElementCode);
        m_panes.ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType),
                                 m_sel.nItemIndex);
    } else {
        m_sel.nSubItem = selection.nSubItem;
        m_panes.BindProject(m_model);
        m_surface.SaveAllPreviews();
        SelectComponentPallatix(m_sel.nElementCode, m_sel.nSubItem);
        if (m_sel.nElementCode != m_sel.nPrevElementCode)
            SelectTreeItemOfCode(m_sel.nElementCode);
        // The pane and the strip show the restored records of the element, whether or not the
        // tree's selection moved.
        m_panes.ShowElement(m_sel.nElementCode);
        m_panes.ShowStripElement(m_model.Type(), m_sel.nElementCode, m_sel.nSubItem);
        m_panes.RepaintPreviews();
    }
    m_surface.Repaint();
}

void CElementSelector::DropStaleIdleFrame()
{
    IScreenRenderer* idle = m_screens.RendererOf(Scene::Idle);
    if (!idle)
        return;
    const NonTouchKind framed = NonTouchKindFromInt(idle->GetSelectedComponent()).value_or(NonTouchKind::None);
    if (framed != NonTouchKind::None && ElementKindToCode(framed) != m_sel.nElementCode)
        idle->SelectComponent(ElementChoice {});
}

void CElementSelector::RunDeferredPaneRefreshes()
{
    if (m_model.Type() == PROJECT_NONTOUCH)
        return;
    if (std::exchange(m_bUpdatePropertyPage, false))
        m_panes.ShowElement(m_sel.nElementCode);
    if (std::exchange(m_bUpdateStrip, false))
        m_panes.ShowStripElement(m_model.Type(), m_sel.nElementCode, m_sel.nSubItem);
    if (std::exchange(m_bUpdateStripSlot, false))
        m_panes.SelectStripSlot(m_model.Type(), m_sel.nSubItem, m_sel.nElementCode);
    if (std::exchange(m_bUpdatePropertySelection, false)) {
        const bool mainMenuPage =
            m_model.Type() == PROJECT_FEATURE_TOUCH && m_sel.nScene == static_cast<int>(Scene::MainMenu);
        m_panes.SelectElementRow(m_sel.nElementCode, mainMenuPage ? m_sel.nSubItem - 3 : m_sel.nSubItem);
    }
}

void CElementSelector::SetPaneMenuItem(int index)
{
    m_sel.nPaneMenuItem = index;
    m_panes.SetMenuItemIndex(index);
}

NonTouchKind CElementSelector::SubItemKind() const
{
    return NonTouchKindFromInt(m_sel.nSubItem).value_or(NonTouchKind::None);
}

void CElementSelector::Bind(ProjectType type)
{
    // The flags of a pending tree or strip choice stay: they answer the panes' next message.
    const CanvasSelection fresh;
    m_sel.nScene = static_cast<int>(type == PROJECT_ORMO_2X ? Scene::Lock : Scene::Idle);
    m_sel.nElementCode = m_sel.nPrevElementCode = fresh.nElementCode;
    m_sel.nSubItem = m_sel.nPrevSubItem = fresh.nSubItem;
    m_sel.nItemIndex = m_sel.nPrevItemIndex = fresh.nItemIndex;
    m_sel.nPaneMenuItem = fresh.nPaneMenuItem;
    m_sel.nMainMenuType = fresh.nMainMenuType;
}

bool CElementSelector::Edit(std::string stepName, const CProjectModel::Change& change)
{
    if (!m_model.IsOpen())
        return false;
    m_model.Select(CurrentSelection());
    return m_model.Edit(std::move(stepName), change);
}

void CElementSelector::DeferSlotAndRowRefresh()
{
    m_bUpdateStripSlot = true;
    m_bUpdatePropertySelection = true;
}
