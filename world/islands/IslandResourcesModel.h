#pragma once
// The world-wide switch of the islands' baits and mineable objects, and the developer panel's
// respawn and despawn of every bait point. Nothing is saved.
#include "core/Game.h"

namespace game {

class IslandResourcesModel : public Behaviour {
public:
    bool Active() const { return _active; }
    // Raises OnActiveChanged also when the value stays the same.
    void SetActive(bool active) {
        _active = active;
        OnActiveChanged.Invoke();
    }
    void RespawnAll() { OnRespawnAll.Invoke(); }
    void DespawnAll() { OnDespawnAll.Invoke(); }

    Event<> OnActiveChanged;
    Event<> OnRespawnAll;
    Event<> OnDespawnAll;

private:
    bool _active = true;
};

}  // namespace game
