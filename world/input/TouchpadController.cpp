/*
 * Opens the touchpad view through the views system unless the player's health reads dead, checking
 * at enabling and on both revival events.
 */
#include "world/input/TouchpadController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void TouchpadController::Enable() {
    if (playerDeathModel) {
        _subscriptions.Add(playerDeathModel->OnRevival, [this] { UpdateVisible(); });
        _subscriptions.Add(playerDeathModel->OnRevivalPrelim, [this] { UpdateVisible(); });
    }
    UpdateVisible();
}

void TouchpadController::Disable() {
    _subscriptions.Clear();
    if (viewsSystem) _view.Close(*viewsSystem);
}

void TouchpadController::UpdateVisible() {
    if (!viewsSystem) return;
    // A missing health model counts as alive; a player still dead at either event gets the view
    // closed instead.
    if (!playerHealthModel || !playerHealthModel->IsDead())
        _view.Open(*viewsSystem, ViewConfigID::Touchpad, nullptr, nullptr);
    else
        _view.Close(*viewsSystem);
}

REGISTER_CONTROLLER(ControllerID::TouchpadController, TouchpadController)

}  // namespace game
