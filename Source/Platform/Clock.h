#pragma once

// The local time, behind an interface so that the log's time stamps and the idle screen's date
// and clock texts can be fixed in tests.

#include <string_view>

// A moment of local time: month 1 to 12, day 1 to 31, hour 0 to 23.
struct LocalTime {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual LocalTime Now() const = 0;
};

// The clock in use: the system's local time unless a clock was installed. Safe to read from any
// thread; install clocks before the threads that read them start.
const IClock& CurrentClock();
// Installs a clock (not owned) or, with nullptr, goes back to the system clock.
void SetCurrentClock(const IClock* clock);

// English abbreviations whatever the locale: "Mon" to "Sun" for a date, "Jan" to "Dec" for a
// month 1 to 12 (empty for a month outside that range).
std::string_view WeekdayAbbreviation(const LocalTime& time);
std::string_view MonthAbbreviation(int month);

// A clock that always tells the same time (tests).
class CFixedClock : public IClock {
public:
    explicit CFixedClock(const LocalTime& time) : m_time(time) { }
    LocalTime Now() const override { return m_time; }
    void Set(const LocalTime& time) { m_time = time; }

private:
    LocalTime m_time;
};

// Installs a clock for the life of a scope (tests).
class CScopedClock {
public:
    explicit CScopedClock(const IClock& clock) { SetCurrentClock(&clock); }
    ~CScopedClock() { SetCurrentClock(nullptr); }
    CScopedClock(const CScopedClock&) = delete;
    CScopedClock& operator=(const CScopedClock&) = delete;
};
