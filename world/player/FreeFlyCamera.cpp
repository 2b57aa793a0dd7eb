/*
 * Steers a free camera straight from the input axes, turning first and then moving along the new
 * heading.
 */
#include "world/player/FreeFlyCamera.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void FreeFlyCamera::Update() {
    Transform& transform = GetTransform();
    const float dt = Time::DeltaTime();
    Vector3 angles = Math::QuaternionToEuler(transform.Rotation());
    // Mouse turning is not scaled by frame time, unlike the movement below.
    angles.y += Input::GetAxis("Mouse X") * _turnSpeed;
    angles.x -= Input::GetAxis("Mouse Y") * _turnSpeed;
    // Must be set before Forward() and Right() are read, or the move would follow the previous
    // frame's direction.
    transform.SetRotation(Math::EulerToQuaternion(angles));
    const Vector3 move = transform.Forward() * Input::GetAxis("Vertical") + transform.Right() * Input::GetAxis("Horizontal");
    transform.SetPosition(transform.Position() + move * (_speed * dt));
}

REGISTER_COMPONENT(game::FreeFlyCamera)

}  // namespace game
