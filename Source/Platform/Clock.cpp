#include "Platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

class CSystemClock : public IClock {
public:
    LocalTime Now() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm parts {};
        ::localtime_r(&now, &parts);
        return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
    }
};

const CSystemClock g_systemClock;
std::atomic<const IClock*> g_clock {nullptr};

constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

const IClock& CurrentClock()
{
    const IClock* clock = g_clock.load();
    return clock ? *clock : g_systemClock;
}

void SetCurrentClock(const IClock* clock)
{
    g_clock.store(clock);
}

std::string_view WeekdayAbbreviation(const LocalTime& time)
{
    using namespace std::chrono;
    const year_month_day date {year {time.year}, month {static_cast<unsigned>(time.month)},
                               day {static_cast<unsigned>(time.day)}};
    if (!date.ok())
        return {};
    return kWeekdays[weekday {sys_days {date}}.c_encoding()];
}

std::string_view MonthAbbreviation(int month)
{
    return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}
