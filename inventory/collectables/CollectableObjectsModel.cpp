/*
 * Scatters new collectables around a point and, frame by frame, sends the self-collecting ones to
 * the player. Coins and auto-pickup baits are placed and tracked in a list of handles; the other
 * baits are only positioned and announced, so Update leaves them alone. Update makes two passes
 * over the list: the first starts flights for those in range, the second delivers finished ones
 * and drops them.
 */
#include "inventory/collectables/CollectableObjectsModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "inventory/collectables/CollectableProviders.h"
#include "world/player/PlayerEventHandler.h"

namespace game {
namespace {

// The pick-up's CollectableItem takes the bait it stands for.
void SetPickupBait(GameObject& copy, BaitID bait) {
    if (auto* item = copy.GetComponentInChildren<CollectableItem>(true)) item->SetBait(bait);
}

}  // namespace

// Each copy draws its own offset in a square, not a circle, and keeps the height of position:
// around x = 10 with spread 2, copies land between x = 8 and x = 12.
void CollectableObjectsModel::SpawnAtPosition(int count, const Vector3& position, const Vector3& animateFrom,
                                              float spread, CollectableItemType type, BaitID bait) {
    for (int i = 0; i < count; ++i) {
        const float x = Random::Range(-1.0f, 1.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        const Vector3 point = position + Vector3{x, 0, z} * spread;
        switch (type) {
            case CollectableItemType::Coin: SpawnCoin(point, animateFrom); break;
            case CollectableItemType::PickupBait: SpawnPickupBait(point, bait, pickupBait); break;
            case CollectableItemType::MovingBait: SpawnPickupBait(point, bait, pickupMovingBait); break;
            case CollectableItemType::AutopickupBait: SpawnAutopickupBait(point, animateFrom, bait); break;
            default: break;
        }
    }
}

void CollectableObjectsModel::Track(CollectableObject& collectable) {
    // Update drops dead handles too, but it returns early while there is no player, so pruning
    // here keeps the list from growing with objects that are gone.
    std::erase_if(mActiveObjects, [](const Handle<CollectableObject>& live) { return !live; });
    mActiveObjects.push_back(&collectable);
}

void CollectableObjectsModel::SpawnCoin(const Vector3& position, const Vector3& animateFrom) {
    GameObject* coin = CoinProvider::Get(collectableCoin);
    if (!coin) return;
    // Without the component the coin is still announced, but nothing tracks it, so it will not fly
    // in.
    if (auto* collectable = coin->GetComponent<CollectableCoin>()) {
        collectable->Place(position, animateFrom);
        Track(*collectable);
    }
    OnSpawnedCollectable.Invoke(*coin);
}

void CollectableObjectsModel::SpawnPickupBait(const Vector3& position, BaitID bait, const std::string& templateName) {
    GameObject* copy = Instantiate(templateName, &SpawnRoot());
    if (!copy) return;
    copy->GetTransform().SetPositionAndRotation(position, Quaternion{1, 0, 0, 0});
    SetPickupBait(*copy, bait);
    OnSpawnedCollectable.Invoke(*copy);
}

void CollectableObjectsModel::SpawnAutopickupBait(const Vector3& position, const Vector3& animateFrom, BaitID bait) {
    GameObject* object = BaitsProvider::Get(collectableBait, &SpawnRoot());
    if (!object) return;
    if (auto* collectable = object->GetComponent<CollectableBait>()) {
        collectable->SetData(bait);
        collectable->Place(position, animateFrom);
        Track(*collectable);
    }
    OnSpawnedCollectable.Invoke(*object);
}

// Null while the scene has no player; an empty handle makes the next call search again.
Transform* CollectableObjectsModel::Player() {
    if (!_player)
        if (auto* hub = SceneManager::FindObjectOfType<PlayerEventHandler>()) _player = &hub->GetTransform();
    return _player.Get();
}

Transform& CollectableObjectsModel::SpawnRoot() {
    if (!_spawnRoot) _spawnRoot = &GameObject::Create("SpawnRoot")->GetTransform();
    return *_spawnRoot.Get();
}

void CollectableObjectsModel::Update() {
    Transform* player = Player();
    if (!player) return;
    const Vector3 at = player->Position();
    for (std::size_t i = 0; i < mActiveObjects.size(); ++i) {
        CollectableObject* collectable = mActiveObjects[i].Get();
        // A parked or switched-off collectable is not in the world: it flies nowhere.
        if (!collectable || !collectable->IsActiveAndEnabled() || !collectable->CanBeCollected()) continue;
        const Vector3& rest = collectable->attachedPosition();
        const float dx = rest.x - at.x, dz = rest.z - at.z;
        __sqrDistance = dx * dx + dz * dz;
        // Both sides are squared, so the default 9 means a radius of 3: offsets of 2 and 2 give 8
        // and start the flight, 3 and 1 give 10 and do not.
        if (__sqrDistance <= PickSqrDistance) collectable->StartCollect(*player);
    }
    // Walks backwards so that erasing an entry shifts only those already visited.
    for (std::size_t i = mActiveObjects.size(); i-- > 0;) {
        CollectableObject* collectable = mActiveObjects[i].Get();
        if (!collectable) {
            mActiveObjects.erase(mActiveObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!collectable->IsCollected() || !collectable->IsActiveAndEnabled()) continue;
        if (!collectable->CollectHandler()) continue;  // refused: it floats again
        // A delivered coin must leave the list: Track does not check for duplicates, so an entry
        // left behind would list the coin twice after its next spawn.
        mActiveObjects.erase(mActiveObjects.begin() + static_cast<std::ptrdiff_t>(i));
        if (dynamic_cast<CollectableCoin*>(collectable))
            CoinProvider::Return(collectable->GetGameObject());
        else
            Object::Destroy(&collectable->GetGameObject());
    }
}

}  // namespace game

REGISTER_COMPONENT(game::CollectableObjectsModel)
