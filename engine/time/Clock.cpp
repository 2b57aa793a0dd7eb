/*
 * Reads the system's wall clock and time zone and gives them as ticks and as minutes east of UTC.
 * The static Clock calls forward to whichever clock the current Engine holds, so replacing that
 * clock changes their answers too. FromDate is plain calendar arithmetic and needs no engine.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/Engine.h"

namespace engine {

Ticks SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, so one second after the Unix epoch adds 1,000,000,000 / 100 = 10,000,000
    // ticks.
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

int SystemClock::UtcOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

int SystemClock::BaseUtcOffsetMinutes() const {
    // Standard time is the smaller of the offsets in January and July, in either hemisphere.
    const std::time_t now = std::time(nullptr);
    std::tm probe{};
    localtime_r(&now, &probe);
    long smallest = probe.tm_gmtoff;
    for (int month : {0, 6}) {
        std::tm date{};
        date.tm_year = probe.tm_year;
        date.tm_mon = month;
        date.tm_mday = 15;
        date.tm_hour = 12;
        // With -1 mktime works out for itself whether daylight saving applies on that date.
        date.tm_isdst = -1;
        const std::time_t at = std::mktime(&date);
        std::tm local{};
        localtime_r(&at, &local);
        if (local.tm_gmtoff < smallest) smallest = local.tm_gmtoff;
    }
    return static_cast<int>(smallest / 60);
}

Ticks Clock::UtcNow() { return Engine::Current().GetClock().UtcNow(); }
Ticks Clock::LocalNow() { return Engine::Current().GetClock().LocalNow(); }
int Clock::UtcOffsetMinutes() { return Engine::Current().GetClock().UtcOffsetMinutes(); }
int Clock::BaseUtcOffsetMinutes() { return Engine::Current().GetClock().BaseUtcOffsetMinutes(); }

Ticks Clock::FromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
    // The time of day is simply added, so large values carry over: hour 25 lands on 01:00 of the
    // next day.
    const auto seconds = date.time_since_epoch() + hours(hour) + minutes(minute) + std::chrono::seconds(second);
    return UnixEpochTicks + duration_cast<std::chrono::seconds>(seconds).count() * TicksPer::Second;
}

}  // namespace engine
