// The strip's mouse, keys and context menu.
#include "Data/ThemeElementCode.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationStripHost.h"
#include "Platform/CommandIds.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <cstdlib>
#include <span>

namespace {

constexpr int kAutoScrollMargin = 100;
constexpr int kAutoScrollStep = 70;
constexpr int kDragDistance = 3;

struct MenuRow {
    int commandId; // 0: a separator
    const char* text;
};

constexpr MenuRow kFrameMenu[] = {
    {ID_IMAGE_CHANGE, "Change Image..."}, {0, nullptr},
    {ID_IMAGE_CUT, "Cu&t\t(Ctrl+X)"},     {ID_IMAGE_COPY, "&Copy\t(Ctrl+C)"},
    {ID_IMAGE_PASTE, "&Paste\t(Ctrl+V)"}, {ID_IMAGE_DELETE, "&Delete\t(Delete)"},
};

constexpr MenuRow kSlotMenu[] = {
    {ID_IMAGE_CHANGE, "C&hange Image..."}, {ID_IMAGE_ADD, "&Add Image..."},
    {ID_IMAGE_DELETE, "&Delete Image"},    {0, nullptr},
    {ID_IMAGE_COPY, "&Copy\t(Ctrl+C)"},    {ID_IMAGE_CUT, "Cu&t\t(Ctrl+X)"},
    {ID_IMAGE_PASTE, "&Paste\t(Ctrl+V)"},
};

constexpr MenuRow kFlashMenu[] = {
    {ID_IMAGE_CHANGE, "Flash Setting..."},
};

// The accelerators of the strip: Ctrl+C, Ctrl+X and Ctrl+V run the view's image commands.
struct KeyRow {
    int key;
    int commandId;
};
constexpr KeyRow kAccelerators[] = {{Qt::Key_C, ID_IMAGE_COPY}, {Qt::Key_X, ID_IMAGE_CUT}, {Qt::Key_V, ID_IMAGE_PASTE}};

} // namespace

void CAnimationCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        RightPress(point, event->modifiers());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_model.IsEditable()) {
        if (m_model.Type() == PROJECT_NONTOUCH)
            PressFrames(point, event->modifiers());
        else
            PressSlots(point, event->modifiers());
    }
    m_ptPress = point;
    m_ptMouse = point;
    m_bButtonDown = true;
    m_nPressSlotElement = m_model.SlotElement();
    update();
}

void CAnimationCtrl::PressFrames(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const int frame = m_model.CellAt(point.x(), point.y());
    if (frame >= 0) {
        m_model.SetItemMode(true);
        m_bPressOnItem = true;
        m_model.SetInsertIndex(0);
        m_model.SetCurrent(frame);
        if (modifiers & Qt::ShiftModifier && frame != m_model.Anchor()) {
            m_model.SelectRange(frame);
        } else {
            m_model.SetAnchor(frame);
            // A selected frame keeps the selection while the button is down, so it can be dragged.
            if (m_model.IsSelected(frame))
                m_bPressOnSelected = true;
            else
                m_model.SelectCurrentItem(false, modifiers & Qt::ControlModifier);
        }
        return;
    }
    m_bPressOnItem = false;
    const int gap = m_model.GapAt(point.x(), point.y());
    if (gap >= 0) {
        m_model.SetItemMode(false);
        m_model.SetInsertIndex(gap);
        m_model.SelectCurrentItem(false);
    }
}

void CAnimationCtrl::PressSlots(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const int code = m_model.ElementCode();
    if (code == Pallatix3Code::Submenu)
        return;
    const int cell = m_model.CellAt(point.x(), point.y());
    if (cell < 0) {
        m_bPressOnItem = false;
        return;
    }
    const bool takesSlots =
        IsPallatix3Family(m_model.Type()) ? code != Pallatix3Code::Etc : IsPallatixMainmenuCode(code);
    if (takesSlots) {
        m_bPressOnItem = true;
        m_model.SetMultiSlot(true);
    }
    m_model.SetSubItem(cell);
    m_model.SetCurrent(cell);
    if (modifiers & Qt::ShiftModifier && cell != m_model.Anchor()) {
        m_model.SelectRange(cell);
    } else {
        m_model.SetAnchor(cell);
        m_model.SelectCurrentItem(false, modifiers & Qt::ControlModifier);
    }
}

