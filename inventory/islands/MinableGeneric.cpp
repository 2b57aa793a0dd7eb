/*
 * Two components that follow mineable objects. MinableGeneric turns the mining state into a bait
 * model that is created on Start, left alone during InProgress and destroyed on End.
 * MineableObjectsActivator keeps a list of the mineable objects below it and copies the active
 * flag of IslandResourcesModel onto them whenever that flag changes.
 */
#include "inventory/islands/MinableGeneric.h"

#include <stdexcept>

#include "core/helpers/Extensions.h"
#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "inventory/data/ItemDbModel.h"
#include "world/islands/IslandResourcesModel.h"

namespace game {

void MinableGeneric::Awake() {
    mineable = GetComponent<MineableObject>();
    // Makes MineableObject::Disable turn off only the hit box; with the flag on it would hide the
    // model as well.
    if (MineableObject* object = mineable.Get()) object->SetDisableViewOnMined(false);
}

void MinableGeneric::OnEnable() {
    _subscriptions.Clear();
    if (MineableObject* object = mineable.Get()) _subscriptions.Add(object->OnStateChanged, [this] { UpdateState(); });
    // The state may have changed before the subscription was made, so it is read once here.
    UpdateState();
}

void MinableGeneric::UpdateState() {
    const MineableObject* object = mineable.Get();
    if (!object) return;
    switch (object->State()) {
        case MineableObject::MineState::Start:
            if (showBait) SpawnBait();
            break;
        case MineableObject::MineState::InProgress: break;
        case MineableObject::MineState::End: DestroyBait(); break;
        default: throw std::logic_error("Not implemented");
    }
}

void MinableGeneric::SpawnBait() {
    // Start can be handled more than once, for instance when the component is enabled again;
    // removing the old copy first keeps it to one bait.
    DestroyBait();
    const MineableObject* object = mineable.Get();
    ItemDbModel* items = ItemDbModel::Find();
    if (!object || !items) return;
    // MineableObject::Reset draws the next bait before it sets Start, so a respawn shows the new
    // bait and not the one just dropped.
    const auto bait = items->GetBaitData(object->CurrentBait());
    // Without a socket the bait hangs on this object itself.
    GameObject* socket = baitSoket ? baitSoket.Get() : &GetGameObject();
    if (bait && !bait->Prefab().empty()) baitInstance = Instantiate(bait->Prefab(), &socket->GetTransform());
}

// Can be called with no bait present; clearing the handle makes a repeated call do nothing.
void MinableGeneric::DestroyBait() {
    if (GameObject* bait = baitInstance.Get()) Object::Destroy(bait);
    baitInstance = nullptr;
}

void MineableObjectsActivator::OnEnable() {
    ResetMinables();
    _subscriptions.Clear();
    if (auto* resources = FindModel<IslandResourcesModel>())
        _subscriptions.Add(resources->OnActiveChanged, [this] { UpdateResourcesActive(); });
}

// The list is a snapshot: a mineable object added below later is not switched until this runs
// again.
void MineableObjectsActivator::ResetMinables() {
    mineables.clear();
    for (MineableObject* object : GetGameObject().GetComponentsInChildren<MineableObject>()) mineables.push_back(object);
}

bool MineableObjectsActivator::MineableResourcesAvaliable() const {
    const auto* resources = FindModel<IslandResourcesModel>();
    // Without the model there is no switch to obey, so the resources count as active.
    return !resources || resources->Active();
}

void MineableObjectsActivator::UpdateResourcesActive() {
    const bool active = MineableResourcesAvaliable();
    // An object may have been destroyed since the list was built, so each handle is checked before
    // use.
    for (const auto& handle : mineables)
        if (MineableObject* object = Extensions::CheckNull(handle)) object->GetGameObject().SetActive(active);
}

}  // namespace game

REGISTER_COMPONENT(game::MinableGeneric)
REGISTER_COMPONENT(game::MineableObjectsActivator)
