#include "Frame/KivThread.h"

#include "Frame/LoadingDialog.h"
#include "Platform/BusyPoint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

CKivThread::Clock SteadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return static_cast<std::int64_t>(timer->elapsed()); };
}

} // namespace

CKivThread::CKivThread(QWidget* mainWindow, Clock clock)
    : m_mainWindow(mainWindow), m_clock(clock ? std::move(clock) : SteadyClock())
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kFrameMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &CKivThread::Step);
}

CKivThread::~CKivThread()
{
    End();
}

void CKivThread::Resume()
{
    if (!m_bRunning || m_dialog)
        return;
    m_dialog = std::make_unique<CLoadingDialog>(m_mainWindow);
    m_dialog->m_nKind = m_nKind;
    qApp->installEventFilter(this);
    FollowModalWindows(nullptr);
    m_nCounter = 0;
    PaintFrame();
    SetBusyPointHandler([this] { Step(); });
    m_timer->start();
}

void CKivThread::Step()
{
    if (!m_dialog)
        return;
    if (!m_bRunning) {
        End();
        return;
    }
    if (m_clock() - m_lastFrame < kFrameMilliseconds)
        return;
    m_nCounter = (m_nCounter + 1) % CLoadingDialog::kFrameCount;
    PaintFrame();
}

void CKivThread::Stop()
{
    m_bRunning = 0;
    End();
}

bool CKivThread::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget->isModal() && widget != m_dialog.get())
            FollowModalWindows(event->type() == QEvent::Hide ? widget : nullptr);
    }
    return QObject::eventFilter(watched, event);
}

void CKivThread::FollowModalWindows(const QWidget* leaving)
{
    if (!m_dialog)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool covered = std::any_of(windows.begin(), windows.end(), [this, leaving](const QWidget* window) {
        return window != leaving && window != m_dialog.get() && window->isModal() && window->isVisible();
    });
    m_dialog->setVisible(!covered);
}

void CKivThread::PaintFrame()
{
    m_dialog->m_nFrame = m_nCounter;
    m_lastFrame = m_clock();
    m_dialog->repaint();
}

void CKivThread::End()
{
    if (!m_dialog)
        return;
    SetBusyPointHandler({});
    qApp->removeEventFilter(this);
    m_timer->stop();
    m_dialog.reset();
}
