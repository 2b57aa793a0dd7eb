/*
 * Re-evaluates the button's visibility on Enable and at each show change until Disable.
 */
#include "inventory/fishinventory/InventoryButtonController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void InventoryButtonController::Enable() {
    // Clearing first keeps a repeated Enable from subscribing twice.
    _subscriptions.Clear();
    UpdateViewVisible();
    if (inventoryButtonViewModel) _subscriptions.Add(inventoryButtonViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
}

void InventoryButtonController::Disable() {
    _subscriptions.Clear();
    Hide();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::InventoryButtonController, game::InventoryButtonController)
