/*
 * Keeps a bait at this object's position, with a Spawner deciding when through the SpawnBait and
 * Despawn callbacks. The spawned object is caught from the collectables model's event, and its
 * pick-up reports collection back to the Spawner. Existing and being visible are separate: a bait
 * can be spawned yet inactive while the player is in another zone or the island resources are off.
 */
#include "inventory/islands/BaitSpawener.h"

#include "core/injection/FindModel.h"
#include "core/storage/RecordStorage.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/collectables/CollectableObjectsModel.h"
#include "world/islands/IslandResourcesModel.h"
#include "world/time/GameTimeModel.h"
#include "world/zones/ZoneModel.h"

namespace game {

IslandResourcesModel* BaitSpawener::IslandResources() const { return FindModel(_islandResources); }
ZoneModel* BaitSpawener::Zones() const { return FindModel(_zoneModel); }

ICollectableObject* BaitSpawener::ItemPickUp() const { return dynamic_cast<ICollectableObject*>(itemPickUp.Get()); }

bool BaitSpawener::SpawnerIsInPlayerZone() const {
    const ZoneModel* zones = Zones();
    if (!zones || !zones->PlayerZoneIsSet()) return false;
    return zoneID && *zoneID == zones->PlayerZone();
}

// A missing resources model counts as active, but a missing zone model, or a player zone not yet
// set, hides the bait.
bool BaitSpawener::ShouldShow() const {
    const IslandResourcesModel* resources = IslandResources();
    return (!resources || resources->Active()) && SpawnerIsInPlayerZone();
}

void BaitSpawener::Awake() {
    // The record has to be read first, because its last spawn time is handed to the Spawner below.
    TryProcessingRecord(data);
    collectableObjectsModel = FindModel<CollectableObjectsModel>();
    spawner = std::make_unique<Spawner>([this] { SpawnBait(); }, [this] { Despawn(); }, FindModel<GameTimeModel>(),
                                        GameTimeModel::GetTicks(resetTime), data.lastSpawnTimeTicks);
    // Without a zone the bait could never match the player's zone and would stay hidden for good,
    // so it fails here instead.
    if (!zoneID) throw std::runtime_error("Zone not seted");
}

void BaitSpawener::OnEnable() {
    _subscriptions.Clear();
    if (IslandResourcesModel* resources = IslandResources()) {
        // These callbacks use the spawner unchecked, so Awake must have built it before they can
        // fire.
        _subscriptions.Add(resources->OnRespawnAll, [this] { spawner->Spawn(); });
        _subscriptions.Add(resources->OnDespawnAll, [this] { spawner->Despawn(); });
        _subscriptions.Add(resources->OnActiveChanged, [this] { CanSpawnChanged(); });
    }
    if (ZoneModel* zones = Zones()) _subscriptions.Add(zones->OnPlayerEnterZone, [this] { UpdateSpawnedVisability(); });
    CanSpawnChanged();
}

void BaitSpawener::OnDisable() { _subscriptions.Clear(); }

void BaitSpawener::Update() {
    if (spawner) spawner->Tick();
}

void BaitSpawener::SpawnBait() {
    CollectableObjectsModel* collectables = collectableObjectsModel.Get();
    if (!collectables) return;
    // The spawned object is picked up from the model's event, which also reports other
    // collectables. Listening only during this one call keeps this spawner from taking a bait that
    // belongs to another.
    _spawnedSubscription.Clear();
    _spawnedSubscription.Add(collectables->OnSpawnedCollectable, [this](GameObject& object) { OnSpawnedCollectable(object); });
    const Vector3 position = GetTransform().Position();
    collectables->SpawnAtPosition(1, position, position, 0.0f, collectableItemType, baitID);
    _spawnedSubscription.Clear();
    if (GameObject* spawned = spawnedObject.Get()) spawned->SetActive(ShouldShow());
}

void BaitSpawener::OnSpawnedCollectable(GameObject& object) {
    _spawnedSubscription.Clear();
    spawnedObject = &object;
    itemPickUp = nullptr;
    _collectSubscription.Clear();
    std::vector<Component*> components;
    object.GetComponentsInChildren(components, true);
    for (Component* component : components) {
        if (auto* collectable = dynamic_cast<ICollectableObject*>(component)) {
            itemPickUp = component;
            _collectSubscription.Add(collectable->OnCollectEvent(), [this] { OnBaitCollected(); });
            // The first collectable component is the one followed; a second subscription could
            // report the same bait twice.
            break;
        }
    }
    UpdateSpawnedVisability();
}

// Goes through the Spawner instead of calling Despawn directly, so that its own state follows the
// collection too.
void BaitSpawener::OnBaitCollected() {
    if (spawner) spawner->Despawn();
}

void BaitSpawener::Despawn() {
    _collectSubscription.Clear();
    // The time stored is that of the despawn, and Awake passes it to the Spawner when the record
    // is next loaded.
    data.SetLastSpawnTimTicks(GameTimeModel::RealTimeNowTick());
    itemPickUp = nullptr;
    spawnedObject = nullptr;
}

void BaitSpawener::UpdateSpawnedVisability() {
    if (GameObject* spawned = spawnedObject.Get()) spawned->SetActive(ShouldShow());
}

// Visibility is worked out after the wait, so it reflects the zone and resources as they are then,
// not as they were at the event.
void BaitSpawener::CanSpawnChanged() {
    StartRoutine(CDoActionAfterFrame([this] { UpdateSpawnedVisability(); }));
}

// The action is taken by value because the coroutine outlives the caller's temporary; a reference
// would dangle after the first wait.
Routine BaitSpawener::CDoActionAfterFrame(std::function<void()> action) {
    co_await Wait::Frame();
    action();
}

}  // namespace game

REGISTER_COMPONENT(game::BaitSpawener)
