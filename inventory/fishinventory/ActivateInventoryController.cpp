/*
 * Re-evaluates the window's visibility on Enable and at each show change until Disable.
 */
#include "inventory/fishinventory/ActivateInventoryController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void ActivateInventoryController::Enable() {
    _subscriptions.Clear();
    if (inventoryViewModel) _subscriptions.Add(inventoryViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
    // The event reports changes only, so the model's present state is applied once here.
    UpdateViewVisible();
}

void ActivateInventoryController::Disable() {
    _subscriptions.Clear();
    Hide();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ActivateInventoryController, game::ActivateInventoryController)
