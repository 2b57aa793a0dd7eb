/*
 * Turns stick input into a velocity for the character controller and reports the outcome to the
 * player's event hub. A start listener on the hub's jump activity only sets a flag; the next
 * unblocked Move turns that flag into upward speed. Move also starts and stops the walk activity,
 * ends the jump on landing and publishes the grounded flag and velocity, which the jump approver
 * reads in turn.
 */
#include "world/player/PlayerMovementControllerGround.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/input/JoystickModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerMovementModel.h"

namespace game {

void PlayerMovementControllerGround::OnEnable() {
    PlayerEventHandler* hub = _playerEventHandler.Get();
    if (!hub) return;
    if (!_jumpApproverAdded) {
        // Added once: the activity keeps its approvers, and a second one would ask twice.
        _jumpApproverAdded = true;
        // The approver stays on the hub after OnDisable, so it holds the hub weakly and refuses
        // the jump if the hub is gone.
        Handle<PlayerEventHandler> weak(hub);
        hub->Jump.AddStartTryer([weak] { return weak && weak->IsGrounded.Value(); });
    }
    _jumpStartToken = hub->Jump.AddStartListener([this] { IsJump = true; });
}

void PlayerMovementControllerGround::OnDisable() {
    if (PlayerEventHandler* hub = _playerEventHandler.Get()) hub->Jump.RemoveStartListener(_jumpStartToken);
    _jumpStartToken = {};
}

// Diagonal input blends from the forward or backward speed toward the sideways speed. With forward
// 4, sideways 2 and factor 1, a stick at (0.5, 0.5) gives side 0.5 and so speed 3.
float PlayerMovementControllerGround::Speed(Vector2 input, float factor) const {
    if (input.x == 0 && input.y == 0) return 0;
    const float side = std::clamp(std::abs(input.x) * factor, 0.0f, 1.0f);
    if (input.y > 0) return Math::Lerp(_forwardSpeed, _sidewaysSpeed, side);
    if (input.y < 0) return Math::Lerp(_backwardSpeed, _sidewaysSpeed, side);
    return _sidewaysSpeed * factor;
}

void PlayerMovementControllerGround::Move(float dt) {
    CharacterController* controller = _characterController.Get();
    PlayerEventHandler* hub = _playerEventHandler.Get();
    PlayerMovementModel* model = _playerMovementModel.Get();
    if (!controller || !hub) return;

    Vector2 input = _joystickModel ? _joystickModel->AxesNormalized() : Vector2{0, 0};
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) input = Vector2{0, 0};
    // Only longer input is shortened to length 1; a lightly pushed stick keeps its length and so
    // gives a slower target velocity.
    if (glm::length(input) > 1) input = glm::normalize(input);

    Vector3 move{0, 0, 0};
    const bool blocked = model && (model->Blocked() || model->DoubleBlock());
    if (!blocked) {
        const Vector3 current = controller->Velocity();
        const float speed = Speed(input, hub->MovementSpeedFactor());
        Vector3 direction{0, 0, 0};
        if (input.x != 0 || input.y != 0)
            direction = GetTransform().Rotation() * Vector3{input.x, 0, input.y};
        else if (glm::length(current) > 1e-6f)
            direction = glm::normalize(current);
        const Vector3 target = direction * speed;
        if (controller->IsGrounded()) {
            // The blend closes a share of the gap to the target each frame: rate 10 and dt 0.02
            // give a fifth. Clamping at 1 makes a long frame stop on the target instead of passing
            // it. Damping takes over when the target is zero.
            const float rate = glm::length(target) > 0 ? _acceleration : _damping;
            const float t = std::clamp(rate * dt, 0.0f, 1.0f);
            // The constant downward part presses the body to the ground, so small steps and slopes
            // do not leave it airborne.
            move = Vector3{Math::Lerp(current.x, target.x, t), -_antiBumpFactor, Math::Lerp(current.z, target.z, t)};
        } else {
            // In the air the present velocity is kept and steering only adds to it, so falling
            // speed builds up from frame to frame.
            move = current + direction * speed * _acceleration * _airControl * dt;
            move.y -= _gravity * dt;
        }
        if (IsJump) {
            // The launch speed that reaches height h is the root of 2gh: gravity 20 and height 1.6
            // give 8. It replaces the vertical speed set above, and max keeps a negative product
            // out of the root.
            move.y = std::sqrt(std::max(0.0f, 2 * _gravity * _jumpHeight));
            IsJump = false;
        }
    }

    // Read before the controller moves, so the activity decisions and the published values
    // describe the state this step began with.
    const bool jumping = hub->Jump.Active();
    const bool walking = hub->Walk.Active();
    const Vector3 velocity = controller->Velocity();
    const bool grounded = controller->IsGrounded();

    const CollisionFlags flags = controller->Move(move * dt);
    // The hub still holds the flag published by the previous Move, so this must be worked out
    // before IsGrounded is set below.
    const bool landed = (flags & CollisionBelow) && !hub->IsGrounded.Value();

    const float squaredSpeed = glm::dot(velocity, velocity);
    // The limit applies to the squared speed, so walking starts above roughly 0.32 units per
    // second.
    if (grounded && !jumping && !walking && squaredSpeed > 0.1f) {
        hub->Walk.ForceStart();
        Log::Info("Step");
    } else if (walking && (!grounded || (!jumping && squaredSpeed < 0.1f))) {
        hub->Walk.ForceStop();
    }
    if (landed && jumping) hub->Jump.ForceStop();

    hub->IsGrounded.Set(grounded);
    hub->Velocity.Set(velocity);
    hub->OnPreSaveHandler();
}

// The push grows with the player's own speed, so a standing player adds no force. The upward share
// tilts the push so that bodies are lifted a little as well as shoved.
void PlayerMovementControllerGround::OnControllerColliderHit(const ControllerColliderHit& hit) {
    HitNormal = hit.normal;
    if (!hit.rigidbody || !_characterController) return;
    const float speed = glm::length(_characterController->Velocity());
    hit.rigidbody->AddForceAtPosition((hit.moveDirection + 0.35f * Math::Up) * _pushForce * speed, hit.point);
}

REGISTER_COMPONENT(PlayerMovementControllerGround)

}  // namespace game
