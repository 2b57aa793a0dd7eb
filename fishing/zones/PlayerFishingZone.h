#pragma once
// A trigger volume on the shore telling which location the player fishes from. Its forward
// direction points at the water (the cast's automatic aim turns the player along it).
#include "inventory/data/FishingEnums.h"

namespace game {

class PlayerFishingZone : public Behaviour {
public:
    game::LocationID LocationID() const { return locationID; }
    void SetLocationID(game::LocationID id) { locationID = id; }

    FIELDS(PlayerFishingZone, locationID)

private:
    game::LocationID locationID = game::LocationID::PirateCamp;
};

}  // namespace game
