#pragma once
// A developer's command: unlocks every zone without payment, in order (PirateCamp to Boat),
// announcing each one, zones already open included; the zones are saved once, together.
#include "core/Game.h"

namespace game {

class UnlockAllLocationsCommand : public Behaviour {
public:
    void Do();
};

}  // namespace game
