/*
 * Passes each OnAddedBait event of the bait inventory, with its bait and count, to
 * BaitsStatisticModel while enabled.
 */
#include "inventory/baits/BaitsStatisticController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void BaitsStatisticController::Enable() {
    // Without this a second Enable would count each bait twice.
    _subscriptions.Clear();
    if (!inventoryBitesModel || !baitsStatisticModel) return;
    _subscriptions.Add(inventoryBitesModel->OnAddedBait, [this](BaitID bait, int count) {
        if (baitsStatisticModel) baitsStatisticModel->RegisterBaitAddedToInventory(bait, count);
    });
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::BaitsStatisticController, game::BaitsStatisticController)
