#pragma once
// The zone the player last entered; none until the first entry. Nothing is saved.
#include "world/ZoneID.h"

namespace game {

class ZoneModel : public Behaviour {
public:
    ZoneID PlayerZone() const { return _playerZone; }
    bool PlayerZoneIsSet() const { return _playerZoneIsSet; }
    // A zone other than the current one becomes current and is announced.
    void PlayerEnterZone(ZoneID zone) {
        if (zone == _playerZone) return;
        _playerZoneIsSet = true;
        _playerZone = zone;
        OnPlayerEnterZone.Invoke();
    }

    Event<> OnPlayerEnterZone;

private:
    ZoneID _playerZone = static_cast<ZoneID>(0);
    bool _playerZoneIsSet = false;
};

}  // namespace game
