#pragma once
// Swimming: the player is held at the water line and moves at a fixed speed, with no
// gravity and no block.
#include "engine/physics/CharacterController.h"
#include "world/player/MovementControllerBase.h"

namespace game {

class JoystickModel;
class PlayerEventHandler;
class PlayerMovementModel;

class PlayerMovementControllerWater : public MovementControllerBase {
public:
    void Move(float deltaTime) override;

    FIELDS(PlayerMovementControllerWater, _characterController, _joystickModel, _playerMovementModel,
           _playerEventHandler, _speed, _runSpeedMultiplier, _yThreshold)

private:
    Handle<CharacterController> _characterController;
    Handle<JoystickModel> _joystickModel;
    Handle<PlayerMovementModel> _playerMovementModel;
    Handle<PlayerEventHandler> _playerEventHandler;
    float _speed = 0;
    float _runSpeedMultiplier = 1;
    float _yThreshold = 0;
};

}  // namespace game
