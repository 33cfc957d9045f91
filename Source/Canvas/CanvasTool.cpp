#include "Canvas/CanvasTool.h"

#include "Canvas/CanvasLayout.h"
#include "Canvas/ElementCodes.h"
#include "Screens/NonTouchMainMenuControls.h"
#include "Screens/VirtualKeys.h"

#include <algorithm>

namespace {

struct KeyRow {
    Qt::Key qtKey;
    int virtualKey;
};
constexpr KeyRow kKeys[] = {
    {Qt::Key_Left, kKeyLeft},           {Qt::Key_Up, kKeyUp}, {Qt::Key_Right, kKeyRight}, {Qt::Key_Down, kKeyDown},
    {Qt::Key_Backspace, kKeyBackspace},
};

// The virtual-key number of a Qt key: the table's keys, and letters and digits, whose numbers
// are their upper-case characters; nullopt for any other key.
std::optional<int> VirtualKeyOf(int qtKey)
{
    for (const KeyRow& row : kKeys)
        if (row.qtKey == qtKey)
            return row.virtualKey;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    return std::nullopt;
}

bool IsArrowKey(int virtualKey)
{
    return virtualKey >= kKeyLeft && virtualKey <= kKeyDown;
}

} // namespace

ThemePoint CCanvasTool::CanvasPoint(const QPointF& position) const
{
    // A drag is measured against the screen where it stood at the press: the canvas can move under
    // a held button (the property pane opens with the first selection and narrows it), and the
    // element must follow the mouse's own distance, not the canvas's jump.
    const ThemePoint origin = m_PressOrigin.value_or(m_surface.Origin());
    const QPoint point = position.toPoint();
    return {point.x() - origin.x, point.y() - origin.y};
}

void CCanvasTool::PressNonTouch(ThemePoint point)
{
    m_PressPoint = {};
    m_bDragMoved = false;
    m_sel.nPrevElementCode = m_sel.nElementCode;
    m_sel.nPrevItemIndex = m_sel.nItemIndex;
    m_sel.nPrevSubItem = m_sel.nSubItem;
    IScreenRenderer* renderer = m_screens.SceneRenderer();
    if (!renderer)
        return;
    const ScreenHit hit = renderer->QueryPoint(HitMode::Press, point, Zoom());
    if (m_sel.nScene == static_cast<int>(Scene::Idle) || m_sel.nScene == static_cast<int>(Scene::MainMenu)) {
        m_PressPoint = point;
        m_Drag = {.element = hit, .last = point, .before = std::nullopt, .moves = {}};
    }
    const NonTouchKind kind = ClickKind(NonTouchKindOf(renderer->Choose(hit)));
    // A click on nothing keeps the selection.
    if (kind == NonTouchKind::None)
        return;
    m_sel.nSubItem = ToInt(kind);
    m_sel.nElementCode = ElementKindToCode(kind);
    m_selector.SetPaneMenuItem(m_sel.nItemIndex);
    m_panes.SelectTreeItemByText(TreeTextNonTouch(kind), false);
    m_bPressed = true;
    if (m_sel.nItemIndex != m_sel.nPrevItemIndex || m_sel.nSubItem != m_sel.nPrevSubItem ||
        m_sel.nElementCode != m_sel.nPrevElementCode)
        if (INonTouchMainMenu* menu = m_screens.NonTouchMainMenu())
            menu->SetAnimationFrame(0);
    m_surface.Repaint();
}

NonTouchKind CCanvasTool::ClickKind(NonTouchKind hitKind)
{
    switch (static_cast<::Scene>(m_sel.nScene)) {
    case Scene::MainMenu:
        return m_mainMenu.TakeClick(m_model.Records(), hitKind);
    case Scene::Submenu:
        // Whatever part of the list is hit, the list's style is what the author edits.
        return hitKind == NonTouchKind::None ? NonTouchKind::None : NonTouchKind::ListStyle;
    default:
        return hitKind;
    }
}

void CCanvasTool::PressPallatix(ThemePoint point)
{
    m_sel.nPrevElementCode = m_sel.nElementCode;
    m_sel.nPrevSubItem = m_sel.nSubItem;
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    const ::Scene scene = static_cast<::Scene>(m_sel.nScene);
    if (pallatix4 && (scene == Scene::Idle || scene == Scene::Lock)) {
        // The screen in front is the one the author sees, whichever part was clicked.
        m_sel.nElementCode = scene == Scene::Idle ? Pallatix4Code::IdleWallpaper : Pallatix4Code::LockScreen;
    } else if (IScreenRenderer* renderer = m_screens.SceneRenderer()) {
        const int code = renderer->HitTest(HitMode::Press, point, Zoom());
        if (code != kNoElement)
            m_sel.nElementCode = code;
        if (scene != Scene::Idle)
            m_sel.nSubItem = renderer->GetSelectedComponent();
    }
    if (m_sel.nElementCode != m_sel.nPrevElementCode) {
        if (scene == Scene::MainMenu)
            m_panes.RepaintPreviews();
        m_selector.SelectTreeItemOfCode(m_sel.nElementCode);
        m_selector.DeferSlotAndRowRefresh();
    } else if (m_sel.nSubItem != m_sel.nPrevSubItem && scene != Scene::Idle) {
        m_selector.DeferSlotAndRowRefresh();
    }
    m_sel.nPrevElementCode = m_sel.nElementCode;
    m_sel.nPrevSubItem = m_sel.nSubItem;
    m_surface.Repaint();
}

