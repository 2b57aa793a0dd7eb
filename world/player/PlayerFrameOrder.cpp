/*
 * Ties the player's steps to the frame loop's update while the component is enabled, running them
 * in array order.
 */
#include "world/player/PlayerFrameOrder.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void PlayerFrameOrder::OnEnable() {
    if (!_gameUpdateModel) _gameUpdateModel.Reset(SceneManager::FindObjectOfType<GameUpdateModel>());
    if (GameUpdateModel* frameLoop = _gameUpdateModel.Get())
        _subscriptions.Add(frameLoop->OnUpdate, [this] { RunSteps(); });
    else
        Log::Error("PlayerFrameOrder " + GetGameObject().Path() + ": no GameUpdateModel, the player stands still");
}

// Without this, enabling again would add a second subscription and run the steps twice per update.
void PlayerFrameOrder::OnDisable() { _subscriptions.Clear(); }

void PlayerFrameOrder::RunSteps() {
    for (Event<>& step : _steps) step.Invoke();
}

REGISTER_COMPONENT(PlayerFrameOrder)

}  // namespace game
