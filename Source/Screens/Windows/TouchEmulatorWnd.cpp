#include "Screens/Windows/TouchEmulatorWnd.h"

#include "Screens/Pallatix3EmulatorScreens.h"
#include "Screens/Pallatix4EmulatorScreens.h"
#include "Screens/VirtualKeys.h"
#include "Screens/Windows/EmulatorKeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

ThemePoint PointOf(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    return {at.x(), at.y()};
}

} // namespace

CTouchEmulatorWnd::CTouchEmulatorWnd(std::unique_ptr<ITouchEmulatorScreens> screens, IEmulatorFlashScreen* flash,
                                     QWidget* parent)
    : QDialog(parent), m_pScreens(std::move(screens)), m_Timers([this](int id) { OnTimer(id); }),
      m_Core(*m_pScreens, m_Timers, flash)
{
    setWindowTitle(tr("Theme Emulator"));
    setModal(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A phone left open must not keep the program running after its main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
}

CTouchEmulatorWnd::~CTouchEmulatorWnd() = default;

void CTouchEmulatorWnd::ShowEmulator()
{
    const PixelSize size = m_Core.Skin().window;
    setFixedSize(size.width, size.height);
    m_imgScreen = QImage(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    show();
    raise();
    activateWindow();
}

void CTouchEmulatorWnd::RefreshScreen()
{
    if (isVisible())
        update();
}

void CTouchEmulatorWnd::OnTimer(int id)
{
    m_Core.OnTimer(id);
    update();
}

void CTouchEmulatorWnd::paintEvent(QPaintEvent*)
{
    if (m_imgScreen.size() != size())
        m_imgScreen = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_Core.Paint(m_imgScreen);
    QPainter(this).drawImage(0, 0, m_imgScreen);
}

void CTouchEmulatorWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QDialog::mousePressEvent(event);
    m_Core.Press(PointOf(*event));
    update();
}

void CTouchEmulatorWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_Core.Move(PointOf(*event));
}

void CTouchEmulatorWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QDialog::mouseReleaseEvent(event);
    m_Core.Release(PointOf(*event));
    update();
}

// Escape closes the phone as its X does; Enter would end the dialog, so the phone takes it
// when it comes up.
void CTouchEmulatorWnd::keyPressEvent(QKeyEvent* event)
{
    const int key = EmulatorVirtualKey(*event);
    if (key == kKeyEscape)
        close();
    else if (key < 0)
        QDialog::keyPressEvent(event);
}

void CTouchEmulatorWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    const int key = EmulatorVirtualKey(*event);
    if (key < 0)
        return QDialog::keyReleaseEvent(event);
    m_Core.KeyUp(key);
    update();
}

void CTouchEmulatorWnd::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible())
        m_Core.Activate(isActiveWindow());
}

void CTouchEmulatorWnd::closeEvent(QCloseEvent* event)
{
    m_Core.Close();
    m_Timers.StopAll();
    QDialog::closeEvent(event);
}

CPallatix3EmulatorWnd::CPallatix3EmulatorWnd(CPallatix3IdleScreen& idle, CPallatix3MainMenuScreen& mainMenu,
                                             CPallatix3SubmenuScreen& submenu, QWidget* parent)
    : CTouchEmulatorWnd(std::make_unique<CPallatix3EmulatorScreens>(idle, mainMenu, submenu), nullptr, parent)
{
}

CPallatix4EmulatorWnd::CPallatix4EmulatorWnd(CPallatix4IdleScreen& idle, CPallatix4MainMenuScreen& mainMenu,
                                             CPallatix4SubmenuScreen& submenu, IEmulatorFlashScreen* flash,
                                             QWidget* parent)
    : CTouchEmulatorWnd(std::make_unique<CPallatix4EmulatorScreens>(idle, mainMenu, submenu), flash, parent)
{
}
