/*
 * Turns a loot request into a pick-up in the world and tries to collect it in the same call. A
 * request made on the model travels through its event to the controller, which listens between
 * Enable and Disable, so one raised outside that span gives nothing.
 */
#include "inventory/islands/MinableObjectsModel.h"

#include "core/controllers/ControllerTable.h"
#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Random.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {
namespace {

// The copy's pick-up goes straight into the bait inventory; a bait the inventory cannot take
// stays in the world as an ordinary pick-up.
void PickUpAtOnce(GameObject& copy) {
    CollectableItem* item = copy.GetComponentInChildren<CollectableItem>(true);
    InventoryBitesModel* baits = FindModel<InventoryBitesModel>();
    // TryAddBite comes last because it changes the inventory; the item is removed only after the
    // bait has been taken.
    if (item && item->ItemData() && baits && baits->TryAddBite(item->ItemData()->baitID)) item->DestroyLogic();
}

}  // namespace

void MinableObjectsController::Enable() {
    _subscriptions.Clear();
    if (Model)
        _subscriptions.Add(Model->OnGivePlayerLoot, [this](BaitID bait, Vector3 dropPoint, float spread) {
            GivePlayerLoot(bait, dropPoint, spread);
        });
}

void MinableObjectsController::GivePlayerLoot(BaitID bait, const Vector3& dropPoint, float spread) {
    BaitGameObjectProvider* provider = BitesProvider.Get();
    // A bait the provider does not know ends here, before a copy is made that would have nothing
    // to carry.
    if (!provider || !provider->Find(bait)) return;
    // Each axis is drawn on its own, so the copies fill a cube: a spread of 0.5 around x = 2 gives
    // 1.5 to 2.5.
    const Vector3 offset{Random::Range(-spread, spread), Random::Range(-spread, spread), Random::Range(-spread, spread)};
    // The bait's world object, carried by a pick-up.
    GameObject* copy = Instantiate(provider->PickupTemplate());
    if (!copy) return;
    copy->GetTransform().SetPositionAndRotation(dropPoint + offset, Quaternion{1, 0, 0, 0});
    // The bait has to be set before PickUpAtOnce, which reads it back from the item's data.
    if (auto* item = copy->GetComponentInChildren<CollectableItem>(true)) item->SetBait(bait);
    PickUpAtOnce(*copy);
}

REGISTER_CONTROLLER(ControllerID::MinableObjectsController, MinableObjectsController)

}  // namespace game

REGISTER_COMPONENT(game::MinableObjectsModel)