bool CAnimationCtrl::CanDragCurrent() const
{
    if (!m_model.IsSelected(m_model.Current()))
        return false;
    if (m_model.Type() == PROJECT_NONTOUCH)
        return !m_bRightPressed;
    const int slotElement = m_model.SlotElement();
    const int first = m_model.Type() == PROJECT_ORMO_2X ? Pallatix4Code::MainmenuFirst : Pallatix3Code::RssiIcon;
    return slotElement >= first && slotElement <= PallatixMainmenuCode::Last;
}

void CAnimationCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!m_bButtonDown || std::abs(point.x() - m_ptPress.x()) < kDragDistance)
        return;
    if (!m_bPressOnItem) {
        m_bRubberBand = true;
    } else if (!m_bDragging) {
        m_bDragging = m_model.IsEditable() && CanDragCurrent();
    }
    m_ptMouse = point;
    if (m_bDragging || m_bRubberBand) {
        const bool nearLeft = point.x() < kAutoScrollMargin;
        const bool nearRight = point.x() > width() - kAutoScrollMargin && m_model.ScrollExtent() > 0;
        m_bAutoScrollLeft = nearLeft;
        if (nearLeft || nearRight)
            m_autoScroll.start();
        else
            m_autoScroll.stop();
    }
    update();
}

void CAnimationCtrl::OnAutoScroll()
{
    const int extent = m_model.ScrollExtent();
    int position = m_model.ScrollPos() + (m_bAutoScrollLeft ? -kAutoScrollStep : kAutoScrollStep);
    // Close to the end the last step goes all the way.
    if (!m_bAutoScrollLeft && position > extent - 150)
        position = extent;
    m_model.SetScrollPos(position);
    Refresh();
}

void CAnimationCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (m_model.IsEditable())
            ShowContextMenu(point);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_autoScroll.stop();
    if (m_model.IsEditable() && m_bButtonDown) {
        if (m_model.Type() == PROJECT_NONTOUCH)
            ReleaseFrames(point, event->modifiers());
        else
            ReleaseSlots(point);
    }
    m_bButtonDown = false;
    m_bRightPressed = false;
    m_bRubberBand = false;
    m_bDragging = false;
    m_bPressOnItem = true;
    m_bPressOnSelected = false;
    setFocus();
    Refresh();
}

void CAnimationCtrl::ReleaseFrames(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const int frame = m_model.CellAt(point.x(), point.y());
    if (m_bDragging) {
        // A drag let go over no frame moves nothing.
        if (frame >= 0) {
            (void)RunFrameEdit([frame](AnimObjectHeader& frames, SFrameSelection& selection) {
                SStripEditResult result = MoveSelectedFrames(frames, selection, frame);
                // Every release tells the view the current frame, once, below.
                result.bFrameSelected = false;
                return result;
            });
        }
    } else if (m_bPressOnSelected && m_model.IsSelected(m_model.Current())) {
        // Without a drag the click takes effect: the frame alone, or with Ctrl out of the selection.
        m_model.SelectCurrentItem(false, modifiers & Qt::ControlModifier);
    }
    if (!m_bPressOnItem)
        m_model.SelectInRectangle(m_ptPress.x(), m_ptPress.y(), point.x(), point.y());
    FrameSelected();
    if (m_pHost)
        m_pHost->RepaintPreviews();
}

void CAnimationCtrl::ReleaseSlots(QPoint point)
{
    if (m_model.ElementCode() == Pallatix3Code::Submenu)
        return;
    const int cell = m_model.CellAt(point.x(), point.y());
    if (m_bDragging && cell >= 0 && cell != m_model.Current())
        SwapSlotWith(cell);
    if (m_bRubberBand)
        m_model.SelectInRectangle(m_ptPress.x(), m_ptPress.y(), point.x(), point.y());
    TargetReleasedSlot();
    if (m_pHost && m_model.SlotElement() != m_nPressSlotElement)
        m_pHost->SelectTreeItemSilently(m_model.SlotElement());
}

