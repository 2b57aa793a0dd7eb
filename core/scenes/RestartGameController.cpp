/*
 * Listens for the restart event between Enable and Disable, and passes the injected storage model,
 * which may be null, to GameRestart.
 */
#include "core/scenes/RestartGameController.h"

#include "core/controllers/ControllerTable.h"
#include "core/scenes/GameRestart.h"

namespace game {

void RestartGameController::Enable() {
    if (restartGameModel) _subscriptions.Add(restartGameModel->OnRestartGame, [this] { OnRestartGame(); });
}

void RestartGameController::OnRestartGame() { GameRestart::Restart(storageModel.Get(), MainSceneName); }

REGISTER_CONTROLLER(ControllerID::RestartGameController, RestartGameController)

}  // namespace game
