#pragma once
// Walking: the joystick becomes a velocity with acceleration and damping, gravity and an
// optional jump; it runs the walk activity, pushes loose bodies it touches, publishes the
// grounded flag and the velocity on the hub and saves the pose. All tuning is scene data.
#include "engine/physics/CharacterController.h"
#include "world/player/MovementControllerBase.h"

namespace game {

class JoystickModel;
class PlayerEventHandler;
class PlayerMovementModel;

class PlayerMovementControllerGround : public MovementControllerBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Move(float deltaTime) override;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override;

    // The speed for a stick position (x sideways, y forward) and a speed factor.
    float Speed(Vector2 input, float factor) const;

    bool IsJump = false;
    Vector3 HitNormal{0, 0, 0};

    FIELDS(PlayerMovementControllerGround, _characterController, _playerEventHandler, _joystickModel,
           _playerMovementModel, _acceleration, _damping, _airControl, _forwardSpeed, _sidewaysSpeed, _backwardSpeed,
           _antiBumpFactor, _runSpeedMultiplier, _jumpHeight, _pushForce, _gravity)

private:
    Handle<CharacterController> _characterController;
    Handle<PlayerEventHandler> _playerEventHandler;
    Handle<JoystickModel> _joystickModel;
    Handle<PlayerMovementModel> _playerMovementModel;
    float _acceleration = 0;
    float _damping = 0;
    float _airControl = 0;
    float _forwardSpeed = 0;
    float _sidewaysSpeed = 0;
    float _backwardSpeed = 0;
    float _antiBumpFactor = 0;
    float _runSpeedMultiplier = 1;
    float _jumpHeight = 0;
    float _pushForce = 0;
    float _gravity = 0;
    EventToken _jumpStartToken;
    bool _jumpApproverAdded = false;
};

}  // namespace game