void CAnimationCtrl::TargetReleasedSlot()
{
    if (!m_pHost)
        return;
    const int code = m_model.ElementCode();
    const int current = m_model.Current();
    const bool page = IsPallatixMainmenuCode(code);
    if (IsPallatix3Family(m_model.Type())) {
        if (IsPallatix3IdleCode(code)) {
            m_model.RetargetIdleGroup(current);
            m_pHost->SelectPropertyElement(m_model.SlotElement(), m_model.SubItem());
            m_pHost->SelectComponent(m_model.SlotElement(), m_model.SubItem());
            m_pHost->RepaintView();
        } else if (page) {
            // Feature-touch pages count their rows after the three shortcuts.
            const int item = m_model.ItemOfCell(current);
            const int row = m_model.Type() == PROJECT_FEATURE_TOUCH ? item - 3 : item;
            m_pHost->SelectPropertyElement(code, row);
            m_pHost->SelectComponent(code, item);
            m_pHost->RepaintView();
        } else if (code == Pallatix3Code::Etc || code == Pallatix3Code::OrmoExport || code == Pallatix3Code::Images) {
            m_model.SetMultiSlot(false);
            m_pHost->SelectPropertyElement(code, current);
            m_pHost->SelectComponent(code, current);
        }
        return;
    }
    if (IsPallatix4LockCode(code) || IsPallatix4IdleCode(code)) {
        // The lock screen's and the idle wallpaper's cells are their element's one item.
        const int element = IsPallatix4LockCode(code) ? Pallatix4Code::LockScreen : Pallatix4Code::IdleWallpaper;
        m_model.SetElementCode(element);
        m_model.SetSlotElement(element);
        m_model.SetSubItem(current);
        m_pHost->SelectPropertyElement(element, current);
        m_pHost->SelectComponent(element, current);
        m_pHost->RepaintView();
    } else if (page) {
        m_pHost->SelectPropertyElement(code, current);
        m_pHost->SelectComponent(code, current);
        m_pHost->RepaintView();
    } else if (code == Pallatix4Code::OrmoExport) {
        m_model.SetMultiSlot(false);
        m_pHost->SelectPropertyElement(code, current);
        m_pHost->SelectComponent(code, current);
    }
}

void CAnimationCtrl::RightPress(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (!m_model.IsEditable() || modifiers & Qt::ControlModifier)
        return;
    if (m_model.Type() == PROJECT_NONTOUCH) {
        const int frame = m_model.CellAt(point.x(), point.y());
        if (frame >= 0 && m_model.IsSelected(frame))
            return;
        if (frame >= 0) {
            m_model.SetCurrent(frame);
            m_model.SetItemMode(true);
            m_model.SetInsertIndex(0);
            m_model.SetSelection({frame});
        } else if (const int gap = m_model.GapAt(point.x(), point.y()); gap >= 0) {
            m_model.SetItemMode(false);
            m_model.SetInsertIndex(gap);
            m_model.SetSelection({});
        }
        FrameSelected();
        if (m_pHost)
            m_pHost->RepaintPreviews();
        m_bRightPressed = true;
    }
    update();
}

void CAnimationCtrl::ShowContextMenu(QPoint point)
{
    const std::span<const MenuRow> rows = m_model.Type() == PROJECT_NONTOUCH ? std::span<const MenuRow>(kFrameMenu)
                                          : m_model.IsFlashBackground()      ? std::span<const MenuRow>(kFlashMenu)
                                                                             : std::span<const MenuRow>(kSlotMenu);
    QMenu menu(this);
    for (const MenuRow& row : rows) {
        if (row.commandId == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(row.text));
        action->setEnabled(!m_pHost || m_pHost->IsImageCommandEnabled(row.commandId));
        const int id = row.commandId;
        connect(action, &QAction::triggered, this, [this, id] { RunViewCommand(id); });
    }
    menu.exec(mapToGlobal(point));
}

void CAnimationCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        for (const KeyRow& row : kAccelerators) {
            if (event->key() == row.key) {
                RunViewCommand(row.commandId);
                return;
            }
        }
    }
    if (event->key() == Qt::Key_Delete) {
        // The key deletes slot images also where the commands open the Flash setting.
        if (m_model.Type() == PROJECT_NONTOUCH)
            DeleteFrames();
        else
            DeleteSlots();
    }
    setFocus();
    QWidget::keyPressEvent(event);
}

bool CAnimationCtrl::event(QEvent* event)
{
    // The strip's Delete also takes slot images off a Flash background, where the window's
    // Delete Image command opens the Flash setting instead.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CAnimationCtrl::RunViewCommand(int commandId)
{
    // The strip's own Paste starts a batch of its own overwrite answers.
    if (commandId == ID_IMAGE_PASTE)
        m_import.StartBatch();
    if (m_pHost)
        m_pHost->RunImageCommand(commandId);
}
