/*
 * Hands out one replaceable time source, held as a plain pointer that is not owned, with the local
 * clock as fallback.
 */
#include "services/time/TrustedTime.h"

#include "engine/time/Clock.h"

namespace game {

namespace {
ITrustedTime* installed = nullptr;
}  // namespace

ITrustedTime& TrustedTime::Get() {
    static GameClockTrustedTime gameClock;
    return installed ? *installed : gameClock;
}

void TrustedTime::Set(ITrustedTime* source) { installed = source; }

Ticks GameClockTrustedTime::Now() const { return Clock::LocalNow(); }

}  // namespace game
