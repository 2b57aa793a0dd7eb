/*
 * Ties the coin counter's visibility to both revival events while enabled, and settles it once at
 * the start.
 */
#include "inventory/counters/CoinsInfoController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void CoinsInfoController::Enable() {
    // Enabling twice must not subscribe twice.
    _subscriptions.Clear();
    if (playerDeathModel) {
        _subscriptions.Add(playerDeathModel->OnRevival, [this] { UpdateViewVisible(); });
        _subscriptions.Add(playerDeathModel->OnRevivalPrelim, [this] { UpdateViewVisible(); });
    }
    UpdateViewVisible();
}

void CoinsInfoController::Disable() {
    _subscriptions.Clear();
    Hide();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::CoinsInfoController, game::CoinsInfoController)
