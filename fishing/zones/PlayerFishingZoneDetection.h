#pragma once
// On the player: counts the shore zones whose volumes the player is inside and keeps the
// player's fishing zone model up to date. Entering a zone makes it the current one; leaving
// clears the current zone only once the player is inside none.
#include "fishing/zones/PlayerFishingZoneModel.h"

namespace game {

class PlayerFishingZoneDetection : public Behaviour {
public:
    // The player's volume entered or left another collider's object; objects without a
    // PlayerFishingZone are ignored.
    void ZoneEntered(GameObject& other);
    void ZoneExited(GameObject& other);

    // The player's collider touching or leaving a shore zone's trigger.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int ZonesCounter() const { return zonesCounter; }

private:
    PlayerFishingZoneModel* Model();

    int zonesCounter = 0;
    Handle<PlayerFishingZoneModel> _model;
};

}  // namespace game
