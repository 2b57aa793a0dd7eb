/*
 * Moves the swimmer along its own forward and right axes at a speed scaled by the stick, after
 * lifting it if it has sunk too far. The resulting controller velocity is then published on the
 * hub.
 */
#include "world/player/PlayerMovementControllerWater.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "world/input/JoystickModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerMovementModel.h"

namespace game {

void PlayerMovementControllerWater::Move(float dt) {
    CharacterController* controller = _characterController.Get();
    if (!controller) return;
    Vector2 input = _joystickModel ? _joystickModel->AxesNormalized() : Vector2{0, 0};
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) input = Vector2{0, 0};
    Transform& transform = GetTransform();
    if (PlayerMovementModel* model = _playerMovementModel.Get()) {
        const Vector3 position = transform.Position();
        const float level = model->WaterLevel();
        // With level 10 and threshold 0.4, a player below 9.6 is put at 9.8. Landing half a
        // threshold above the limit keeps tiny dips from triggering the lift again.
        if (position.y < level - _yThreshold) transform.SetPosition({position.x, level - 0.5f * _yThreshold, position.z});
    }
    controller->Move((transform.Forward() * input.y + transform.Right() * input.x) * _speed * dt);
    if (PlayerEventHandler* hub = _playerEventHandler.Get()) hub->Velocity.Set(controller->Velocity());
}

REGISTER_COMPONENT(PlayerMovementControllerWater)

}  // namespace game
