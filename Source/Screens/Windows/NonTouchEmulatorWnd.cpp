#include "Screens/Windows/NonTouchEmulatorWnd.h"

#include "Screens/VirtualKeys.h"
#include "Screens/Windows/EmulatorKeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CNonTouchEmulatorWnd::CNonTouchEmulatorWnd(CNonTouchEmulator::Screens screens, QWidget* parent)
    : QDialog(parent), m_Timers([this](int id) { OnTimer(id); }), m_Core(screens, m_Timers)
{
    setWindowTitle(tr("Theme Emulator"));
    setModal(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A phone left open must not keep the program running after its main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void CNonTouchEmulatorWnd::ShowEmulator()
{
    const PixelSize size = m_Core.Skin().window;
    setFixedSize(size.width, size.height);
    m_imgScreen = QImage(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    m_Core.Open();
    show();
    raise();
    activateWindow();
}

void CNonTouchEmulatorWnd::RefreshScreen()
{
    if (m_Core.IsOpen())
        update();
}

void CNonTouchEmulatorWnd::OnTimer(int id)
{
    if (m_Core.OnTimer(id))
        update();
}

void CNonTouchEmulatorWnd::paintEvent(QPaintEvent*)
{
    if (m_imgScreen.size() != size())
        m_imgScreen = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_Core.Paint(m_imgScreen);
    QPainter(this).drawImage(0, 0, m_imgScreen);
}

void CNonTouchEmulatorWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QDialog::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (m_Core.Click({at.x(), at.y()}))
        update();
}

void CNonTouchEmulatorWnd::keyPressEvent(QKeyEvent* event)
{
    // A held key would press the phone's key again and again.
    if (event->isAutoRepeat())
        return;
    const int key = EmulatorVirtualKey(*event);
    if (key < 0)
        return QDialog::keyPressEvent(event);
    // Escape closes the phone as its X does.
    if (key == kKeyEscape) {
        close();
        return;
    }
    m_Core.HandleKey(key);
    update();
}

void CNonTouchEmulatorWnd::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_Core.IsOpen())
        return;
    if (!isActiveWindow())
        m_Core.Deactivate();
    update();
}

void CNonTouchEmulatorWnd::closeEvent(QCloseEvent* event)
{
    m_Core.Close();
    m_Timers.StopAll();
    QDialog::closeEvent(event);
}
