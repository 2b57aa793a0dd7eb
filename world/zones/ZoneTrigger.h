#pragma once
// A trigger volume of one zone. The player's zone is the one whose volume holds the player's
// position: the volumes touch, so the player's capsule can touch two of them at once, and a
// step over a border and back must give the first zone back without a fresh entry. Only the
// player's own layer counts, so a loose body drifting across a border changes nothing.
#include "world/ZoneID.h"

namespace game {

class ZoneModel;

class ZoneTrigger : public Behaviour {
public:
    ZoneID GetZoneID() const { return zoneID; }
    // Whether the zone's box holds a world point (its faces included).
    bool Holds(const Vector3& point) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // While the player touches the volume, its position may cross into it without any entry.
    void Update() override;
    void OnDisable() override;

    FIELDS(ZoneTrigger, zoneID)

private:
    ZoneModel* Model();
    // Makes this zone the player's when its volume holds the player and the current zone's does not.
    void UpdatePlayerZone();

    ZoneID zoneID = ZoneID::PirateCamp;
    Handle<ZoneModel> _zoneModel;
    Handle<Collider> _player;  // the player's collider while it touches the volume
};

}  // namespace game
