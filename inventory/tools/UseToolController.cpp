/*
 * Asks for the button's visibility to be worked out again whenever the equipped item or the ray
 * data changes, and once on enabling, since the events report later changes only.
 */
#include "inventory/tools/UseToolController.h"

#include "core/controllers/ControllerTable.h"
#include "inventory/equipment/FPTool.h"
#include "world/interaction/IDamageable.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

void UseToolController::Enable() {
    // Enabling twice must not leave the handlers subscribed twice.
    _subscriptions.Clear();
    if (fpManager) _subscriptions.Add(fpManager->onChangeEquipedItem, [this](FPObject*) { UpdateViewVisible(); });
    if (playerEventHandler) _subscriptions.Add(playerEventHandler->RaycastData.OnChange(), [this] { UpdateViewVisible(); });
    UpdateViewVisible();
}

bool UseToolController::IsCanShow() const {
    if (!fpManager || !playerEventHandler) return false;
    // An empty hand gives a null pointer, which the cast passes on as null.
    if (!dynamic_cast<FPTool*>(fpManager->currentWeapon())) return false;
    const RaycastData* ray = playerEventHandler->RaycastData.Value();
    GameObject* hit = ray ? ray->HitObject() : nullptr;
    return hit && hit->GetComponent<IDamageable>() != nullptr;
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::UseToolController, game::UseToolController)
