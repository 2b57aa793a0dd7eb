#pragma once
// The root of one zone's objects: when it wakes (before anything below it) it hands its zone
// to the spawn points, mineable objects, zone controller and bait facade placed under it.
#include "world/ZoneID.h"

namespace game {

class ZoneContext : public Behaviour {
public:
    ZoneID GetZoneID() const { return zoneID; }
    void Awake() override { InstallDependencies(); }
    void InstallDependencies();

    FIELDS(ZoneContext, zoneID)

private:
    ZoneID zoneID = ZoneID::PirateCamp;
};

}  // namespace game
