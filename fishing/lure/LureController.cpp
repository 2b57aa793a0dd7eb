/*
 * Handles the lure's purchase and countdown through the models; an already active lure can be
 * neither bought again nor extended.
 */
#include "fishing/lure/LureController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void LureController::OnTryBuyLure() {
    if (!lureModel || !coinsModel || lureModel->IsActive()) return;
    if (coinsModel->Coins() < lureModel->Price()) return;
    coinsModel->RemvoeCoins(lureModel->Price(), RemoveCoinsType::Undefined);
    lureModel->Activate();
}

void LureController::UpdateStep(float deltaTime) {
    if (!lureModel || !lureModel->IsActive()) return;
    lureModel->SetTimer(lureModel->Timer() - deltaTime);
    // SetTimer clamps at 0, so an overshooting frame still lands exactly here.
    if (lureModel->Timer() <= 0) lureModel->Deactivate();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::LureController, game::LureController)
