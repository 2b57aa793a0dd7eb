#pragma once
// A trigger volume of one zone: the player walking in makes it the player's zone. Only the
// player's own layer counts, so a loose body drifting across a border changes nothing.
#include "world/ZoneID.h"

namespace game {

class ZoneModel;

class ZoneTrigger : public Behaviour {
public:
    ZoneID GetZoneID() const { return zoneID; }
    void OnTriggerEnter(Collider& other) override;

    FIELDS(ZoneTrigger, zoneID)

private:
    ZoneID zoneID = ZoneID::PirateCamp;
    Handle<ZoneModel> _zoneModel;
};

}  // namespace game
