// The selected element: the element codes from the tree, the screens from the preview pane, the
// property edits, and keeping the renderers, panes and undo history in step with them.
#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchMainMenuControls.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMainMenuDefaultItem = 5;
// The list takes the animation element's code as its kind.
constexpr int kListAnimationKind = 28;
constexpr int kListAnimationCode = 28;

// The element that each feature-phone scene shows when its thumbnail is chosen.
struct SceneDefaultRow {
    Scene scene;
    int code;
    NonTouchKind kind;
};
constexpr SceneDefaultRow kNonTouchSceneDefaults[] = {
    {Scene::Idle, 3, NonTouchKind::IdleComponent},
    {Scene::MainMenu, 7, NonTouchKind::MenuComponent},
    {Scene::Dial, 29, NonTouchKind::DialComponent},
    {Scene::Submenu, 26, NonTouchKind::ListComponent},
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
    {Scene::Idle, 1, 4},
    {Scene::MainMenu, 5, 5},
    {Scene::Submenu, 12, 12},
    {Scene::Lock, -1, 2},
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

void CKivView::OnSelectElement(int code)
{
    if (!m_model.IsOpen())
        return;
    const int sceneAtEntry = m_nScene;
    m_nPrevElementCode = m_nElementCode;
    m_nElementCode = code;
    if (m_model.Type() == PROJECT_NONTOUCH)
        SelectElementNonTouch(code, sceneAtEntry);
    else
        SelectElementPallatix(code, sceneAtEntry);
}

void CKivView::SelectElementNonTouch(int code, int sceneAtEntry)
{
    if (code == kNoElement) {
        // A tree item without an element: nothing to show.
        m_nElementCode = m_nPrevElementCode;
        return;
    }
    const NonTouchElementPlace place = NonTouchPlaceOfCode(code);
    SetStyleSample(static_cast<StyleSample>(place.popupStyle));
    if (place.scene && place.popupStyle == 0)
        ResetScroll();
    if (place.scene && static_cast<int>(*place.scene) != sceneAtEntry) {
        m_nScene = static_cast<int>(*place.scene);
        SetPaneMenuItem(kMainMenuDefaultItem);
        ClearSelections(Scene::MainMenu);
        if (IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu))
            mainMenu->SelectComponent(KindChoice(NonTouchKind::MenuIcon, std::to_string(kMainMenuDefaultItem)));
        PropagateZoom();
        SetUndoScene(m_nScene);
    }
    SetMainMenuTypeFromElement(code);
    m_bElementSelected = true;

    // The item the property pane shows; after an element chosen by the item's animation entry it
    // is turned back into the item's number on the screen.
    int item = m_nPaneMenuItem;
    const bool fromAnimationEntry =
        IsMainMenuOrderedByApp() && item != -1 && (m_nPrevElementCode == 15 || m_nPrevElementCode == 16);
    if (fromAnimationEntry || m_nPrevElementCode == 14 || m_nPrevElementCode == 8)
        if (const INonTouchMainMenu* menu = NonTouchMainMenu())
            item = menu->GetItemPosition(item);
    if (const std::optional<NonTouchKind> kind = MainMenuKindOfCode(code)) {
        if (IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu))
            mainMenu->SelectComponent(KindChoice(*kind, std::to_string(item == -1 ? kMainMenuDefaultItem : item)));
    }
    if (code == kListAnimationCode) {
        if (IScreenRenderer* list = RendererOf(Scene::Submenu))
            list->SelectComponent(KindChoice(kListAnimationKind));
    }
    m_pPanes->ShowElement(code);
    m_pPanes->SetCurrentFrame(0);

    const int menuItems = Records().pNonTouchTheme ? RecordNumber(Records().pNonTouchTheme->MainMenuNum.Text()) : 0;
    const int contentCode = AnimationContentCode(code, m_nMainMenuType);
    if (menuItems < 1)
        m_pPanes->ShowStripElement(PROJECT_NONTOUCH, contentCode, 0);
    else if (!m_bKeepStripSelection)
        m_pPanes->ShowStripElement(PROJECT_NONTOUCH, contentCode, item);
    m_bKeepStripSelection = false;
    m_nPrevElementCode = code;
    Repaint();
}

