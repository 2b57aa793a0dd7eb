#pragma once
// Turns each player action into a request on the player's hub, or into joystick and
// touchpad axes from the platform's input axes.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "world/input/InputModel.h"
#include "world/input/JoystickModel.h"
#include "world/input/TouchpadModel.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

class IInputController {
public:
    virtual ~IInputController() = default;
};

class InputController : public IController, public IInputController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<JoystickModel> joystickModel{this};
    Inject<TouchpadModel> touchpadModel{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<InputModel> inputModel{this};

    float sensitivity = 2;
    float smoothing = 2;

    // How many continuous-attack steps run each frame (each Attack adds one, each StopAttack takes one).
    std::size_t ContinuousAttackSteps() const { return _continuousAttacks.size(); }

private:
    void OnMovement();
    void OnView();
    void OnAttack();
    void OnStopAttack();
    void OnAttackOnce();
    void OnUpdate() {}

    Subscriptions _subscriptions;
    std::vector<EventToken> _continuousAttacks;
    std::vector<std::pair<PlayerActions, UniqueCallback<>>> _handlers;
};

}  // namespace game
