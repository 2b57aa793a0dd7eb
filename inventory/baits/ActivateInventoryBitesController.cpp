/*
 * Refreshes the bait panel's visibility on Enable, hides it on Disable, and in between turns each
 * OnAddedBait event into a highlight request.
 */
#include "inventory/baits/ActivateInventoryBitesController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void ActivateInventoryBitesController::Enable() {
    // Dropping the old subscription keeps a repeated Enable from highlighting twice per bait.
    _subscriptions.Clear();
    UpdateViewVisible();
    if (inventoryBitesModel)
        _subscriptions.Add(inventoryBitesModel->OnAddedBait, [this](BaitID, int) {
            if (inventoryBitesViewModel) inventoryBitesViewModel->Hilight();
        });
}

void ActivateInventoryBitesController::Disable() {
    Hide();
    _subscriptions.Clear();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ActivateInventoryBitesController, game::ActivateInventoryBitesController)
