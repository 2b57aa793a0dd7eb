#pragma once
// The shore zone the player stands in, or none. Nothing is saved.
#include "fishing/zones/PlayerFishingZone.h"

namespace game {

class PlayerFishingZoneModel : public Behaviour {
public:
    PlayerFishingZone* CurrentZone() const { return currentZone.Get(); }
    void SetCurrentZone(PlayerFishingZone* zone) { currentZone = zone; }
    bool IsInZone() const { return currentZone.Get() != nullptr; }

    // Stores the zone; raises IsInZoneChanged only when being in a zone changed, so moving
    // from one zone straight into another raises nothing.
    void SetPlayerFishingZone(PlayerFishingZone* zone);

    Event<> IsInZoneChanged;

private:
    Handle<PlayerFishingZone> currentZone;
};

}  // namespace game
