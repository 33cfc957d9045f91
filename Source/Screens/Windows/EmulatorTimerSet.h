#pragma once

// The one-shot timers of an emulator window, served with Qt timers on the UI thread.

#include "Screens/EmulatorTimers.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class CEmulatorTimerSet final : public IEmulatorTimers {
public:
    // fired is called with the timer's id on the UI thread.
    explicit CEmulatorTimerSet(std::function<void(int)> fired) : m_fired(std::move(fired)) { }

    void StartTimer(int id, int milliseconds) override
    {
        std::unique_ptr<QTimer>& timer = m_timers[id];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            timer->setSingleShot(true);
            QObject::connect(timer.get(), &QTimer::timeout, [this, id] { m_fired(id); });
        }
        timer->start(milliseconds);
    }

    void StopTimer(int id) override
    {
        if (const auto found = m_timers.find(id); found != m_timers.end())
            found->second->stop();
    }

    void StopAll()
    {
        for (auto& [id, timer] : m_timers)
            timer->stop();
    }

    bool IsActive(int id) const
    {
        const auto found = m_timers.find(id);
        return found != m_timers.end() && found->second->isActive();
    }

private:
    std::function<void(int)> m_fired;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};
