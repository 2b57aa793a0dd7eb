#pragma once
// The trusted time the store's free video waits on: a date-time the player cannot move by
// turning the device's clock. Whatever answers it (the network time model) installs itself
// with TrustedTime::Set while it runs; until one does, the game's own clock answers, ready at
// once after every DropTime.
//     TrustedTime::Get().OnTimeReady()   raised when a fresh time has come
//     TrustedTime::Get().DropTime()      forget the time and fetch it again
//     TrustedTime::Get().Now()           local date-time in ticks; 0 (year 1) while none
#include "engine/time/Clock.h"
#include "core/Game.h"

namespace game {

class ITrustedTime {
public:
    virtual ~ITrustedTime() = default;
    virtual bool IsReady() const = 0;
    virtual Ticks Now() const = 0;
    virtual void DropTime() = 0;
    virtual Event<>& OnTimeReady() = 0;
};

class TrustedTime {
public:
    // The installed source, else the game clock's.
    static ITrustedTime& Get();
    // Installs a source (null: back to the game clock). The source removes itself before it dies.
    static void Set(ITrustedTime* source);
};

// The game clock as a trusted time: always ready, and ready again at once when dropped.
class GameClockTrustedTime final : public ITrustedTime {
public:
    bool IsReady() const override { return true; }
    Ticks Now() const override;
    void DropTime() override { _onTimeReady.Invoke(); }
    Event<>& OnTimeReady() override { return _onTimeReady; }

private:
    Event<> _onTimeReady;
};

}  // namespace game