void CKivView::SelectElementPallatix(int code, int sceneAtEntry)
{
    if (std::exchange(m_bSilentTreeSelect, false)) {
        m_nPrevElementCode = code;
        return;
    }
    if (code == kNoElement) {
        m_nElementCode = m_nPrevElementCode;
        return;
    }
    m_nPrevSubItem = m_nSubItem;
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    const std::optional<::Scene> scene = PallatixSceneOfCode(m_model.Type(), code);
    if (scene) {
        m_nScene = static_cast<int>(*scene);
        ClearSelections(*scene);
        int item = 0;
        if (*scene == Scene::MainMenu) {
            const bool kel3 =
                !pallatix4 && Records().pPallatix3Project &&
                CThemeCommon::GetPallatixPlatformIndex(Records().pPallatix3Project->TargetInfo.Platform.Text()) == 2;
            if (code != m_nPrevElementCode)
                item = kel3 ? 3 : 0;
            else
                item = m_nSubItem;
        } else if (pallatix4 && *scene == Scene::Submenu) {
            item = -1;
        }
        SelectComponentPallatix(code, item);
        if (*scene == Scene::MainMenu)
            if (IScreenRenderer* mainMenu = SceneRenderer())
                m_nSubItem = mainMenu->GetSelectedComponent();
    }
    Repaint();
    m_bUpdatePropertyPage = true;
    m_bUpdateStrip = true;
    m_bUpdateStripSlot = true;
    if (IsPallatixSubmenuCode(m_model.Type(), code) && IsPallatixSubmenuCode(m_model.Type(), m_nPrevElementCode) &&
        !m_bSelectFromPreview) {
        m_bUpdateStrip = false;
        m_bUpdateStripSlot = false;
    }
    if (code != m_nPrevElementCode) {
        m_nSubItem = pallatix4 && IsPallatixSubmenuCode(m_model.Type(), code) ? -1 : 0;
        ResetScroll();
    }
    if (m_nScene != sceneAtEntry)
        SetUndoScene(m_nScene);
    m_nPrevSubItem = m_nSubItem;
    m_bSelectFromPreview = false;
}

void CKivView::ClearSelections(::Scene keep)
{
    for (int scene = 0; scene < kSceneCount; ++scene) {
        IScreenRenderer* renderer = RendererOf(static_cast<::Scene>(scene));
        if (renderer && renderer != RendererOf(keep))
            renderer->SelectComponent(ElementChoice {});
    }
}

void CKivView::SelectComponentPallatix(int code, int item)
{
    if (IScreenRenderer* renderer = SceneRenderer())
        renderer->SelectComponent(CodeChoice(code, item));
    m_nSubItem = item;
}

void CKivView::ShowElementInPanes(int code)
{
    m_pPanes->ShowElement(code);
    const int content = m_model.Type() == PROJECT_NONTOUCH ? AnimationContentCode(code, m_nMainMenuType) : code;
    m_pPanes->ShowStripElement(m_model.Type(), content, m_model.Type() == PROJECT_NONTOUCH ? 0 : m_nSubItem);
}

void CKivView::SelectTreeItemOfCode(int code)
{
    const std::string_view text = m_model.Type() == PROJECT_ORMO_2X ? TreeTextPallatix4(code) : TreeTextPallatix3(code);
    m_pPanes->SelectTreeItemByText(text, false);
}

void CKivView::OnShowScreen(int scene)
{
    if (!m_model.IsOpen() || scene < 0 || scene >= kSceneCount)
        return;
    m_nPrevElementCode = m_nElementCode;
    if (m_model.Type() == PROJECT_NONTOUCH)
        ShowScreenNonTouch(scene);
    else
        ShowScreenPallatix(scene);
    m_bSelectFromPreview = true;
    Repaint();
}

void CKivView::ShowScreenNonTouch(int scene)
{
    const SceneDefaultRow* row = nullptr;
    for (const SceneDefaultRow& candidate : kNonTouchSceneDefaults)
        if (static_cast<int>(candidate.scene) == scene)
            row = &candidate;
    if (!row)
        return;
    SetStyleSample(StyleSample::None);
    const bool sceneChanged = scene != m_nScene;
    m_nScene = scene;
    m_nElementCode = row->code;
    m_nSubItem = ToInt(row->kind);
    if (sceneChanged)
        SetUndoScene(scene);
    if (m_nElementCode == m_nPrevElementCode)
        return;
    m_pPanes->SelectTreeItemByText(TreeTextNonTouch(row->kind), true);
    SetPaneMenuItem(kMainMenuDefaultItem);
    ClearSelections(Scene::MainMenu);
    if (IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu))
        mainMenu->SelectComponent(KindChoice(NonTouchKind::MenuIcon, std::to_string(kMainMenuDefaultItem)));
    ResetScroll();
    SetMainMenuTypeFromElement(m_nElementCode);
    ShowElementInPanes(m_nElementCode);
}

void CKivView::ShowScreenPallatix(int scene)
{
    if (scene == m_nScene)
        return;
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    for (const PallatixSceneRow& row : kPallatixSceneDefaults) {
        const int code = pallatix4 ? row.pallatix4Code : row.pallatix3Code;
        if (static_cast<int>(row.scene) != scene || code == kNoElement)
            continue;
        m_nScene = scene;
        m_nElementCode = code;
        ClearSelections(row.scene);
        SelectComponentPallatix(code, 0);
        SetUndoScene(scene);
        if (m_nElementCode != m_nPrevElementCode) {
            SelectTreeItemOfCode(code);
            ResetScroll();
        }
        return;
    }
}

