// The canvas's own input: clicks select, drags and arrow keys move feature-phone elements, the
// wheel and the scroll bars move the canvas, dropped files open projects or replace images.
#include "Canvas/ElementCodes.h"
#include "Canvas/KivView.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchMainMenuControls.h"
#include "Screens/VirtualKeys.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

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

ThemePoint CKivView::CanvasPoint(const QPointF& position) const
{
    // A drag is measured against the screen where it stood at the press: the canvas can move under
    // a held button (the property pane opens with the first selection and narrows it), and the
    // element must follow the mouse's own distance, not the canvas's jump.
    const ThemePoint origin = m_PressOrigin.value_or(m_Layout.origin);
    const QPoint point = position.toPoint();
    return {point.x() - origin.x, point.y() - origin.y};
}

void CKivView::mousePressEvent(QMouseEvent* event)
{
    if (!TakesInput() || event->button() != Qt::LeftButton) {
        // The right button acts on its release.
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_PressOrigin = m_Layout.origin;
    const ThemePoint point = CanvasPoint(event->position());
    if (m_model.Type() == PROJECT_NONTOUCH)
        PressNonTouch(point);
    else
        PressPallatix(point);
    setFocus();
}

void CKivView::PressNonTouch(ThemePoint point)
{
    m_PressPoint = {};
    m_bDragMoved = false;
    m_nPrevElementCode = m_nElementCode;
    m_nPrevItemIndex = m_nItemIndex;
    m_nPrevSubItem = m_nSubItem;
    IScreenRenderer* renderer = SceneRenderer();
    if (!renderer)
        return;
    if (m_nScene == static_cast<int>(Scene::Idle) || m_nScene == static_cast<int>(Scene::MainMenu))
        m_PressPoint = point;
    const NonTouchKind kind =
        ClickKind(NonTouchKindOf(renderer->HitTest(HitMode::Press, point, CanvasZoomOf(m_fZoom))));
    // A click on nothing keeps the selection.
    if (kind == NonTouchKind::None)
        return;
    m_nSubItem = ToInt(kind);
    m_nElementCode = ElementKindToCode(kind);
    SetPaneMenuItem(m_nItemIndex);
    m_pPanes->SelectTreeItemByText(TreeTextNonTouch(kind), false);
    m_bPressed = true;
    if (m_nItemIndex != m_nPrevItemIndex || m_nSubItem != m_nPrevSubItem || m_nElementCode != m_nPrevElementCode)
        if (INonTouchMainMenu* menu = NonTouchMainMenu())
            menu->SetAnimationFrame(0);
    Repaint();
}

NonTouchKind CKivView::ClickKind(NonTouchKind hitKind)
{
    switch (static_cast<::Scene>(m_nScene)) {
    case Scene::MainMenu:
        return TakeMainMenuClick(hitKind);
    case Scene::Submenu:
        // Whatever part of the list is hit, the list's style is what the author edits.
        return hitKind == NonTouchKind::None ? NonTouchKind::None : NonTouchKind::ListStyle;
    default:
        return hitKind;
    }
}

NonTouchKind CKivView::NonTouchKindOf(int value)
{
    return NonTouchKindFromInt(value).value_or(NonTouchKind::None);
}

void CKivView::PressPallatix(ThemePoint point)
{
    m_nPrevElementCode = m_nElementCode;
    m_nPrevSubItem = m_nSubItem;
    const bool pallatix4 = m_model.Type() == PROJECT_ORMO_2X;
    const ::Scene scene = static_cast<::Scene>(m_nScene);
    if (pallatix4 && (scene == Scene::Idle || scene == Scene::Lock)) {
        // The screen in front is the one the author sees, whichever part was clicked.
        m_nElementCode = scene == Scene::Idle ? 4 : 2;
    } else if (IScreenRenderer* renderer = SceneRenderer()) {
        const int code = renderer->HitTest(HitMode::Press, point, CanvasZoomOf(m_fZoom));
        if (code != kNoElement)
            m_nElementCode = code;
        if (scene != Scene::Idle)
            m_nSubItem = renderer->GetSelectedComponent();
    }
    if (m_nElementCode != m_nPrevElementCode) {
        if (scene == Scene::MainMenu)
            m_pPanes->RepaintPreviews();
        SelectTreeItemOfCode(m_nElementCode);
        m_bUpdateStripSlot = true;
        m_bUpdatePropertySelection = true;
    } else if (m_nSubItem != m_nPrevSubItem && scene != Scene::Idle) {
        m_bUpdateStripSlot = true;
        m_bUpdatePropertySelection = true;
    }
    m_nPrevElementCode = m_nElementCode;
    m_nPrevSubItem = m_nSubItem;
    Repaint();
}

void CKivView::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragging = m_bPressed && (event->buttons() & Qt::LeftButton);
    const bool movable = m_nScene == static_cast<int>(Scene::Idle) || m_nScene == static_cast<int>(Scene::MainMenu);
    if (!TakesInput() || m_model.Type() != PROJECT_NONTOUCH || !dragging || !movable) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    IScreenRenderer* renderer = SceneRenderer();
    const ThemePoint point = CanvasPoint(event->position());
    if (renderer && renderer->MoveSelection(point, CanvasZoomOf(m_fZoom))) {
        if (point != m_PressPoint)
            m_bDragMoved = true;
        Repaint();
    }
}

