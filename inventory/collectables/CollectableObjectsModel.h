#pragma once
// Spawns every kind of world collectable and runs the auto-pickup: a floating coin or bait
// whose arc has ended flies to the player once within the pick radius (compared squared, in
// the horizontal plane), and is delivered when its flight completes. Coins are pooled.
#include <string>
#include <vector>

#include "inventory/collectables/CollectableObject.h"

namespace game {

class CollectableObjectsModel : public Behaviour {
public:
    void SpawnAtPosition(int count, const Vector3& position, const Vector3& animateFrom, float spread,
                         CollectableItemType type, BaitID bait);
    void SpawnAtPosition(int count, const Vector3& position, const Vector3& animateFrom, BaitID bait,
                         CollectableItemType type, float spread) {
        SpawnAtPosition(count, position, animateFrom, spread, type, bait);
    }
    // Without an item type nothing is made.
    void SpawnAtPosition(int /*count*/, const Vector3& /*position*/, const Vector3& /*animateFrom*/, float /*spread*/) {}

    void SpawnCoin(const Vector3& position, const Vector3& animateFrom);
    void SpawnPickupBait(const Vector3& position, BaitID bait, const std::string& templateName);
    void SpawnAutopickupBait(const Vector3& position, const Vector3& animateFrom, BaitID bait);

    Transform* Player();
    Transform& SpawnRoot();
    const std::vector<Handle<CollectableObject>>& ActiveObjects() const { return mActiveObjects; }

    void Update() override;

    Event<GameObject&> OnSpawnedCollectable;

    FIELDS(CollectableObjectsModel, collectableCoin, collectableBait, pickupBait, pickupMovingBait, PickSqrDistance)

private:
    void Track(CollectableObject& collectable);

    std::vector<Handle<CollectableObject>> mActiveObjects;
    std::string collectableCoin = "collectables/Coin";
    std::string collectableBait = "collectables/AutopickupBait";
    std::string pickupBait = "collectables/PickupBait";
    std::string pickupMovingBait = "collectables/PickupBait";
    float PickSqrDistance = 9;
    Handle<Transform> _player;
    Handle<Transform> _spawnRoot;
    float __sqrDistance = 0;
};

}  // namespace game