void CKivView::OnPropertyApplied()
{
    if (!m_model.IsOpen())
        return;
    if (m_model.Type() == PROJECT_NONTOUCH && Records().pNonTouchProject && Records().pNonTouchTheme) {
        FollowMainMenuCount();
        Records().pNonTouchProject->ProjectInfo.Name.Assign(Records().pNonTouchTheme->Name.Text());
        SaveUndo({});
    }
}

void CKivView::SelectFrameNonTouch(int frame)
{
    m_pPanes->SetCurrentFrame(frame);
    if (m_nScene == static_cast<int>(Scene::MainMenu))
        if (INonTouchMainMenu* menu = NonTouchMainMenu())
            menu->SetAnimationFrame(frame);
    SaveScenePreview();
    m_pPanes->RepaintPreviews();
    Repaint();

    // A frame chosen while an icon or focus background position is edited chooses the animation
    // shown there; the strip keeps the frame just chosen.
    if (m_nElementCode != 10 && m_nElementCode != 12)
        return;
    m_nElementCode = AnimationContentCode(m_nElementCode, m_nMainMenuType);
    struct AnimationKindRow {
        int code;
        NonTouchKind kind;
    };
    static constexpr AnimationKindRow kAnimationKinds[] = {
        {14, NonTouchKind::MenuFocusAnimation},
        {15, NonTouchKind::MenuFocusedLook},
        {16, NonTouchKind::MenuUnfocusedLook},
    };
    for (const AnimationKindRow& row : kAnimationKinds) {
        if (row.code == m_nElementCode) {
            m_bKeepStripSelection = true;
            SelectMainMenuElement(row.kind);
        }
    }
}

void CKivView::SetUndoScene(int scene)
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
constexpr RowCodeRow kPallatix3SubmenuRows[] = {{4526, 14}, {4527, 14}, {4528, 15}, {4529, 15}};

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
    return found ? static_cast<int>(LeadingDecimal(text)) : 1;
}

} // namespace

void CKivView::SelectByPropertyName(const std::string& rowText, int number)
{
    if (!m_model.IsOpen())
        return;
    if (m_model.Type() == PROJECT_NONTOUCH)
        SelectByPropertyNameNonTouch(rowText, number);
    else
        SelectByPropertyNamePallatix(rowText, number);
    Repaint();
}

void CKivView::SelectByPropertyNameNonTouch(const std::string& rowText, int number)
{
    m_nSubItem = number;
    const NonTouchKind kind = SubItemKind();
    if (m_nScene == static_cast<int>(Scene::MainMenu)) {
        if (kind == NonTouchKind::MenuFocusedLookFirst || kind == NonTouchKind::MenuUnfocusedLookFirst)
            m_nItemIndex = m_pPanes->SelectedMenuPosition();
        else if (kind != NonTouchKind::MenuFocusAnimationFirst)
            m_nItemIndex = static_cast<int>(LeadingDecimal(rowText));
    }
    if (std::ranges::find(kFrameRowKinds, kind) != std::end(kFrameRowKinds)) {
        SelectFrameNonTouch(FrameNumberOfRow(rowText) - 1);
        m_pPanes->SelectStripFrame(rowText);
    }
    if (kind == NonTouchKind::MenuIcon) {
        m_nElementCode = ElementKindToCode(kind);
        m_pPanes->ShowStripElement(PROJECT_NONTOUCH, AnimationContentCode(m_nElementCode, m_nMainMenuType),
                                   m_nItemIndex);
    }
    for (int scene = 0; scene < kSceneCount; ++scene) {
        IScreenRenderer* renderer = RendererOf(static_cast<::Scene>(scene));
        if (!renderer)
            continue;
        const bool mainMenu = scene == static_cast<int>(Scene::MainMenu);
        renderer->SelectComponent(KindChoice(number, mainMenu ? std::to_string(m_nItemIndex) : rowText));
    }
}

void CKivView::SelectByPropertyNamePallatix(const std::string& rowText, int item)
{
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    int code = m_nElementCode;
    switch (static_cast<::Scene>(m_nScene)) {
    case Scene::Idle:
        if (pallatix4 && Contains(rowText, ResourceString(kStringIdleWallpaper)))
            code = m_nElementCode = 4;
        else if (!pallatix4 && Contains(rowText, "Battery"))
            code = 4;
        else if (!pallatix4 && Contains(rowText, "RSSI"))
            code = 3;
        break;
    case Scene::Lock:
        if (Contains(rowText, ResourceString(kStringLockScreen)))
            code = m_nElementCode = 2;
        break;
    case Scene::MainMenu:
        if (code >= 5 && code <= 11)
            code = 5;
        break;
    case Scene::Submenu:
        if (!pallatix4)
            for (const RowCodeRow& row : kPallatix3SubmenuRows)
                if (rowText == ResourceString(row.text))
                    code = m_nElementCode = row.code;
        break;
    default:
        break;
    }
    SelectComponentPallatix(code, item);
    m_bUpdateStripSlot = true;
}