void CKivView::mouseReleaseEvent(QMouseEvent* event)
{
    if (TakesInput() && event->button() == Qt::RightButton) {
        RightClick(event->position().toPoint());
        return;
    }
    const ThemePoint point = CanvasPoint(event->position());
    if (event->button() == Qt::LeftButton)
        m_PressOrigin.reset();
    if (!TakesInput() || event->button() != Qt::LeftButton || m_model.Type() != PROJECT_NONTOUCH) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    ReleaseNonTouch(point);
}

void CKivView::ReleaseNonTouch(ThemePoint point)
{
    if (m_bPressed) {
        if (IScreenRenderer* renderer = SceneRenderer()) {
            const bool mainMenu = m_nScene == static_cast<int>(Scene::MainMenu);
            INonTouchMainMenu* menu = NonTouchMainMenu();
            const CanvasZoom zoom = CanvasZoomOf(m_fZoom);
            NonTouchKind kind = NonTouchKindOf(mainMenu && menu ? menu->EndDrag(point, zoom)
                                                                : renderer->HitTest(HitMode::Release, point, zoom));
            if (mainMenu)
                kind = TakeMainMenuClick(kind);
            if (kind != NonTouchKind::None && m_nScene != static_cast<int>(Scene::Submenu)) {
                m_nSubItem = ToInt(kind);
                m_nElementCode = ElementKindToCode(kind);
            }
            SaveScenePreview();
        }
        m_pPanes->RepaintPreviews();
        ShowReleasedSelection();
    }
    m_nPrevElementCode = m_nElementCode;
    m_nPrevSubItem = m_nSubItem;
    m_nPrevItemIndex = m_nItemIndex;
    m_bPressed = false;
    if (std::exchange(m_bDragMoved, false))
        SaveUndo("Position");
    Repaint();
}

void CKivView::ShowReleasedSelection()
{
    const int contentCode = AnimationContentCode(m_nElementCode, m_nMainMenuType);
    if (m_nScene != static_cast<int>(Scene::MainMenu)) {
        m_pPanes->ShowStripElement(PROJECT_NONTOUCH, contentCode, m_nItemIndex);
        m_pPanes->ShowElement(m_nElementCode);
        return;
    }
    // A second click on the same item of an animation element keeps the strip's frame selection.
    constexpr int kKeepsStrip[] = {8, 14, 15, 16};
    const bool sameItem = m_nItemIndex == m_nPrevItemIndex && m_nElementCode == m_nPrevElementCode;
    if (sameItem && std::ranges::find(kKeepsStrip, m_nElementCode) != std::end(kKeepsStrip))
        return;
    m_pPanes->ShowStripElement(PROJECT_NONTOUCH, contentCode, m_nItemIndex);
    SetPaneMenuItem(m_nItemIndex);
    // The position pages list every item, so they are built again for the item.
    if (m_nElementCode >= 9 && m_nElementCode <= 12)
        m_pPanes->ShowElement(m_nElementCode);
    m_pPanes->SelectElementRow(m_nElementCode, m_nItemIndex - 1);
}

