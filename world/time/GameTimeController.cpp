/*
 * Passes each frame update on to the game clock while subscribed.
 */
#include "world/time/GameTimeController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/time/Time.h"

namespace game {

void GameTimeController::Enable() {
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { OnUpdate(); });
}

void GameTimeController::Disable() { _subscriptions.Clear(); }

void GameTimeController::OnUpdate() {
    // Unscaled time lets a fade of the time scale progress even from scale 0, where scaled time
    // would stand still.
    if (gameTimeModel) gameTimeModel->UpdateProcess(Time::UnscaledDeltaTime());
}

REGISTER_CONTROLLER(ControllerID::GameTimeController, GameTimeController)

}  // namespace game
