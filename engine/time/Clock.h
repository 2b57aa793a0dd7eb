#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// 100-nanosecond intervals since 0001-01-01 00:00:00 UTC.
using Ticks = std::int64_t;

namespace TicksPer {
inline constexpr Ticks Millisecond = 10'000;
inline constexpr Ticks Second = 10'000'000;
inline constexpr Ticks Minute = 60 * Second;
inline constexpr Ticks Hour = 60 * Minute;
inline constexpr Ticks Day = 24 * Hour;
}  // namespace TicksPer

// Ticks at 1970-01-01 00:00:00 UTC.
inline constexpr Ticks UnixEpochTicks = 621'355'968'000'000'000;

// The device's wall clock. Replaceable, so tests and headless runs control time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual Ticks UtcNow() const = 0;
    // Minutes east of UTC of the device's time zone.
    virtual int UtcOffsetMinutes() const = 0;
    // The zone's standard offset, daylight saving not applied.
    virtual int BaseUtcOffsetMinutes() const { return UtcOffsetMinutes(); }
    Ticks LocalNow() const { return UtcNow() + UtcOffsetMinutes() * TicksPer::Minute; }
};

class SystemClock final : public IClock {
public:
    Ticks UtcNow() const override;
    int UtcOffsetMinutes() const override;
    int BaseUtcOffsetMinutes() const override;
};

// A clock that moves only when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(Ticks utcNow = UnixEpochTicks, int utcOffsetMinutes = 0)
        : _now(utcNow), _offsetMinutes(utcOffsetMinutes) {}
    Ticks UtcNow() const override { return _now; }
    int UtcOffsetMinutes() const override { return _offsetMinutes; }
    void Set(Ticks utcNow) { _now = utcNow; }
    void Advance(Ticks ticks) { _now += ticks; }
    void AdvanceSeconds(double seconds) { _now += static_cast<Ticks>(seconds * TicksPer::Second); }
    void SetUtcOffsetMinutes(int minutes) { _offsetMinutes = minutes; }

private:
    Ticks _now;
    int _offsetMinutes;
};

class Clock {
public:
    static Ticks UtcNow();
    static Ticks LocalNow();
    static int UtcOffsetMinutes();
    static int BaseUtcOffsetMinutes();
    static Ticks FromUnixSeconds(double seconds) {
        return UnixEpochTicks + static_cast<Ticks>(seconds * TicksPer::Second);
    }
    // Ticks of a calendar date and time in UTC.
    static Ticks FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace engine
