/*
 * Ties the button's visibility to being enabled and passes each booster-added event to the view
 * model as a delayed flash.
 */
#include "inventory/boosters/BoostersController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

void BoostersController::Enable() {
    _subscriptions.Clear();
    UpdateViewVisible();
    if (Model)
        _subscriptions.Add(Model->OnAddBooster, [this](BoosterID, int) {
            if (coroutineModel) coroutineModel->InitCoroutine(HilightSoon());
        });
}

void BoostersController::Disable() {
    _subscriptions.Clear();
    Hide();
}

Routine BoostersController::HilightSoon() {
    co_await Wait::Seconds(0.1f);
    // ViewModel is tested after the wait, because it may have changed in the meantime.
    if (ViewModel) ViewModel->Hilight();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::BoostersController, game::BoostersController)
