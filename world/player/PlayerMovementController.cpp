/*
 * Keeps one mover selected by the model's movement ID and forwards the player's Movement frame
 * step to it. Enable subscribes to the model's events and to that step, then picks a mover; later
 * events pick again, and Disable drops the subscriptions.
 */
#include "world/player/PlayerMovementController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/time/Time.h"

namespace game {

MovementControllerBase* PlayerMovementController::GetMovementController(PlayerMovementID id) const {
    switch (id) {
        case PlayerMovementID::Water: return movementControllerWater.Get();
        case PlayerMovementID::Ground: return movementControllerGround.Get();
        default: return nullptr;
    }
}

void PlayerMovementController::Pick() {
    SetMovement(playerMovementModel ? playerMovementModel->MovementID() : PlayerMovementID::None);
}

void PlayerMovementController::Enable() {
    if (playerMovementModel) {
        // The handler removes its own subscription on its first call, so the token sits in a
        // member the lambda can reach.
        _initializeToken = _subscriptions.Add(playerMovementModel->OnInitializeData, [this] {
            playerMovementModel->OnInitializeData.Unsubscribe(_initializeToken);
            Pick();
        });
        _subscriptions.Add(playerMovementModel->OnChangeMovementID, [this] { Pick(); });
    }
    if (playerFrameOrder)
        _subscriptions.Add(playerFrameOrder->Step(PlayerFrameStep::Movement), [this] { OnUpdate(); });
    else
        Log::Error("PlayerMovementController: no PlayerFrameOrder in the scene, the player cannot move");
    // The model may have raised its events before these subscriptions existed, so the first pick
    // cannot wait for one.
    Pick();
}

void PlayerMovementController::Disable() {
    _subscriptions.Clear();
    _initializeToken = {};
}

void PlayerMovementController::OnUpdate() {
    const float dt = Time::DeltaTime();
    if (dt > 0)
        if (MovementControllerBase* mover = _movementController.Get()) mover->Move(dt);
}

REGISTER_CONTROLLER(ControllerID::PlayerMovementController, PlayerMovementController)

}  // namespace game
