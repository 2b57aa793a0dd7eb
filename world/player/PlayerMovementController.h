#pragma once
// Drives the mover of the saved movement mode once per frame, in the movers' place of the
// player's frame order.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "world/player/PlayerFrameOrder.h"
#include "world/player/PlayerMovementControllerGround.h"
#include "world/player/PlayerMovementControllerWater.h"
#include "world/player/PlayerMovementModel.h"

namespace game {

class IPlayerMovementController {
public:
    virtual ~IPlayerMovementController() = default;
};

class PlayerMovementController : public IController, public IPlayerMovementController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    void SetMovement(PlayerMovementID id) { _movementController.Reset(GetMovementController(id)); }
    // The active mover, or none.
    MovementControllerBase* MovementController() const { return _movementController.Get(); }
    MovementControllerBase* GetMovementController(PlayerMovementID id) const;

    Inject<PlayerMovementControllerGround> movementControllerGround{this};
    Inject<PlayerMovementControllerWater> movementControllerWater{this};
    Inject<PlayerMovementModel> playerMovementModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<PlayerFrameOrder> playerFrameOrder{this};

private:
    Handle<MovementControllerBase> _movementController;
    void Pick();
    void OnUpdate();
    Subscriptions _subscriptions;
    EventToken _initializeToken;
};

}  // namespace game
