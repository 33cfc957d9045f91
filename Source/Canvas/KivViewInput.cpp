// The canvas's own input: the mouse and the keys go to the tool, the wheel and the scroll bars
// move the canvas, dropped files go to the commands.
#include "Canvas/KivView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

void CKivView::mousePressEvent(QMouseEvent* event)
{
    if (!TakesInput() || event->button() != Qt::LeftButton) {
        // The right button acts on its release.
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_tool.Press(event->position());
    setFocus();
}

void CKivView::mouseMoveEvent(QMouseEvent* event)
{
    if (!TakesInput() || !m_tool.Drag(event->position(), event->buttons() & Qt::LeftButton))
        QAbstractScrollArea::mouseMoveEvent(event);
}

void CKivView::mouseReleaseEvent(QMouseEvent* event)
{
    if (TakesInput() && event->button() == Qt::RightButton) {
        RightClick(event->position().toPoint());
        return;
    }
    if (!m_tool.Release(event->position(), event->button() == Qt::LeftButton, TakesInput()))
        QAbstractScrollArea::mouseReleaseEvent(event);
}

void CKivView::RightClick(QPoint position)
{
    m_tool.RightClick(position);
    Repaint();
    ShowContextMenu(mapToGlobal(position));
}

void CKivView::keyPressEvent(QKeyEvent* event)
{
    if (!TakesInput() || !m_tool.KeyDown(event->key(), event->modifiers() & Qt::ShiftModifier))
        QAbstractScrollArea::keyPressEvent(event);
}

void CKivView::keyReleaseEvent(QKeyEvent* event)
{
    if (!TakesInput() || !m_tool.KeyUp())
        QAbstractScrollArea::keyReleaseEvent(event);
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