void CCanvasTool::ReleaseNonTouch(ThemePoint point)
{
    if (m_bPressed) {
        if (IScreenRenderer* renderer = m_screens.SceneRenderer()) {
            const bool mainMenu = m_sel.nScene == static_cast<int>(Scene::MainMenu);
            INonTouchMainMenu* menu = m_screens.NonTouchMainMenu();
            const CanvasZoom zoom = Zoom();
            const ScreenHit hit = renderer->QueryPoint(HitMode::Release, point, zoom);
            NonTouchKind kind = NonTouchKindOf(mainMenu && menu ? menu->EndDrag(hit) : renderer->Choose(hit));
            if (mainMenu)
                kind = m_mainMenu.TakeClick(m_model.Records(), kind);
            if (kind != NonTouchKind::None && m_sel.nScene != static_cast<int>(Scene::Submenu)) {
                m_sel.nSubItem = ToInt(kind);
                m_sel.nElementCode = ElementKindToCode(kind);
            }
            // A picture drawn from the records, which no undo step takes in.
            (void)m_model.WriteDerivedFiles([renderer] { (void)renderer->SavePreview(); });
        }
        m_panes.RepaintPreviews();
        ShowReleasedSelection();
    }
    m_sel.Settle();
    m_bPressed = false;
    if (std::exchange(m_bDragMoved, false))
        CommitDrag();
    else if (m_Drag.before)
        // The mouse came back to the press's point: the drag took no step and leaves nothing.
        (void)m_Drag.before->RestoreInto(m_model.Records());
    m_Drag = {};
    m_surface.Repaint();
}

void CCanvasTool::CommitDrag()
{
    // The element has followed the mouse in the live records. The step starts again from the
    // press's records and makes the same moves inside the door, so undo takes the whole drag
    // back and a step that cannot be taken leaves the element where the press found it.
    IScreenRenderer* renderer = m_screens.SceneRenderer();
    if (!renderer || !m_Drag.before || !m_Drag.before->RestoreInto(m_model.Records()))
        return;
    (void)m_selector.Edit("Position", [&](CProjectModel::EditScope&) {
        for (const DragMove& move : m_Drag.moves)
            if (!renderer->MoveElement(m_Drag.element, move.dx, move.dy))
                return false;
        return true;
    });
}

void CCanvasTool::ShowReleasedSelection()
{
    const int contentCode = AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType);
    if (m_sel.nScene != static_cast<int>(Scene::MainMenu)) {
        m_panes.ShowStripElement(PROJECT_NONTOUCH, contentCode, m_sel.nItemIndex);
        m_panes.ShowElement(m_sel.nElementCode);
        return;
    }
    // A second click on the same item of an animation element keeps the strip's frame selection.
    constexpr int kKeepsStrip[] = {NonTouchCode::MainmenuBackground, NonTouchCode::FocusBackgroundAnimation,
                                   NonTouchCode::FocusMenuAnimation, NonTouchCode::UnfocusMenuAnimation};
    const bool sameItem = m_sel.nItemIndex == m_sel.nPrevItemIndex && m_sel.nElementCode == m_sel.nPrevElementCode;
    if (sameItem && std::ranges::find(kKeepsStrip, m_sel.nElementCode) != std::end(kKeepsStrip))
        return;
    m_panes.ShowStripElement(PROJECT_NONTOUCH, contentCode, m_sel.nItemIndex);
    m_selector.SetPaneMenuItem(m_sel.nItemIndex);
    // The position pages list every item, so they are built again for the item.
    if (m_sel.nElementCode >= NonTouchCode::MainmenuPosition &&
        m_sel.nElementCode <= NonTouchCode::FocusBackgroundAnimationPosition)
        m_panes.ShowElement(m_sel.nElementCode);
    m_panes.SelectElementRow(m_sel.nElementCode, m_sel.nItemIndex - 1);
}

