#pragma once

// The busy indicator, shown while a project is created, opened or saved under a new name.
//
// Those steps run on the UI thread, and Qt lets only that thread own windows, so the indicator
// cannot have a thread of its own: its window belongs to the UI thread and is animated there.
// It shows a frame at once when it starts and then one frame per 130 ms, at every moment the
// UI thread gets to it: from a timer whenever the event loop runs (a dialog the step shows, the
// time after the step), and from the step itself, which calls BusyPoint() (Platform/BusyPoint.h)
// between its parts. Frames are painted synchronously and no event is processed on the way, so
// nothing of the step can run again beneath it.
//
// The indicator stays on top of the main window, so it steps aside while a modal window (a
// message box, a file dialog) is shown, and comes back when the last one is gone: it never
// covers what the step asks.
//
// The starter sets m_nKind and m_bRunning and calls Resume; the stopper calls Stop, after which
// the window is gone. A stop may come at any moment after the start.

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class CLoadingDialog;
class QTimer;
class QWidget;

class CKivThread : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMilliseconds = 130;

    // A monotonic clock in milliseconds; tests pass their own.
    using Clock = std::function<std::int64_t()>;

    // The window is centred on mainWindow (which may be null).
    explicit CKivThread(QWidget* mainWindow, Clock clock = {});
    ~CKivThread() override;

    int m_bRunning = 0; // 1 while the animation goes on
    int m_nKind = 0;    // the indicator kind handed to the window

    // Shows the window with frame 0 and starts the animation (when m_bRunning is set).
    void Resume();
    // Shows the next frame when its time has come; ends the animation once m_bRunning was
    // cleared.
    void Step();
    // Clears the run flag and destroys the window.
    void Stop();

    // The window while the indicator runs (hidden while a modal window is shown), else null.
    CLoadingDialog* Dialog() const { return m_dialog.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the window unless a modal window other than leaving is visible.
    void FollowModalWindows(const QWidget* leaving);
    void PaintFrame();
    void End();

    QWidget* m_mainWindow;
    Clock m_clock;
    QTimer* m_timer = nullptr;
    std::unique_ptr<CLoadingDialog> m_dialog;
    int m_nCounter = 0;
    std::int64_t m_lastFrame = 0;
};
