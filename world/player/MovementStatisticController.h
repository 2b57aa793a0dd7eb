/*
 * Links the footstep event to the step counter for as long as the controller is enabled. Each
 * OnFootStep adds one step through the model, which also marks its data as changed.
 */
#pragma once
// Counts each footstep of the player into the saved step count.
#include "core/controllers/IController.h"
#include "world/player/FootstepPlayer.h"
#include "world/player/MovementStatisticModel.h"

namespace game {

class IMovementStatisticController {
public:
    virtual ~IMovementStatisticController() = default;
};

class MovementStatisticController : public IController, public IMovementStatisticController {
public:
    void Enable() override {
        // Without a footstep player at this moment nothing is subscribed, and the next Enable
        // tries again.
        if (footstepPlayer)
            _subscriptions.Add(footstepPlayer->OnFootStep, [this] {
                if (movementStatisticModel) movementStatisticModel->AddStep();
            });
    }
    void Start() override {}
    // Needed before another Enable, which would otherwise add a second subscription and count each
    // stride twice.
    void Disable() override { _subscriptions.Clear(); }

    Inject<FootstepPlayer> footstepPlayer{this};
    Inject<MovementStatisticModel> movementStatisticModel{this};

private:
    Subscriptions _subscriptions;
};

}  // namespace game