void CCanvasTool::RightClick(QPoint position)
{
    const ThemePoint point = CanvasPoint(QPointF(position));
    if (m_model.Type() == PROJECT_NONTOUCH) {
        // Selects like the left button, without starting a drag.
        if (IScreenRenderer* renderer = m_screens.SceneRenderer()) {
            const NonTouchKind kind = ClickKind(NonTouchKindOf(renderer->HitTest(HitMode::Press, point, Zoom())));
            m_sel.nSubItem = ToInt(kind);
            m_sel.nElementCode = ElementKindToCode(kind);
            const bool itemChanged =
                m_sel.nScene == static_cast<int>(Scene::MainMenu) && m_sel.nItemIndex != m_sel.nPrevItemIndex;
            if (m_sel.nElementCode != m_sel.nPrevElementCode || m_sel.nSubItem != m_sel.nPrevSubItem || itemChanged) {
                m_panes.ShowStripElement(
                    PROJECT_NONTOUCH, AnimationContentCode(m_sel.nElementCode, m_sel.nMainMenuType), m_sel.nItemIndex);
                m_panes.ShowElement(m_sel.nElementCode);
            }
            m_panes.SelectTreeItemByText(TreeTextNonTouch(kind), false);
        }
        m_sel.Settle();
    } else if (m_sel.nScene != static_cast<int>(Scene::Submenu)) {
        PressPallatix(point);
    }
}

CanvasZoom CCanvasTool::Zoom() const
{
    return CanvasZoomOf(m_surface.Zoom());
}

NonTouchKind CCanvasTool::NonTouchKindOf(int value)
{
    return NonTouchKindFromInt(value).value_or(NonTouchKind::None);
}

void CCanvasTool::Press(const QPointF& position)
{
    m_PressOrigin = m_surface.Origin();
    const ThemePoint point = CanvasPoint(position);
    if (m_model.Type() == PROJECT_NONTOUCH)
        PressNonTouch(point);
    else
        PressPallatix(point);
}

bool CCanvasTool::Drag(const QPointF& position, bool leftButtonDown)
{
    const bool movable =
        m_sel.nScene == static_cast<int>(Scene::Idle) || m_sel.nScene == static_cast<int>(Scene::MainMenu);
    if (m_model.Type() != PROJECT_NONTOUCH || !m_bPressed || !leftButtonDown || !movable)
        return false;
    IScreenRenderer* renderer = m_screens.SceneRenderer();
    const ThemePoint point = CanvasPoint(position);
    const CanvasZoom zoom = Zoom();
    const DragMove move {zoom.ToLcd(point.x - m_Drag.last.x), zoom.ToLcd(point.y - m_Drag.last.y)};
    // The press's records are kept before anything moves, so that the step can start from them.
    if (!renderer || (!m_Drag.before && !(m_Drag.before = CRecordSnapshot::Take(m_model.Records()))))
        return true;
    if (renderer->MoveElement(m_Drag.element, move.dx, move.dy)) {
        m_Drag.moves.push_back(move);
        m_Drag.last = point;
        if (point != m_PressPoint)
            m_bDragMoved = true;
        m_surface.Repaint();
    }
    return true;
}

bool CCanvasTool::Release(const QPointF& position, bool leftButton, bool takesInput)
{
    const ThemePoint point = CanvasPoint(position);
    if (leftButton)
        m_PressOrigin.reset();
    if (!takesInput || !leftButton || m_model.Type() != PROJECT_NONTOUCH)
        return false;
    ReleaseNonTouch(point);
    return true;
}

bool CCanvasTool::KeyDown(int qtKey, bool shiftHeld)
{
    const std::optional<int> key = VirtualKeyOf(qtKey);
    if (m_model.Type() != PROJECT_NONTOUCH || !key)
        return false;
    IScreenRenderer* renderer = m_screens.SceneRenderer();
    const ::Scene scene = static_cast<::Scene>(m_sel.nScene);
    if (!renderer || scene == Scene::Dial || renderer->GetSelectedComponent() == kNoElement)
        return true;
    bool handled = false;
    // Every arrow press that moves an element is a step of its own; the list's keys move nothing.
    if (scene != Scene::Submenu && IsArrowKey(*key))
        (void)m_selector.Edit("Position", [&](CProjectModel::EditScope&) {
            handled = renderer->HandleKeyDown(*key, shiftHeld);
            return handled;
        });
    else
        handled = renderer->HandleKeyDown(*key, shiftHeld);
    if (handled)
        m_surface.Repaint();
    m_bPressed = true;
    return true;
}

bool CCanvasTool::KeyUp()
{
    if (m_model.Type() != PROJECT_NONTOUCH || !m_bPressed)
        return false;
    m_surface.SaveScenePreview();
    m_panes.RepaintPreviews();
    m_panes.ShowElement(m_sel.nElementCode);
    m_bPressed = false;
    return true;
}
