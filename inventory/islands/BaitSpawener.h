#pragma once
// A fixed point on an island that puts out one bait of its kind. Once the bait is taken the
// point waits resetTime seconds of real time (also while the game is closed) and puts out a
// new one. The time of the last pick-up is saved per point. What lies at the point shows only
// while the island switch is on and the player stands in the point's zone.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/storage/DataBase.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/collectables/CollectableItemType.h"
#include "inventory/islands/IBaitsContainer.h"
#include "world/ZoneID.h"
#include "world/islands/Spawner.h"

namespace game {

class CollectableObjectsModel;
class IslandResourcesModel;
class ZoneModel;

class BaitSpawener : public Behaviour, public IBaitsContainer {
public:
    struct Data : DataBase {
        std::int64_t lastSpawnTimeTicks = 0;  // the last despawn, in spite of the name; 0: never
        void SetLastSpawnTimTicks(std::int64_t ticks) {
            lastSpawnTimeTicks = ticks;
            ChangeData();
        }
        RECORD_FIELDS(Data, lastSpawnTimeTicks)
    };

    void SetZone(ZoneID zone) { zoneID = zone; }
    std::optional<ZoneID> GetZone() const { return zoneID; }
    std::vector<BaitID> AvaliableBaits() const override { return {baitID}; }
    bool SpawnerIsInPlayerZone() const;

    std::int64_t LastSpawnTimeTicks() const { return data.lastSpawnTimeTicks; }
    void SetLastSpawnTimeTicks(std::int64_t ticks) { data.SetLastSpawnTimTicks(ticks); }

    ISpawner* GetSpawner() const { return spawner.get(); }
    GameObject* SpawnedObject() const { return spawnedObject.Get(); }
    ICollectableObject* ItemPickUp() const;
    Data& GetData() { return data; }
    const Data& GetData() const { return data; }
    BaitID GetBaitID() const { return baitID; }
    float ResetTime() const { return resetTime; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SpawnBait();
    void Despawn();
    void UpdateSpawnedVisability();
    void CanSpawnChanged();

    FIELDS(BaitSpawener, data, baitID, collectableItemType, resetTime)

private:
    void OnSpawnedCollectable(GameObject& object);
    void OnBaitCollected();
    // Shown while the island switch is on and the player's zone is the point's.
    bool ShouldShow() const;
    Routine CDoActionAfterFrame(std::function<void()> action);
    IslandResourcesModel* IslandResources() const;
    ZoneModel* Zones() const;

    Data data;
    BaitID baitID = BaitID::worms_1;
    CollectableItemType collectableItemType = CollectableItemType::PickupBait;
    float resetTime = 300;
    Handle<Component> itemPickUp;  // the ICollectableObject of the object lying here
    Handle<GameObject> spawnedObject;
    Handle<CollectableObjectsModel> collectableObjectsModel;
    std::unique_ptr<Spawner> spawner;
    std::optional<ZoneID> zoneID;
    mutable Handle<IslandResourcesModel> _islandResources;
    mutable Handle<ZoneModel> _zoneModel;
    Subscriptions _subscriptions;
    Subscriptions _spawnedSubscription;
    Subscriptions _collectSubscription;
};

}  // namespace game
