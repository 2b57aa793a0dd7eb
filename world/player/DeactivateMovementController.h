#pragma once
// While switched on (in the states and modificators whose lists name it) the ground mover stands.
#include "core/controllers/IController.h"
#include "world/player/PlayerMovementModel.h"

namespace game {

class IDeactivateMovementController {
public:
    virtual ~IDeactivateMovementController() = default;
};

class DeactivateMovementController : public IController, public IDeactivateMovementController {
public:
    void Enable() override {
        if (playerMovementModel) playerMovementModel->SetBlocked(true);
    }
    void Start() override {}
    void Disable() override {
        if (playerMovementModel) playerMovementModel->SetBlocked(false);
    }

    Inject<PlayerMovementModel> playerMovementModel{this};
};

}  // namespace game
