#pragma once
// Tests run offline, so the network time never comes and what waits on the trusted time (the
// store's free video) would wait for ever: the game's own clock stands in for it, ready at once.
#include "services/time/TrustedTime.h"

inline void TheTrustedTimeIsTheGameClock() { game::TrustedTime::Set(nullptr); }
