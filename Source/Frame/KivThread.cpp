#include "Frame/KivThread.h"

#include "Frame/LoadingDialog.h"
#include "Platform/BusyPoint.h"

#include <QElapsedTimer>
#include <QTimer>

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
    m_dialog->show();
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
    m_timer->stop();
    m_dialog.reset();
}
