#pragma once
// Shows the bait a mineable object will drop on it (at its bait socket) while it is whole; the
// object's own model stays visible when mined, only the waiting bait vanishes.
#include "inventory/islands/MineableObject.h"

namespace game {

class MinableGeneric : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    void UpdateState();
    void SpawnBait();
    void DestroyBait();
    GameObject* BaitInstance() const { return baitInstance.Get(); }

    FIELDS(MinableGeneric, baitSoket, showBait)

private:
    Handle<MineableObject> mineable;
    Handle<GameObject> baitSoket;
    bool showBait = true;
    Handle<GameObject> baitInstance;
    Subscriptions _subscriptions;
};

// Switches a group of mineable objects on and off with the island switch.
class MineableObjectsActivator : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void ResetMinables();
    bool MineableResourcesAvaliable() const;
    void UpdateResourcesActive();

private:
    std::vector<Handle<MineableObject>> mineables;
    Subscriptions _subscriptions;
};

}  // namespace game
