#include "fishing/GivingFishController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void GivingFishController::Enable() {
    _subscriptions.Clear();
    if (givingFishModel) _subscriptions.Add(givingFishModel->OnGiveFish, [this] { OnGiveFish(); });
}

void GivingFishController::OnGiveFish() {
    if (!givingFishModel || !inventoryModel || !givingFishModel->FishToGive()) return;
    int left = 0;
    inventoryModel->TryAddFish(*givingFishModel->FishToGive(), left);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::GivingFishController, game::GivingFishController)