void CKivView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> key = VirtualKeyOf(event->key());
    if (!TakesInput() || m_model.Type() != PROJECT_NONTOUCH || !key) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    IScreenRenderer* renderer = SceneRenderer();
    const ::Scene scene = static_cast<::Scene>(m_nScene);
    if (!renderer || scene == Scene::Dial || renderer->GetSelectedComponent() == kNoElement)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (renderer->HandleKeyDown(*key, shift)) {
        // Every arrow press that moves an element is a step of its own.
        if (scene != Scene::Submenu && IsArrowKey(*key))
            SaveUndo("Position");
        Repaint();
    }
    m_bPressed = true;
}

void CKivView::keyReleaseEvent(QKeyEvent* event)
{
    if (!TakesInput() || m_model.Type() != PROJECT_NONTOUCH || !m_bPressed) {
        QAbstractScrollArea::keyReleaseEvent(event);
        return;
    }
    SaveScenePreview();
    m_pPanes->RepaintPreviews();
    m_pPanes->ShowElement(m_nElementCode);
    m_bPressed = false;
}

// ---- Scrolling

void CKivView::ScrollBy(Qt::Orientation orientation, ScrollRequest request, int thumb)
{
    ScrollAxis& axis = orientation == Qt::Horizontal ? m_Layout.horizontal : m_Layout.vertical;
    const int client = orientation == Qt::Horizontal ? viewport()->width() : viewport()->height();
    if (axis.extent <= client)
        return;
    axis.position = ScrollStep(request, std::max(0, axis.position), thumb, axis.extent, client);
    Repaint();
}

void CKivView::wheelEvent(QWheelEvent* event)
{
    if (!TakesInput()) {
        event->ignore();
        return;
    }
    const bool onlyHorizontal =
        m_Layout.horizontal.extent > viewport()->width() && m_Layout.vertical.extent <= viewport()->height();
    ScrollAxis& axis = onlyHorizontal ? m_Layout.horizontal : m_Layout.vertical;
    const int client = onlyHorizontal ? viewport()->width() : viewport()->height();
    if (axis.extent > client) {
        axis.position = WheelScroll(std::max(0, axis.position), event->angleDelta().y(), axis.extent, client);
        Repaint();
    }
    event->accept();
}

// ---- Drops

void CKivView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CKivView::dropEvent(QDropEvent* event)
{
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files.emplace_back(url.toLocalFile().toStdString());
    if (files.empty())
        return;
    event->acceptProposedAction();
    window()->activateWindow();
    DropFiles(files);
}

void CKivView::DropFiles(const std::vector<std::filesystem::path>& files)
{
    if (files.empty())
        return;
    if (ClassifyDroppedFile(files.front().string()) == DroppedFileKind::Project &&
        (m_model.Type() != PROJECT_NONTOUCH || files.size() == 1 || !m_model.IsOpen())) {
        // A project that does not open has told the user why.
        (void)OpenProject(files.front().string());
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
    if (m_pPanes->Strip().bContent)
        (void)m_pPanes->DropFiles(m_model.Type(), files);
    else
        Prompt(ResourceString(kStringSelectImageObjects));
    setFocus();
}

void CKivView::DropFilesNonTouch(const std::vector<std::filesystem::path>& files)
{
    if (!IsImageElementSelected(static_cast<::Scene>(m_nScene), SubItemKind())) {
        Prompt(ResourceString(kStringSelectImageObjects));
        return;
    }
    if (files.size() == 1) {
        if (ClassifyDroppedFile(files.front().string()) != DroppedFileKind::Image) {
            Prompt(ResourceString(kStringNotSupportedFile));
            return;
        }
        ChangeImageWithUndo(files.front());
    } else if (m_pPanes->Strip().bSeveralFrames) {
        (void)m_pPanes->DropFiles(PROJECT_NONTOUCH, files);
    } else {
        Prompt(ResourceString(kStringStillImagesOnly));
        return;
    }
    setFocus();
    SaveScenePreview();
    m_pPanes->RepaintPreviews();
    Repaint();
}
